#!/usr/bin/env bash
# A newcomer's career through the real program under the test run's X server, from a fresh HOME: a new player,
# an option changed (the options file follows), a planned shopping day with a purchase, Proceed pressed
# through two weeks (new weeks, a draw, the calendar and a draw screen), quit with the career saved; then a
# second run at 1024 x 768 (the design area centred) that deletes another career, loads this one and finds
# the same date, cash and ranking. Screenshots of every step, message box and help pop-up stay in
# <build dir>/e2e-career/.
#   career.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
drive_init "$1" "$2" e2e-career 1024x768

NAV_Y=575; HOME_X=26; CALENDAR_X=110; PLAY_X=758

# --- Run 1: a new career at 800 x 600. ---
open_game 1
shot title
click 400 272 new-career                       # its help pop-up is shot and closed on the way
shot newplayer
press_field 440 131 first-name; type_text "Ada"; key Tab   # a click on the next field would only end this one's input
press_field 440 167 last-name; type_text "Quill"; key Tab
click 760 575 proceed
[ -f "$SAVES/MySave.sav" ] || fail "the new career was not saved"
shot options
grep -q "^difficulty=2" "$OPTIONS" || fail "the options file does not hold the default difficulty"
click 530 88 hard
click 630 516 options-ok
grep -q "^difficulty=3" "$OPTIONS" || fail "the options file did not follow the change"
shot home
open_chooser 48 196                            # the week's second activity day
shot chooser
click 458 190 shopping
shot home-planned

weeks_before="$(log_count "^NewWeek")"
shop_before="$(log_count "^SetUpScreen_Finances")"
bought=0
for press in $(seq 1 30); do
    [ "$(log_count "^NewWeek")" -ge $((weeks_before + 2)) ] && break
    click $PLAY_X $NAV_Y "play-$press"
    if [ "$bought" = 0 ] && [ "$(log_count "^SetUpScreen_Finances")" -gt "$shop_before" ]; then
        shot shop
        ANSWERS="Return"
        click 331 122 buy-car                  # the first car, and Yes
        shot shop-bought
        bought=1
    fi
done
[ "$bought" = 1 ] || fail "the shopping day did not open the shop"
[ "$(log_count "^NewWeek")" -ge $((weeks_before + 2)) ] || fail "two weeks did not pass"
shot home-two-weeks
click $CALENDAR_X $NAV_Y calendar
shot calendar
click 300 102 calendar-row                     # the season's first tournament: its draw
shot draw
click $HOME_X $NAV_Y home
shot home-before-quit
crop home-before-quit 0 0 800 50 header-before
crop home-before-quit 220 554 440 42 date-before
crop home-before-quit 10 292 260 60 profile-before
ANSWERS="Return"
click 774 25 quit                              # Yes: saved, back to the title screen
shot title-after-quit
exit_game
check_log 1

# --- Run 2: at 1024 x 768, delete another career, load this one. ---
cp "$SAVES/MySave.sav" "$SAVES/Other.sav"
sed -i 's/^screenw=800/screenw=1024/; s/^screenh=600/screenh=768/' "$SETTINGS"
open_game 2
[ "$SIZE" = "1024x768" ] || fail "the display is $SIZE, not 1024x768"
click 400 332 load-career
shot load-panel
click 650 295 other-row
ANSWERS="Return"
click 722 483 delete
[ -f "$SAVES/Other.sav" ] && fail "the other career was not deleted"
[ -f "$SAVES/MySave.sav" ] || fail "the wrong career was deleted"
click 650 273 mysave-row
click 597 483 load
shot home-loaded
crop home-loaded 0 0 800 50 header-after
crop home-loaded 220 554 440 42 date-after
crop home-loaded 10 292 260 60 profile-after
same date-before date-after || fail "the loaded career shows another date"
same header-before header-after || fail "the loaded career shows other cash"
same profile-before profile-after || fail "the loaded career shows another rank"
kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program"
check_log 2
echo "PASS"
