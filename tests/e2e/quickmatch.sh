#!/usr/bin/env bash
# A quick match from the title screen of the real program, once on each surface: the loading screen with
# the control bindings, continue, the pre-match screen over the court, continue; the court with its net and
# scoreboard; Tab changes the camera preset and saves it in Options.ini; Escape pauses; Quit gives the
# statistics screen over the blurred court. Screenshots stay in <build dir>/e2e-quickmatch/.
#   quickmatch.sh <path of corvanta-virodo> <build dir>
set -u

EXE="$1"
BUILD="$2"
SRC="$(cd "$(dirname "$0")/../.." && pwd)"
OUT="$BUILD/e2e-quickmatch"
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
[ -f "$DATA_SRC/Languages/Languages.kvt" ] || fail "no language table in the data root"

export HOME="$WORK/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DOCUMENTS_DIR
ROOT="$HOME/Corvanta Virodo"
SETTINGS="$ROOT/Settings/Settings.ini"
OPTIONS="$ROOT/Settings/Options.ini"
mkdir -p "$ROOT/Settings"

start() {
    "$APP/$NAME" >"$OUT/stdout-$1.txt" 2>"$OUT/stderr-$1.txt" &
    PID=$!
}

wait_window() {
    local id=""
    for _ in $(seq 1 300); do
        id="$(timeout 5 xdotool search --onlyvisible --pid "$PID" 2>/dev/null | head -1)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

window_size() {
    timeout 5 xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p'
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
    timeout 20 import -window "$1" "$OUT/$2.png" 2>/dev/null || timeout 20 import -window root "$OUT/$2.png"
}

colours() {
    convert "$1" -format %k info:
}

# The colour of one pixel as "r g b" (0..255).
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

focus() {
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || timeout 5 xdotool windowfocus "$1" 2>/dev/null || true
    sleep 0.3
}

press() {
    focus "$1"
    xdotool key --clearmodifiers "$2"
}

click() {
    focus "$1"
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
}

# Court colour under the camera's default view: a surface's own hue.
court_ok() {
    local r g b
    read -r r g b <<<"$(pixel "$1" 380 440)"
    case "$2" in
        2) [ "$r" -gt "$g" ] && [ "$g" -gt "$b" ] && [ "$r" -gt 120 ] ;;   # clay: red-brown
        3) [ "$g" -gt "$r" ] && [ "$g" -gt "$b" ] ;;                        # grass: green
        *) [ "$b" -gt 60 ] || [ "$g" -gt "$r" ] ;;                          # hard: blue, green or purple
    esac
}

for SURF in 1 2 3; do
    printf 'screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=0\r\nlowdetail=0\r\nlanguage=en\r\ndebug=1\r\n' \
        >"$SETTINGS"
    start "$SURF"
    WIN="$(wait_window)" || fail "the settings dialog did not open"
    sleep 1.0
    press "$WIN" Return
    GAME=""
    for _ in $(seq 1 100); do
        GAME="$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | head -1)"
        if [ -n "$GAME" ] && [ "$(window_size "$GAME")" != "600x400" ]; then break; fi
        kill -0 "$PID" 2>/dev/null || fail "the program ended after Enter"
        sleep 0.1
    done
    [ "$(window_size "$GAME")" = "800x600" ] || fail "the game display is not 800x600"
    sleep 2.0
    P="s$SURF"

    # Title screen: Quick match, the surface button (hard, clay, grass), Play.
    click "$GAME" 400 392
    sleep 1.0
    for _ in $(seq 2 "$SURF"); do
        click "$GAME" 608 359
        sleep 0.5
    done
    shot "$GAME" "$P-title"
    click "$GAME" 660 471
    sleep 2.5
    shot "$GAME" "$P-loading"
    [ "$(colours "$OUT/$P-loading.png")" -gt 16 ] || fail "surface $SURF: the loading screen is blank"
    kill -0 "$PID" 2>/dev/null || fail "surface $SURF: the program ended at the loading screen"

    press "$GAME" space
    sleep 2.0
    shot "$GAME" "$P-prematch"
    cmp -s "$OUT/$P-loading.png" "$OUT/$P-prematch.png" && fail "surface $SURF: continue left the loading screen up"

    press "$GAME" space
    sleep 2.0
    shot "$GAME" "$P-court"
    court_ok "$OUT/$P-court.png" "$SURF" || fail "surface $SURF: no court of that surface ($(pixel "$OUT/$P-court.png" 380 440))"
    # The scoreboard: the yellow server marker of the first player's row.
    read -r r g b <<<"$(pixel "$OUT/$P-court.png" 12 20)"
    [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -lt 90 ] || fail "surface $SURF: no server marker ($r $g $b)"

    before="$(grep -a '^camview' "$OPTIONS" 2>/dev/null)"
    press "$GAME" Tab
    sleep 1.5
    shot "$GAME" "$P-tab"
    after="$(grep -a '^camview' "$OPTIONS" 2>/dev/null)"
    [ -n "$after" ] && [ "$before" != "$after" ] || fail "surface $SURF: Tab did not save a new camera ($before -> $after)"
    cmp -s "$OUT/$P-court.png" "$OUT/$P-tab.png" && fail "surface $SURF: the view did not change on Tab"

    press "$GAME" Escape
    sleep 1.5
    shot "$GAME" "$P-paused"
    click "$GAME" 400 382
    sleep 2.0
    shot "$GAME" "$P-stats"
    cmp -s "$OUT/$P-paused.png" "$OUT/$P-stats.png" && fail "surface $SURF: Quit left the pause menu up"
    kill -0 "$PID" 2>/dev/null || fail "surface $SURF: the program ended on Quit"

    kill -TERM "$PID"
    wait_exit || fail "surface $SURF: the quit request did not end the program"
    [ "$STATUS" = "0" ] || fail "surface $SURF: the program ended with status $STATUS"
    LOG="$APP/$NAME.log"
    cp "$LOG" "$OUT/log-$SURF.txt" 2>/dev/null
    grep -a -q "Quit" "$LOG" || fail "surface $SURF: the match did not end through Quit"
done
echo "PASS"
