#!/usr/bin/env bash
# The checking build: the ground, model, engine and store with their tests under
# AddressSanitizer and UndefinedBehaviorSanitizer (clang), and the libFuzzer
# targets of the readers run from their seeds for KV_DUREE_FUZZ seconds each.
# ./test.sh runs it beside the normal build; alone it needs scripts/setup.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${KV_BUILD_VERIF:-build-verifications}
JOBS=${KV_JOBS:-$(nproc)}
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKV_SANITISEURS=ON -DKV_FUZZ=ON -DKV_BENCH=OFF -DKV_ZONES_TESTS="ground;model;engine;store" \
  -DKV_DUREE_FUZZ="${KV_DUREE_FUZZ:-30}" >/dev/null
cmake --build "$BUILD" --parallel "$JOBS" --target kv_tests_selection
# The sanitizers' options are set on each test (CMakeLists.txt, KV_SANITISEURS).
cd "$BUILD"
ctest --output-on-failure -j "$JOBS" --timeout 900
