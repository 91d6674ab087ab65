#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real game on a private X server and plays it with real X events: checks that the
# client area under the menu bar is 559 x 365 with the background at its top-left corner, that
# every board cell shows a picture of the tile sheet and exactly one the gap, that a left click
# next to the gap slides that tile into it, and that File > Exit, chosen with the mouse, ends
# the program and stores what the unload writes, as SIGTERM and SIGHUP do. Exits 77 (skipped)
# when Xvfb is missing. Every wait is bounded.
# Usage: run_e2e.sh BIN_DIR [SCREENSHOT_OUT]
set -uo pipefail
bin=$1
shot_out=${2:-}

source "$(dirname "$0")/e2e_lib.sh"
e2e_need_x
e2e_need_game
e2e_start_xvfb 1024x768
e2e_copy_game "$work/game"
e2e_start_game "$work/game"
echo "window at $x,$y size ${w}x${h}"

e2e_screenshot "$work/root.png"
e2e_find_board "$work/root.png" || exit 1
client_h=$((h - menu))
echo "menu bar $menu px, client area ${w}x${client_h}"
[ -n "$shot_out" ] && cp "$work/window.png" "$shot_out"
if [ "$w" -ne 559 ] || [ "$client_h" -ne 365 ]; then
  echo "client area is ${w}x${client_h}, not 559x365"
  exit 1
fi
e2e_load_sheet

# (a) Every cell is a cell of the tile sheet, pixel for pixel, and exactly one is the gap.
e2e_read_board "$work/root.png" "$work/before"
e2e_board_is_sheet_cells "$work/before" || exit 1
gaps=($(e2e_gap_cells))
[ ${#gaps[@]} -eq 1 ] || { echo "the board shows ${#gaps[@]} gaps: ${gaps[*]:-}"; exit 1; }
gap=${gaps[0]}
gap_col=$((gap % 8 + 1)); gap_row=$((gap / 8 + 1))
echo "all 48 cells are tile-sheet cells; the gap is at $gap_col,$gap_row"

# (b) A left click on a neighbour of the gap, in its row or column, slides that tile into it.
click=$(e2e_gap_neighbour "$gap" 0) || { echo "the gap has no neighbour to click"; exit 1; }
col=$((click % 8 + 1)); row=$((click / 8 + 1))
clicked_tile=$(e2e_key "$work/before/$(printf %02d $click).rgb")
e2e_click_cell 1 "$click"
if ! e2e_wait_for_gap "$click" "$work/after" ||
   [ "$(e2e_key "$work/after/$(printf %02d $gap).rgb")" != "$clicked_tile" ]; then
  echo "a left click on $col,$row did not slide it into the gap at $gap_col,$gap_row (gaps now: $(e2e_gap_cells))"
  exit 1
fi
echo "the tile at $col,$row slid into the gap"

# (c) File > Exit with the mouse: "File" at the left of the menu bar, then the one item of its
# menu. Exit stores the placement, the last level and the best scores the run changed, then ends
# the program.
xdotool mousemove $((x + 15)) $((y + menu / 2)) click 1
popup=""
for _ in $(seq 50); do
  while read -r id geometry; do
    [ "$((id))" -eq "$window" ] && continue
    xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" && { popup=$geometry; break; }
  done < <(xwininfo -root -children | awk '$1 ~ /^0x/ {for (i = 2; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) { print $1, $i; break }}')
  [ -n "$popup" ] && break
  sleep 0.1
done
[ -n "$popup" ] || { echo "the File menu did not open"; exit 1; }
IFS='x+' read -r pw ph px py <<<"$popup"
xdotool mousemove $((px + pw / 2)) $((py + ph / 2)) click 1
e2e_wait_for_end "$game_pid" 10 || { echo "the game did not end on File > Exit"; exit 1; }
status=$end_status
[ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/game.log"; exit 1; }
ini="$work/game/tumbix.ini"
[ -f "$ini" ] || { echo "no settings file after Exit"; exit 1; }
# With no window manager the frame is the window itself, so the stored placement is its own.
# No level was finished, so no best score changed and none is written.
{
  printf '[PosnSize]\r\nfrmMain=%s %s %s %s\r\n' $((x * 15)) $((y * 15)) $((w * 15)) $((h * 15))
  printf '[General]\r\nLastLevel=1\r\n'
} >"$work/expected.ini"
if ! cmp -s "$ini" "$work/expected.ini"; then
  echo "the settings file after Exit is not as expected:"
  diff <(od -c "$work/expected.ini") <(od -c "$ini") | head -n 20
  exit 1
fi
echo "File > Exit stored the unload's settings"

# (d) The system ending the game (the end of a session) or its terminal closing: the window
# closes as by Exit, and the same settings are stored. (A game started in the background of a
# script ignores Ctrl+C's SIGINT, as every such program does, so that one is left to the UI test.)
for signal in TERM HUP; do
  rm -f "$ini"
  e2e_start_game "$work/game"
  kill -s "$signal" "$game_pid"
  e2e_wait_for_end "$game_pid" 10 || { echo "the game did not end on SIG$signal"; exit 1; }
  [ "$end_status" -eq 0 ] || { echo "the game ended with status $end_status on SIG$signal"; cat "$work/game.log"; exit 1; }
  cmp -s "$ini" "$work/expected.ini" ||
    { echo "SIG$signal did not store the unload's settings:"; cat -A "$ini" 2>&1 | head -n 5; exit 1; }
  echo "SIG$signal closed the game as Exit does"
done
echo "ok"
