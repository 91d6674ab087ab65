# SPDX-License-Identifier: MIT
# Shell helpers the end-to-end tests share, sourced by them: a temporary folder cleaned up at
# exit with every process started, a private Xvfb, waiting for the game's window, finding its
# client area under the menu bar, and reading the board out of a screenshot cell by cell.
# Every wait is bounded.

e2e_work=$(mktemp -d)
e2e_pids=()

# Ends every process handed to e2e_track, newest first, then removes the temporary folder.
e2e_cleanup() {
  local i pid
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    pid=${e2e_pids[$i]}
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  [ -n "${e2e_before_cleanup:-}" ] && $e2e_before_cleanup
  rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT
e2e_track() { e2e_pids+=("$1"); }

e2e_need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
  done
}

# Starts a private Xvfb and exports DISPLAY. The server picks a free display number itself
# (-displayfd) and writes it once it takes connections, so two tests starting at once cannot
# both claim one number. -noreset keeps it from resetting when its last client leaves, during
# which the next game started on it cannot connect. Exits 77 (skipped) when Xvfb is not
# installed.
e2e_start_xvfb() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
  local number="" _
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$e2e_work/display" \
    >"$e2e_work/xvfb.log" 2>&1 &
  e2e_xvfb_pid=$!
  e2e_track $e2e_xvfb_pid
  for _ in $(seq 100); do
    number=$(tr -dc 0-9 <"$e2e_work/display")
    [ -n "$number" ] && break
    kill -0 $e2e_xvfb_pid 2>/dev/null || { echo "Xvfb did not start"; cat "$e2e_work/xvfb.log"; exit 1; }
    sleep 0.1
  done
  [ -n "$number" ] || { echo "Xvfb did not open a display"; exit 1; }
  export DISPLAY=:$number
}

# Waits up to 15 s for a viewable window titled "Tumbix!" while process PID runs (LOG holds its
# output); sets win_id, win_x, win_y, win_w and win_h.
e2e_wait_for_game_window() {
  local pid=$1 log=$2 info="" _
  for _ in $(seq 150); do
    if info=$(xwininfo -name "Tumbix!" 2>/dev/null) && grep -q "Map State: IsViewable" <<<"$info"; then
      break
    fi
    info=""
    kill -0 "$pid" 2>/dev/null || { echo "the game ended early"; cat "$log"; exit 1; }
    sleep 0.1
  done
  [ -n "$info" ] || { echo "no window titled Tumbix! appeared"; cat "$log"; exit 1; }
  field() { awk -F: -v k="$1" '$1 ~ k {gsub(/ /, "", $2); print $2}' <<<"$info"; }
  win_id=$(awk '/Window id:/ {print $4}' <<<"$info")
  win_x=$(field "Absolute upper-left X"); win_y=$(field "Absolute upper-left Y")
  win_w=$(field "Width"); win_h=$(field "Height")
  sleep 0.5  # let it paint
}

# Starts the game of the build folder BIN in a copy of that folder, its data files beside it, so
# the settings file it may write stays out of the build; sets game_pid and waits for its window.
e2e_start_game_copy() {
  local bin=$1
  mkdir "$e2e_work/game"
  cp "$bin/tumbix" "$bin"/*.WAV "$bin"/*.BMP "$bin"/*.bmp "$e2e_work/game/"
  (cd "$e2e_work/game" && QT_QPA_PLATFORM=xcb exec ./tumbix) >"$e2e_work/game.log" 2>&1 &
  game_pid=$!
  e2e_track $game_pid
  e2e_wait_for_game_window $game_pid "$e2e_work/game.log"
}

e2e_screenshot() { timeout 20 import -window root "$1"; }

# Cuts the window out of the screenshot SHOT into OUT.
e2e_crop_window() {
  convert "$1" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$2"
}

# Prints how far under the window's top edge its client area starts (the menu bar's height):
# where the band above the board, which shows nothing but the background BACKGROUND, lies in
# the window picture WINDOW_PNG. Prints nothing when the background is not there.
e2e_menu_offset() {
  local window=$1 background=$2 off diff
  convert "$background" -crop 370x88+0+0 +repage "$e2e_work/band.png"
  for off in $(seq 0 80); do
    convert "$window" -crop "370x88+0+$off" +repage "$e2e_work/try.png"
    diff=$(compare -metric AE "$e2e_work/try.png" "$e2e_work/band.png" null: 2>&1)
    if [ "$diff" = "0" ]; then echo "$off"; return; fi
  done
}

# The tile sheet's 32 cells as raw pixels, for matching board cells to them. The Thing covers
# the middle 29 x 29 of its cell, so that cell is matched on its 8-pixel rim only: the same
# square is blacked out in it and in a masked copy of every sheet cell.
declare -A sheet_of sheet_rim_of
declare -a cell_sheet
e2e_rim() { convert -size 45x45 -depth 8 "rgb:$1" -fill black -draw "rectangle 8,8 36,36" -depth 8 "rgb:$2"; }
e2e_key() { md5sum <"$1" | cut -c1-32; }
e2e_load_sheet() {
  local sheet=$1 n f k
  mkdir -p "$e2e_work/sheet" "$e2e_work/sheet-rim"
  convert "$sheet" -crop 45x45 +repage +adjoin -depth 8 "rgb:$e2e_work/sheet/%02d.rgb"
  [ "$(ls "$e2e_work/sheet" | wc -l)" -eq 32 ] || { echo "the tile sheet is not 8 x 4 cells"; exit 1; }
  for f in "$e2e_work"/sheet/*.rgb; do e2e_rim "$f" "$e2e_work/sheet-rim/$(basename "$f")"; done
  for n in $(seq 0 31); do
    f=$(printf %02d $n)
    k=$(e2e_key "$e2e_work/sheet/$f.rgb"); [ -n "${sheet_of[$k]:-}" ] || sheet_of[$k]=$f
    k=$(e2e_key "$e2e_work/sheet-rim/$f.rgb"); [ -n "${sheet_rim_of[$k]:-}" ] || sheet_rim_of[$k]=$f
  done
}

# Cuts the board, whose cell (1,1) is at BOARD_X, BOARD_Y of the screenshot SHOT, into
# DIR/00.rgb ... DIR/47.rgb (cell (col, row) is (row - 1) * 8 + col - 1) and sets
# cell_sheet[i] to the sheet cell each shows, or "none".
e2e_read_board() {
  local shot=$1 board_x=$2 board_y=$3 dir=$4 i f k
  rm -rf "$dir"; mkdir "$dir"
  convert "$shot" -crop "360x270+$board_x+$board_y" +repage -crop 45x45 +repage +adjoin \
    -depth 8 "rgb:$dir/%02d.rgb"
  e2e_rim "$dir/00.rgb" "$dir/00-rim.rgb"
  for i in $(seq 0 47); do
    f=$(printf %02d $i)
    if [ $i -eq 0 ]; then
      k=$(e2e_key "$dir/00-rim.rgb"); cell_sheet[$i]=${sheet_rim_of[$k]:-none}
    else
      k=$(e2e_key "$dir/$f.rgb"); cell_sheet[$i]=${sheet_of[$k]:-none}
    fi
  done
}

# After e2e_read_board of DIR: whether every cell shows a cell of the tile sheet, pixel for
# pixel; prints the first that does not.
e2e_board_is_sheet_cells() {
  local dir=$1 i f a b diff
  for i in $(seq 0 47); do
    f=$(printf %02d $i)
    if [ "${cell_sheet[$i]}" = none ]; then
      echo "cell $((i % 8 + 1)),$((i / 8 + 1)) shows no picture of the tile sheet"; return 1
    fi
    if [ $i -eq 0 ]; then a="$dir/00-rim.rgb"; b="$e2e_work/sheet-rim/${cell_sheet[0]}.rgb"
    else a="$dir/$f.rgb"; b="$e2e_work/sheet/${cell_sheet[$i]}.rgb"; fi
    diff=$(compare -metric AE -size 45x45 -depth 8 "rgb:$a" "rgb:$b" null: 2>&1)
    [ "$diff" = "0" ] || { echo "cell $i differs from sheet cell ${cell_sheet[$i]} in $diff pixels"; return 1; }
  done
}

# The cells whose picture is the gap's (the code "X" is the 24th from "A").
e2e_gap_sheet=23
e2e_gap_cells() {
  local i out=""
  for i in $(seq 0 47); do [ "${cell_sheet[$i]}" = "$(printf %02d $e2e_gap_sheet)" ] && out="$out $i"; done
  echo $out
}
