#!/usr/bin/env bash
# A karting day and a darts day of a new career through the real program under an X server of the drive's
# own, planned in the home screen's planner and reached with its Play button as a player does. The game
# display is the X screen's one display mode, 1024 x 768, larger than the design area: the kart race's
# instructions, each start light, accelerate and steer with the race filling the whole display and the lap
# counter on "Lap 1 / 3", pause with Escape and Quit; then the darts instructions and turns thrown at the
# treble 20 against the computer's until a bust or a win notice shows, pause and Quit (or home, when the leg
# is over). Neither day touches the cash. Screenshots stay in <build dir>/e2e-leisure_sports/.
#   leisure_sports.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
. "$(dirname "$0")/leisure_lib.bash"
drive_init "$1" "$2" e2e-leisure_sports 1024x768

# A screenshot taken at once (the start lights change every second).
snap() { timeout 20 import -window "$GAME" "$OUT/$1.png" 2>/dev/null || fail "no screenshot $1"; }
# The number of colours and the mean brightness (0..255) of a part of a shot, in display pixels.
region() {   # picture x y w h
    convert "$OUT/$1.png" -crop "$4x$5+$2+$3" +repage -format "%k %[fx:int(mean*255)]" info:
}
# The white pixels of the lap counter's place, as a black and white picture.
lap_white() {   # picture out
    convert "$OUT/$1.png" -crop "160x32+$((W / 2 - 80))+24" +repage -colorspace gray -threshold 90% "$OUT/$2.png"
}
white_count() { convert "$OUT/$1.png" -format "%[fx:int(mean*w*h)]" info:; }

new_career
plan 48 143 370 karting      # Monday and Tuesday
plan 48 196 430 darts        # Wednesday and Thursday
shot planned
mark planned
mark "before Karting day"
# --- Karting day ---
start="$(lines)"
play_to "^LoadTrack:" karting
# Under Xvfb the settings dialog offers the screen's one mode, and the game takes it.
[ "$SIZE" = "1024x768" ] || fail "the game display is $SIZE, not 1024x768"
close_instructions karting
for light in 0 1 2 3 4; do   # four red lights a second apart, then green
    wait_log "^StartLights:$light" 300 0 || fail "start light $light did not show"
    snap "karting-lights-$light"
done
focus
xdotool keydown s
sleep 2
shot karting-driving-1
xdotool keydown Left
sleep 0.6
xdotool keyup Left
sleep 1.5
shot karting-driving-2
xdotool keyup s
same karting-driving-1 karting-driving-2 && fail "the kart race did not move"
# The race fills the display: the track and grass reach every edge, beyond the centred design area.
for strip in "0 0 $OX $H" "$((OX + 800)) 0 $((W - OX - 800)) $H" "0 0 $W $OY" "0 $((OY + 600)) $W $((H - OY - 600))"; do
    for picture in karting-lights-0 karting-driving-2; do
        read -r n mean <<<"$(region $picture $strip)"
        [ "$n" -gt 8 ] && [ "$mean" -gt 40 ] || fail "the race left the strip $strip of $picture undrawn ($n colours, mean $mean)"
    done
done
# The lap counter in white at the top middle: "Lap 0 / 3" on the grid, "Lap 1 / 3" once over the line.
lap_white karting-lights-3 lap-grid
lap_white karting-driving-2 lap-driving
[ "$(white_count lap-grid)" -gt 60 ] && [ "$(white_count lap-driving)" -gt 60 ] || fail "no lap counter"
same lap-grid lap-driving && fail "the lap counter did not turn to lap 1"
pause_and_quit "^TCar.Clear" karting
[ "$(cash_out "$start")$(cash_in "$start")" = 00 ] || fail "the karting day changed the cash"

mark "before Darts day"
# --- Darts day ---
start="$(lines)"
play_to "^SetUpDarts" darts
close_instructions darts
# The first bust or win notice is held on the display once its banner has grown in (a quarter of its
# 2.5 s on the game clock), whatever the turn it comes in.
hold_on "^Create image message" 1.0 "$start"
# The crosshair stands 64 pixels up and left of the pointer, and a dart sticks 3 pixels below where it
# was aimed: this pointer puts the darts on the treble 20.
AX=464; AY=275
notices() { since "$start" "Create image message" | grep -c ""; }
# A click at the treble 20 that the game must answer with the log line $1. The crosshair's wobble grows
# while the player waits, so the click follows the last dart's landing at once; a click that comes while a
# dart still flies counts for nothing and is given again.
throw() {   # pattern label
    local before
    before="$(log_count "$1")"
    for _ in 1 2 3 4 5; do
        press_at $AX $AY
        wait_log "$1" 30 "$before" && return 0
        alive "after $2"
    done
    fail "no $1 after $2"
}
# The leg so far, from the darts' log lines: "bust <player>" or "win <player>" once a dart has made one,
# nothing while the leg goes on (501 each; a turn leaving 1 or less is a bust, exactly 0 wins).
outcome() {
    since "$start" "Dart:" | awk '
        BEGIN { s[1] = 501; s[2] = 501 }
        { p = $1; if ($2 == 1) t[p] = 0; t[p] += $3; rest = s[p] - t[p]
          if (rest == 0) { print "win " p; exit }
          if (rest < 2) { print "bust " p; exit }
          if ($2 == 3) s[p] = rest }'
}
turn=0
while [ "$(notices)" = 0 ]; do
    turn=$((turn + 1))
    [ "$turn" -le 15 ] || fail "no bust or win notice in 15 turns"
    mark "darts turn $turn"
    for dart in 1 2 3; do
        throw "^Dart:1 $dart " "dart $dart of turn $turn"
        if [ "$turn" = 1 ]; then
            case $dart in 2) shot darts-aim ;; 3) shot darts-player ;; esac
        fi
        [ "$(notices)" -gt 0 ] && break 2   # a bust ends the turn, a win the leg
    done
    # The click ends the turn: the computer throws until its third dart or a notice.
    thrown="$(log_count "^Dart:2 3 ")"
    throw "^Dart:2 1 " "the end of turn $turn"
    for _ in $(seq 1 300); do
        [ "$(log_count "^Dart:2 3 ")" -gt "$thrown" ] || [ "$(notices)" -gt 0 ] && break
        alive "in the computer's turn $turn"
        sleep 0.1
    done
    [ "$(notices)" -gt 0 ] && break
    [ "$turn" = 1 ] && shot darts-computer
    # A click passes the turn back (the messages are cleared).
    throw "^TScreenMessage.ClearAll" "the end of the computer's turn $turn"
    [ "$turn" = 1 ] && shot darts-second-turn
done
homes="$(log_count "^SetUpScreen_Home")"
# The notice's red banner stands over the board's middle.
red() { convert "$OUT/$1.png" -crop "300x80+$((W / 2 - 150))+$((H / 2 - 120))" +repage -fx "r > 0.55 && g < 0.25 && b < 0.25" \
    -format "%[fx:int(mean*w*h)]" info:; }
held_shot darts-notice
[ "$(red darts-notice)" -gt $(($(red darts-player) + 2000)) ] || fail "no notice banner on the board"
result="$(outcome)"
mark "darts notice in turn $turn: ${result:-none}"
case "$result" in
    bust*) pause_and_quit "^Finish.\?$" darts ;;
    win*)   # the leg is over: home once its notice has gone
        wait_log "^SetUpScreen_Home" 200 "$homes" || fail "the decided leg did not lead home"
        shot darts-home ;;
    *) fail "a notice with neither a bust nor a win in the darts' scores" ;;
esac
[ "$(cash_out "$start")$(cash_in "$start")" = 00 ] || fail "the darts day changed the cash"

mark end
kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program"
check_log 1
echo "PASS"
