#!/usr/bin/env bash
# Stages the demo game folder, adds a pair whose line is a diagonal staircase, with a tiny box and a
# black block above it (003), and a gap
# (004 lacks its small picture, 005 is complete after it), writes play.html with edgewise-play and
# plays it from disk in headless Chromium, or Firefox with EDGEWISE_BROWSER=firefox (player.test.js).
#
# usage: player_in_browser.sh CMAKE STAGE_SCRIPT DEMO_DIR DRAW_SAMPLES EDGEWISE_PAIR EDGEWISE_PLAY DIAGONAL_PAIR
# Exit status 77 (skipped) when the browser, node or puppeteer-core is missing; under CI=true that is a
# failure instead.
set -euo pipefail

if [[ $# -ne 7 ]]; then
    echo "usage: $0 CMAKE STAGE_SCRIPT DEMO_DIR DRAW_SAMPLES EDGEWISE_PAIR EDGEWISE_PLAY DIAGONAL_PAIR" >&2
    exit 2
fi
cmake_command=$1 stage_script=$2 demo_dir=$3 draw_samples=$4 edgewise_pair=$5 edgewise_play=$6 diagonal_pair=$7
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

missing() {
    if [[ ${CI:-} == true ]]; then
        echo "FAIL: $* (needed in CI)" >&2
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}

if [[ ${EDGEWISE_BROWSER:-chromium} == firefox ]]; then
    firefox=${EDGEWISE_FIREFOX:-/usr/bin/firefox-esr}
    [[ -x $firefox ]] || missing "Firefox is not installed at $firefox (Debian package firefox-esr)"
else
    chromium=${EDGEWISE_CHROMIUM:-/usr/bin/chromium}
    [[ -x $chromium ]] || missing "Chromium is not installed at $chromium (Debian package chromium)"
fi
command -v node >/dev/null 2>&1 || missing "node is not installed (Debian package nodejs)"
[[ -f $here/node_modules/puppeteer-core/package.json ]] ||
    missing "puppeteer-core is not installed: run 'npm ci' in $here (scripts/test does)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=$work/game

"$cmake_command" "-DDEMO_DIR=$demo_dir" "-DDRAW_SAMPLES=$draw_samples" "-DEDGEWISE_PAIR=$edgewise_pair" \
    "-DWORK_DIR=$work/pictures" "-DGAME_DIR=$game" -P "$stage_script" >/dev/null
"$diagonal_pair" "$game/images" 3
cp "$game/images/l_img000.gif" "$game/images/l_img004.gif"
cp "$game/images/l_img001.gif" "$game/images/l_img005.gif"
cp "$game/images/s_img001.gif" "$game/images/s_img005.gif"
"$edgewise_play" "$game" >/dev/null

mkdir -p "$work/profile"
HOME=$work XDG_CONFIG_HOME=$work/.config XDG_CACHE_HOME=$work/.cache \
    node "$here/player.test.js" "$game" "$work/profile" "$work/downloads"
