#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshots from the real game on a private X server: the keyboard cursor,
# the colour-safe tiles after a walk, and the window at a display scale of 2.
# Usage: docs_screenshots.sh BIN_DIR OUT_DIR   (not a test; run by hand when the look changes)
set -uo pipefail
bin=$1
out=$2
mkdir -p "$out"

source "$(dirname "$0")/e2e_lib.sh"
e2e_require
window_shot() { convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$2"; }

# The keyboard cursor on a tile beside the Thing, on a fresh board.
e2e_start_xvfb 1024x768
e2e_start_game
xdotool windowfocus --sync "$window"
keys Right Right Down
sleep 0.3
screenshot "$work/root.png" && window_shot "$work/root.png" "$out/keyboard-cursor.png"
kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""

# Colour-safe tiles, with the Thing walked as far as it can go so that many tiles are visited.
printf '[General]\r\nColourSafe=Y\r\n' >"$work/game.ini"
e2e_start_game
screenshot "$work/root.png"
e2e_find_menu "$work/root.png"
e2e_load_sheet "$bin/tilesheet-safe.png"
read_board "$work/root.png" "$work/board" 0
codes=$(board_codes)
[ -n "$codes" ] || { echo "the board is not drawn from the colour-safe sheet"; exit 1; }
xdotool windowfocus --sync "$window"
board_with_a_walk -1 10 || exit 1
keys Right  # the cursor shows on the Thing
move_cursor 0 "$walk_to"
keys Return
sleep $((steps / 10 + 1))
# A middle click on the board does nothing but hide the cursor; then the pointer goes away.
xdotool mousemove $((board_x + 45 * 7 + 22)) $((board_y + 22)) click 2 mousemove 0 0
sleep 0.3
screenshot "$work/root.png" && window_shot "$work/root.png" "$out/colour-safe.png"
kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""
rm -f "$work/game.ini"
kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=""

# The window at a display scale of 2, on a screen large enough for it.
e2e_start_xvfb 1600x1200
e2e_start_game QT_SCALE_FACTOR=2
screenshot "$work/root.png" && window_shot "$work/root.png" "$out/scale-2.png"
echo "screenshots in $out: keyboard-cursor.png colour-safe.png scale-2.png"
