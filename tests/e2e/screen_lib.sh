# SPDX-License-Identifier: MIT
# Shared by the end-to-end tests (sourced, not run): a private Xvfb, the game's window found on
# it, and the board read off a screenshot against the tile sheet. Every wait is bounded.
# The caller sets `work` (a scratch folder) and `bin` (the build's bin folder) first.

xvfb_pid=""

# Starts Xvfb on a free display and exports DISPLAY. Xvfb picks the number itself and writes it
# to the descriptor given, so tests started at the same moment never take the same display.
start_xvfb() {
  local display=""
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    display=$(head -n 1 "$work/display")
    [ -n "$display" ] && [ -e /tmp/.X11-unix/X$display ] && break
    kill -0 $xvfb_pid 2>/dev/null || { echo "Xvfb did not start"; cat "$work/xvfb.log"; return 1; }
    sleep 0.1
  done
  [ -n "$display" ] && [ -e /tmp/.X11-unix/X$display ] || { echo "Xvfb did not open a display"; return 1; }
  export DISPLAY=:$display
}

# Safe under `set -e`, as every helper here that a trap may call.
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  xvfb_pid=""
}

# A folder holding the game as it runs from a build tree: the program, its sound module and its
# data files, so that what the game writes stays out of the build.
copy_game() {
  mkdir -p "$1"
  cp "$bin/tumbix" "$bin"/*.WAV "$bin"/*.BMP "$bin"/*.bmp "$1/"
  [ -f "$bin/libtumbix_sound.so" ] && cp "$bin/libtumbix_sound.so" "$1/"
  return 0
}

# Waits for the window titled "Tumbix!" of the game GAME_PID to be viewable and sets x, y, w, h
# (its position and size on the screen) and window (its X id).
find_window() {
  local game_pid=$1 info=""
  for _ in $(seq 150); do
    if info=$(xwininfo -name "Tumbix!" 2>/dev/null) && grep -q "Map State: IsViewable" <<<"$info"; then
      break
    fi
    info=""
    kill -0 "$game_pid" 2>/dev/null || { echo "the game ended early"; return 1; }
    sleep 0.1
  done
  [ -n "$info" ] || { echo "no window titled Tumbix! appeared"; return 1; }
  field() { awk -F: -v k="$1" '$1 ~ k {gsub(/ /, "", $2); print $2}' <<<"$info"; }
  x=$(field "Absolute upper-left X"); y=$(field "Absolute upper-left Y")
  w=$(field "Width"); h=$(field "Height")
  window=$(xdotool search --name "^Tumbix!\$" | head -n 1)
  [ -n "$window" ] || { echo "xdotool cannot find the window"; return 1; }
}

screenshot() { timeout 20 import -window root "$1"; }

# The client area starts under the menu bar: sets menu to the height where the background's top
# band lies in the window cut out of the screenshot SHOT, and board_x, board_y to the screen
# position of cell (1,1).
find_board() {
  local shot=$1 off diff
  convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage "$work/window.png"
  # The band above the board, left of the value labels, shows nothing but the background.
  convert "$bin/KWBG_256.BMP" -crop 370x88+0+0 +repage "$work/band.png"
  menu=""
  for off in $(seq 0 80); do
    convert "$work/window.png" -crop "370x88+0+$off" +repage "$work/try.png"
    diff=$(compare -metric AE "$work/try.png" "$work/band.png" null: 2>&1 || true)
    if [ "$diff" = "0" ]; then menu=$off; break; fi
  done
  [ -n "$menu" ] || { echo "the background is not at the top-left of the client area"; return 1; }
  board_x=$((x + 5)); board_y=$((y + menu + 90))
}

# The tile sheet's 32 cells as raw pixels: sheet_of and sheet_rim_of map a cell's pixels, and the
# pixels of its 8-pixel rim, to the sheet cell ("00" to "31"). The Thing covers the middle
# 29 x 29 of its cell, so that cell is matched on its rim only.
declare -A sheet_of sheet_rim_of
key() { md5sum <"$1" | cut -c1-32; }
rim() { convert -size 45x45 -depth 8 "rgb:$1" -fill black -draw "rectangle 8,8 36,36" -depth 8 "rgb:$2"; }
load_sheet() {
  local n f k
  mkdir -p "$work/sheet" "$work/sheet-rim"
  convert "$bin/tilesheet.png" -crop 45x45 +repage +adjoin -depth 8 "rgb:$work/sheet/%02d.rgb"
  [ "$(ls "$work/sheet" | wc -l)" -eq 32 ] || { echo "the tile sheet is not 8 x 4 cells"; return 1; }
  for f in "$work"/sheet/*.rgb; do rim "$f" "$work/sheet-rim/$(basename "$f")"; done
  for n in $(seq 0 31); do
    f=$(printf %02d $n)
    k=$(key "$work/sheet/$f.rgb"); [ -n "${sheet_of[$k]:-}" ] || sheet_of[$k]=$f
    k=$(key "$work/sheet-rim/$f.rgb"); [ -n "${sheet_rim_of[$k]:-}" ] || sheet_rim_of[$k]=$f
  done
}
gap_sheet=23  # the gap's code "X" is the 24th code from "A"

# Cuts the board out of a screenshot into DIR/00.rgb ... DIR/47.rgb (cell (col, row) is
# (row - 1) * 8 + col - 1) and sets cell_sheet[i] to the sheet cell each shows, or "none"; the
# cell THING (default 0) holds the Thing and is matched on its rim.
declare -a cell_sheet
read_board() {
  local shot=$1 dir=$2 thing=${3:-0} i f k
  rm -rf "$dir"; mkdir "$dir"
  convert "$shot" -crop "360x270+$board_x+$board_y" +repage -crop 45x45 +repage +adjoin \
    -depth 8 "rgb:$dir/%02d.rgb"
  for i in $(seq 0 47); do
    f=$(printf %02d $i)
    if [ $i -eq "$thing" ]; then
      rim "$dir/$f.rgb" "$dir/$f-rim.rgb"
      k=$(key "$dir/$f-rim.rgb"); cell_sheet[$i]=${sheet_rim_of[$k]:-none}
    else
      k=$(key "$dir/$f.rgb"); cell_sheet[$i]=${sheet_of[$k]:-none}
    fi
  done
}

# The cells that show the gap.
gap_cells() {
  local i out=""
  for i in $(seq 0 47); do [ "${cell_sheet[$i]}" = "$(printf %02d $gap_sheet)" ] && out="$out $i"; done
  echo $out
}

# The board as the engine tool reads it: 48 tile codes in cell order ("A" is sheet cell 0).
board_codes() {
  local i out="" n
  for i in $(seq 0 47); do
    [ "${cell_sheet[$i]}" = none ] && { echo ""; return 1; }
    n=$((10#${cell_sheet[$i]}))
    out+=$(printf "\\$(printf %03o $((65 + n)))")
  done
  echo "$out"
}

# The screen position of the middle of cell INDEX.
cell_point() { echo "$((board_x + 45 * ($1 % 8) + 22)) $((board_y + 45 * ($1 / 8) + 22))"; }
