#!/usr/bin/env bash
# A casino day and a race day through the real program under the test run's X server. A career with known
# cash is written by the save tool and loaded with the title screen's Load as a player does; the days are
# planned in the home screen's planner and reached with its Play button: three blackjack hands dealt, hit and
# held, two roulette spins with chips on red, a number and a dozen, fruit machine spins with every nudge
# offered used. Home again, the career is saved on quitting, and the save read back holds the start cash less
# the stakes plus the casino's payouts. Loaded again, a win and a place bet on a race watched to its end, and
# the save follows again. Every change of the cash is also checked against the games' rules from the log.
# Screenshots stay in <build dir>/e2e-leisure_casino/.
#   leisure_casino.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
. "$(dirname "$0")/leisure_lib.bash"
drive_init "$1" "$2" e2e-leisure_casino

SAVE=Gambler
START_CASH=20000
save_tool write "$SAVE" "$START_CASH" || fail "the save tool did not write the career"
[ "$(save_tool read "$SAVE" cash)" = "$START_CASH" ] || fail "the written career does not hold \$$START_CASH"

# The roulette's multiple of the stake for a chip on slot $1 when the ball lands on $2 (37 is 00).
roulette_multiple() {   # slot number
    local slot=$1 n=$2 red=" 1 3 5 7 9 12 14 16 18 19 21 23 25 27 30 32 34 36 "
    if [ "$slot" -le 37 ]; then [ "$slot" = "$n" ] && echo 36 || echo 0; return; fi
    if [ "$n" = 0 ] || [ "$n" = 37 ]; then echo 0; return; fi
    case "$slot" in
        40) case "$red" in *" $n "*) echo 2 ;; *) echo 0 ;; esac ;;
        44 | 45 | 46) [ $(((n - 1) / 12)) = $((slot - 44)) ] && echo 3 || echo 0 ;;
        *) fail "no rule for slot $slot in this drive" ;;
    esac
}

open_game 1
load_career "$SAVE" casino
shot home-loaded
plan 48 143 250 casino       # Monday and Tuesday
plan 48 196 310 racing       # Wednesday and Thursday
shot planned
mark planned
# --- Casino day ---
start="$(lines)"
play_to "^SetUpScreen_Casino" casino
shot casino
click 78 565 blackjack
HIT_X=347; HOLD_X=452; CTRL_Y=558
# Three hands, each dealt, hit once and held (a natural ends its hand at the deal). A press on Hit that comes
# just after a hand has ended deals the next one: that hand is played on as the next, never left open.
hand=0
while :; do
    open=$(($(log_count "^HitButton: ready") - $(log_count "^Result:")))
    [ "$open" = 0 ] && [ "$hand" -ge 3 ] && [ "$(log_count "^HitButton: hit")" -gt 0 ] && break
    hand=$((hand + 1))
    [ "$hand" -le 6 ] || fail "six blackjack hands and none took a card"
    results="$(log_count "^Result:")"
    [ "$open" = 0 ] && press_for $HIT_X $CTRL_Y "^HitButton: ready" "deal $hand"
    # The cards come one by one; Hit takes a card once they are dealt.
    hits="$(log_count "^HitButton: hit")"
    for _ in $(seq 1 40); do
        [ "$(log_count "^Result:")" -gt "$results" ] && break
        [ "$(log_count "^HitButton: hit")" -gt "$hits" ] && break
        click $HIT_X $CTRL_Y "hit"
        sleep 0.2
    done
    if [ "$(log_count "^Result:")" = "$results" ]; then
        xdotool mousemove --window "$GAME" $((OX + 20)) $((OY + 300))
        sleep 0.5
        shot "blackjack-$hand-hit"
    fi
    for _ in $(seq 1 60); do
        [ "$(log_count "^Result:")" -gt "$results" ] && break
        click $HOLD_X $CTRL_Y "hold"
        sleep 0.2
    done
    [ "$(log_count "^Result:")" -gt "$results" ] || fail "blackjack hand $hand did not end"
    shot "blackjack-$hand-result"
done
[ "$(log_count "^HitButton: hit")" -gt 0 ] || fail "no card was hit"

mark blackjack
click 120 565 roulette
# Two spins: red, the number 17 and the first dozen at $50; then cleared, red, 8 and the third dozen at $100.
ROULETTE_BETS=("40 17 44" "40 8 46")
ROULETTE_STAKE=(50 100)
for spin in 1 2; do
    if [ "$spin" = 2 ]; then
        click 730 549 roulette-clear
        click 730 156 stake-100
    fi
    for cell in "425 240 40" "575 271 17" "475 151 44" "575 181 8" "475 421 46"; do
        read -r x y slot <<<"$cell"
        case " ${ROULETTE_BETS[$((spin - 1))]} " in *" $slot "*) ;; *) continue ;; esac
        press_for "$x" "$y" "^RouletteBet:" "a chip on $slot"
        placed="$(since 0 "RouletteBet:" | tail -1)"
        [ "$placed" = "$slot ${ROULETTE_STAKE[$((spin - 1))]}" ] || fail "the chip at $x,$y went to $placed, not slot $slot"
    done
    xdotool mousemove --window "$GAME" $((OX + 20)) $((OY + 300))
    shot "roulette-$spin-chips"
    results="$(log_count "^RouletteResult:")"
    press_for 730 509 "^RouletteSpin:$((3 * ${ROULETTE_STAKE[$((spin - 1))]}))" "spin $spin"
    shot "roulette-$spin-spinning"
    wait_log "^RouletteResult:" 600 "$results" || fail "the roulette ball did not settle (spin $spin)"
    sleep 0.5
    shot "roulette-$spin-result"
done

mark roulette
click 162 565 slots
# Spins until a nudge has been offered and used (at most eight). The nudges follow the machine's rule: a
# spin that ends with two fruits alike earns one, given at the next spin (three at most); a win takes them
# away. Each one offered is used, on the reels in turn, and must move its reel to a new result.
nudges=0; hidden=0; used=0; spins=0
for spin in $(seq 1 8); do
    [ "$spin" -gt 2 ] && [ "$used" -gt 0 ] && break
    spins=$spin
    results="$(log_count "^SlotsResult:")"
    press_for 400 501 "^SlotsSpin:" "slot spin $spin"
    nudges=$((nudges + hidden)); [ "$nudges" -gt 3 ] && nudges=3
    hidden=0
    [ "$spin" = 1 ] && shot slots-spinning
    wait_log "^SlotsResult:" 300 "$results" || fail "the reels did not settle (spin $spin)"
    shot "slots-$spin"
    read -r f1 f2 f3 <<<"$(since 0 "SlotsResult:" | tail -1)"
    if [ "$f1" = "$f2" ] && [ "$f2" = "$f3" ]; then nudges=0
    elif [ "$f1" = "$f2" ] || [ "$f2" = "$f3" ] || [ "$f1" = "$f3" ]; then hidden=1; fi
    reel=1
    while [ "$nudges" -gt 0 ]; do
        press_for $((299 + 101 * (reel - 1))) 458 "^SlotsResult:" "nudge $reel after spin $spin"
        nudges=$((nudges - 1)); used=$((used + 1))
        shot "slots-$spin-nudge-$used"
        read -r f1 f2 f3 <<<"$(since 0 "SlotsResult:" | tail -1)"
        [ "$f1" = "$f2" ] && [ "$f2" = "$f3" ] && { nudges=0; hidden=0; }
        reel=$((reel % 3 + 1))
    done
done
echo "slots: $spins spins, $used nudges used" >>"$OUT/ledger.txt"

# The ledger: every stake taken once, every payout as the tables' rules say.
expect_win=0
bj_stakes=0
while read -r _ h hn c cn bet; do   # blackjack, from each hand's totals
    if [ "$hn" = 2 ] && [ "$cn" = 2 ] && [ "$h" = 21 ]; then pay=$((2 * bet))
    elif [ "$hn" = 2 ] && [ "$cn" = 2 ] && [ "$c" = 21 ]; then pay=0
    elif [ "$h" -gt 21 ]; then pay=0
    elif [ "$c" -gt 21 ]; then pay=$((2 * bet))
    elif [ "$hn" = 5 ]; then pay=$((2 * bet))
    elif [ "$cn" = 5 ]; then pay=0
    elif [ "$h" -gt "$c" ]; then pay=$((2 * bet))
    elif [ "$h" = "$c" ]; then pay=$bet
    else pay=0; fi
    expect_win=$((expect_win + pay))
    bj_stakes=$((bj_stakes + bet))
done < <(since "$start" "Result:")
spin=0
while read -r n; do
    for slot in ${ROULETTE_BETS[$spin]}; do
        expect_win=$((expect_win + ${ROULETTE_STAKE[$spin]} * $(roulette_multiple "$slot" "$n")))
    done
    spin=$((spin + 1))
done < <(since "$start" "RouletteResult:")
[ "$spin" = 2 ] || fail "$spin roulette spins ended, not 2"
# The fruit machine pays a line of three, the spin's and each nudge's, on the stake its spin took.
mult=(3 5 10 15 20 25 30 35)
stake=0
while IFS=: read -r what value; do
    if [ "$what" = SlotsSpin ]; then stake=$value; continue; fi
    read -r f1 f2 f3 <<<"$value"
    [ "$f1" = "$f2" ] && [ "$f2" = "$f3" ] && expect_win=$((expect_win + stake * ${mult[$f1]}))
done < <(tail -n +"$((start + 1))" "$LOG" | tr -d '\r' | grep -a -E "^(SlotsSpin|SlotsResult):")
deals="$(since "$start" "HitButton: ready" | wc -l)"
stakes=$((bj_stakes + $(sum_since "$start" "RouletteSpin:") + $(sum_since "$start" "SlotsSpin:")))
[ "$deals" -ge 3 ] && [ "$bj_stakes" = $((50 * deals)) ] || fail "$deals hands were dealt for stakes of $bj_stakes"
[ "$(sum_since "$start" "RouletteSpin:")" = 450 ] || fail "the roulette took $(sum_since "$start" "RouletteSpin:"), not 150 + 300"
[ "$(cash_out "$start")" = "$stakes" ] || fail "cash taken $(cash_out "$start"), stakes $stakes"
won="$(sum_since "$start" "CasinoWin:")"
[ "$won" = "$expect_win" ] || fail "the casino paid $won, the rules say $expect_win"
[ "$(cash_in "$start")" = "$expect_win" ] || fail "cash paid in $(cash_in "$start"), won $expect_win"
echo "casino: stakes $stakes, won $won" >>"$OUT/ledger.txt"
click 36 565 casino-home
shot casino-home
quit_and_save casino
CASINO_CASH="$(save_tool read "$SAVE" cash)" || fail "the save did not load after the casino day"
[ "$CASINO_CASH" = $((START_CASH - stakes + won)) ] ||
    fail "the save holds \$$CASINO_CASH after the casino day, not $START_CASH - $stakes + $won"
echo "casino: saved cash $CASINO_CASH = $START_CASH - $stakes + $won" >>"$OUT/ledger.txt"

mark "before Race day"
# --- Race day, the career loaded again ---
load_career "$SAVE" race
start="$(lines)"
play_to "^SetUpNextRace" race-day
shot raceday
click 100 324 runner-1
click 170 232 bet-win
click 263 268 stake-25
click 100 344 runner-2
click 280 232 bet-place
click 263 268 stake-25
shot raceday-bets
press_for 748 79 "^DoRace" "the race button"
sleep 3
shot race-running
wait_log "^FinishRace" 900 0 || fail "the race did not finish"
sleep 1
shot race-result
check_race_bets "$start" 2; expect_win=$WON
[ "$(cash_out "$start")" = 75 ] || fail "the race day took $(cash_out "$start"), not 25 + 2 x 25"
[ "$(cash_in "$start")" = "$expect_win" ] || fail "the race day paid $(cash_in "$start"), the rules say $expect_win"
click 36 79 stable-home
quit_and_save race
RACE_CASH="$(save_tool read "$SAVE" cash)" || fail "the save did not load after the race day"
[ "$RACE_CASH" = $((CASINO_CASH - 75 + expect_win)) ] ||
    fail "the save holds \$$RACE_CASH after the race day, not $CASINO_CASH - 75 + $expect_win"
echo "race day: stakes 75, won $expect_win, saved cash $RACE_CASH" >>"$OUT/ledger.txt"

mark end
exit_game
check_log 1
echo "PASS"
