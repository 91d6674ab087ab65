# SPDX-License-Identifier: MIT
# The shell helpers of every end-to-end test and timing script (sourced, never run): a scratch
# folder and every process started, cleaned up at exit; a private Xvfb and PulseAudio; the game
# in a folder of its own and its window; screenshots, and the board read back from them cell by
# cell against the tile sheet; keys, clicks and walks. Every wait is bounded.
#
# Safe under `set -euo pipefail` and `set -uo pipefail` alike: no helper fails by accident. A
# step that cannot go on (no server, no window, no screenshot) ends the script with status 1
# (77, skipped, when Xvfb is not installed) and says why; a look at the screen that does not find
# what it looks for returns 1 for the caller to judge. The caller sets `bin`, the build's bin
# folder, before calling a helper that needs the game. Add to the cleanup with e2e_on_exit, not
# with a trap of your own.
# shellcheck shell=bash

# --- The scratch folder and the processes ------------------------------------------------------

work=$(mktemp -d)
e2e_pids=()
e2e_exit_hooks=()
xvfb_pid=""
game_pid=""
e2e_pulse_pid=""
e2e_pulse_sink=tumbix_fx

# e2e_track PID: PID is ended at exit (newest first) unless it is stopped or seen to end before.
e2e_track() { e2e_pids+=("$1"); }

# e2e_untrack PID: forgets PID, which has ended or is ended by other means.
e2e_untrack() {
  local keep=() p
  for p in "${e2e_pids[@]}"; do [ "$p" = "$1" ] || keep+=("$p"); done
  e2e_pids=("${keep[@]}")
}

# e2e_stop PID: ends PID (TERM, and KILL if it still runs 5 s later), reaps it if it is a child
# of this shell, and forgets it. Nothing happens for an empty PID.
e2e_stop() {
  local pid=$1 _
  [ -n "$pid" ] || return 0
  e2e_untrack "$pid"
  if kill "$pid" 2>/dev/null; then
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

# e2e_wait_for_end PID SECONDS: waits up to SECONDS (a whole number) for PID, a child of this
# shell, to end by itself; then sets end_status to its exit status and forgets it. Returns 1
# while it still runs.
e2e_wait_for_end() {
  local pid=$1 _
  for _ in $(seq $(($2 * 10))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then return 1; fi
  e2e_untrack "$pid"
  end_status=0
  wait "$pid" || end_status=$?
}

# e2e_on_exit FUNCTION: FUNCTION runs at exit, after every tracked process and the sound server
# have been ended and before the scratch folder is removed.
e2e_on_exit() { e2e_exit_hooks+=("$1"); }

e2e_cleanup() {
  local hook
  while [ ${#e2e_pids[@]} -gt 0 ]; do e2e_stop "${e2e_pids[-1]}"; done
  e2e_stop_pulse
  for hook in "${e2e_exit_hooks[@]}"; do "$hook" || true; done
  rm -rf "$work"
}
trap e2e_cleanup EXIT

# --- What a script needs --------------------------------------------------------------------

# e2e_need_tools TOOL...: ends the script (1) when a TOOL is not on the PATH.
e2e_need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
  done
}

# e2e_need_x [TOOL...]: skips the script (77) without Xvfb; ends it (1) without the tools that
# look at and drive its screen, or the TOOLs given.
e2e_need_x() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
  e2e_need_tools xwininfo xdotool import compare convert md5sum timeout "$@"
}

# e2e_need_game [NAME...]: ends the script (1) unless $bin holds the game, its background and
# its tile sheet, and every NAME given; a NAME without a dot is a program and must be executable.
e2e_need_game() {
  local name
  [ -x "$bin/tumbix" ] || { echo "no game at $bin/tumbix"; exit 1; }
  for name in KWBG_256.BMP tilesheet.png "$@"; do
    if [ "${name%.*}" = "$name" ]; then
      [ -x "$bin/$name" ] || { echo "no program $name in $bin"; exit 1; }
    else
      [ -f "$bin/$name" ] || { echo "no $name in $bin"; exit 1; }
    fi
  done
}

# --- The X server and the game --------------------------------------------------------------

# e2e_start_xvfb [WIDTHxHEIGHT]: a private X server (default 1024x768, 24 bits) on a display
# it picks itself and reports through -displayfd once it takes connections, so that scripts
# started at the same moment never reach for one number. Exports DISPLAY; sets xvfb_pid.
e2e_start_xvfb() {
  local size=${1:-1024x768} number="" _
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  e2e_track "$xvfb_pid"
  for _ in $(seq 100); do
    # The number is whole once its line ends.
    if read -r number <"$work/display" && [ -n "$number" ] && [ -e "/tmp/.X11-unix/X$number" ]; then
      break
    fi
    number=""
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    sleep 0.1
  done
  [ -n "$number" ] || { echo "Xvfb did not open a display"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=:$number
}

# e2e_xvfb_state: says whether the X server is still up, with what it logged, for a game that
# could not reach it.
e2e_xvfb_state() {
  [ -n "$xvfb_pid" ] || return 0
  if kill -0 "$xvfb_pid" 2>/dev/null; then echo "(Xvfb on $DISPLAY still runs)"; else echo "(Xvfb on $DISPLAY has ended)"; fi
  [ -s "$work/xvfb.log" ] && { echo "Xvfb said:"; tail -n 20 "$work/xvfb.log"; }
  return 0
}

# e2e_stop_xvfb: ends the X server e2e_start_xvfb started.
e2e_stop_xvfb() {
  e2e_stop "$xvfb_pid"
  xvfb_pid=""
}

# e2e_copy_game DIR [sound]: DIR made afresh, holding the game as it runs from the build folder
# (the program and its data files; with "sound" its sound module too, when the build made one),
# so that the settings file it writes stays out of the build.
e2e_copy_game() {
  rm -rf "$1"
  mkdir -p "$1"
  cp "$bin/tumbix" "$bin"/*.WAV "$bin"/*.BMP "$bin"/*.bmp "$1/" ||
    { echo "cannot copy the game out of $bin"; exit 1; }
  # The languages' catalogues and tutorial pages, as the build lays them out.
  local language
  [ -d "$bin/translations" ] && cp -r "$bin/translations" "$1/"
  for language in de fr es pt_BR; do
    [ -d "$bin/$language" ] && cp -r "$bin/$language" "$1/"
  done
  if [ "${2:-}" = sound ] && [ -f "$bin/libtumbix_sound.so" ]; then
    cp "$bin/libtumbix_sound.so" "$1/"
  fi
}

# e2e_start_game DIR [VAR=VALUE ...]: starts DIR/tumbix in DIR on the X server, with Qt's xcb
# platform and the environment given, its output in DIR.log; sets game_pid and waits for its
# window as e2e_wait_for_window does.
e2e_start_game() {
  local dir=$1
  shift
  (cd "$dir" && exec env QT_QPA_PLATFORM=xcb "$@" ./tumbix) >"$dir.log" 2>&1 &
  game_pid=$!
  e2e_track "$game_pid"
  e2e_wait_for_window "$game_pid" "$dir.log"
}

# e2e_wait_for_window PID LOG: waits up to 15 s for the viewable window titled "Tumbix!" of the
# game PID (ending the script, with the game's output LOG, if it ends first), then half a second
# for it to paint. Sets window (its X id, in decimal) and x, y, w, h (its place on the screen).
e2e_wait_for_window() {
  local pid=$1 log=$2 info _
  window=""
  for _ in $(seq 150); do
    window=$(timeout 5 xdotool search --all --onlyvisible --pid "$pid" --name '^Tumbix!$' \
             2>/dev/null | head -n 1) || window=""
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "the game ended early"; cat "$log"; e2e_xvfb_state; exit 1; }
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window titled Tumbix! appeared"; cat "$log"; exit 1; }
  info=$(timeout 5 xwininfo -id "$window") || { echo "xwininfo cannot read the game's window"; exit 1; }
  x=$(awk -F: '/Absolute upper-left X/ {print $2 + 0}' <<<"$info")
  y=$(awk -F: '/Absolute upper-left Y/ {print $2 + 0}' <<<"$info")
  w=$(awk -F: '/Width/ {print $2 + 0}' <<<"$info")
  h=$(awk -F: '/Height/ {print $2 + 0}' <<<"$info")
  sleep 0.5
}

# e2e_focus: gives the game's window the keyboard focus (with no window manager keys go to it
# only then).
e2e_focus() {
  timeout 10 xdotool windowfocus --sync "$window" || { echo "the game's window did not take the focus"; exit 1; }
}

# e2e_keys KEY...: presses the keys, 40 ms apart, in the window with the focus.
e2e_keys() {
  timeout 20 xdotool key --delay 40 "$@" || { echo "xdotool could not press $*"; exit 1; }
}

# e2e_geometry: sets tile (a cell's size), thing_size and thing_inset (the Thing centred on its
# cell) from the pictures the build wrote, so no size of the game's is written here again.
e2e_geometry() {
  [ -z "${tile:-}" ] || return 0
  tile=$(( $(identify -format %w "$bin/tilesheet.png") / 8 ))
  thing_size=$(identify -format %w "$bin/thing.png")
  thing_inset=$(( (tile - thing_size) / 2 ))
}

# e2e_cell_point CELL: prints the screen position "X Y" of the middle of board cell CELL (0..47,
# cell (col, row) being (row - 1) * 8 + col - 1), after e2e_find_board.
e2e_cell_point() {
  echo "$((board_x + tile * ($1 % 8) + tile / 2)) $((board_y + tile * ($1 / 8) + tile / 2))"
}

# e2e_click_cell BUTTON CELL: clicks mouse button BUTTON on the middle of board cell CELL.
e2e_click_cell() {
  local cx cy
  read -r cx cy <<<"$(e2e_cell_point "$2")"
  timeout 10 xdotool mousemove "$cx" "$cy" click "$1" || { echo "xdotool could not click"; exit 1; }
}

# e2e_move_cursor FROM TO: moves the keyboard cursor from cell FROM to cell TO with arrow keys.
e2e_move_cursor() {
  local dc dr
  dc=$(($2 % 8 - $1 % 8)); dr=$(($2 / 8 - $1 / 8))
  while [ $dc -gt 0 ]; do e2e_keys Right; dc=$((dc - 1)); done
  while [ $dc -lt 0 ]; do e2e_keys Left; dc=$((dc + 1)); done
  while [ $dr -gt 0 ]; do e2e_keys Down; dr=$((dr - 1)); done
  while [ $dr -lt 0 ]; do e2e_keys Up; dr=$((dr + 1)); done
}

# --- Screenshots and the board on them ------------------------------------------------------

# e2e_screenshot OUT: the whole screen into the picture OUT.
e2e_screenshot() { timeout 20 import -window root "$1" || { echo "screenshot failed"; exit 1; }; }

# e2e_crop_window SHOT OUT: the game's window (x, y, w, h) cut out of the screenshot SHOT.
e2e_crop_window() { convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$2"; }

# e2e_find_board SHOT [BACKGROUND]: finds the client area under the menu bar in the screenshot
# SHOT, where the band above the board, left of the value labels, shows nothing but the
# background (KWBG_256.BMP, or a language's BACKGROUND). Leaves
# the window's picture in $work/window.png and sets menu (the menu bar's height) and board_x,
# board_y (the screen position of cell (1,1)); returns 1 when the background is not there.
e2e_find_board() {
  local off diff
  e2e_geometry
  menu=""
  e2e_crop_window "$1" "$work/window.png"
  convert "${2:-$bin/KWBG_256.BMP}" -crop 370x88+0+0 +repage "$work/band.png"
  for off in $(seq 0 80); do
    convert "$work/window.png" -crop "370x88+0+$off" +repage "$work/try.png"
    diff=$(compare -metric AE "$work/try.png" "$work/band.png" null: 2>&1) || true
    if [ "$diff" = "0" ]; then menu=$off; break; fi
  done
  if [ -z "$menu" ]; then echo "the background is not at the top-left of the client area"; return 1; fi
  board_x=$((x + 5)); board_y=$((y + menu + 90))
}

# e2e_mask_draw MASK: prints what MASK blacks out of a cell, as ImageMagick primitives: "thing"
# the middle square the Thing covers, "cursor" the 4-pixel ring the keyboard cursor's frame
# covers, "both" both.
e2e_mask_draw() {
  local e=$((tile - 1)) i=$((tile - 4)) a=$thing_inset b=$((thing_inset + thing_size - 1))
  local ring="rectangle 0,0 $e,3 rectangle 0,$i $e,$e rectangle 0,0 3,$e rectangle $i,0 $e,$e"
  case $1 in
    thing) echo "rectangle $a,$a $b,$b" ;;
    cursor) echo "$ring" ;;
    both) echo "rectangle $a,$a $b,$b $ring" ;;
  esac
}

# e2e_mask CELL OUT MASK: the raw cell picture CELL into OUT with what MASK names blacked out
# ("full": nothing).
e2e_mask() {
  if [ "$3" = full ]; then cp "$1" "$2"; return 0; fi
  convert -size "${tile}x$tile" -depth 8 "rgb:$1" -fill black -draw "$(e2e_mask_draw "$3")" \
    -depth 8 "rgb:$2"
}

# e2e_key FILE: prints a key of FILE's bytes, for matching pictures.
e2e_key() { md5sum <"$1" | cut -c1-32; }

# e2e_load_sheet [SHEET]: the tile sheet (default $bin/tilesheet.png; the colour-safe one is
# $bin/tilesheet-safe.png) cut into its 32 cells, $work/sheet/NN-MASK.rgb under every mask. Sets
# sheet_index[MASK:KEY] to the first sheet cell (0..31) with that picture and canon[i] to the
# first cell with sheet cell i's whole picture.
declare -gA sheet_index
declare -ga canon
e2e_load_sheet() {
  local sheet=${1:-$bin/tilesheet.png} cells=() n m k file
  e2e_geometry
  rm -rf "$work/sheet"
  mkdir "$work/sheet"
  convert "$sheet" -crop "${tile}x$tile" +repage +adjoin -depth 8 "rgb:$work/sheet/%02d.rgb"
  [ "$(ls "$work/sheet" | wc -l)" -eq 32 ] || { echo "the tile sheet is not 8 x 4 cells"; exit 1; }
  for n in $(seq -w 0 31); do
    cells+=("rgb:$work/sheet/$n.rgb")
    cp "$work/sheet/$n.rgb" "$work/sheet/$n-full.rgb"
  done
  # One convert per mask draws it on all 32 cells, each as e2e_mask would on its own.
  for m in thing cursor both; do
    convert -size "${tile}x$tile" -depth 8 "${cells[@]}" -fill black -draw "$(e2e_mask_draw $m)" -depth 8 \
      +adjoin "rgb:$work/sheet/%02d-$m.rgb"
  done
  sheet_index=()
  while read -r k file; do  # in order of the cell, then of the mask's name
    file=${file##*/}; n=$((10#${file%%-*})); m=${file#*-}; m=${m%.rgb}
    [ -n "${sheet_index[$m:$k]:-}" ] || sheet_index[$m:$k]=$n
    [ "$m" != full ] || canon[$n]=${sheet_index[full:$k]}
  done < <(cd "$work/sheet" && md5sum ./*-*.rgb)
}

# e2e_read_board SHOT DIR [THING [CURSOR]]: cuts the board out of the screenshot SHOT (after
# e2e_find_board and e2e_load_sheet) into DIR/NN.rgb, NN the cell 00..47, each also as matched
# into DIR/NN-m.rgb. Sets cell_sheet[i] to the sheet cell cell i shows, or "none", and
# cell_mask[i] to the mask it was matched under: the Thing's cell THING (default 0) on its rim,
# the cursor's cell CURSOR (default -1: no cursor) inside the cursor's frame, the others whole.
declare -ga cell_sheet cell_mask
e2e_read_board() {
  local shot=$1 dir=$2 thing=${3:-0} cursor=${4:--1} i f m
  rm -rf "$dir"
  mkdir "$dir"
  convert "$shot" -crop "$((8 * tile))x$((6 * tile))+$board_x+$board_y" +repage -crop "${tile}x$tile" +repage +adjoin \
    -depth 8 "rgb:$dir/%02d.rgb"
  for i in $(seq 0 47); do
    f=$(printf %02d "$i")
    m=full
    [ "$i" -ne "$thing" ] || m=thing
    if [ "$i" -eq "$cursor" ]; then [ $m = thing ] && m=both || m=cursor; fi
    e2e_mask "$dir/$f.rgb" "$dir/$f-m.rgb" $m
    cell_mask[$i]=$m
    cell_sheet[$i]=${sheet_index[$m:$(e2e_key "$dir/$f-m.rgb")]:-none}
  done
}

# e2e_board_is_sheet_cells DIR: after e2e_read_board into DIR, whether every cell is, pixel for
# pixel and under its mask, a cell of the tile sheet; says which is not and returns 1.
e2e_board_is_sheet_cells() {
  local dir=$1 i f s diff
  for i in $(seq 0 47); do
    if [ "${cell_sheet[$i]}" = none ]; then
      echo "cell $((i % 8 + 1)),$((i / 8 + 1)) shows no picture of the tile sheet"; return 1
    fi
    f=$(printf %02d "$i"); s=$(printf %02d "${cell_sheet[$i]}")
    diff=$(compare -metric AE -size "${tile}x$tile" -depth 8 "rgb:$dir/$f-m.rgb" \
           "rgb:$work/sheet/$s-${cell_mask[$i]}.rgb" null: 2>&1) || true
    [ "$diff" = "0" ] || { echo "cell $i differs from sheet cell ${cell_sheet[$i]} in $diff pixels"; return 1; }
  done
}

# e2e_gap_cells: prints the cells the board as read shows the gap on (its code "X" is the 24th
# code from "A").
e2e_gap_sheet=23
e2e_gap_cells() {
  local i out=""
  for i in $(seq 0 47); do
    if [ "${cell_sheet[$i]}" = "$e2e_gap_sheet" ]; then out="$out $i"; fi
  done
  echo $out
}

# e2e_wait_for_gap CELL NAME [THING]: after a click, screenshots (NAME.png) 0.2 s apart for up to
# 5 s until the board read from them (into NAME/, the Thing on cell THING) shows its one gap on
# CELL; returns 1 if it never does.
e2e_wait_for_gap() {
  local cell=$1 name=$2 thing=${3:-0} _
  for _ in $(seq 25); do
    sleep 0.2
    e2e_screenshot "$name.png"
    e2e_read_board "$name.png" "$name" "$thing"
    [ "$(e2e_gap_cells)" = "$cell" ] && return 0
  done
  return 1
}

# e2e_gap_neighbour GAP AVOID: prints the first cell beside cell GAP, to its right, left, below
# or above, that is on the board and is not cell AVOID (the Thing's); returns 1 if none is.
e2e_gap_neighbour() {
  local gap=$1 avoid=$2 d t
  for d in 1 -1 8 -8; do
    t=$((gap + d))
    [ $t -ge 0 ] && [ $t -le 47 ] && [ $t -ne "$avoid" ] || continue
    if [ $d -eq 1 ] || [ $d -eq -1 ]; then [ $((t / 8)) -eq $((gap / 8)) ] || continue; fi
    echo "$t"
    return 0
  done
  return 1
}

# e2e_board_codes: prints the board as read as the engine tool takes it, 48 tile codes in cell
# order, each picture as the first code ("A" is sheet cell 0) drawn with it. Prints nothing and
# returns 1 when a cell shows no picture of the tile sheet.
e2e_board_codes() {
  local i out=""
  for i in $(seq 0 47); do
    [ "${cell_sheet[$i]}" != none ] || return 1
    out+=$(printf "\\$(printf %03o $((65 + cell_sheet[i])))")
  done
  printf '%s\n' "$out"
}

# e2e_board_pictures CODES: prints the sheet cells a board of 48 codes shows, in the form
# e2e_read_pictures gives them.
e2e_board_pictures() {
  local codes=$1 i c out=""
  for i in $(seq 0 47); do
    c=$(printf %d "'${codes:$i:1}")
    out+="${canon[$((c - 65))]} "
  done
  echo $out
}

# e2e_read_pictures: prints the sheet cells of the board as read.
e2e_read_pictures() { echo "${cell_sheet[*]}"; }

# --- Walks ----------------------------------------------------------------------------------

# e2e_plan CODES CELL: prints the engine tool's route (u, d, l, r steps, or "refused") for the
# Thing from (1,1) to cell CELL on the board CODES.
e2e_plan() { timeout 5 "$bin/tumbix-engine" plan "$1" 1 1 $(($2 % 8 + 1)) $(($2 / 8 + 1)); }

# e2e_route_cells ROUTE: prints the cells a route from (1,1) passes, in order.
e2e_route_cells() {
  local route=$1 at=0 i out=""
  for ((i = 0; i < ${#route}; i++)); do
    case ${route:$i:1} in u) at=$((at - 8)) ;; d) at=$((at + 8)) ;; l) at=$((at - 1)) ;; r) at=$((at + 1)) ;; esac
    out+="$at "
  done
  echo $out
}

# e2e_passes_goal ROUTE: whether a route from (1,1) reaches the goal (8,6), which ends the level.
e2e_passes_goal() { [[ " $(e2e_route_cells "$1") " == *" 47 "* ]]; }

# e2e_farthest_walk [LEAST]: a chooser for e2e_board_with_a_walk. Sets walk_to to the farthest
# cell the Thing can walk to from (1,1) on the board `codes` without passing the goal, and steps
# to the walk's length; returns 1 when no walk is LEAST (default 1) steps long.
e2e_farthest_walk() {
  local least=${1:-1} t route
  walk_to=""; steps=0
  for t in $(seq 1 47); do
    route=$(e2e_plan "$codes" "$t") || true
    if [ "$route" = refused ] || e2e_passes_goal "$route"; then continue; fi
    if [ ${#route} -gt $steps ]; then walk_to=$t; steps=${#route}; fi
  done
  [ -n "$walk_to" ] && [ "$steps" -ge "$least" ]
}

# e2e_board_with_a_walk CURSOR TRIES CHOOSER [ARG...]: with `codes` the board read at a level
# start, runs CHOOSER ARG... (which looks at `codes`, sets what it finds and returns 0 when the
# board will do); while it returns 1 the level is restarted with Ctrl+R and its new board read
# into `codes`, the cursor (on the Thing) masked as CURSOR says: 0 when shown, -1 when not.
# Returns 1, saying why, after TRIES boards or when a new board is not drawn from the sheet.
e2e_board_with_a_walk() {
  local cursor=$1 tries=$2 n
  shift 2
  for n in $(seq "$tries"); do
    "$@" && return 0
    [ "$n" -lt "$tries" ] || break
    e2e_focus
    e2e_keys ctrl+r
    sleep 0.5
    e2e_screenshot "$work/restart.png"
    e2e_read_board "$work/restart.png" "$work/restart" 0 "$cursor"
    codes=$(e2e_board_codes) || { echo "after Ctrl+R a cell shows no picture of the tile sheet"; return 1; }
  done
  echo "no board in $tries had the walk $* looks for"
  return 1
}

# --- A private sound server -----------------------------------------------------------------

# e2e_private_home: HOME and XDG_RUNTIME_DIR in the scratch folder, for servers and clients
# that keep their state there.
e2e_private_home() {
  mkdir -p "$work/home" "$work/run"
  chmod 700 "$work/run"
  export HOME=$work/home XDG_RUNTIME_DIR=$work/run
}

# e2e_use_private_pulse: points this shell's sound clients at a PulseAudio in the scratch folder,
# which need not be running (then there is no sound server at all), and stops them starting one.
e2e_use_private_pulse() {
  e2e_private_home
  mkdir -p "$work/run/pulse" "$work/state"
  chmod 700 "$work/run/pulse"
  printf 'autospawn = no\n' >"$work/client.conf"
  export PULSE_RUNTIME_PATH=$work/run/pulse PULSE_STATE_PATH=$work/state
  export PULSE_CLIENTCONFIG=$work/client.conf PULSE_SERVER=unix:$work/run/pulse/native
}

# e2e_start_pulse: starts that server with one null sink, $e2e_pulse_sink, touching no other
# sound server; sets e2e_pulse_pid. Returns 77 when it cannot be started or does not answer,
# 1 when it has no null sink.
e2e_start_pulse() {
  e2e_use_private_pulse
  local socket=$work/run/pulse/native _
  local args=(--daemonize=yes --exit-idle-time=-1 -n --log-target="file:$work/pulse.log"
              --load="module-null-sink sink_name=$e2e_pulse_sink"
              --load="module-native-protocol-unix socket=$socket")
  [ "$(id -u)" -ne 0 ] || args+=(--system=false)
  timeout 20 pulseaudio "${args[@]}" || { cat "$work/pulse.log" 2>/dev/null; return 77; }
  for _ in $(seq 50); do
    [ -f "$work/run/pulse/pid" ] && timeout 5 pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  e2e_pulse_pid=$(cat "$work/run/pulse/pid" 2>/dev/null) || e2e_pulse_pid=""
  if [ -z "$e2e_pulse_pid" ] || ! timeout 5 pactl info >/dev/null 2>&1; then
    cat "$work/pulse.log"; return 77
  fi
  timeout 5 pactl list short sinks | grep -q "$e2e_pulse_sink" || { echo "no null sink"; return 1; }
}

# e2e_stop_pulse: ends the server e2e_start_pulse started (it is not a child of this shell).
e2e_stop_pulse() {
  e2e_stop "$e2e_pulse_pid"
  e2e_pulse_pid=""
}

# e2e_sink_latency: prints the null sink's own latency in microseconds.
e2e_sink_latency() {
  timeout 5 pactl list sinks | awk -v s="$e2e_pulse_sink" '/^\tName: / {ours = $2 == s}
    ours && /^\tLatency: / {print $2; exit}' || true
}
