# Shared by the drives that play on court (sourced after lib/drive.bash): the human's player driven with the
# shot key ("S") through the loading and pre-match screens, a first rally and the rest of a match, read from
# the log. The log names the human's slot when the match is set up ("SetUpMatch: slot 0 human ...").

# The number of colours of a shot in OUT: a drawn screen has many, a blank one one or two.
shot_colours() {
    convert "$OUT/$1.png" -format %k info:
}
# The line number of the last log line with a pattern (0 without one).
last_line() {
    local n
    n="$(grep -a -n -- "$1" "$LOG" 2>/dev/null | tail -1 | cut -d: -f1)"
    echo "${n:-0}"
}
# The slot of the human's player in the last match set up.
human_slot() {
    local s
    s="$(grep -a "^SetUpMatch:" "$LOG" 2>/dev/null | tail -1 | grep -o "slot [01] human" | cut -d' ' -f2)"
    echo "${s:-0}"
}
# The match slot serving the current point: the last "SetUpServe: <slot>" (-1 and -2 keep the server).
server() {
    local s
    s="$(grep -a -o "^SetUpServe: [01]" "$LOG" 2>/dev/null | tail -1 | cut -d' ' -f2)"
    echo "${s:-0}"
}
shoot() {
    focus
    xdotool key s
}
# The human is to serve and has not tossed the ball since the players were last sent to their places.
human_to_toss() {
    [ "$(server)" = "$(human_slot)" ] && [ "$(last_line "^ThrowBall")" -lt "$(last_line "^ResetStatesAll")" ]
}

# The log's length in lines, and the lines with a pattern after line $1.
log_lines() {
    local n
    n="$(grep -a -c "" "$LOG" 2>/dev/null)"
    echo "${n:-0}"
}
count_since() {   # line pattern
    local n
    n="$(tail -n +"$(($1 + 1))" "$LOG" 2>/dev/null | grep -a -c -- "$2")"
    echo "${n:-0}"
}
# Waits (up to $3 tenths of a second) for a line with the pattern $2 after log line $1.
wait_since() {   # line pattern tenths
    for _ in $(seq 1 "$3"); do
        [ "$(count_since "$1" "$2")" -gt 0 ] && return 0
        kill -0 "$PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# A match set up after log line $1, played to its statistics screen: the loading and pre-match screens
# passed with Space; the first point played (the human tosses and powers his serve with the meter up, or
# waits for the computer's, and presses the shot key through the rally, which runs his player to the ball
# and strikes); then every later point given away (the human only tosses on his turn) so that the match
# ends soon; after the last point no key is pressed, and the statistics screen must come by itself. Fails
# after $2 seconds of play. Shots: loading, prematch, serve, rally.
play_match() {   # log-line-before seconds
    local from="$1" limit="$2" start
    wait_since "$from" "^SetUpScreen_Match" 600 || fail "no match was set up"
    wait_since "$from" "^Load variable: topspinspeed" 600 || fail "the match tuning was not read"
    sleep 1.0
    shot loading
    key space
    wait_since "$from" "^ResetStatesAll" 300 || fail "continue did not leave the loading screen"
    sleep 1.0
    shot prematch
    key space
    wait_since "$from" "^Play.\?$" 300 || fail "continue did not start play"

    start=$SECONDS
    until [ "$(count_since "$from" "^ThrowBall")" -gt 0 ]; do
        alive "before the first serve"
        [ $((SECONDS - start)) -lt 60 ] || fail "the first serve was not tossed"
        if [ "$(server)" = "$(human_slot)" ]; then shoot; fi
        sleep 0.5
    done
    shot serve
    [ "$(server)" = "$(human_slot)" ] && shoot
    wait_since "$from" "^HitBall" 100 || fail "the first serve was not struck"
    until [ "$(count_since "$from" "^HitBall")" -ge 3 ] || [ "$(count_since "$from" "^AddPoint")" -gt 0 ]; do
        alive "in the first rally"
        [ $((SECONDS - start)) -lt 90 ] || fail "the first point did not end"
        shoot
        sleep 0.4
    done
    shot rally

    until [ "$(count_since "$from" "^Create message: GAME SET AND MATCH")" -gt 0 ]; do
        alive "during the match"
        [ $((SECONDS - start)) -lt "$limit" ] ||
            fail "the match did not end within $limit s ($(count_since "$from" '^AddPoint') points)"
        if human_to_toss; then shoot; fi
        sleep 0.5
    done
    # After the last point no key is pressed: both players walk to the net and the statistics come.
    local over=$SECONDS
    wait_since "$from" "^SetUpScreen_MatchStats" 900 ||
        fail "the statistics screen did not come by itself after the last point"
    echo "statistics $((SECONDS - over)) s after the last point, no key pressed" >>"$OUT/match.txt"
    echo "match played in $((SECONDS - start)) s: $(count_since "$from" '^AddPoint') points," \
        "$(count_since "$from" '^HitBall') strokes" >>"$OUT/match.txt"
}
