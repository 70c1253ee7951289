# Shared by the leisure-day drives (sourced after lib/drive.bash): the log read as a ledger, presses
# waited for on their log lines, the planner and its Play button.

NAV_Y=575; PLAY_X=758
T0="$(date +%s)"
mark() { echo "$1 $(($(date +%s) - T0)) s" >>"$OUT/timing.txt"; }

# The log as a ledger.
lines() { grep -a -c "" "$LOG"; }
# Log lines after line $1 that start with $2, the prefix cut off.
since() { tail -n +"$(($1 + 1))" "$LOG" | tr -d '\r' | grep -a "^$2" | sed "s/^$2//"; }
sum_since() { since "$1" "$2" | awk '{ s += $1 } END { print s + 0 }'; }
# The cash paid out and taken in since line $1.
cash_in() { since "$1" "UpdateCash:" | awk '$1 > 0 { s += $1 } END { print s + 0 }'; }
cash_out() { since "$1" "UpdateCash:" | awk '$1 < 0 { s -= $1 } END { print s + 0 }'; }

# A press waited for on a log line, pressed once more when the line does not follow (a busy machine can
# drop a press that comes before the screen listens).
press_for() {   # x y pattern label
    local before
    before="$(log_count "$3")"
    press_at "$1" "$2"
    wait_log "$3" 150 "$before" && return 0
    alive "after $4"
    press_at "$1" "$2"
    wait_log "$3" 300 "$before" || fail "no $3 after $4"
}

# A planner slot set to an activity of the spend-time chooser (its buttons in the right column).
plan() {   # slot-x slot-y choice-y label
    local before
    before="$(log_count "^Routed btn_Planner_")"
    open_chooser "$1" "$2"
    press_at 458 "$3"
    wait_log "^Routed btn_Planner_" 150 "$before" && return 0
    press_at 458 "$3"
    wait_log "^Routed btn_Planner_" 300 "$before" || fail "the chooser did not take $4"
}

# Play until the day's game shows its log line.
play_to() {   # pattern label
    local before
    before="$(log_count "$1")"
    for press in 1 2 3; do
        click $PLAY_X $NAV_Y "play-$2-$press"
        wait_log "$1" 100 "$before" && return 0
    done
    fail "Play did not open the $2"
}

# Escape until the game logs its pause (a busy machine can drop a key that comes before the game listens).
pause_game() {   # label
    local before
    before="$(log_count "^Pause:1")"
    for _ in 1 2 3; do
        key Escape
        wait_log "^Pause:1" 60 "$before" && return 0
    done
    fail "Escape did not pause the $1"
}

# Escape pauses the game (pressed again when the pause does not follow); the pause overlay's Quit ends it
# with the log line $1 and the home screen opens.
pause_and_quit() {   # end-pattern label
    local homes
    pause_game "$2"
    shot "$2-paused"
    homes="$(log_count "^SetUpScreen_Home")"
    press_for 400 382 "$1" "the pause overlay's Quit ($2)"
    wait_log "^SetUpScreen_Home" 100 "$homes" || fail "Quit did not lead home from the $2"
    shot "$2-home"
}

# The instructions overlay of a game: shot when it is up, closed with Space.
close_instructions() {   # game
    wait_log "^Instructions:$1" 300 0 || fail "the $1 instructions did not open"
    sleep 1
    shot "$1-instructions"
    key space
}

# The drives' save tool (built beside the program): a career written with known values into the run's
# HOME, where the title screen's Load finds it, and a save read back through the career code.
#   save_tool write <save name> <cash> [stalls=<n>] [horse=<health>[:<f1-f2-f3-f4-f5>]]...
#   save_tool read <save name> cash|stablesize|horses...   (horses: name, health, form; tab separated)
save_tool() {   # write|read <save name> ...
    ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" \
        "$BUILD/e2e_save_tool" "$1" "$APP/$NAME.app/Contents/Resources/Data" "${@:2}"
}

# The title screen's Load with the run's save row chosen: the career's home screen opens from that save.
load_career() {   # save-name label
    local homes
    homes="$(log_count "^SetUpScreen_Home")"
    click 400 332 "load-$2"
    shot "load-panel-$2"
    click 650 273 "save-row-$2"
    click 597 483 "load-$2"
    wait_log "^SetUpScreen_Home" 300 "$homes" || fail "Load did not open the career's home screen ($2)"
    since 0 "LoadProfile:" | tail -1 | grep -q "/Save/$1.sav" || fail "Load read another save than $1 ($2)"
}

# Home's quit button, answered Yes: the career is saved and the title screen opens.
quit_and_save() {   # label
    local titles
    titles="$(log_count "^SetUpScreen_Start")"
    ANSWERS="Return"
    click 774 25 "quit-$1"
    wait_log "^SetUpScreen_Start" 300 "$titles" || fail "quitting did not lead to the title screen ($1)"
}

# Every race bet settled since line $1 paid as the race day's rules say; the total won goes in WON.
check_race_bets() {   # since-line expected-bets
    local bets=0 place type amount price paid pay
    WON=0
    while read -r place type amount price paid; do
        if [ "$place" = 1 ]; then pay=$((amount * price))
        elif [ "$place" = 2 ] && [ "$type" = 1 ]; then pay=$((amount / 2 * price))
        elif [ "$place" = 3 ] && [ "$type" = 1 ]; then pay=$((amount / 3 * price))
        else pay=0; fi
        [ "$paid" = "$pay" ] || fail "a bet ($place $type $amount at $price) won $paid, the rules say $pay"
        WON=$((WON + pay))
        bets=$((bets + 1))
    done < <(since "$1" "RaceBet:")
    [ "$bets" = "$2" ] || fail "$bets bets were settled, not $2"
}
