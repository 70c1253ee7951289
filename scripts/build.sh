#!/usr/bin/env bash
# Configures and builds into build/ (extra arguments go to CMake, e.g. -DCV_SANITIZE=ON). BUILD_TARGET
# builds only that target and what it needs (default: everything).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja "$@"
if [ -n "${BUILD_TARGET:-}" ]; then
  cmake --build "$BUILD_DIR" -j "$(nproc)" --target "$BUILD_TARGET"
else
  cmake --build "$BUILD_DIR" -j "$(nproc)"
fi
