#!/usr/bin/env bash
# Sets up what is missing, builds Korvalis and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
BUILD=${KV_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target korvalis korvalis-bureau
# The desktop launcher makes korvalis2 links from the browser open this build.
"$BUILD/korvalis-bureau" "$BUILD/korvalis" || echo "Lanceur du bureau non installé : les liens korvalis2 n'ouvriront pas Korvalis."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Aucun écran disponible : Korvalis démarre hors écran (offscreen)."
  export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
fi
exec "$BUILD/korvalis" "$@"
