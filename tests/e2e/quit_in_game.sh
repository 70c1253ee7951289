#!/usr/bin/env bash
# A quit request (the window closed, or the system's request) while a kart race runs is kept until the race is
# left: the race goes on, pauses and takes the pause overlay's Quit, and once the main loop's pass ends the
# program ends with status 0, as it does in the menus.
# Screenshots stay in <build dir>/e2e-quit_in_game/.
#   quit_in_game.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
. "$(dirname "$0")/leisure_lib.bash"
drive_init "$1" "$2" e2e-quit_in_game

new_career
plan 48 143 370 karting
play_to "^LoadTrack:" karting
close_instructions karting
wait_log "^racestarttime:" 300 0 || fail "the start lights did not release the karts"
focus
xdotool keydown s
sleep 1
shot racing
kill -TERM "$PID"
xdotool keyup s
# The race still answers: Escape pauses it, and the overlay's Quit leaves it.
pause_game "race after the quit request"
grep -a -q "^Quit requested" "$LOG" && fail "the quit request was taken during the race"
shot race-paused
press_for 400 382 "^TCar.Clear" "the pause overlay's Quit"
wait_exit || fail "the standing quit request did not end the program once the race was left"
[ "$STATUS" = "0" ] || fail "the quit request ended the program with status $STATUS"
grep -a -q "^Quit requested" "$LOG" || fail "the main loop did not take the quit request"
check_log 1
echo "PASS"
