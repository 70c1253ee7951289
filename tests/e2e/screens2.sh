#!/usr/bin/env bash
# The career screens through the real program under the test run's X server, from a fresh HOME: a new
# career, every screen of the navigation bar and the options with the header's help page of each, the
# sponsors (an offer looked for with a number key held, a sponsor signed), the achievements and the ranking,
# a training day with a gym item bought and used; then quit (saved), load the career in a second run and find
# the same header, date and sponsors. Screenshots of every step, message box and help pop-up stay in
# <build dir>/e2e-screens2/.
#   screens2.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
drive_init "$1" "$2" e2e-screens2

NAV_Y=575; HOME_X=26; SPONSORS_X=68; CALENDAR_X=110; RANKINGS_X=152; PLAY_X=758
HELP_X=690; OPTIONS_X=732; QUIT_X=774; HEADER_Y=25

# The header's Help button on the current screen: the pop-up is shot and closed by settle.
help_page() {   # label
    local opened
    opened="$(log_count "^Help:Open")"
    click $HELP_X $HEADER_Y "help-$1"
    [ "$(log_count "^Help:Open")" -gt "$opened" ] || fail "the help pop-up of $1 did not open"
}

# --- Run 1: a new career through the screens. ---
new_career
shot home
help_page home

focus
xdotool keydown 1                               # a number key held: the sponsor offers of a first-round exit
click $SPONSORS_X $NAV_Y sponsors-offer
xdotool keyup 1
shot sponsors
signed=0
for row in 0 1 2 3 4 5; do                      # level 1 of each maker: signed where it was offered
    click 218 $((144 + 68 * row)) "sponsor-row-$row"
done
shot sponsors-chosen
same sponsors sponsors-chosen && fail "no sponsor could be signed"
help_page sponsors

click $RANKINGS_X $NAV_Y achievements
shot achievements
click 160 200 achievement-row                   # another achievement's text
shot achievements-row
help_page achievements
click $CALENDAR_X $NAV_Y calendar
shot calendar
help_page calendar
click 300 102 calendar-row
shot draw
help_page tournament
click $OPTIONS_X $HEADER_Y options
help_page options
click 630 516 options-ok

click $HOME_X $NAV_Y home
open_chooser 48 196                             # the week's second activity day
click 208 364 training
shot home-planned
training_before="$(log_count "^SetUpScreen_Training")"
for press in 1 2 3; do
    [ "$(log_count "^SetUpScreen_Training")" -gt "$training_before" ] && break
    click $PLAY_X $NAV_Y "play-$press"
done
[ "$(log_count "^SetUpScreen_Training")" -gt "$training_before" ] || fail "the training day did not open its screen"
shot training
help_page training
ANSWERS="Return"
click 65 143 gym-buy                            # the first gym item: bought ...
shot gym-bought
ANSWERS="Return"
click 65 143 gym-use                            # ... and used
shot gym-used
grep -a -q "^UseGym:0" "$LOG" || fail "the gym item was not used"
same gym-bought gym-used && fail "using the gym item changed nothing on the screen"

click $SPONSORS_X $NAV_Y sponsors-before-quit
shot sponsors-before-quit
crop sponsors-before-quit 0 50 800 500 grid-before
click $HOME_X $NAV_Y home-before-quit
shot home-before-quit
crop home-before-quit 0 0 800 50 header-before
crop home-before-quit 220 554 440 42 date-before
ANSWERS="Return"
click $QUIT_X $HEADER_Y quit                    # Yes: saved, back to the title screen
shot title-after-quit
exit_game
check_log 1

# --- Run 2: the career loaded again. ---
open_game 2
click 400 332 load-career
click 650 273 save-row
click 597 483 load
shot home-loaded
crop home-loaded 0 0 800 50 header-after
crop home-loaded 220 554 440 42 date-after
same header-before header-after || fail "the loaded career shows another header"
same date-before date-after || fail "the loaded career shows another date"
click $SPONSORS_X $NAV_Y sponsors-loaded
shot sponsors-loaded
crop sponsors-loaded 0 50 800 500 grid-after
same grid-before grid-after || fail "the loaded career shows other sponsors"
kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program"
check_log 2
echo "PASS"
