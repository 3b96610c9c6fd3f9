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
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
# Leaks are reported too; the suppressions name only libraries of the system.
SUPP=$PWD/scripts/sanitiseurs
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1:strict_string_checks=1:suppressions=$SUPP/asan.supp}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$SUPP/lsan.supp:print_suppressions=0
cd "$BUILD"
ctest --output-on-failure -j "$JOBS" --timeout 900
