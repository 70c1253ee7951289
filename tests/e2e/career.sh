#!/usr/bin/env bash
# A newcomer's career through the real program under the test run's X server: from the title screen a new
# player, an option changed (the options file follows), a planned shopping day, presses of Proceed through
# two weeks (a week's draws, the calendar and a draw screen), a purchase, quit; then a second run that
# deletes another career, loads this one and finds the same date, cash and ranking; then the title screen
# at 1024 x 768. Screenshots stay in <build dir>/e2e-career/.
#   career.sh <path of corvanta-virodo> <build dir>
set -u

EXE="$1"
BUILD="$2"
SRC="$(cd "$(dirname "$0")/../.." && pwd)"
OUT="$BUILD/e2e-career"
NAME="corvanta-virodo"

rm -rf "$OUT"
mkdir -p "$OUT"
WORK="$(mktemp -d)"
PID=""
cleanup() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill -KILL "$PID" 2>/dev/null; fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$APP/$NAME.log" ] && cp "$APP/$NAME.log" "$OUT/" 2>/dev/null
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no X display"

APP="$WORK/app"
DATA_SRC="$(dirname "$EXE")/$NAME.app/Contents/Resources/Data"
DATA="$APP/$NAME.app/Contents/Resources/Data"
mkdir -p "$DATA"
cp "$EXE" "$APP/$NAME"
for entry in "$DATA_SRC"/*; do ln -s "$entry" "$DATA/$(basename "$entry")"; done
[ -f "$DATA_SRC/Languages/Languages.kvt" ] || fail "no language table in the data folder"

export HOME="$WORK/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DOCUMENTS_DIR
USER_ROOT="$HOME/Corvanta Virodo"
SETTINGS="$USER_ROOT/Settings/Settings.ini"
OPTIONS="$USER_ROOT/Settings/Options.ini"
SAVES="$USER_ROOT/Save"

write_settings() {   # width height
    mkdir -p "$USER_ROOT/Settings"
    printf 'screenw=%s\r\nscreenh=%s\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=0\r\nlowdetail=0\r\nlanguage=en\r\ndebug=1\r\n' \
        "$1" "$2" >"$SETTINGS"
}

start() {
    "$APP/$NAME" >"$OUT/stdout-$1.txt" 2>"$OUT/stderr-$1.txt" &
    PID=$!
}

window_size() {
    timeout 5 xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p'
}

# Starts the program, passes the settings dialog with Enter and waits (30 s at most) for the game display.
open_game() {   # run-name expected-size
    start "$1"
    local win=""
    for _ in $(seq 1 300); do
        win="$(timeout 5 xdotool search --onlyvisible --pid "$PID" 2>/dev/null | head -1)"
        [ -n "$win" ] && break
        kill -0 "$PID" 2>/dev/null || fail "the program ended before its dialog ($1)"
        sleep 0.1
    done
    [ -n "$win" ] || fail "no settings dialog ($1)"
    sleep 1.0
    timeout 5 xdotool windowfocus "$win" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    GAME=""
    for _ in $(seq 1 150); do
        GAME="$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | head -1)"
        if [ -n "$GAME" ] && [ "$(window_size "$GAME")" = "$2" ]; then break; fi
        kill -0 "$PID" 2>/dev/null || fail "the program ended after the dialog ($1)"
        sleep 0.1
    done
    [ "$(window_size "$GAME")" = "$2" ] || fail "the game display is not $2 ($1)"
    sleep 2.0
}

wait_exit() {
    for _ in $(seq 1 200); do
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$PID" 2>/dev/null && return 1
    wait "$PID"
    STATUS=$?
    PID=""
}

shot() {
    sleep 0.6
    timeout 20 import -window "$GAME" "$OUT/$1.png" 2>/dev/null || fail "no screenshot $1"
}

click() {   # x y
    xdotool mousemove --window "$GAME" "$1" "$2"
    sleep 0.15
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.5
}

key() {
    timeout 5 xdotool windowfocus "$GAME" 2>/dev/null || true
    xdotool key --clearmodifiers "$@"
    sleep 0.4
}

type_text() {
    timeout 5 xdotool windowfocus "$GAME" 2>/dev/null || true
    xdotool type --delay 60 "$1"
    sleep 0.3
}

crop() {   # picture x y w h out
    convert "$OUT/$1.png" -crop "$4x$5+$2+$3" +repage "$OUT/$6.png"
}

same() {   # two cropped pictures hold the same pixels
    [ "$(compare -metric AE "$OUT/$1.png" "$OUT/$2.png" null: 2>&1)" = "0" ]
}

alive() {
    kill -0 "$PID" 2>/dev/null || fail "the program ended: $1"
}

# --- Run 1: a new career. ---
write_settings 800 600
open_game 1 800x600
shot title
click 400 272                           # New career
shot newplayer
click 440 131; type_text "Ada"          # first name
click 440 167; type_text "Quill"        # last name
click 760 575                           # Proceed
alive "after creating the player"
[ -f "$SAVES/MySave.sav" ] || fail "the new career was not saved"
shot options
grep -q "^difficulty=2" "$OPTIONS" || fail "the options file does not hold the default difficulty"
click 530 88                            # Hard
click 630 516                           # OK
grep -q "^difficulty=3" "$OPTIONS" || fail "the options file did not follow the change"
shot home
click 48 196                            # planner: the week's second activity day
shot chooser
click 458 199                           # Shopping
shot home-planned

PLAY_X=758; PLAY_Y=575
for press in $(seq 1 14); do
    click $PLAY_X $PLAY_Y
    key Return                          # a message box of the day, if any
    alive "after press $press"
    if [ "$press" = 2 ]; then
        shot shop
        click 331 122                   # the first car
        shot shop-buy
        key Return                      # Yes
        shot shop-bought
    fi
done
shot home-two-weeks
click 110 575                           # Calendar
shot calendar
click 300 102                           # the first tournament of the season
shot draw
click 26 575                            # Home
shot home-before-quit
crop home-before-quit 0 0 800 50 header-before
crop home-before-quit 220 554 440 42 date-before
crop home-before-quit 10 292 260 60 profile-before
click 774 25                            # Quit
shot quit-question
key Return                              # Yes: saved, back to the title screen
shot title-after-quit
click 775 25                            # the exit button
wait_exit || fail "the exit button did not end the program"
[ "$STATUS" = "0" ] || fail "the exit button ended with status $STATUS"

# --- Run 2: delete another career, load this one. ---
cp "$SAVES/MySave.sav" "$SAVES/Other.sav"
open_game 2 800x600
click 400 332                           # Load career
shot load-panel
click 650 295                           # the second row: Other
click 722 483                           # Delete
shot delete-question
key Return
[ -f "$SAVES/Other.sav" ] && fail "the other career was not deleted"
[ -f "$SAVES/MySave.sav" ] || fail "the wrong career was deleted"
click 650 273                           # MySave
click 597 483                           # Load
shot home-loaded
crop home-loaded 0 0 800 50 header-after
crop home-loaded 220 554 440 42 date-after
crop home-loaded 10 292 260 60 profile-after
same date-before date-after || fail "the loaded career shows another date"
same header-before header-after || fail "the loaded career shows other cash"
same profile-before profile-after || fail "the loaded career shows another rank"
kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program"

# --- Run 3: the title screen centred on a larger display. ---
write_settings 1024 768
open_game 3 1024x768
shot title-1024
kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program at 1024 x 768"

LOG="$APP/$NAME.log"
cp "$LOG" "$OUT/" 2>/dev/null
if grep -a -E "Gadget missing from the layouts|Cannot see image|could not be loaded" "$LOG" >"$OUT/missing.txt"; then
    cat "$OUT/missing.txt" >&2
    fail "gadgets or images were missing"
fi
echo "PASS"
