#!/usr/bin/env bash
# One drill played from the training screen through the real program under the test run's X server, from
# a fresh HOME: a new career, training planned for the first days, Play to the training screen, the serve
# drill (the one always open) started, its instructions passed, every ball of the drill served with the
# shot key (a press tosses, the next one strikes), the drill's end (success or failure) and its overlay,
# and back to the training screen with the day's training done. Screenshots stay in
# <build dir>/e2e-match-drill/.
#   match_drill.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
. "$(dirname "$0")/lib/match.bash"
drive_init "$1" "$2" e2e-match-drill

NAV_Y=575; PLAY_X=758

new_career
open_chooser 48 143
click 208 379 training
shot home-planned
trainings="$(log_count "^SetUpScreen_Training")"
click $PLAY_X $NAV_Y play-training
[ "$(log_count "^SetUpScreen_Training")" -gt "$trainings" ] || fail "Play did not open the training screen"
shot training

# The serve drill: its button starts the drill inside the press.
from="$(log_lines)"
press_taken 65 404 serve-drill
wait_since "$from" "^SetUpMatch: .*drill 1" 300 || fail "the serve drill was not set up"
grep -a "^SetUpMatch:" "$LOG" | tail -1 | grep -q "human Ada Quill" || fail "the drill is not the human's"
wait_since "$from" "^Load variable: topspinspeed" 600 || fail "the drill's tuning was not read"
sleep 1.0
shot loading
key space
wait_since "$from" "^ResetStatesAll" 300 || fail "continue did not leave the loading screen"
# The drill's overlay: its instructions a few steps into the drill, its end after the last ball. Space
# closes it (pressed again while it stays up: a key before the overlay listens is dropped).
close_overlay() {   # n-th overlay of the drill, label
    wait_since "$from" "^Drill overlay up" 300 || fail "no $2 overlay"
    until [ "$(count_since "$from" "^Drill overlay up")" -ge "$1" ]; do
        alive "before the $2 overlay"
        [ $((SECONDS - start)) -lt 300 ] || fail "no $2 overlay within 300 s"
        sleep 0.2
    done
    sleep 1.5
    shot "$2"
    for _ in 1 2 3 4 5 6; do
        key space
        for _ in $(seq 1 20); do
            [ "$(count_since "$from" "^Drill overlay closed")" -ge "$1" ] && return 0
            alive "in the $2 overlay"
            sleep 0.1
        done
    done
    fail "Space did not close the $2 overlay"
}
start=$SECONDS
close_overlay 1 instructions

# Each ball: a press tosses it, the next one (with the meter part filled) strikes it. The next ball is tossed
# only once this one has ended (the next serve set up): the shot key also closes the drill's overlays, so no
# press may come after the drill's end.
ended() {
    [ "$(count_since "$from" "^Drill passed\|^Drill failed")" -gt 0 ]
}
first=1
until ended; do
    alive "during the drill"
    [ $((SECONDS - start)) -lt 300 ] || fail "the drill did not end within 300 s"
    throws="$(count_since "$from" "^ThrowBall")"
    hits="$(count_since "$from" "^HitBall")"
    serves="$(count_since "$from" "^SetUpServeTraining")"
    shoot
    for _ in $(seq 1 20); do
        [ "$(count_since "$from" "^ThrowBall")" -gt "$throws" ] && break
        sleep 0.1
    done
    if [ "$(count_since "$from" "^ThrowBall")" -gt "$throws" ]; then
        sleep 0.4
        [ "$first" = 1 ] && shot drill-meter
        ended || shoot
        for _ in $(seq 1 30); do
            [ "$(count_since "$from" "^HitBall")" -gt "$hits" ] && break
            sleep 0.1
        done
        [ "$first" = 1 ] && shot drill-serve
        for _ in $(seq 1 60); do
            ended && break
            [ "$(count_since "$from" "^SetUpServeTraining")" -gt "$serves" ] && break
            sleep 0.1
        done
        [ "$first" = 1 ] && shot drill-scoreboard
        first=0
    fi
    sleep 1.0
done
echo "drill in $((SECONDS - start)) s: $(count_since "$from" '^ThrowBall') balls tossed, " \
    "$(grep -a -o '^Drill \(passed\|failed\): .*' "$LOG" | tail -1)" >"$OUT/drill.txt"
close_overlay 2 drill-end
wait_since "$from" "^SetUpScreen_Training" 300 || fail "the drill's end did not lead back to the training screen"
sleep 1.0
shot training-after
same training training-after && fail "the training screen did not change after the drill"

kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program"
[ "$STATUS" = "0" ] || fail "the program ended with status $STATUS"
check_log 1
echo "PASS"
