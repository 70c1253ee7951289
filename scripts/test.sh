#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers on, and runs every test: logic and offscreen GL tests,
# the tests that need a real X server inside one Xvfb, and the end-to-end drives side by side, each with an X
# server of its own. The fuzz targets build beside the tests; then each runs for 30 seconds (scripts/fuzz.sh;
# SKIP_FUZZ=1 leaves that out while iterating).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
export BUILD_DIR="${BUILD_DIR:-build-test}"
bash scripts/build.sh -DCMAKE_BUILD_TYPE=Debug -DCV_SANITIZE=ON
export SDL_AUDIODRIVER=dummy
export SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1
export MESA_EXTENSION_OVERRIDE="-GL_EXT_framebuffer_sRGB -GL_ARB_framebuffer_sRGB"
unset DISPLAY
FUZZ=1
if [ "${SKIP_FUZZ:-0}" = "1" ]; then FUZZ=0; fi
if [ "$FUZZ" = "1" ]; then
  # The fuzz build (clang) takes the generated assets of the test build as they are. It runs beside the tests
  # at the lowest priority, on what they leave idle (the drives wait on the game much of the time).
  FUZZ_ASSETS_FROM="$(cd "$BUILD_DIR" && pwd)" FUZZ_STEP=build \
    nice -n 19 bash scripts/fuzz.sh > "$BUILD_DIR/fuzz-build.log" 2>&1 &
  FUZZ_BUILD=$!
  # A failed test run ends the script: the build goes with it, children first.
  kill_tree() { local c; for c in $(pgrep -P "$1"); do kill_tree "$c"; done; kill "$1" 2>/dev/null || true; }
  trap 'kill_tree "$FUZZ_BUILD"' EXIT
fi
# End-to-end drives at once: a quarter of the cores, at least two. Each keeps about a core busy, with bursts
# of its software GL threads; more at once beside the sanitizers' tests starve the game of frames.
DRIVES=$(( $(nproc) / 4 ))
if [ "$DRIVES" -lt 2 ]; then DRIVES=2; fi
SPEC="$(cd "$BUILD_DIR" && pwd)/drives.json"
printf '{"version": {"major": 1, "minor": 0}, "local": [{"drives": [{"id": "x", "slots": %d}]}]}\n' "$DRIVES" \
  > "$SPEC"
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" --timeout 600 --resource-spec-file "$SPEC"
if [ "$FUZZ" = "1" ]; then
  if ! wait "$FUZZ_BUILD"; then
    tail -n 60 "$BUILD_DIR/fuzz-build.log"
    echo "the fuzz build failed (its log: $BUILD_DIR/fuzz-build.log)"
    exit 1
  fi
  trap - EXIT
  FUZZ_STEP=run bash scripts/fuzz.sh
fi
