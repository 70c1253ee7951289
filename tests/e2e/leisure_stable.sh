#!/usr/bin/env bash
# A race day and the stable through the real program under the test run's X server, from a career with
# money in the bank (written beforehand by the save tool) loaded through the title screen as a player does:
# the race day planned and reached with Play, a win and a place bet on two runners and the race watched to
# its end; then in the stable a stall added, a horse bought, treated, entered in the next race with a bet
# on it, and that race run. Home, saved with Quit, the program ended, started again and the career loaded
# and saved once more: both saves hold the same stalls, horses, health and form, and the cash in them is
# the first cash plus every payment the log shows, each as the stable's rules say. Screenshots stay in
# <build dir>/e2e-leisure_stable/.
#   leisure_stable.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
. "$(dirname "$0")/leisure_lib.bash"
drive_init "$1" "$2" e2e-leisure_stable

CASH0=5000000
STALLCOST=100000
OWNERPRIZE=(0 50000 25000 10000)
RUNNER_X=100; RUNNER_Y=326            # the race day's first runner row; rows 22 apart
RACE_X=748; NAV_Y2=79; HOME_X2=36; STABLE_X=690

# The last amount a logged message text starting with $2 names, as a number: "... for $12,345?" -> 12345.
message_amount() {   # since-line pattern
    since "$1" "$2" | tail -1 | grep -o '\$[0-9,]*' | tail -1 | tr -d '$,'
}

# Message boxes raised outside a click (the owner's prize as a race ends) are shot and answered until
# the log shows the line $1 more than $2 times.
answer_until() {   # pattern count label
    for _ in $(seq 1 900); do
        [ "$(log_count "$1")" -gt "$2" ] && return 0
        alive "while waiting for $1 ($3)"
        if [ "$(log_count "^MessageBox:Open")" -gt "$(log_count "^MessageBox:Answer")" ]; then
            SHOTS=$((SHOTS + 1))
            shot "$(printf 'box-%02d-%s' "$SHOTS" "$3")"
            local answered
            answered="$(log_count "^MessageBox:Answer")"
            key Return
            wait_log "^MessageBox:Answer" 300 "$answered" || fail "the message box did not take Return ($3)"
            continue
        fi
        sleep 0.1
    done
    fail "no $1 ($3)"
}

# --- A career with money in the bank, loaded from the title screen. ---
mark start
save_tool write Stable $CASH0 >"$OUT/tool-write.txt" 2>&1 || fail "the save tool did not write the career"
save_tool read Stable cash stablesize horses >"$OUT/save-0.txt" || fail "the written career does not load"
stalls0="$(sed -n 2p "$OUT/save-0.txt")"
[ "$(sed -n 1p "$OUT/save-0.txt")" = "$CASH0" ] || fail "the written career holds other cash"
[ "$(wc -l <"$OUT/save-0.txt")" = 2 ] || fail "the written career already owns horses"
open_game 1
load_career Stable first
shot home-loaded
ledger="$(lines)"
plan 48 143 310 racing       # the week's first two days
shot planned

# --- Race day: a win and a place bet, the race run. ---
mark "before race day"
play_to "^SetUpNextRace" race-day
start="$(lines)"
shot raceday
click $RUNNER_X $RUNNER_Y runner-1
click 170 232 bet-win
click 263 268 stake-25
click $RUNNER_X $((RUNNER_Y + 22)) runner-2
click 280 232 bet-place
click 263 268 stake-25
shot raceday-bets
press_for $RACE_X $NAV_Y2 "^DoRace" "the race button"
sleep 3
shot race-1-running
answer_until "^FinishRace" 0 race-1
sleep 1
shot race-1-result
check_race_bets "$start" 2; won=$WON
[ "$(cash_out "$start")" = 75 ] || fail "the first race took $(cash_out "$start"), not 25 + 2 x 25"
[ "$(cash_in "$start")" = "$won" ] || fail "the first race paid $(cash_in "$start"), the bets won $won"
echo "race 1: stakes 75, won $won" >>"$OUT/ledger.txt"

# --- The stable: a stall, a horse, its treatment. ---
mark "before stable"
click $STABLE_X $NAV_Y2 stable
shot stable-empty
start="$(lines)"
ANSWERS="Return"
click 80 228 add-stall
[ "$(cash_out "$start")" = "$STALLCOST" ] || fail "the stall cost $(cash_out "$start"), not $STALLCOST"
echo "stall: $STALLCOST" >>"$OUT/ledger.txt"
# A horse bought, then treated; one in perfect health needs no vet, so it is sold and the next one bought.
treated=0
for try in 1 2 3; do
    start="$(lines)"
    click 280 458 for-sale-row-1
    ANSWERS="Return"
    click 107 576 buy
    price="$(message_amount "$start" "Do you want to buy this horse for")"
    [ -n "$price" ] || fail "no price was asked for the horse"
    [ "$(cash_out "$start")" = "$price" ] || fail "the horse cost $(cash_out "$start"), its price is $price"
    echo "horse bought: $price" >>"$OUT/ledger.txt"
    click 280 285 owned-row-1
    shot "stable-bought-$try"
    start="$(lines)"
    ANSWERS="Return"
    click 592 228 treat
    if since "$start" "" | grep -q "perfectly healthy"; then
        [ "$(cash_out "$start")" = 0 ] || fail "a healthy horse's visit to the vet cost $(cash_out "$start")"
        start="$(lines)"
        ANSWERS="Return"
        click 465 228 sell
        value="$(message_amount "$start" "Do you want to sell this horse for")"
        [ "$(cash_in "$start")" = "$value" ] || fail "the horse sold for $(cash_in "$start"), its value is $value"
        echo "healthy horse sold: $value" >>"$OUT/ledger.txt"
        continue
    fi
    cost="$(message_amount "$start" "The vet can treat this horse for")"
    [ -n "$cost" ] && [ "$cost" -gt 0 ] || fail "no cost was asked for the treatment"
    [ "$(cash_out "$start")" = "$cost" ] || fail "the treatment cost $(cash_out "$start"), the vet asked $cost"
    echo "treatment: $cost" >>"$OUT/ledger.txt"
    treated=1
    break
done
[ "$treated" = 1 ] || fail "no horse could be treated"
shot stable-treated

# --- The horse entered in the next race, a win bet on it, the race run. ---
mark "before race 2"
start="$(lines)"
ANSWERS="Return"
click 719 228 enter-race
since "$start" "" | grep -q "in the next race" || fail "entering the horse asked nothing"
runners="$(since "$start" "Total Runners:" | tail -1)"
[ -n "$runners" ] || fail "no second race was prepared"
shot raceday-2
mine_y=$((RUNNER_Y + 22 * runners))   # the entered horse runs in the last row
click $RUNNER_X $mine_y my-horse
click 170 232 bet-win
click 263 268 stake-25
shot raceday-2-bet
bets="$(log_count "^RaceBet:")"
press_for $RACE_X $NAV_Y2 "^DoRace" "the race button (race 2)"
sleep 3
shot race-2-running
answer_until "^RaceBet:" "$bets" race-2
sleep 1
shot race-2-result
check_race_bets "$start" 1; won=$WON
place="$(since "$start" "RaceBet:" | awk '{ print $1 }')"
prize=0
[ "$place" -le 3 ] && prize=${OWNERPRIZE[$place]}
[ "$(cash_out "$start")" = 25 ] || fail "the second race took $(cash_out "$start"), not 25"
[ "$(cash_in "$start")" = $((won + prize)) ] ||
    fail "the second race paid $(cash_in "$start"), not the bet's $won and the owner's $prize (place $place)"
echo "race 2: stake 25, won $won, owner's prize $prize (place $place)" >>"$OUT/ledger.txt"

# --- Home, saved and quit. ---
mark "before quit"
click $HOME_X2 $NAV_Y2 stable-home
shot home-after-races
quit_and_save first
exit_game
check_log 1
[ "$(since "$ledger" "UpdateCash:" | wc -l)" -gt 0 ] || fail "no payment was logged"
cash1=$((CASH0 + $(since "$ledger" "UpdateCash:" | awk '{ s += $1 } END { print s + 0 }')))
[ -f "$SAVES/Stable.sav" ] || fail "quitting did not save the career"
save_tool read Stable cash stablesize horses >"$OUT/save-1.txt" || fail "the saved career does not load"
read -r cash stalls < <(head -2 "$OUT/save-1.txt" | tr '\n' ' ')
[ "$cash" = "$cash1" ] || fail "the save holds cash $cash, the payments in the log leave $cash1"
[ "$stalls" = $((stalls0 + 1)) ] || fail "the save holds $stalls stalls, not $((stalls0 + 1))"
[ "$(wc -l <"$OUT/save-1.txt")" = 3 ] || fail "the save does not hold one horse of the player"
IFS=$'\t' read -r horse health form < <(sed -n 3p "$OUT/save-1.txt")
[ "${form##*-}" = "$place" ] || fail "the horse's form $form does not end with its place $place"
if ! grep -a -q "exhausted by the race" "$LOG"; then
    [ "$health" = 100 ] || fail "the treated horse's health is $health, not 100"
fi
echo "saved: cash $cash, stalls $stalls, $horse health $health form $form" >>"$OUT/ledger.txt"

# --- Started again, the career loaded and saved once more: the same stable and cash. ---
mark "before reload"
open_game 2
load_career Stable again
shot home-reloaded
quit_and_save again
exit_game
check_log 2
save_tool read Stable cash stablesize horses >"$OUT/save-2.txt" || fail "the career saved after the load does not load"
diff "$OUT/save-1.txt" "$OUT/save-2.txt" >&2 || fail "the career saved after the load differs from the one loaded"
mark end
echo "PASS"
