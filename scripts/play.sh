#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
export BUILD_DIR="${BUILD_DIR:-build}"
bash scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$BUILD_DIR" && exec ./corvanta-virodo
