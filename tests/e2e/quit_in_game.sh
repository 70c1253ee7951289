#!/usr/bin/env bash
# A quit request (the window closed, or the system's request) while a kart race runs ends the program at
# once with status 0, as it does in the menus, instead of waiting for the race's end.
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
wait_exit || fail "the quit request did not end the race and the program"
xdotool keyup s
[ "$STATUS" = "0" ] || fail "the quit request ended the program with status $STATUS"
grep -a -q "^Quit requested during engine mode 3" "$LOG" || fail "the race did not take the quit request"
check_log 1
echo "PASS"
