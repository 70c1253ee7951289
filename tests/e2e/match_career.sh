#!/usr/bin/env bash
# A career's first fixture played on court through the real program under the test run's X server, from a
# fresh HOME: a new career (the options' match length left at its shortest, one set of three games, which
# career fixtures are played to as well), the season's first tournament planned for the first week, Play
# pressed on the home screen until the day of the human's first-round match (the draw shows first), the
# match played to its end (see lib/match.bash), the statistics screen, and the tournament's draw with the
# first round's result (the human's fixture hovered for its score). Screenshots stay in
# <build dir>/e2e-match-career/.
#   match_career.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
. "$(dirname "$0")/lib/match.bash"
drive_init "$1" "$2" e2e-match-career

NAV_Y=575; PLAY_X=758

new_career
shot home
grep -q "^sets=1" "$OPTIONS" && grep -q "^games=3" "$OPTIONS" || fail "the options do not hold the shortest match"
# The first week's first day: the chooser lists the week's tournaments on its left; the first one is taken.
open_chooser 48 143
shot chooser
click 208 199 first-tournament
shot home-planned

# Play draws the week's tournaments and, with the human's match today, shows its draw first; Play on the
# draw plays the day, the human's match on court inside the press.
opened="$(log_count "^SetUpScreen_Tournament")"
click $PLAY_X $NAV_Y play-draw
[ "$(log_count "^SetUpScreen_Tournament")" -gt "$opened" ] || fail "Play did not show the draw of the human's match"
grep -a -q "^Match Today!" "$LOG" || fail "no match of the human's today"
shot draw-before
from="$(log_lines)"
routed="$(log_count "^Routed ")"
press_taken $PLAY_X $NAV_Y play-match
play_match "$from" 480
grep -a "^SetUpMatch:" "$LOG" | tail -1 | grep -q "human Ada Quill" || fail "the match was not the human's"
# The rest of the day (the other fixtures, any message of the career's) ends the press.
settle "$routed" play-match
sleep 1.0
shot stats
[ "$(shot_colours stats)" -gt 16 ] || fail "the statistics screen is blank"
grep -a -q "^PlayMatch: the match was not played\|^Match ended without a result" "$LOG" &&
    fail "the fixture was given up, not played"
winner="$(grep -a -o "^Create message: GAME SET AND MATCH .*" "$LOG" | tail -1 | sed 's/^Create message: GAME SET AND MATCH //')"
[ -n "$winner" ] || fail "the match did not end with its winner called"
echo "winner: $winner" >>"$OUT/match.txt"

# Continue leads back to the draw; its first round shows the human's fixture in green, its score on hover.
opened="$(log_count "^SetUpScreen_Tournament")"
click 400 510 stats-continue
[ "$(log_count "^SetUpScreen_Tournament")" -gt "$opened" ] || fail "the statistics screen did not lead to the draw"
shot draw-after
click 230 93 round-1
xdotool mousemove --window "$GAME" $((5 + OX)) $((300 + OY))   # the pointer off the draw
shot draw-round-1
# The human's box: the draw's only pure green, inside the draw's canvas (20,128 760x406).
box="$(convert "$OUT/draw-round-1.png" -crop "760x406+$((20 + OX))+$((128 + OY))" +repage -fx "g>0.8 && r<0.3 && b<0.3 ? 1 : 0" \
    -format "%@" info: 2>/dev/null)"
# A bounding box "WxH+X+Y" of the green outline.
[[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no box of the human's in the first round ($box)"
bx=$((20 + BASH_REMATCH[3] + BASH_REMATCH[1] / 2))
by=$((128 + BASH_REMATCH[4] + BASH_REMATCH[2] / 2))
[ "${BASH_REMATCH[1]}" -lt 140 ] || fail "more than one green box in the first round ($box)"
xdotool mousemove --window "$GAME" $((bx + OX)) $((by + OY))
sleep 1.0
shot draw-score
same draw-round-1 draw-score && fail "hovering the human's fixture showed no score"
crop draw-score $((bx - 160)) $((by - 60)) 320 120 draw-score-box

kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program"
[ "$STATUS" = "0" ] || fail "the program ended with status $STATUS"
check_log 1
echo "PASS"
