#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs the tests offscreen.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
BUILD=${KV_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" --timeout 600
