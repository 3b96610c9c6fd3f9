#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs the tests offscreen.
# Beside it runs the checking build (scripts/verifications.sh): sanitizers
# and a short fuzzing of the readers; its log is shown when it fails.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
BUILD=${KV_BUILD_DIR:-build}
mkdir -p "$BUILD"
JOURNAL_VERIF="$BUILD/verifications.log"
bash scripts/verifications.sh >"$JOURNAL_VERIF" 2>&1 &
VERIF=$!

statut=0
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)"
(
  export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
  cd "$BUILD"
  ctest --output-on-failure -j "$(nproc)" --timeout 600
) || statut=$?

if wait "$VERIF"; then
  echo "Vérifications (sanitiseurs, fuzzing) : réussies ($JOURNAL_VERIF)."
else
  cat "$JOURNAL_VERIF"
  echo "Vérifications (sanitiseurs, fuzzing) : ÉCHEC ($JOURNAL_VERIF)."
  statut=1
fi
exit "$statut"
