#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshots from the real game on a private X server: the keyboard cursor,
# the colour-safe tiles after a walk, the end-of-level box with par, the window at a display
# scale of 2, and the main window and the end-of-level box in German.
# Usage: docs_screenshots.sh BIN_DIR OUT_DIR   (not a test; run by hand when the look changes)
set -uo pipefail
bin=$1
out=$2
mkdir -p "$out"

source "$(dirname "$0")/e2e_lib.sh"
e2e_need_x
e2e_need_game tilesheet-safe.png tumbix-engine

# solved_box_shot BOX_TITLE OUT [BACKGROUND]: reads the running game's board off the screen (its
# client area found by BACKGROUND, as e2e_find_board does), plays the engine tool's solution on it
# with the mouse and crops the end-of-level box, found by a title matching BOX_TITLE, into OUT.
# The tool does the same work as the game's own par search, so the score it reaches is par.
solved_box_shot() {
  local codes solution word cell box info
  e2e_screenshot "$work/root.png"
  e2e_find_board "$work/root.png" ${3:+"$3"} || exit 1
  e2e_load_sheet "$bin/tilesheet.png"
  e2e_read_board "$work/root.png" "$work/board" 0
  codes=$(e2e_board_codes) || { echo "the board is not drawn from the tile sheet"; exit 1; }
  solution=$(timeout 30 "$bin/tumbix-engine" solve "$codes") || { echo "the engine tool could not solve $codes"; exit 1; }
  grep -qx "goal yes" <<<"$solution" || { echo "no line to the goal on $codes"; exit 1; }
  while read -r word cell; do
    case $word in
      left) e2e_click_cell 1 "$cell"; sleep 0.3 ;;
      # A click during a walk is ignored, so the next one waits for the longest walk there is.
      right) e2e_click_cell 3 "$cell"; sleep 6 ;;
    esac
  done <<<"$solution"
  sleep 1
  box=$(timeout 5 xdotool search --onlyvisible --name "$1" | head -n 1)
  [ -n "$box" ] || { echo "no end-of-level box ($1) after the solution"; exit 1; }
  info=$(timeout 5 xwininfo -id "$box")
  x=$(awk -F: '/Absolute upper-left X/ {print $2 + 0}' <<<"$info")
  y=$(awk -F: '/Absolute upper-left Y/ {print $2 + 0}' <<<"$info")
  w=$(awk -F: '/Width/ {print $2 + 0}' <<<"$info")
  h=$(awk -F: '/Height/ {print $2 + 0}' <<<"$info")
  e2e_screenshot "$work/root.png"
  e2e_crop_window "$work/root.png" "$2"
}

# The keyboard cursor on a tile beside the Thing, on a fresh board.
e2e_start_xvfb 1024x768
e2e_copy_game "$work/game"
e2e_start_game "$work/game"
e2e_focus
e2e_keys Right Right Down
sleep 0.3
e2e_screenshot "$work/root.png"
e2e_crop_window "$work/root.png" "$out/keyboard-cursor.png"
e2e_stop "$game_pid"

# Colour-safe tiles, with the Thing walked as far as it can go so that many tiles are visited.
e2e_copy_game "$work/game"
printf '[General]\r\nColourSafe=Y\r\n' >"$work/game/tumbix.ini"
e2e_start_game "$work/game"
e2e_screenshot "$work/root.png"
e2e_find_board "$work/root.png" || exit 1
e2e_load_sheet "$bin/tilesheet-safe.png"
e2e_read_board "$work/root.png" "$work/board" 0
codes=$(e2e_board_codes) || { echo "the board is not drawn from the colour-safe sheet"; exit 1; }
e2e_focus
e2e_board_with_a_walk -1 20 e2e_farthest_walk 10 || exit 1
e2e_keys Right  # the cursor shows on the Thing
e2e_move_cursor 0 "$walk_to"
e2e_keys Return
sleep $((steps / 10 + 1))
# A middle click on the board does nothing but hide the cursor; then the pointer goes away.
e2e_click_cell 2 7
xdotool mousemove 0 0
sleep 0.3
e2e_screenshot "$work/root.png"
e2e_crop_window "$work/root.png" "$out/colour-safe.png"
e2e_stop "$game_pid"

# The end-of-level box with par, the board solved by the engine tool.
e2e_copy_game "$work/game"
e2e_start_game "$work/game"
solved_box_shot '^End of Level' "$out/end-of-level-par.png"
e2e_stop "$game_pid"
e2e_stop_xvfb

# The window at a display scale of 2, on a screen large enough for it.
e2e_start_xvfb 1600x1200
e2e_copy_game "$work/game"
e2e_start_game "$work/game" QT_SCALE_FACTOR=2
e2e_screenshot "$work/root.png"
e2e_crop_window "$work/root.png" "$out/scale-2.png"
e2e_stop "$game_pid"
e2e_stop_xvfb

# In German: the main window on a fresh board, and the end-of-level box of that board solved.
e2e_start_xvfb 1024x768
e2e_copy_game "$work/game"
e2e_start_game "$work/game" LANGUAGE=de
e2e_screenshot "$work/root.png"
e2e_crop_window "$work/root.png" "$out/screenshot-de.png"
solved_box_shot '^Ende von Level' "$out/end-of-level-de.png" "$bin/de/KWBG_256.BMP"
echo "screenshots in $out: keyboard-cursor.png colour-safe.png end-of-level-par.png scale-2.png" \
     "screenshot-de.png end-of-level-de.png"
