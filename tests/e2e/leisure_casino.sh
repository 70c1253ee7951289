#!/usr/bin/env bash
# A casino day and a race day of a new career through the real program under the test run's X server,
# planned in the home screen's planner and reached with its Play button as a player does: blackjack hands
# dealt, hit and held, a roulette spin with chips on red, a number and a dozen, fruit machine spins with a
# nudge when one is offered; then a win and a place bet and the race watched to its end. Every change of the
# career cash is checked against the games' rules from the log. Screenshots stay in
# <build dir>/e2e-leisure_casino/.
#   leisure_casino.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
. "$(dirname "$0")/leisure_lib.bash"
drive_init "$1" "$2" e2e-leisure_casino

new_career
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
for hand in 1 2 3 4; do   # three hands, a fourth when none could take a card (naturals end a hand)
    [ "$hand" = 4 ] && [ "$(log_count "^HitButton: hit")" -gt 0 ] && break
    results="$(log_count "^Result:")"
    press_for $HIT_X $CTRL_Y "^HitButton: ready" "deal $hand"
    # The cards come one by one; one card more is taken once they are dealt, until a hand has had one.
    if [ "$(log_count "^HitButton: hit")" = 0 ]; then
        for _ in $(seq 1 40); do
            [ "$(log_count "^Result:")" -gt "$results" ] && break
            [ "$(log_count "^HitButton: hit")" -gt 0 ] && break
            click $HIT_X $CTRL_Y "hit"
            sleep 0.2
        done
    fi
    [ "$hand" = 2 ] && shot "blackjack-dealt"
    for _ in $(seq 1 60); do
        [ "$(log_count "^Result:")" -gt "$results" ] && break
        click $HOLD_X $CTRL_Y "hold"
        sleep 0.2
    done
    [ "$(log_count "^Result:")" -gt "$results" ] || fail "blackjack hand $hand did not end"
    shot "blackjack-result-$hand"
done
[ "$(log_count "^HitButton: hit")" -gt 0 ] || fail "no card was hit"

mark blackjack
click 120 565 roulette
for cell in "425 240 40" "575 271 17" "475 151 44"; do   # red, the number 17, the first dozen
    read -r x y slot <<<"$cell"
    press_for "$x" "$y" "^RouletteBet:" "a chip on $slot"
    placed="$(since 0 "RouletteBet:" | tail -1)"
    [ "$placed" = "$slot 50" ] || fail "the chip at $x,$y went to $placed, not slot $slot"
done
shot roulette-chips
press_for 730 509 "^RouletteSpin:150" "spin"
shot roulette-spinning
wait_log "^RouletteResult:" 600 0 || fail "the roulette ball did not settle"
shot roulette-result

mark roulette
click 162 565 slots
for spin in 1 2; do
    results="$(log_count "^SlotsResult:")"
    press_for 400 501 "^SlotsSpin:" "slot spin $spin"
    wait_log "^SlotsResult:" 300 "$results" || fail "the reels did not settle (spin $spin)"
    shot "slots-$spin"
    # A nudge when one is offered: it moves the first reel and settles again.
    results="$(log_count "^SlotsResult:")"
    press_at 299 458
    if wait_log "^SlotsResult:" 25 "$results"; then shot "slots-$spin-nudged"; fi
done

# The ledger: every stake taken once, every payout as the tables' rules say.
expect_win=0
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
done < <(since "$start" "Result:")
n="$(since "$start" "RouletteResult:")"
case " 1 3 5 7 9 12 14 16 18 19 21 23 25 27 30 32 34 36 " in *" $n "*) expect_win=$((expect_win + 100)) ;; esac
[ "$n" = 17 ] && expect_win=$((expect_win + 1800))
[ "$n" -ge 1 ] && [ "$n" -le 12 ] && expect_win=$((expect_win + 150))
mult=(3 5 10 15 20 25 30 35)
while read -r f1 f2 f3; do
    [ "$f1" = "$f2" ] && [ "$f2" = "$f3" ] && expect_win=$((expect_win + 50 * ${mult[$f1]}))
done < <(since "$start" "SlotsResult:")
deals="$(since "$start" "HitButton: ready" | wc -l)"
stakes=$((50 * deals + $(sum_since "$start" "RouletteSpin:") + $(sum_since "$start" "SlotsSpin:")))
[ "$stakes" = $((50 * deals + 150 + 50 * 2)) ] && [ "$deals" -ge 3 ] || fail "the casino took stakes of $stakes"
[ "$(cash_out "$start")" = "$stakes" ] || fail "cash taken $(cash_out "$start"), stakes $stakes"
[ "$(sum_since "$start" "CasinoWin:")" = "$expect_win" ] ||
    fail "the casino paid $(sum_since "$start" "CasinoWin:"), the rules say $expect_win"
[ "$(cash_in "$start")" = "$expect_win" ] || fail "cash paid in $(cash_in "$start"), won $expect_win"
echo "casino: stakes $stakes, won $expect_win" >>"$OUT/ledger.txt"
click 36 565 casino-home

mark "before Race day"
# --- Race day ---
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
press_for 748 121 "^DoRace" "the race button"
sleep 3
shot race-running
wait_log "^FinishRace" 900 0 || fail "the race did not finish"
sleep 1
shot race-result
expect_win=0
bets=0
while read -r place type amount price won; do
    if [ "$place" = 1 ]; then pay=$((amount * price))
    elif [ "$place" = 2 ] && [ "$type" = 1 ]; then pay=$((amount / 2 * price))
    elif [ "$place" = 3 ] && [ "$type" = 1 ]; then pay=$((amount / 3 * price))
    else pay=0; fi
    [ "$won" = "$pay" ] || fail "a bet ($place $type $amount at $price) won $won, the rules say $pay"
    expect_win=$((expect_win + pay))
    bets=$((bets + 1))
done < <(since "$start" "RaceBet:")
[ "$bets" = 2 ] || fail "$bets bets were settled, not 2"
[ "$(cash_out "$start")" = 75 ] || fail "the race day took $(cash_out "$start"), not 25 + 2 x 25"
[ "$(cash_in "$start")" = "$expect_win" ] || fail "the race day paid $(cash_in "$start"), the rules say $expect_win"
echo "race day: stakes 75, won $expect_win" >>"$OUT/ledger.txt"
click 36 121 stable-home

mark end
kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program"
check_log 1
echo "PASS"
