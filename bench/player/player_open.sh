#!/usr/bin/env bash
# Times the colouring page with 1,000 pairs in headless Chromium: the page opened from disk until its
# chooser is built, a pair opened by play.html#N until it can be coloured, and one fill. Prints one
# line per figure (medians of RUNS runs). Timing only; nothing is checked.
#
# usage: player_open.sh BUILD_DIR [PAIRS [RUNS]]   (BUILD_DIR holds the staged demo game and the tools)
set -euo pipefail
build=$(cd "$1" && pwd)
pairs=${2:-1000}
runs=${3:-7}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=$work/game
cp -r "$build/game" "$game"
"$build/tools/edgewise-pair" --smoothing yes "$game/sample-photo.bmp" "$game/images" 3 >/dev/null
"$build/tools/edgewise-pair" "$game/sample-cartoon.bmp" "$game/images" 4 >/dev/null
# The five drawn pairs over and over, so that the page has the sizes of real pictures.
for ((number = 5; number < pairs; number++)); do
    from=$(printf '%03d' $((number % 5)))
    to=$(printf '%03d' "$number")
    cp "$game/images/l_img$from.gif" "$game/images/l_img$to.gif"
    cp "$game/images/s_img$from.gif" "$game/images/s_img$to.gif"
done
start=$(date +%s%N)
"$build/tools/edgewise-play" "$game" >/dev/null
echo "edgewise-play, $pairs pairs: $((($(date +%s%N) - start) / 1000000)) ms, page $(($(stat -c %s "$game/play.html") / 1024)) KiB"
HOME=$work NODE_PATH="$here/../../tests/browser/node_modules" node "$here/player_open.js" "$game/play.html" "$work/profile" "$runs" "$((pairs / 2))"
