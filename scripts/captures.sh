#!/usr/bin/env bash
# Screenshots of the design system's gallery, of the shell and of the login
# gate's screens, under a virtual X server (Xvfb), at the two window sizes the
# interface is checked at: 1080×700 (the smallest window) and 1600×1000, in
# French and in English (the gate in French). PNGs go to captures/ (or $1).
set -euo pipefail
cd "$(dirname "$0")/.."
sortie="${1:-captures}"
mkdir -p "$sortie"
outil=build/tests/captures
[ -x "$outil" ] || { echo "Construisez d'abord le projet (cmake --build build)." >&2; exit 1; }

affichage=":$((90 + RANDOM % 100))"
Xvfb "$affichage" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1

export DISPLAY="$affichage" QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software
export QML_IMPORT_PATH="$PWD/build/qml" KV_LANGUE=fr TZ=Europe/Paris LANG=C.UTF-8 LC_ALL=

for taille in 1080x700 1600x1000; do
  for page in 0 1 2; do
    for langue in fr en; do
      "$outil" galerie "$page" "$langue" "$taille" "$sortie/galerie-$page-$langue-$taille.png"
    done
  done
  for langue in fr en; do
    KV_LANGUE=$langue "$outil" coque "$taille" "$sortie/coque-$langue-$taille.png"
    KV_LANGUE=$langue "$outil" coque "$taille" "$sortie/coque-offres-$langue-$taille.png" offres
    KV_LANGUE=$langue "$outil" coque "$taille" "$sortie/coque-feuille-$langue-$taille.png" feuille
    KV_LANGUE=$langue "$outil" coque "$taille" "$sortie/coque-focus-$langue-$taille.png" focus
    KV_LANGUE=$langue "$outil" coque "$taille" "$sortie/coque-menu-$langue-$taille.png" menu
    KV_LANGUE=$langue "$outil" coque "$taille" "$sortie/accueil-$langue-$taille.png" accueil
  done
  for ecran in inscription inscription-erreurs ajoutEspace connexion connexion-session connexion-erreur oubli \
               attenteGoogle confirmation chargement codeMFA motDePasse entreprise sansEquipe donneesLocales suppression; do
    for langue in fr en; do
      KV_LANGUE=$langue "$outil" porte "$ecran" "$taille" "$sortie/porte-$ecran-$langue-$taille.png"
    done
  done
done
echo "Captures dans $sortie/"
