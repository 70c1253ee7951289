#!/usr/bin/env bash
# The new-player form and the screens that changed their looks, through the real program under the test
# run's X server at 800 x 600 and again at 1024 x 768, from a fresh HOME. Each run: a quick match's loading
# screen, pre-match screen and pause menu; then a new player typed with the focus moved by clicks alone (the
# typed names stay readable, a character a name cannot hold is refused and named, the suggested save name
# gives way to the typed one, Go takes one click); a shopping day whose shop shows the day it is; the draw
# of the season's first tournament; and a window closed while a dialog waits (the quit question, the
# spend-time chooser): the dialog stays and takes its answer, then the program ends with status 0 and the
# save is left as it was.
# Screenshots stay in <build dir>/e2e-forms_and_sizes/.
#   forms_and_sizes.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
. "$(dirname "$0")/lib/match.bash"
drive_init "$1" "$2" e2e-forms_and_sizes 800x600

NAV_Y=575; HOME_X=26; CALENDAR_X=110; PLAY_X=758

# Light pixels (text on the field's slate) in a field of the new-player form, in design coordinates.
text_in() {   # picture x y w h
    crop "$1" "$2" "$3" "$4" "$5" field
    convert "$OUT/field.png" -colorspace Gray -threshold 80% -format "%[fx:int(w*h*mean)]" info:
}

# Two cut pictures alike but for what the translucent panels let through of different backgrounds.
alike() {   # picture picture
    [ "$(compare -metric AE -fuzz 20% "$OUT/$1.png" "$OUT/$2.png" null: 2>&1)" -lt 100 ]
}

# The loading screen, the pre-match screen and the pause menu of a quick match; the program is then closed.
match_screens() {   # size label
    open_game "m$1"
    click 400 392 quick-panel
    from="$(log_lines)"
    press_at 660 471
    wait_since "$from" "^SetUpScreen_Match" 600 || fail "no match was set up ($1)"
    wait_since "$from" "^Load variable: topspinspeed" 600 || fail "the match tuning was not read ($1)"
    sleep 1.0
    shot "loading-$1"
    key space
    wait_since "$from" "^ResetStatesAll" 300 || fail "continue did not leave the loading screen ($1)"
    sleep 3.0
    shot "prematch-$1"
    key space
    wait_since "$from" "^Play.\?$" 300 || fail "continue did not start play ($1)"
    sleep 2.0
    key Escape
    wait_since "$from" "^Pause:1" 100 || fail "Escape did not pause the match ($1)"
    shot "pause-$1"
    # The quit request stands while the match runs; the pause menu's Quit ends the match, and with it the pass
    # of the main loop that takes the request.
    kill -TERM "$PID"
    press_at 400 382
    wait_exit || fail "the quit request did not end the program once the paused match was quit ($1)"
    [ "$STATUS" = "0" ] || fail "the paused match ended with status $STATUS ($1)"
    [ "$(count_since "$from" "^Quit.\?$")" -eq 1 ] || fail "the pause menu's Quit did not end the match ($1)"
    grep -a -q "^Quit requested" "$LOG" || fail "the main loop did not take the quit request ($1)"
}

# A new player typed with the focus moved by clicks only, saved as $2 with one press on Go.
new_player() {   # size save-name
    open_game "n$1"
    click 400 272 new-career
    shot "newplayer-$1"
    # A field takes the focus on the frame that sees the click, which its log line tells.
    press_field 440 131 first-name; type_text "Ada"
    press_field 440 167 last-name              # one click moves the focus: no Tab
    type_text "Quill"
    press_field 440 131 first-name; type_text "h"   # and back to the first name
    shot "newplayer-typed-$1"
    [ "$(text_in "newplayer-typed-$1" 334 156 212 18)" -gt 20 ] || fail "the last name is not shown once left ($1)"
    press_field 440 409 save-name              # the save name: its suggestion gives way to the typed name
    shot "newplayer-save-$1"
    [ "$(text_in "newplayer-save-$1" 334 120 212 18)" -gt 20 ] || fail "the first name is not shown once left ($1)"
    type_text "$2/"
    shot "newplayer-refused-$1"
    crop "newplayer-refused-$1" 170 436 460 30 hint-refused
    type_text "x"
    key BackSpace
    shot "newplayer-ready-$1"
    crop "newplayer-ready-$1" 170 436 460 30 hint-back
    same hint-refused hint-back && fail "the refused \"/\" was not named in the hint line ($1)"
    local before
    before="$(log_count "^Routed ")"
    # One press, while the save name still takes input; held long enough for a busy machine's frame.
    press_at 760 575 0.6
    settle "$before" proceed
    [ -f "$SAVES/$2.sav" ] || fail "Go did not create the career $2 with one press ($1)"
    ls "$SAVES" | grep -q "MySave" && fail "the suggested save name was kept in front of the typed one ($1)"
    shot "options-$1"
    click 630 516 options-ok
    shot "home-$1"
}

# The window closed while a dialog waits: the dialog stays and takes its answer, and then the program ends
# with status 0, the save untouched.
close_in_dialog() {   # size save-name label answer-x answer-y
    local sum answers
    sum="$(md5sum <"$SAVES/$2.sav")"
    answers="$(log_count "^MessageBox:Answer")"
    kill -TERM "$PID"
    sleep 1
    alive "the closed window ended the program while $3 waited ($1)"
    grep -a -q "^Quit requested" "$LOG" && fail "the quit request was taken while $3 waited ($1)"
    [ "$(log_count "^MessageBox:Answer")" = "$answers" ] || fail "$3 was answered by the closed window ($1)"
    press_at "$4" "$5"
    wait_exit || fail "the closed window was not taken once $3 was answered ($1)"
    [ "$STATUS" = "0" ] || fail "the closed window ended the program with status $STATUS ($1)"
    grep -a -q "^Quit requested" "$LOG" || fail "the main loop did not take the quit request after $3 ($1)"
    [ "$sum" = "$(md5sum <"$SAVES/$2.sav")" ] || fail "the save changed when the window closed in $3 ($1)"
}

# --- 800 x 600 ---
# The settings dialog offers only the X server's own display mode and writes it back: an 800 x 600 run needs
# an 800 x 600 screen, the drive's first.
match_screens 800
[ "$SIZE" = "800x600" ] || fail "the display is $SIZE, not 800x600"
new_player 800 career1
crop home-800 220 554 440 42 date-before
open_chooser 48 143                            # Monday and Tuesday: shopping
shot chooser-800
click 458 190 shopping
click $PLAY_X $NAV_Y play-shopping
[ "$(log_count "^SetUpScreen_Finances")" -gt 0 ] || fail "the shopping day did not open the shop"
shot shop-800
crop shop-800 220 554 440 42 date-shop
click $HOME_X $NAV_Y home
shot home-after-shop-800
crop home-after-shop-800 220 554 440 42 date-home
alike date-shop date-home || fail "the shop showed another day than the home screen"
alike date-before date-shop && fail "the shop showed the day the shopping began"
click $CALENDAR_X $NAV_Y calendar
click 300 102 calendar-row
shot draw-800
click $HOME_X $NAV_Y home
opened="$(log_count "^MessageBox:Open")"
press_taken 774 25 quit
wait_log "^MessageBox:Open" 300 "$opened" || fail "the quit question did not open"
shot quit-question-800
close_in_dialog 800 career1 "the quit question" 525 372   # answered No
check_log 1

# --- 1024 x 768 ---
restart_x_server 1024x768
match_screens 1024
[ "$SIZE" = "1024x768" ] || fail "the display is $SIZE, not 1024x768"
new_player 1024 career2
click $CALENDAR_X $NAV_Y calendar
click 300 102 calendar-row
shot draw-1024
click $HOME_X $NAV_Y home
open_chooser 48 143
shot chooser-1024
close_in_dialog 1024 career2 "the spend-time chooser" 458 190   # shopping
check_log 2
echo "PASS"
