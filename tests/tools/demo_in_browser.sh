#!/usr/bin/env bash
# Stages the demo game folder from the built tools into a temporary folder, adds pair 003 with
# edgewise-pair, opens the game's page from disk in headless Chromium and checks the dumped DOM:
# pairs 000-003 listed, none after the first incomplete pair, every outline 355 x 265 and every
# small picture 72 x 51 as decoded by the browser.
#
# usage: demo_in_browser.sh CMAKE STAGE_SCRIPT DEMO_DIR DRAW_SAMPLES EDGEWISE_PAIR
# Exit status 77 (skipped) when Chromium is not installed.
set -euo pipefail

if [[ $# -ne 5 ]]; then
    echo "usage: $0 CMAKE STAGE_SCRIPT DEMO_DIR DRAW_SAMPLES EDGEWISE_PAIR" >&2
    exit 2
fi
cmake_command=$1 stage_script=$2 demo_dir=$3 draw_samples=$4 edgewise_pair=$5

browser=""
for candidate in chromium chromium-browser; do
    if command -v "$candidate" >/dev/null 2>&1; then
        browser=$candidate
        break
    fi
done
if [[ -z $browser ]]; then
    echo "SKIP: Chromium is not installed"
    exit 77
fi

started=$(date +%s%N)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=$work/game

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake_command" "-DDEMO_DIR=$demo_dir" "-DDRAW_SAMPLES=$draw_samples" "-DEDGEWISE_PAIR=$edgewise_pair" \
    "-DWORK_DIR=$work/pictures" "-DGAME_DIR=$game" -P "$stage_script"
"$edgewise_pair" --smoothing yes "$game/sample-photo.bmp" "$game/images" 3

# After a gap the page must stop, as the program's count does: 004 lacks its small picture, 005 is
# complete but comes after the gap.
cp "$game/images/l_img000.gif" "$game/images/l_img004.gif"
cp "$game/images/l_img001.gif" "$game/images/l_img005.gif"
cp "$game/images/s_img001.gif" "$game/images/s_img005.gif"

# The browser gets its own profile and home, so that nothing of the real user's is touched.
mkdir -p "$work/profile" "$work/home"
flags=(--headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update
       --disable-sync "--user-data-dir=$work/profile" --virtual-time-budget=5000 --dump-dom)
if [[ $(id -u) -eq 0 ]]; then
    flags+=(--no-sandbox) # Chromium refuses to run as root with its sandbox
fi
page="file://$game/dabbly!.html"
if ! HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
    timeout 120 "$browser" "${flags[@]}" "$page" >"$work/dom.html" 2>"$work/browser.log"; then
    cat "$work/browser.log" >&2
    fail "the browser did not finish"
fi
dom=$work/dom.html

grep -q '<body[^>]* data-done="yes"' "$dom" || fail "the page did not finish probing"
grep -q '<body[^>]* data-count="4"' "$dom" || fail "the page does not count 4 pairs"
grep -q "demo stand-in for the game's page" "$dom" || fail "the page does not say what it is"

listed=$(grep -o '<li class="pair" data-number="[0-9]*"' "$dom" | grep -o '[0-9][0-9]*' | tr '\n' ' ')
[[ $listed == "000 001 002 003 " ]] || fail "pairs listed: '$listed', expected 000 001 002 003"

# Every picture of a pair, as kind and decoded size, in page order.
pictures=$(grep -o '<img [^>]*data-kind="[a-z]*"[^>]*>' "$dom" |
    sed -E 's/.*src="([^"]*)".*data-kind="([a-z]*)".*data-natural="([0-9x]*)".*/\1 \2 \3/')
expected=""
for number in 000 001 002 003; do
    expected+="images/l_img$number.gif outline 355x265"$'\n'"images/s_img$number.gif small 72x51"$'\n'
done
if [[ "$pictures"$'\n' != "$expected" ]]; then
    printf 'decoded pictures:\n%s\nexpected:\n%s' "$pictures" "$expected" >&2
    fail "the pictures were not all decoded at their sizes"
fi
grep -q '<img id="title" [^>]*data-natural="355x265"' "$dom" || fail "the title picture is not 355 x 265"

elapsed_ms=$((($(date +%s%N) - started) / 1000000))
echo "PASS: pairs 000-003 shown at their sizes; staging and browser took ${elapsed_ms} ms"
