#!/usr/bin/env bash
# The options opened over a quick match of the real program under the test run's X server: the header's Quit
# answered Yes on them, from the pre-match screen and from the pause menu, ends the match and leaves the
# title screen alone, as it was before any match; from the pre-match screen the match is made three sets
# long (the details show it and the match is played to that length); from the pause menu the first shot key
# is bound to K, and K alone then tosses and strikes the human's serve; after the last point no key is
# pressed and the statistics screen comes by itself.
# Screenshots stay in <build dir>/e2e-match-options/.
#   match_options.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
. "$(dirname "$0")/lib/match.bash"
drive_init "$1" "$2" e2e-match-options

# A quick match set up from the title screen's quick-match panel, waiting on its pre-match screen.
quick_match() {   # label
    click 400 392 "quick-panel-$1"
    local since
    since="$(log_lines)"
    press_at 660 471                   # Play: the set-up waits on the loading screen inside the click
    wait_since "$since" "^SetUpScreen_Match" 600 || fail "no match was set up ($1)"
    wait_since "$since" "^Load variable: topspinspeed" 600 || fail "the match tuning was not read ($1)"
    sleep 1.0
    key space
    wait_since "$since" "^ResetStatesAll" 300 || fail "continue did not leave the loading screen ($1)"
    sleep 3.0                          # the first frames of the court under the sanitizers' build
}

# The header's Quit on the options screen, answered Yes: the match ends and the title screen comes, with
# nothing of the match under its buttons.
quit_from_options() {   # label
    local since
    since="$(log_lines)"
    shot "options-before-quit-$1"
    click 774 25 "header-quit-$1"
    wait_since "$since" "^SetUpScreen_Start" 300 || fail "the header's Quit did not open the title screen ($1)"
    [ "$(count_since "$since" "^Quit.\?$")" -eq 1 ] || fail "the match was not ended once ($1)"
    sleep 2.0
    shot "title-after-quit-$1"
    local differ
    differ="$(compare -metric AE -fuzz 8% "$OUT/title.png" "$OUT/title-after-quit-$1.png" null: 2>&1)"
    echo "title after the quit $1: $differ pixels differ from the title before any match" >>"$OUT/match.txt"
    [ "${differ%% *}" -lt 2000 ] 2>/dev/null || fail "the title screen after the quit $1 is not the title screen alone"
}

open_game 1
shot title

quick_match prematch
click 347 474 prematch-options-quit
quit_from_options prematch

quick_match pause
since="$(log_lines)"
key space
wait_since "$since" "^Play.\?$" 300 || fail "continue did not start play (pause)"
sleep 1.0
paused="$(log_count "^Pause:1")"
key Escape
wait_log "^Pause:1" 100 "$paused" || fail "Escape did not pause"
click 400 322 pause-options-quit
quit_from_options pause

from="$(log_lines)"
quick_match played
shot prematch-1-set

# Three sets from the pre-match screen's Options.
click 347 474 prematch-options
shot options-over-prematch
click 345 124 sets-3
click 630 516 options-ok
grep -a -q "^sets=3" "$OPTIONS" || fail "the options file does not hold three sets"
sleep 0.5
shot prematch-3-sets
same prematch-1-set prematch-3-sets && fail "the pre-match details did not change"
key space
wait_since "$from" "^Play.\?$" 300 || fail "continue did not start play"
sleep 1.0

# The first shot key bound to K from the pause menu.
paused="$(log_count "^Pause:1")"
key Escape
wait_log "^Pause:1" 100 "$paused" || fail "Escape did not pause"
click 400 322 pause-options
panels="$(log_count "^PanelSetupComplete")"
press_taken 644 299 shoot-1
sleep 1.0
key k
wait_log "^PanelSetupComplete" 100 "$panels" || fail "the wait for a key did not end"
shot rebound
click 630 516 rebound-ok
grep -a -q "^k_Button1=75" "$OPTIONS" || fail "the options file does not hold K for the first shot"
resumed="$(log_count "^Pause:0")"
click 400 262 continue
wait_log "^Pause:0" 100 "$resumed" || fail "Continue did not resume the match"

# The human serves the first point: K tosses, K again fixes the power and strikes.
[ "$(human_slot)" = "0" ] || fail "the human does not play the first slot"
start=$SECONDS
until [ "$(count_since "$from" "^ThrowBall")" -gt 0 ]; do
    alive "before the first serve"
    [ $((SECONDS - start)) -lt 60 ] || fail "K did not toss the serve"
    [ "$(server)" = "0" ] && key k
    sleep 0.5
done
shot serve-k
key k
wait_since "$from" "^HitBall" 100 || fail "K did not strike the serve"

# Every later point given away; K tosses on the human's serves. After the last point no key at all.
until [ "$(count_since "$from" "^Create message: GAME SET AND MATCH")" -gt 0 ]; do
    alive "during the match"
    [ $((SECONDS - start)) -lt 600 ] ||
        fail "the match did not end within 600 s ($(count_since "$from" '^AddPoint') points)"
    if human_to_toss; then key k; fi
    sleep 0.5
done
over=$SECONDS
wait_since "$from" "^SetUpScreen_MatchStats" 900 ||
    fail "the statistics screen did not come by itself after the last point"
echo "statistics $((SECONDS - over)) s after the last point, no key pressed" >>"$OUT/match.txt"
# A set won before the last one is called "SET <name>" ("SET POINT" is another call).
sets_won="$(tail -n +"$((from + 1))" "$LOG" | grep -a "^Create message: SET " | grep -a -v -c "SET POINT")"
[ "$sets_won" -ge 1 ] || fail "the match ended after one set"
sleep 1.5
shot stats
[ "$(shot_colours stats)" -gt 16 ] || fail "the statistics screen is blank"
click 400 510 stats-continue
kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program"
[ "$STATUS" = "0" ] || fail "the program ended with status $STATUS"
check_log 1
echo "PASS"
