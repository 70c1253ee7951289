#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into build-fuzz/
# and runs each one for a fixed time, several side by side.
#   bash scripts/fuzz.sh                  every target for FUZZ_SECONDS seconds (default 30)
#   bash scripts/fuzz.sh save 3600        one target (fuzz/save.cpp) for an hour
#   FUZZ_STEP=build bash scripts/fuzz.sh  only the build; FUZZ_STEP=run only the runs, of a build made before
# A crash, a leak, a timeout or running out of memory fails the run. The input that did it is left as
# build-fuzz/fuzz-findings/<target>/crash-* (or leak-*, timeout-*, oom-*); replay it with
#   build-fuzz/fuzz/fuzz_<target> build-fuzz/fuzz-findings/<target>/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${FUZZ_BUILD_DIR:-build-fuzz}"
ONLY="${1:-}"
SECS="${2:-${FUZZ_SECONDS:-30}}"
JOBS="${FUZZ_JOBS:-$(nproc)}"

# FUZZ_ASSETS_FROM names a build folder whose generated assets the fuzz build takes instead of making its own
# (the test run passes its build).
STEP="${FUZZ_STEP:-all}"
if [ "$STEP" != "run" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCV_FUZZ=ON -DCV_BUILD_TESTS=OFF -DCV_BUILD_BENCH=OFF \
    -DCV_ASSETS_FROM="${FUZZ_ASSETS_FROM:-}" \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_C_FLAGS_DEBUG="-g -O1" > /dev/null
  cmake --build "$BUILD" -j "$(nproc)" --target cv_fuzz_all
fi
if [ "$STEP" = "build" ]; then exit 0; fi

if [ -n "$ONLY" ]; then
  targets=("$ONLY")
else
  targets=()
  for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_one() {
  local name="$1"
  local out="$BUILD/fuzz-findings/$name"
  mkdir -p "$out/corpus"
  rm -f "$out/status"
  local args=(-max_total_time="$SECS" -timeout=25 -rss_limit_mb=2560 -print_final_stats=1
              -artifact_prefix="$out/")
  if [ -f "fuzz/$name.dict" ]; then args+=(-dict="fuzz/$name.dict"); fi
  # New inputs go to the build folder's corpus; the seeds in the tree are only read.
  local rc=0
  "$BUILD/fuzz/fuzz_$name" "${args[@]}" "$out/corpus" "fuzz/corpus/$name" > "$out/log.txt" 2>&1 || rc=$?
  echo "$rc" > "$out/status"
}

report() {
  local name="$1"
  local out="$BUILD/fuzz-findings/$name"
  if [ "$(cat "$out/status")" = "0" ]; then
    echo "fuzz $name: no finding in ${SECS}s ($(grep -o 'number_of_executed_units: *[0-9]*' "$out/log.txt" |
      grep -o '[0-9]*$' || echo '?') runs)"
    return 0
  fi
  echo "fuzz $name: FINDING -- reproducer and log in $out/"
  ls "$out" | grep -E '^(crash|leak|timeout|oom|slow-unit)-' || true
  grep -v '^#' "$out/log.txt" | tail -n 60
  return 1
}

running=0
for name in "${targets[@]}"; do
  if [ ! -x "$BUILD/fuzz/fuzz_$name" ]; then echo "no fuzz target: $name"; exit 2; fi
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do sleep 1; done
  run_one "$name" &
done
wait
status=0
for name in "${targets[@]}"; do report "$name" || status=1; done
exit $status
