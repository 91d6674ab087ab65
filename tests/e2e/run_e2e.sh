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

command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
for tool in xwininfo xdotool import compare convert; do
  command -v $tool >/dev/null || { echo "$tool is missing"; exit 1; }
done
[ -x "$bin/tumbix" ] || { echo "no game at $bin/tumbix"; exit 1; }
[ -f "$bin/KWBG_256.BMP" ] || { echo "no background picture in $bin"; exit 1; }
[ -f "$bin/tilesheet.png" ] || { echo "no tile sheet in $bin"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 97 160); do
  if [ ! -e /tmp/.X$n-lock ] && [ ! -e /tmp/.X11-unix/X$n ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free display number"; exit 1; }

Xvfb :$display -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -e /tmp/.X11-unix/X$display ] && break
  kill -0 $xvfb_pid 2>/dev/null || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  sleep 0.1
done
[ -e /tmp/.X11-unix/X$display ] || { echo "Xvfb did not open its display"; exit 1; }
export DISPLAY=:$display

# A copy of the game's folder, so the settings file it writes on exit stays out of the build.
mkdir "$work/game"
cp "$bin/tumbix" "$bin"/*.WAV "$bin"/*.BMP "$bin"/*.bmp "$work/game/"
(cd "$work/game" && QT_QPA_PLATFORM=xcb exec ./tumbix) >"$work/game.log" 2>&1 &
game_pid=$!

info=""
for _ in $(seq 150); do
  if info=$(xwininfo -name "Tumbix!" 2>/dev/null) && grep -q "Map State: IsViewable" <<<"$info"; then
    break
  fi
  info=""
  kill -0 $game_pid 2>/dev/null || { echo "the game ended early"; cat "$work/game.log"; exit 1; }
  sleep 0.1
done
[ -n "$info" ] || { echo "no window titled Tumbix! appeared"; cat "$work/game.log"; exit 1; }
sleep 0.5  # let it paint

field() { awk -F: -v k="$1" '$1 ~ k {gsub(/ /, "", $2); print $2}' <<<"$info"; }
x=$(field "Absolute upper-left X"); y=$(field "Absolute upper-left Y")
w=$(field "Width"); h=$(field "Height")
echo "window at $x,$y size ${w}x${h}"

timeout 20 import -window root "$work/root.png" || { echo "screenshot failed"; exit 1; }
convert "$work/root.png" -crop "${w}x${h}+${x}+${y}" +repage "$work/window.png"
# The band above the board, left of the value labels, shows nothing but the background.
convert "$bin/KWBG_256.BMP" -crop 370x88+0+0 +repage "$work/band.png"

# The client area starts under the menu bar: find where the background's top band lies.
menu=""
for off in $(seq 0 80); do
  convert "$work/window.png" -crop "370x88+0+$off" +repage "$work/try.png"
  diff=$(compare -metric AE "$work/try.png" "$work/band.png" null: 2>&1)
  if [ "$diff" = "0" ]; then menu=$off; break; fi
done
[ -n "$menu" ] || { echo "the background is not at the top-left of the client area"; exit 1; }
client_h=$((h - menu))
echo "menu bar $menu px, client area ${w}x${client_h}"
[ -n "$shot_out" ] && cp "$work/window.png" "$shot_out"
if [ "$w" -ne 559 ] || [ "$client_h" -ne 365 ]; then
  echo "client area is ${w}x${client_h}, not 559x365"
  exit 1
fi

window=$(xdotool search --name "^Tumbix!\$" | head -n 1)
[ -n "$window" ] || { echo "xdotool cannot find the window"; exit 1; }
board_x=$((x + 5)); board_y=$((y + menu + 90))  # screen position of cell (1,1)

# The tile sheet's 32 cells and the board's 48 cells as raw pixels, row by row. The Thing covers
# the middle 29 x 29 of cell (1,1), so that cell is matched on its 8-pixel rim only: the same
# square is blacked out in it and in a masked copy of every sheet cell.
mkdir "$work/sheet" "$work/sheet-rim"
convert "$bin/tilesheet.png" -crop 45x45 +repage +adjoin -depth 8 "rgb:$work/sheet/%02d.rgb"
[ "$(ls "$work/sheet" | wc -l)" -eq 32 ] || { echo "the tile sheet is not 8 x 4 cells"; exit 1; }
rim() { convert -size 45x45 -depth 8 "rgb:$1" -fill black -draw "rectangle 8,8 36,36" -depth 8 "rgb:$2"; }
for f in "$work"/sheet/*.rgb; do rim "$f" "$work/sheet-rim/$(basename "$f")"; done
key() { md5sum <"$1" | cut -c1-32; }
declare -A sheet_of sheet_rim_of
for n in $(seq 0 31); do
  f=$(printf %02d $n)
  k=$(key "$work/sheet/$f.rgb"); [ -n "${sheet_of[$k]:-}" ] || sheet_of[$k]=$f
  k=$(key "$work/sheet-rim/$f.rgb"); [ -n "${sheet_rim_of[$k]:-}" ] || sheet_rim_of[$k]=$f
done
gap_sheet=23  # the gap's code "X" is the 24th code from "A"

# Cuts the board out of a screenshot into DIR/00.rgb ... DIR/47.rgb (cell (col, row) is
# (row - 1) * 8 + col - 1) and sets cell_sheet[i] to the sheet cell each shows, or "none".
declare -a cell_sheet
read_board() {
  local shot=$1 dir=$2 i f k
  rm -rf "$dir"; mkdir "$dir"
  convert "$shot" -crop "360x270+$board_x+$board_y" +repage -crop 45x45 +repage +adjoin \
    -depth 8 "rgb:$dir/%02d.rgb"
  rim "$dir/00.rgb" "$dir/00-rim.rgb"
  for i in $(seq 0 47); do
    f=$(printf %02d $i)
    if [ $i -eq 0 ]; then
      k=$(key "$dir/00-rim.rgb"); cell_sheet[$i]=${sheet_rim_of[$k]:-none}
    else
      k=$(key "$dir/$f.rgb"); cell_sheet[$i]=${sheet_of[$k]:-none}
    fi
  done
}
gap_cells() {
  local i out=""
  for i in $(seq 0 47); do [ "${cell_sheet[$i]}" = "$(printf %02d $gap_sheet)" ] && out="$out $i"; done
  echo $out
}
screenshot() { timeout 20 import -window root "$1"; }

# (a) Every cell is a cell of the tile sheet, pixel for pixel, and exactly one is the gap.
read_board "$work/root.png" "$work/before"
for i in $(seq 0 47); do
  f=$(printf %02d $i)
  if [ "${cell_sheet[$i]}" = none ]; then
    echo "cell $((i % 8 + 1)),$((i / 8 + 1)) shows no picture of the tile sheet"; exit 1
  fi
  if [ $i -eq 0 ]; then a="$work/before/00-rim.rgb"; b="$work/sheet-rim/${cell_sheet[0]}.rgb"
  else a="$work/before/$f.rgb"; b="$work/sheet/${cell_sheet[$i]}.rgb"; fi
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
clicked_tile=$(key "$work/before/$(printf %02d $click).rgb")
xdotool mousemove $((board_x + 45 * (col - 1) + 22)) $((board_y + 45 * (row - 1) + 22)) click 1
moved=""
for _ in $(seq 25); do
  sleep 0.2
  screenshot "$work/after.png" || { echo "screenshot failed"; exit 1; }
  read_board "$work/after.png" "$work/after"
  gaps=($(gap_cells))
  if [ "${gaps[*]:-}" = "$click" ] &&
     [ "$(key "$work/after/$(printf %02d $gap).rgb")" = "$clicked_tile" ]; then
    moved=yes; break
  fi
done
if [ -z "$moved" ]; then
  echo "a left click on $col,$row did not slide it into the gap at $gap_col,$gap_row (gaps now: ${gaps[*]:-none})"
  exit 1
fi
echo "the tile at $col,$row slid into the gap"

# (c) File > Exit with the mouse: "File" at the left of the menu bar, then the one item of its
# menu. Exit stores the placement, the last level and all 25 best scores, then ends the program.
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
