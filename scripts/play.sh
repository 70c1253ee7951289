#!/usr/bin/env bash
# Installs what is missing, builds the game (the executable, its generators and its data folder; no tests,
# no benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
export BUILD_DIR="${BUILD_DIR:-build}"
BUILD_TARGET=corvanta-virodo bash scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCV_BUILD_TESTS=OFF \
  -DCV_BUILD_BENCH=OFF
cd "$BUILD_DIR" && exec ./corvanta-virodo
