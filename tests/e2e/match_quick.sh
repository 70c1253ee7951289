#!/usr/bin/env bash
# A quick match against the computer played to its end through the real program under the test run's X
# server, from a fresh HOME and the shortest match the options allow (one set of three games): the loading
# and pre-match screens, the human's first serve with its meter and the rally that follows (the shot key
# pressed: it runs the player to the ball and strikes), then every later point given away (the human only
# serves) so that the match ends soon; the walk-off and the statistics screen, and back to the title
# screen. Screenshots stay in <build dir>/e2e-match-quick/.
#   match_quick.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
drive_init "$1" "$2" e2e-match-quick

# The number of colours of a shot: a drawn screen has many, a blank one one or two.
colours() {
    convert "$OUT/$1.png" -format %k info:
}
# The line number of the last log line with a pattern (0 without one).
last_line() {
    local n
    n="$(grep -a -n -- "$1" "$LOG" 2>/dev/null | tail -1 | cut -d: -f1)"
    echo "${n:-0}"
}
# The match slot serving the current point: the last "SetUpServe: <slot>" (-1 and -2 keep the server).
server() {
    local s
    s="$(grep -a -o "^SetUpServe: [01]$" "$LOG" 2>/dev/null | tail -1 | cut -d' ' -f2)"
    echo "${s:-0}"
}
shoot() {
    focus
    xdotool key s
}

open_game 1
click 400 392 quick-panel
shot quick-panel
# Play sets the match up inside its click and waits on the loading screen: a raw press, then the log.
press_at 660 471
wait_log "^SetUpScreen_Match" 600 0 || fail "Play did not start a match"
wait_log "^Load variable: topspinspeed" 600 0 || fail "the match tuning was not read"
sleep 1.0
shot loading
key space
wait_log "^ResetStatesAll" 300 0 || fail "continue did not leave the loading screen"
sleep 1.0
shot prematch
key space
wait_log "^Play.\?$" 300 0 || fail "continue did not start play"

# The human (slot 0) serves first: a press tosses the ball, the next one sets the power. Then the shot
# key every 0.4 s runs the player to the computer's return and strikes it.
start=$SECONDS
until [ "$(log_count "^ThrowBall")" -gt 0 ]; do
    alive "before the first serve"
    [ $((SECONDS - start)) -lt 30 ] || fail "the human's first serve was not tossed"
    shoot
    sleep 0.5
done
shot serve-meter
shoot
wait_log "^HitBall" 100 0 || fail "the first serve was not struck"
until [ "$(log_count "^HitBall")" -ge 3 ] || [ "$(log_count "^AddPoint")" -gt 0 ]; do
    alive "in the first rally"
    [ $((SECONDS - start)) -lt 60 ] || fail "the first point did not end"
    shoot
    sleep 0.4
done
shot rally

# The rest of the points go to the computer: the human serves when it is his turn and does nothing else.
while [ "$(log_count "^SetUpScreen_MatchStats")" -eq 0 ]; do
    alive "during the match"
    [ $((SECONDS - start)) -lt 400 ] || fail "the match did not end within 400 s ($(log_count '^AddPoint') points)"
    if [ "$(server)" = 0 ] && [ "$(last_line "^ThrowBall")" -lt "$(last_line "^ResetStatesAll")" ]; then shoot; fi
    sleep 0.5
done
echo "match played in $((SECONDS - start)) s: $(log_count '^AddPoint') points, $(log_count '^HitBall') strokes" \
    >"$OUT/match.txt"
sleep 1.5
shot stats
[ "$(colours stats)" -gt 16 ] || fail "the statistics screen is blank"
click 400 510 stats-continue     # back to the title screen
shot title-after
same stats title-after && fail "the statistics screen stayed up"
kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program"
[ "$STATUS" = "0" ] || fail "the program ended with status $STATUS"
check_log 1
echo "PASS"
