#!/bin/sh
# Speech of a whole short call, made at build time: the salesperson on the
# microphone asks about the budget, then the prospect, on the computer's
# output, gives it, objects to the price and agrees to be called back. Each
# sentence starts after a clear silence, so the loopback service can tell
# the sentences apart by their onsets.
set -eu
d="$1"
mkdir -p "$d"
espeak-ng -v fr-fr+m3 -s 170 -w "$d/v1.wav" "Bonjour, ici Paul de Korvalis. Quel budget avez-vous prévu ?"
espeak-ng -v fr-fr+f2 -s 170 -w "$d/p1.wav" "Nous avons un budget de vingt mille euros."
espeak-ng -v fr-fr+f2 -s 170 -w "$d/p2.wav" "Mais le prix me semble trop élevé."
espeak-ng -v fr-fr+f2 -s 170 -w "$d/p3.wav" "On se rappelle mardi prochain."
sox "$d/v1.wav" -r 48000 -c 1 "$d/appel_micro.wav" pad 0.5 1
sox "$d/p1.wav" -r 48000 -c 2 "$d/p1s.wav" pad 0 1.5
sox "$d/p2.wav" -r 48000 -c 2 "$d/p2s.wav" pad 0 1.5
sox "$d/p3.wav" -r 48000 -c 2 "$d/p3s.wav" pad 0 1
sox "$d/p1s.wav" "$d/p2s.wav" "$d/p3s.wav" "$d/prospect_suite.wav"
sox "$d/prospect_suite.wav" "$d/appel_prospect.wav" pad 5 0
rm -f "$d"/v1.wav "$d"/p1.wav "$d"/p2.wav "$d"/p3.wav "$d"/p1s.wav "$d"/p2s.wav "$d"/p3s.wav "$d/prospect_suite.wav"
