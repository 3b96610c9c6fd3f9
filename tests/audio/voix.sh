#!/bin/sh
# Speech fixtures of the capture tests, made at build time (nothing binary is
# kept in the sources): the salesperson on the microphone after 0.5 s, the
# prospect on the computer's output after 3.5 s, and the prospect's echo,
# quieter and a little later, heard by the microphone too.
set -eu
d="$1"
mkdir -p "$d"
espeak-ng -v fr-fr+m3 -s 160 -w "$d/vous_brut.wav" "Bonjour, je suis Paul, de chez Korvalis."
espeak-ng -v fr-fr+f2 -s 160 -w "$d/prospect_brut.wav" "Bonjour Paul, je vous écoute."
sox "$d/vous_brut.wav" -r 48000 -c 1 "$d/vous_seul.wav" pad 0.5 1
sox "$d/prospect_brut.wav" -r 48000 -c 1 "$d/echo.wav" vol 0.08 pad 3.55 0
sox -m -v 1 "$d/vous_seul.wav" -v 1 "$d/echo.wav" "$d/micro.wav"
sox "$d/prospect_brut.wav" -r 48000 -c 2 "$d/prospect.wav" pad 3.5 0.5
# The same, as raw 16 kHz mono for the tests' own reading.
sox "$d/micro.wav" -r 16000 -c 1 -b 16 -e signed-integer "$d/micro.raw"
sox "$d/prospect.wav" -r 16000 -c 1 -b 16 -e signed-integer "$d/prospect.raw"
rm -f "$d/vous_brut.wav" "$d/prospect_brut.wav" "$d/vous_seul.wav" "$d/echo.wav"
