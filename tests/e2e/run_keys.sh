#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Keyboard play end to end: the real game on a private X server, played with real key presses
# through xdotool and checked from screenshots. The cursor is not drawn at start and is drawn
# after the first arrow key; Return walks the Thing exactly as a right click on the cursor's cell
# does and Space slides the tiles exactly as a left click there does (what the engine tool's
# clicks give on the board read off the screen); Tab, Down and Return on the score list start
# level 2, which Ctrl+X then stores. Exits 77 (skipped) when Xvfb is missing.
# Usage: run_keys.sh BIN_DIR
set -uo pipefail
bin=$1
engine=$bin/tumbix-engine

source "$(dirname "$0")/e2e_lib.sh"
e2e_need_x
e2e_need_game tumbix-engine thing.png
e2e_start_xvfb 1024x768
e2e_copy_game "$work/game"
e2e_start_game "$work/game"
e2e_screenshot "$work/start.png"
e2e_find_board "$work/start.png" || exit 1
e2e_load_sheet
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | awk 'NR == 2 {print $3}'; }

# The board as the screen shows it, with the Thing on cell $1 and the cursor on cell $2, until it
# shows the pictures of the codes $3 (or 5 s and the given extra seconds have passed).
wait_for_board() {
  local thing=$1 cursor=$2 want extra=${4:-0} tries
  want=$(e2e_board_pictures "$3")
  for tries in $(seq $((25 + 5 * extra))); do
    e2e_screenshot "$work/now.png"
    e2e_read_board "$work/now.png" "$work/now" "$thing" "$cursor"
    [ "$(e2e_read_pictures)" = "$want" ] && return 0
    sleep 0.2
  done
  echo "the board shows:  $(e2e_read_pictures)"
  echo "where it should:  $want"
  return 1
}
# "board CODES thing COL ROW ..." from the engine tool's play: sets out_codes and out_thing.
engine_play() {
  local line
  line=$(printf '%s\n' "$@" | "$engine" play | grep '^board ' | tail -n 1)
  [ -n "$line" ] || { echo "the engine tool printed no board"; exit 1; }
  read -r _ out_codes _ tc tr _ <<<"$line"
  out_thing=$(((tr - 1) * 8 + tc - 1))
}

# (a) No cursor at start: every cell is its sheet picture; the first arrow draws the frame on the
# Thing's cell, and nothing else changes.
e2e_read_board "$work/start.png" "$work/start" 0
codes=$(e2e_board_codes) || { echo "a cell shows no picture of the tile sheet at start"; exit 1; }
e2e_focus
e2e_keys Right
wait_for_board 0 0 "$codes" || { echo "the first arrow key changed the board"; exit 1; }
light=$(pixel "$work/now.png" $((board_x + 1)) $((board_y + 1)))
dark=$(pixel "$work/now.png" $((board_x + 3)) $((board_y + 22)))
if [ "$light" != "#FFFFFF" ] || [ "$dark" != "#000000" ]; then
  echo "no cursor frame on the Thing's cell after an arrow key ($light, $dark)"; exit 1
fi
before=$(pixel "$work/start.png" $((board_x + 1)) $((board_y + 1)))
[ "$before" != "#FFFFFF" ] || { echo "the cursor was drawn before any key"; exit 1; }
echo "the cursor appears on the Thing's cell at the first arrow key"

# (b) Return on the farthest cell the Thing can reach short of the goal: the board the engine gives for a right
# click there, after the walk, with the Thing drawn on its new cell. A board on which the Thing
# can go nowhere is restarted (Ctrl+R; the cursor stays shown, on the Thing).
thing=0; cursor=0
e2e_board_with_a_walk 0 20 e2e_farthest_walk 1 || exit 1
e2e_move_cursor 0 "$walk_to"
e2e_keys Return
engine_play "board $codes 1 1 100" "right $walk_to" "walk" "show"
wait_for_board "$out_thing" "$walk_to" "$out_codes" $((steps / 5 + 1)) ||
  { echo "Return on cell $walk_to did not walk the Thing as a right click does"; exit 1; }
read -r tx ty <<<"$(e2e_cell_point "$out_thing")"  # the Thing covers the middle 29 x 29
convert "$work/now.png" -crop "29x29+$((tx - 14))+$((ty - 14))" +repage "$work/thing-now.png"
diff=$(compare -metric AE "$work/thing-now.png" "$bin/thing.png" null: 2>&1)
[ "$diff" = "0" ] || { echo "the Thing is not drawn on cell $out_thing ($diff pixels differ)"; exit 1; }
codes=$out_codes; thing=$out_thing; cursor=$walk_to
echo "Return on cell $walk_to walked the Thing $steps steps as a right click does"

# (c) Space on a neighbour of the gap: the board the engine gives for a left click there.
e2e_read_board "$work/now.png" "$work/now" "$thing" "$cursor"
gaps=($(e2e_gap_cells))
[ ${#gaps[@]} -eq 1 ] || { echo "the board shows ${#gaps[@]} gaps"; exit 1; }
gap=${gaps[0]}
target=$(e2e_gap_neighbour "$gap" "$thing") || { echo "the gap has no neighbour to slide"; exit 1; }
e2e_move_cursor "$cursor" "$target"
e2e_keys space
engine_play "board $codes $((thing % 8 + 1)) $((thing / 8 + 1)) 100" "left $target" "show"
wait_for_board "$out_thing" "$target" "$out_codes" ||
  { echo "Space on cell $target did not slide as a left click does"; exit 1; }
echo "Space on cell $target slid the tiles as a left click does"

# (d) Tab to the score list, Down to level 2, Return plays it; Ctrl+X stores it as the last level.
e2e_keys Tab Down Return
sleep 0.5
e2e_keys ctrl+x
e2e_wait_for_end "$game_pid" 10 || { echo "the game did not end on Ctrl+X"; exit 1; }
grep -q "LastLevel=2" "$work/game/tumbix.ini" ||
  { echo "Tab, Down and Return on the list did not start level 2:"; cat "$work/game/tumbix.ini"; exit 1; }
echo "Tab, Down and Return on the score list started level 2"
echo "ok"
