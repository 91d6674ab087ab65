# SPDX-License-Identifier: MIT
# Shared pieces of the end-to-end tests that play the real game on a private X server: the
# server, the game in a folder of its own, its window, screenshots, and the board read back from
# a screenshot cell by cell against the tile sheet. Sourced by the test scripts; every wait is
# bounded. Needs: bin (the build's bin folder). Sets: work, DISPLAY, game_pid and the rest below.

e2e_work=$(mktemp -d)
work=$e2e_work
xvfb_pid=""
game_pid=""
e2e_cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT

# Skips (77) without Xvfb; fails without the other tools or the game's files.
e2e_require() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
  local tool
  for tool in xwininfo xdotool import compare convert "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
  done
  [ -x "$bin/tumbix" ] || { echo "no game at $bin/tumbix"; exit 1; }
  [ -f "$bin/KWBG_256.BMP" ] || { echo "no background picture in $bin"; exit 1; }
  [ -f "$bin/tilesheet.png" ] || { echo "no tile sheet in $bin"; exit 1; }
}

# e2e_start_xvfb [WIDTHxHEIGHT]: a private X server on a display it picks itself, so that tests
# running side by side never reach for the same one.
e2e_start_xvfb() {
  local size=${1:-1024x768} display=""
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    display=$(tr -dc 0-9 <"$work/display")
    [ -n "$display" ] && [ -e /tmp/.X11-unix/X$display ] && break
    kill -0 $xvfb_pid 2>/dev/null || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    sleep 0.1
  done
  [ -n "$display" ] && [ -e /tmp/.X11-unix/X$display ] || { echo "Xvfb did not open its display"; exit 1; }
  export DISPLAY=:$display
}

# e2e_start_game [VAR=VALUE ...]: the game from a copy of its folder (so the settings file it
# writes stays out of the build), with the given environment. Waits for its window and sets
# x, y, w, h (the window on the screen), window (its X id) and info (xwininfo's report).
e2e_start_game() {
  rm -rf "$work/game"
  mkdir "$work/game"
  cp "$bin/tumbix" "$bin"/*.WAV "$bin"/*.BMP "$bin"/*.bmp "$work/game/"
  [ -f "$work/game.ini" ] && cp "$work/game.ini" "$work/game/tumbix.ini"
  (cd "$work/game" && exec env QT_QPA_PLATFORM=xcb "$@" ./tumbix) >"$work/game.log" 2>&1 &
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
  x=$(e2e_field "Absolute upper-left X"); y=$(e2e_field "Absolute upper-left Y")
  w=$(e2e_field "Width"); h=$(e2e_field "Height")
  window=$(xdotool search --name "^Tumbix!\$" | head -n 1)
  [ -n "$window" ] || { echo "xdotool cannot find the window"; exit 1; }
}
e2e_field() { awk -F: -v k="$1" '$1 ~ k {gsub(/ /, "", $2); print $2}' <<<"$info"; }

screenshot() { timeout 20 import -window root "$1"; }

# e2e_find_menu SHOT: sets menu to the height of the menu bar, found where the background's top
# band (which shows nothing but the background) lies in the window.
e2e_find_menu() {
  local off diff
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$work/window.png"
  convert "$bin/KWBG_256.BMP" -crop 370x88+0+0 +repage "$work/band.png"
  menu=""
  for off in $(seq 0 80); do
    convert "$work/window.png" -crop "370x88+0+$off" +repage "$work/try.png"
    diff=$(compare -metric AE "$work/try.png" "$work/band.png" null: 2>&1)
    if [ "$diff" = "0" ]; then menu=$off; break; fi
  done
  [ -n "$menu" ] || { echo "the background is not at the top-left of the client area"; exit 1; }
  board_x=$((x + 5)); board_y=$((y + menu + 90))  # screen position of cell (1,1)
}

# Masks of a cell picture: "thing" blacks out the middle 29 x 29 the Thing covers, "cursor" the
# outer 4-pixel ring the keyboard cursor's frame covers, "both" both.
e2e_mask() {
  local draw
  case $3 in
    full) cp "$1" "$2"; return ;;
    thing) draw="rectangle 8,8 36,36" ;;
    cursor) draw="rectangle 0,0 44,3 rectangle 0,41 44,44 rectangle 0,0 3,44 rectangle 41,0 44,44" ;;
    both) draw="rectangle 8,8 36,36 rectangle 0,0 44,3 rectangle 0,41 44,44 rectangle 0,0 3,44 rectangle 41,0 44,44" ;;
  esac
  convert -size 45x45 -depth 8 "rgb:$1" -fill black -draw "$draw" -depth 8 "rgb:$2"
}
e2e_key() { md5sum <"$1" | cut -c1-32; }

# e2e_load_sheet [SHEET]: the sheet's 32 cells under every mask; sheet_index[MASK:KEY] is the
# first sheet cell (0..31) with that picture, canon[i] the first cell with sheet cell i's picture.
declare -A sheet_index
declare -a canon
e2e_load_sheet() {
  local sheet=${1:-$bin/tilesheet.png} n f k m
  rm -rf "$work/sheet"; mkdir "$work/sheet"
  convert "$sheet" -crop 45x45 +repage +adjoin -depth 8 "rgb:$work/sheet/%02d.rgb"
  [ "$(ls "$work/sheet" | wc -l)" -eq 32 ] || { echo "the tile sheet is not 8 x 4 cells"; exit 1; }
  sheet_index=()
  for n in $(seq 0 31); do
    f=$(printf %02d $n)
    for m in full thing cursor both; do
      e2e_mask "$work/sheet/$f.rgb" "$work/sheet/$f-$m.rgb" $m
      k=$(e2e_key "$work/sheet/$f-$m.rgb")
      [ -n "${sheet_index[$m:$k]:-}" ] || sheet_index[$m:$k]=$n
    done
    canon[$n]=${sheet_index[full:$(e2e_key "$work/sheet/$f-full.rgb")]}
  done
}

# read_board SHOT DIR [THING_CELL [CURSOR_CELL]]: cuts the board out of a screenshot into
# DIR/00.rgb ... DIR/47.rgb (cell (col, row) is (row - 1) * 8 + col - 1) and sets cell_sheet[i]
# to the sheet cell each shows, or "none". The Thing's cell (default 0) is matched on its rim and
# the cursor's cell (default none) inside the cursor's frame.
declare -a cell_sheet
read_board() {
  local shot=$1 dir=$2 thing=${3:-0} cursor=${4:--1} i f m
  rm -rf "$dir"; mkdir "$dir"
  convert "$shot" -crop "360x270+$board_x+$board_y" +repage -crop 45x45 +repage +adjoin \
    -depth 8 "rgb:$dir/%02d.rgb"
  for i in $(seq 0 47); do
    f=$(printf %02d $i)
    m=full
    [ "$i" -eq "$thing" ] && m=thing
    [ "$i" -eq "$cursor" ] && { [ $m = thing ] && m=both || m=cursor; }
    e2e_mask "$dir/$f.rgb" "$dir/$f-m.rgb" $m
    cell_sheet[$i]=${sheet_index[$m:$(e2e_key "$dir/$f-m.rgb")]:-none}
  done
}
gap_sheet=23  # the gap's code "X" is the 24th code from "A"
gap_cells() {
  local i out=""
  for i in $(seq 0 47); do [ "${cell_sheet[$i]}" = "$gap_sheet" ] && out="$out $i"; done
  echo $out
}
# The board as read, as 48 codes (each picture as the first code drawn with it).
board_codes() {
  local i out=""
  for i in $(seq 0 47); do
    [ "${cell_sheet[$i]}" = none ] && { echo ""; return; }
    out+=$(printf "\\$(printf %03o $((65 + ${cell_sheet[$i]})))")
  done
  printf '%s' "$out"
}
# The sheet cells a board of codes shows, in the form read_board gives them.
board_pictures() {
  local codes=$1 i c out=""
  for i in $(seq 0 47); do
    c=$(printf %d "'${codes:$i:1}")
    out+="${canon[$((c - 65))]} "
  done
  echo $out
}
read_pictures() { echo "${cell_sheet[*]}"; }

# Keys to the window with the focus (give it the focus with xdotool windowfocus --sync first).
keys() { xdotool key --delay 40 "$@"; }

# Moves the keyboard cursor from cell $1 to cell $2 with the arrow keys.
move_cursor() {
  local dc dr
  dc=$(($2 % 8 - $1 % 8)); dr=$(($2 / 8 - $1 / 8))
  while [ $dc -gt 0 ]; do keys Right; dc=$((dc - 1)); done
  while [ $dc -lt 0 ]; do keys Left; dc=$((dc + 1)); done
  while [ $dr -gt 0 ]; do keys Down; dr=$((dr - 1)); done
  while [ $dr -lt 0 ]; do keys Up; dr=$((dr + 1)); done
}

# A route from (1,1) that reaches the goal (8,6) on the way ends the level there.
passes_goal() {
  local route=$1 at=0 i
  for ((i = 0; i < ${#route}; i++)); do
    case ${route:$i:1} in u) at=$((at - 8)) ;; d) at=$((at + 8)) ;; l) at=$((at - 1)) ;; r) at=$((at + 1)) ;; esac
    [ $at -eq 47 ] && return 0
  done
  return 1
}

# board_with_a_walk CURSOR [STEPS]: with `codes` the board read at a level start, finds the
# farthest cell the Thing can walk to from (1,1) short of the goal (walk_to, steps) with the
# engine tool; a board on which it cannot walk at least STEPS (default 1) is restarted with Ctrl+R
# and read again (the cursor, on the Thing, is masked as CURSOR says: 0 when shown, -1 when not),
# up to 20 boards.
board_with_a_walk() {
  local cursor=$1 least=${2:-1} t route
  for _ in $(seq 20); do
    walk_to=""; steps=0
    for t in $(seq 1 47); do
      route=$("$bin/tumbix-engine" plan "$codes" 1 1 $((t % 8 + 1)) $((t / 8 + 1)))
      [ "$route" = refused ] && continue
      passes_goal "$route" && continue
      if [ ${#route} -gt $steps ]; then walk_to=$t; steps=${#route}; fi
    done
    [ -n "$walk_to" ] && [ "$steps" -ge "$least" ] && return 0
    keys ctrl+r
    sleep 0.5
    screenshot "$work/restart.png" || return 1
    read_board "$work/restart.png" "$work/restart" 0 "$cursor"
    codes=$(board_codes)
  done
  echo "no board in 20 had a route of $least steps for the Thing"
  return 1
}
