# Shared by the end-to-end scripts that drive the real program, each under an X server of its own so that
# drives run side by side (sourced, not run).
# The program runs from a private copy beside links to the built data folder, with a fresh HOME and debug
# logging on; every wait is on a line of the program's log, bounded, never on the clock alone. Clicks are
# given in the 800 x 600 design area, which the game display centres when it is larger.

NAME="corvanta-virodo"

# The run's folders: a private copy of the program beside links to the built data folder, an empty HOME
# (no settings file yet) and the folder for screenshots and logs; the X server's screen is 1024x768 unless
# another size is given.
e2e_init() {   # <path of corvanta-virodo> <build dir> <output folder name> [WxH]
    EXE="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
    BUILD="$(cd "$2" && pwd)"
    OUT="$BUILD/$3"
    rm -rf "$OUT"
    mkdir -p "$OUT"
    WORK="$(mktemp -d)"
    PID=""
    GAME=""
    XPID=""
    HOLDER=""
    trap drive_cleanup EXIT
    own_x_server "${4:-1024x768}"
    APP="$WORK/app"
    LOG="$APP/$NAME.log"
    local data_src="$(dirname "$EXE")/$NAME.app/Contents/Resources/Data"
    local data="$APP/$NAME.app/Contents/Resources/Data"
    mkdir -p "$data"
    cp "$EXE" "$APP/$NAME"
    for entry in "$data_src"/*; do ln -s "$entry" "$data/$(basename "$entry")"; done
    [ -f "$data_src/Languages/Languages.kvt" ] || fail "no language table in the data folder"
    export HOME="$WORK/home"
    mkdir -p "$HOME"
    unset XDG_CONFIG_HOME XDG_DOCUMENTS_DIR
    # The user data root is the Documents folder, or HOME itself when it has none.
    USER_ROOT="$HOME/Corvanta Virodo"
    SETTINGS="$USER_ROOT/Settings/Settings.ini"
    OPTIONS="$USER_ROOT/Settings/Options.ini"
    SAVES="$USER_ROOT/Save"
    SHOTS=0
}

# e2e_init, then settings for a window of 800 x 600 with the debug log on. The window keeps to 30 frames a
# second: software GL at 60 takes a core of its own, and drives share the machine's cores side by side.
# The settings dialog offers only the X server's screen size and the game takes it: the screen is 800x600
# (software GL fills two fifths fewer pixels than at 1024x768) unless a drive gives the size its checks need.
drive_init() {   # <path of corvanta-virodo> <build dir> <output folder name> [WxH]
    e2e_init "$1" "$2" "$3" "${4:-800x600}"
    mkdir -p "$USER_ROOT/Settings"
    printf 'screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=30\r\nfullscreen=0\r\nlowdetail=0\r\nlanguage=en\r\ndebug=1\r\n' \
        >"$SETTINGS"
}

# Starts an X server of the drive's own on a free display (the server picks it and says which) and points
# DISPLAY at it. Its screen size (1024x768 unless given) is the only display mode it lists, so it is the
# mode the settings dialog offers and writes back, whatever the settings file held before.
# Software GL gets few threads: several drives share the machine's cores. The server never resets: by default
# it does when its last client leaves, as the program's settings dialog does just before the game opens its
# window, and a window asked for during that reset is refused ("x11 not available").
own_x_server() {   # [WxH]
    local said="$WORK/x-display"
    rm -f "$said"
    command -v Xvfb >/dev/null || fail "no Xvfb"
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$said" >"$OUT/xvfb.txt" 2>&1 &
    XPID=$!
    for _ in $(seq 1 300); do
        [ -s "$said" ] && break
        kill -0 "$XPID" 2>/dev/null || fail "the X server did not start (see xvfb.txt)"
        sleep 0.1
    done
    [ -s "$said" ] || fail "the X server gave no display in 30 s"
    export DISPLAY=":$(head -n 1 "$said")"
    unset XAUTHORITY
    export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
}

# The drive's X server replaced by one of another screen size; the program must not be running.
restart_x_server() {   # WxH
    if [ -n "$XPID" ] && kill -0 "$XPID" 2>/dev/null; then kill "$XPID" 2>/dev/null; wait "$XPID" 2>/dev/null; fi
    XPID=""
    own_x_server "$1"
}

drive_cleanup() {
    if [ -n "${HOLDER:-}" ] && kill -0 "$HOLDER" 2>/dev/null; then kill "$HOLDER" 2>/dev/null; fi
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill -KILL "$PID" 2>/dev/null; fi
    if [ -n "$XPID" ] && kill -0 "$XPID" 2>/dev/null; then kill "$XPID" 2>/dev/null; wait "$XPID" 2>/dev/null; fi
    rm -rf "$WORK"
}

fail() {
    echo "FAIL: $*" >&2
    # What the program last printed, so that a failure in a CI log can be read without its files.
    local err
    err="$(ls -t "$OUT"/stderr-*.txt 2>/dev/null | head -n 1)"
    if [ -n "$err" ] && [ -s "$err" ]; then
        echo "its last lines on standard error ($(basename "$err")):" >&2
        tail -n 15 "$err" >&2
    fi
    [ -n "${LOG:-}" ] && [ -f "$LOG" ] && cp "$LOG" "$OUT/" 2>/dev/null
    if [ -n "${GAME:-}" ] && [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then
        timeout 20 import -window "$GAME" "$OUT/at-failure.png" 2>/dev/null
    fi
    exit 1
}

alive() {
    kill -0 "$PID" 2>/dev/null || fail "the program ended: $1"
}

log_count() {
    local n
    n="$(grep -a -c -- "$1" "$LOG" 2>/dev/null)"
    echo "${n:-0}"
}

window_size() {
    timeout 5 xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p'
}

# Waits (up to $2 tenths of a second) until the log holds more than $3 lines with the pattern $1.
wait_log() {
    for _ in $(seq 1 "$2"); do
        [ "$(log_count "$1")" -gt "$3" ] && return 0
        kill -0 "$PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

start() {   # run name
    "$APP/$NAME" >"$OUT/stdout-$1.txt" 2>"$OUT/stderr-$1.txt" &
    PID=$!
}

# The id of the program's first visible window (the settings dialog), waited for up to 90 s.
wait_window() {
    local id=""
    for _ in $(seq 1 900); do
        id="$(timeout 5 xdotool search --onlyvisible --pid "$PID" 2>/dev/null | head -1)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# A key pressed in a window. Without a window manager focus can fail to arrive: never wait on it for long.
press() {   # window key
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || timeout 5 xdotool windowfocus "$1" 2>/dev/null || true
    sleep 0.3
    xdotool key --clearmodifiers "$2"
}

# A picture with more than a few colours has been drawn (a blank window has one or two).
colours() {
    convert "$1" -format %k info:
}

# Starts run $1 of the program and puts its settings dialog's window id in DIALOG. A program that ends
# before its dialog without a sanitizer report (a busy X server can refuse the display connection) is
# started again, twice at most; what it printed is shown either way.
start_dialog() {   # run name
    local attempt
    for attempt in 1 2 3; do
        start "$1"
        DIALOG="$(wait_window)" && return 0
        echo "the program ended before its settings dialog ($1, attempt $attempt); it printed:" >&2
        tail -n 20 "$OUT/stderr-$1.txt" >&2 2>/dev/null
        grep -q -E "ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer" "$OUT/stderr-$1.txt" 2>/dev/null && break
        sleep 2
    done
    fail "no settings dialog ($1)"
}

# Starts the program, passes the settings dialog with Enter and waits (bounded; the machine may be busy)
# for the title screen on the game display. A dialog that has not yet taken the key is given it again.
open_game() {   # run name
    rm -f "$LOG"
    start_dialog "$1"
    local win="$DIALOG"
    sleep 1.0
    press "$win" Return
    local tries=0
    until wait_log "SetUpScreen_Start" 300 0; do
        alive "in its settings dialog ($1)"
        tries=$((tries + 1))
        [ "$tries" -le 6 ] || fail "the title screen did not open ($1)"
        # Still the dialog: Enter did not reach it yet.
        [ "$(window_size "$win")" = "600x400" ] && press "$win" Return
    done
    GAME=""
    for _ in $(seq 1 300); do
        for id in $(timeout 5 xdotool search --onlyvisible --pid "$PID" 2>/dev/null); do
            local size
            size="$(window_size "$id")"
            if [ -n "$size" ] && [ "$size" != "600x400" ]; then GAME="$id"; break; fi
        done
        [ -n "$GAME" ] && break
        alive "after its settings dialog ($1)"
        sleep 0.1
    done
    SIZE="$(window_size "$GAME")"
    [ -n "$SIZE" ] && [ "$SIZE" != "600x400" ] || fail "no game display ($1)"
    W="${SIZE%x*}"
    H="${SIZE#*x}"
    OX=$(((W - 800) / 2))
    OY=$(((H - 600) / 2))
    sleep 1.5
}

# Waits for the program's end (up to 30 s) and puts its exit status in STATUS.
wait_exit() {
    for _ in $(seq 1 300); do
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$PID" 2>/dev/null && return 1
    wait "$PID"
    STATUS=$?
    PID=""
}

# A screenshot of a window (the game display when none is named) into OUT.
shot() {   # [window] name
    local win="${GAME:-}"
    if [ $# -gt 1 ]; then win="$1"; shift; fi
    sleep 0.5
    timeout 20 import -window "$win" "$OUT/$1.png" 2>/dev/null || timeout 20 import -window root "$OUT/$1.png" 2>/dev/null ||
        fail "no screenshot $1"
}

# A state that the game shows for a while on its clock (a notice, a banner growing in) held on the display
# for a screenshot, however long a busy machine takes to make one. hold_on starts a reader of the log
# before the state comes: it sees the state's log line at once (with the shell's own reads, so that no
# process has to start on a busy machine), gives the game $2 seconds to draw the state and stops the
# program, whose last frame the display keeps. held_shot waits for the stop, takes the picture and lets the
# program go on; its clock then stands past the time it missed, as after any long frame.
hold_on() {   # pattern (extended regex) seconds log-lines-to-skip
    HELD="$WORK/held"
    rm -f "$HELD"
    [ -p "$WORK/hold-wait" ] || mkfifo "$WORK/hold-wait"
    (
        # Nothing writes to the pipe: a read of it with a time limit is a wait without a process.
        exec 9<>"$WORK/hold-wait" 8<"$LOG"
        skip=$3 line="" part=""
        while kill -0 "$PID" 2>/dev/null; do
            if IFS= read -r -u 8 part; then
                line="$line$part"
                if [ "$skip" -gt 0 ]; then
                    skip=$((skip - 1))
                elif [[ "$line" =~ $1 ]]; then
                    read -r -t "$2" -u 9 _
                    kill -STOP "$PID" && : >"$HELD"
                    exit 0
                fi
                line=""
            else
                line="$line$part"   # the end of the log so far, perhaps half a line
                read -r -t 0.05 -u 9 _
            fi
        done
    ) &
    HOLDER=$!
}

held_shot() {   # name
    for _ in $(seq 1 600); do
        [ -f "$HELD" ] && break
        kill -0 "$HOLDER" 2>/dev/null || break
        sleep 0.1
    done
    [ -f "$HELD" ] || fail "the state for $1 was not held on the display"
    timeout 120 import -window "$GAME" "$OUT/$1.png" 2>/dev/null
    local rc=$?
    kill -CONT "$PID"
    wait "$HOLDER" 2>/dev/null
    HOLDER=""
    [ "$rc" = 0 ] || fail "no screenshot $1"
}

focus() {
    timeout 5 xdotool windowfocus "$GAME" 2>/dev/null || true
}

# A raw click at design coordinates, the button held for a tenth of a second or the time given; waits
# for nothing.
press_at() {   # x y [hold]
    xdotool mousemove --window "$GAME" $(($1 + OX)) $(($2 + OY))
    sleep 0.15
    xdotool mousedown 1
    sleep "${3:-0.1}"
    xdotool mouseup 1
}

# A click the program must take: the toolkit logs "Select <gadget>" as it takes a press, before the
# handler runs. Under load a press can come before the screen takes input; with no such line within
# eight seconds it is given again, held longer each time.
press_taken() {   # x y label
    local before hold
    before="$(log_count "^Select ")"
    for hold in 0.1 0.4 1.0 2.0; do
        press_at "$1" "$2" "$hold"
        wait_log "^Select " 80 "$before" && return 0
        [ "$(log_count "^Select ")" -gt "$before" ] && return 0   # taken, and the program ended
        alive "while pressing $3"
        echo "no answer to the press on $3 at $1,$2 (held ${hold}s): pressing again" >&2
    done
    fail "the press on $3 at $1,$2 was not taken: no \"Select\" log line after 4 presses"
}

# A click on a text field that the program must take before any key is typed: the field drops the keys
# that came before the frame that saw the click, and logs "Focus <field>" as it takes them from then on.
press_field() {   # x y label
    local before hold
    before="$(log_count "^Focus ")"
    for hold in 0.1 0.4 1.0 2.0; do
        press_at "$1" "$2" "$hold"
        wait_log "^Focus " 80 "$before" && return 0
        alive "while pressing the field $3"
        echo "the field $3 at $1,$2 did not take the focus (held ${hold}s): pressing again" >&2
    done
    fail "the field $3 at $1,$2 did not take the focus: no \"Focus\" log line after 4 presses"
}

key() {
    focus
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}

type_text() {
    focus
    xdotool type --delay 60 "$1"
    sleep 0.3
}

# The pop-ups the program may raise while it handles a click: each message box is shot and answered with
# the next word of ANSWERS (Return or Escape; Return once they run out), each help pop-up is shot and closed
# with Escape. Returns when the click's handling has ended (its "Routed" log line).
settle() {   # routed-count-before label
    local before="$1" label="$2"
    for _ in $(seq 1 1200); do
        [ "$(log_count "^Routed ")" -gt "$before" ] && { sleep 0.3; return 0; }
        alive "while handling $label"
        if [ "$(log_count "^MessageBox:Open")" -gt "$(log_count "^MessageBox:Answer")" ]; then
            SHOTS=$((SHOTS + 1))
            shot "$(printf 'box-%02d-%s' "$SHOTS" "$label")"
            local answer="Return"
            if [ -n "${ANSWERS:-}" ]; then
                answer="${ANSWERS%% *}"
                if [ "$answer" = "$ANSWERS" ]; then ANSWERS=""; else ANSWERS="${ANSWERS#* }"; fi
            fi
            local answered
            answered="$(log_count "^MessageBox:Answer")"
            key "$answer"
            wait_log "^MessageBox:Answer" 300 "$answered" || fail "the message box did not take $answer ($label)"
            continue
        fi
        if [ "$(log_count "^Help:Open")" -gt "$(log_count "^Help:Close")" ]; then
            SHOTS=$((SHOTS + 1))
            shot "$(printf 'help-%02d-%s' "$SHOTS" "$label")"
            local closed
            closed="$(log_count "^Help:Close")"
            key Escape
            wait_log "^Help:Close" 300 "$closed" || fail "the help pop-up did not close ($label)"
            continue
        fi
        sleep 0.1
    done
    fail "no end of handling $label"
}

# A click on a gadget, with its pop-ups handled (settle) until the program has handled it.
click() {   # x y label
    local before
    before="$(log_count "^Routed ")"
    press_taken "$1" "$2" "$3"
    settle "$before" "$3"
}

# The title screen's exit button, in the display's top right corner; the program must end with status 0.
exit_game() {
    press_taken $((W - 25 - OX)) $((25 - OY)) exit
    wait_exit || fail "the exit button did not end the program"
    [ "$STATUS" = "0" ] || fail "the exit button ended with status $STATUS"
}

# A planner slot's click opens the spend-time chooser, which waits for its answer inside the click: the
# choice is then made with click, whose handling ends with the planner slot's.
open_chooser() {   # x y
    local before
    before="$(log_count "^ButtonPlanner:")"
    press_taken "$1" "$2" "planner slot"
    wait_log "^ButtonPlanner:" 600 "$before" || fail "the planner slot at $1,$2 did not answer"
    sleep 0.5
}

# A picture cut from a shot, in design coordinates.
crop() {   # picture x y w h out
    convert "$OUT/$1.png" -crop "$4x$5+$(($2 + OX))+$(($3 + OY))" +repage "$OUT/$6.png"
}

same() {
    [ "$(compare -metric AE "$OUT/$1.png" "$OUT/$2.png" null: 2>&1)" = "0" ]
}

# Fails when the log names a missing gadget, image or help page, or a language key without its text.
check_log() {
    cp "$LOG" "$OUT/$NAME-$1.log" 2>/dev/null
    if grep -a -E "Gadget missing from the layouts|Cannot see image|could not be loaded|Could not open file" \
        "$LOG" >"$OUT/missing-$1.txt"; then
        cat "$OUT/missing-$1.txt" >&2
        fail "gadgets, images or help pages were missing ($1)"
    fi
}

# A new career from the title screen, its options left as they are.
new_career() {
    open_game 1
    click 400 272 new-career
    press_field 440 131 first-name; type_text "Ada"; key Tab
    press_field 440 167 last-name; type_text "Quill"; key Tab
    click 760 575 proceed
    click 630 516 options-ok
}
