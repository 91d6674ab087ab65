#!/usr/bin/env bash
# Starts the real game on a private X server and plays it with real X events: checks that the
# client area under the menu bar is 559 x 365 with the background at its top-left corner, that
# every board cell shows a picture of the tile sheet and exactly one the gap, that a left click
# next to the gap slides that tile into it, and that File > Exit, chosen with the mouse, ends
# the program and stores what the unload writes. Exits 77 (skipped) when Xvfb is missing.
# Every wait is bounded.
# Usage: run_e2e.sh BIN_DIR [SCREENSHOT_OUT]
set -uo pipefail
bin=$1
shot_out=${2:-}

source "$(dirname "$0")/e2e_lib.sh"
e2e_require
e2e_start_xvfb 1024x768
e2e_start_game
echo "window at $x,$y size ${w}x${h}"

screenshot "$work/root.png" || { echo "screenshot failed"; exit 1; }
e2e_find_menu "$work/root.png"
client_h=$((h - menu))
echo "menu bar $menu px, client area ${w}x${client_h}"
[ -n "$shot_out" ] && cp "$work/window.png" "$shot_out"
if [ "$w" -ne 559 ] || [ "$client_h" -ne 365 ]; then
  echo "client area is ${w}x${client_h}, not 559x365"
  exit 1
fi
e2e_load_sheet

# (a) Every cell is a cell of the tile sheet, pixel for pixel, and exactly one is the gap.
read_board "$work/root.png" "$work/before"
for i in $(seq 0 47); do
  f=$(printf %02d $i)
  if [ "${cell_sheet[$i]}" = none ]; then
    echo "cell $((i % 8 + 1)),$((i / 8 + 1)) shows no picture of the tile sheet"; exit 1
  fi
  s=$(printf %02d "${cell_sheet[$i]}")
  if [ $i -eq 0 ]; then a="$work/before/00-m.rgb"; b="$work/sheet/$s-thing.rgb"
  else a="$work/before/$f.rgb"; b="$work/sheet/$s-full.rgb"; fi
  diff=$(compare -metric AE -size 45x45 -depth 8 "rgb:$a" "rgb:$b" null: 2>&1)
  [ "$diff" = "0" ] || { echo "cell $i differs from sheet cell ${cell_sheet[$i]} in $diff pixels"; exit 1; }
done
gaps=($(gap_cells))
[ ${#gaps[@]} -eq 1 ] || { echo "the board shows ${#gaps[@]} gaps: ${gaps[*]:-}"; exit 1; }
gap=${gaps[0]}
gap_col=$((gap % 8 + 1)); gap_row=$((gap / 8 + 1))
echo "all 48 cells are tile-sheet cells; the gap is at $gap_col,$gap_row"

# (b) A left click on a neighbour of the gap, in its row or column, slides that tile into it.
click=""
for d in "1 0" "-1 0" "0 1" "0 -1"; do
  read -r dc dr <<<"$d"
  col=$((gap_col + dc)); row=$((gap_row + dr))
  [ $col -ge 1 ] && [ $col -le 8 ] && [ $row -ge 1 ] && [ $row -le 6 ] || continue
  [ $col -eq 1 ] && [ $row -eq 1 ] && continue  # the Thing's cell
  click=$(((row - 1) * 8 + col - 1)); break
done
[ -n "$click" ] || { echo "the gap has no neighbour to click"; exit 1; }
clicked_tile=$(e2e_key "$work/before/$(printf %02d $click).rgb")
xdotool mousemove $((board_x + 45 * (col - 1) + 22)) $((board_y + 45 * (row - 1) + 22)) click 1
moved=""
for _ in $(seq 25); do
  sleep 0.2
  screenshot "$work/after.png" || { echo "screenshot failed"; exit 1; }
  read_board "$work/after.png" "$work/after"
  gaps=($(gap_cells))
  if [ "${gaps[*]:-}" = "$click" ] &&
     [ "$(e2e_key "$work/after/$(printf %02d $gap).rgb")" = "$clicked_tile" ]; then
    moved=yes; break
  fi
done
if [ -z "$moved" ]; then
  echo "a left click on $col,$row did not slide it into the gap at $gap_col,$gap_row (gaps now: ${gaps[*]:-none})"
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
for _ in $(seq 100); do
  kill -0 $game_pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $game_pid 2>/dev/null; then echo "the game did not end on File > Exit"; exit 1; fi
wait $game_pid
status=$?
game_pid=""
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
echo "ok"
