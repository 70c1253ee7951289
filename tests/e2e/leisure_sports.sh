#!/usr/bin/env bash
# A karting day and a darts day of a new career through the real program under the test run's X server,
# planned in the home screen's planner and reached with its Play button as a player does: the kart race's
# instructions, start lights, accelerate and steer, pause with Escape and Quit; then the darts
# instructions, three darts, the computer's turn, a dart of the next turn, pause and Quit. Neither day
# touches the cash. Screenshots stay in <build dir>/e2e-leisure_sports/.
#   leisure_sports.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
. "$(dirname "$0")/leisure_lib.bash"
drive_init "$1" "$2" e2e-leisure_sports

new_career
plan 48 143 370 karting      # Monday and Tuesday
plan 48 196 430 darts        # Wednesday and Thursday
shot planned
mark planned
mark "before Karting day"
# --- Karting day ---
start="$(lines)"
play_to "^LoadTrack:" karting
close_instructions karting
for light in 1 2 3 4 5 6; do   # the lights come on a second apart
    [ "$(log_count "^racestarttime:")" -gt 0 ] && break
    sleep 0.8
    shot "karting-lights-$light"
done
wait_log "^racestarttime:" 300 0 || fail "the start lights did not release the karts"
focus
xdotool keydown s
sleep 2
shot karting-driving-1
xdotool keydown Left
sleep 0.6
xdotool keyup Left
sleep 1.5
shot karting-driving-2
xdotool keyup s
same karting-driving-1 karting-driving-2 && fail "the kart race did not move"
pause_and_quit "^TCar.Clear" karting
[ "$(cash_out "$start")$(cash_in "$start")" = 00 ] || fail "the karting day changed the cash"

mark "before Darts day"
# --- Darts day ---
start="$(lines)"
play_to "^SetUpDarts" darts
close_instructions darts
press_for 400 300 "^Dart:1 1 " "the first dart"
press_for 380 280 "^Dart:1 2 " "the second dart"
shot darts-aim
press_for 420 320 "^Dart:1 3 " "the third dart"
shot darts-player
press_for 400 300 "^Dart:2 3 " "the end of the turn"   # the computer throws its three
sleep 1
shot darts-computer
press_at 400 300                                        # and the turn passes back
sleep 1
press_for 400 300 "^Dart:1 1 " "the second turn"
shot darts-second-turn
pause_and_quit "^Finish.\?$" darts
[ "$(cash_out "$start")$(cash_in "$start")" = 00 ] || fail "the darts day changed the cash"

mark end
kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program"
check_log 1
echo "PASS"
