#!/usr/bin/env bash
# Brings the English labels file up to date with the sources: every label
# added to the C++ or QML appears in traductions/korvalis_en.ts as unfinished,
# every label removed leaves it. Then write the English of the new entries
# (Qt Linguist: linguist traductions/korvalis_en.ts, or any text editor) and
# keep docs/glossaire.md's words.
#
#   scripts/traductions.sh              updates traductions/korvalis_en.ts
#   scripts/traductions.sh copie.ts     updates a copy of it in copie.ts instead
#                                       (the tests compare it with the original)
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
[ -x "$lupdate" ] || lupdate="$(command -v lupdate || true)"
[ -n "$lupdate" ] || { echo "lupdate manque : lancez scripts/setup.sh (paquet qt6-l10n-tools)." >&2; exit 1; }

ts="$racine/traductions/korvalis_en.ts"
if [ $# -ge 1 ]; then
  cp "$ts" "$1"
  ts="$1"
fi

liste="$(mktemp)"
trap 'rm -f "$liste"' EXIT
# The interface's sources only: the rules scripts carry no fixed label, and
# lupdate's JavaScript reader is very slow on them.
(cd "$racine" && find src \( -name '*.cpp' -o -name '*.h' -o -name '*.qml' \) | LC_ALL=C sort) > "$liste"

cd "$racine"
"$lupdate" -silent -I src -locations none -no-obsolete \
  -source-language fr_FR -target-language en_US @"$liste" -ts "$ts"
