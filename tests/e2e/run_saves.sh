#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Nothing earned is lost when the game dies: on a private X server the game goes to level 1
# through the best-score list (a level start), walks the Thing to the goal on a board where a
# route exists, and is ended the moment the end-of-level box with its new best appears: once
# with SIGKILL, once by killing its X server. Each time the settings file the next start reads
# holds that best and level 1 as the last level; after the lost display it also holds the
# window's placement, which only the game's own last save writes. Exits 77 (skipped) when Xvfb
# is missing. Every wait is bounded.
# Usage: run_saves.sh BIN_DIR
set -uo pipefail
bin=$1

source "$(dirname "$0")/e2e_lib.sh"
e2e_need_x
e2e_need_game tumbix-engine

ini=$work/game/tumbix.ini
# The last run ended on level 2, where level 1 already had a small best.
stored=$'[General]\r\nLastLevel=2\r\n[Scores]\r\nL1=5\r\n'

# A chooser for e2e_board_with_a_walk: the Thing has a route from (1,1) to the goal.
goal_route() {
  route=$(e2e_plan "$codes" 47) || return 1
  [ "$route" != refused ]
}

# play_to_the_box: starts the game, goes to level 1 and walks to the goal; leaves `best`, the
# score the engine tool gives that walk, once the end-of-level box is on the screen.
play_to_the_box() {
  local _ box=""
  e2e_copy_game "$work/game"
  printf '%s' "$stored" >"$ini"
  e2e_start_game "$work/game"
  e2e_screenshot "$work/root.png"
  e2e_find_board "$work/root.png" || exit 1
  e2e_load_sheet
  # Tab to the list, up to the line of level 1, and Return plays it.
  e2e_focus
  e2e_keys Tab Up Return
  sleep 0.5
  e2e_screenshot "$work/start.png"
  e2e_read_board "$work/start.png" "$work/start"
  codes=$(e2e_board_codes) || { echo "a cell of the first board shows no tile picture"; exit 1; }
  e2e_board_with_a_walk -1 60 goal_route || exit 1
  best=$(printf 'board %s 1 1 100\nright 47\nwalk\n' "$codes" |
         timeout 5 "$bin/tumbix-engine" play | sed -n 's/^end-of-level 1 //p')
  [ -n "$best" ] || { echo "the engine tool does not end the level on that walk"; exit 1; }
  e2e_click_cell 3 47
  for _ in $(seq 100); do
    box=$(timeout 5 xdotool search --onlyvisible --name '^End of Level 1$' 2>/dev/null | head -n 1) || box=""
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || { echo "no end-of-level box after the walk to the goal"; cat "$work/game.log"; exit 1; }
  echo "the end-of-level box is up; the walk scored $best"
}

# kept WHAT: the settings file holds the new best and level 1 as the last level.
kept() {
  [ -f "$ini" ] || { echo "$1: no settings file"; exit 1; }
  grep -q $'^LastLevel=1\r$' "$ini" || { echo "$1: LastLevel is not 1:"; cat -A "$ini"; exit 1; }
  grep -q "^L1=$best"$'\r$' "$ini" || { echo "$1: the best $best was not kept:"; cat -A "$ini"; exit 1; }
}

# (a) SIGKILL: no code of the game runs after the box appeared.
e2e_start_xvfb 1024x768
play_to_the_box
kill -KILL "$game_pid"
e2e_wait_for_end "$game_pid" 10 || { echo "the game outlived SIGKILL"; exit 1; }
kept "after SIGKILL"
echo "SIGKILL after the end-of-level box lost neither the best nor the level"

# (b) The X server dies under the game: the toolkit ends the program, which first stores what
# the unload would have.
play_to_the_box
kill -KILL "$xvfb_pid"
e2e_untrack "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
e2e_wait_for_end "$game_pid" 20 || { echo "the game did not end when its X server died"; exit 1; }
echo "the game ended with status $end_status when its X server died"
kept "after the X server died"
grep -q $'^frmMain=-\\?[0-9]* -\\?[0-9]* [0-9]* [0-9]*\r$' "$ini" ||
  { echo "the lost display did not store the placement:"; cat -A "$ini"; exit 1; }
echo "a lost display kept the best, the level and the placement"
echo "ok"
