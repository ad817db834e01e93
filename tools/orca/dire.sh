#!/usr/bin/env bash
# The voice of the measure: speech-dispatcher's generic module hands it each text on its standard
# input. It writes when the text starts and ends to the journal given as argument, and takes as
# long as espeak-ng takes to say it in French at a normal rate (175 words a minute), without a
# sound device. When the screen reader cuts the text, the module kills it and no end is written.
journal=$1
texte=$(cat)
printf '%s DEBUT %s\n' "$(date +%s.%N)" "${texte//$'\n'/ }" >> "$journal"
# 16-bit mono samples at 22 050 Hz after a 44-byte header.
octets=$(espeak-ng -v fr -s 175 --stdout "$texte" 2>/dev/null | wc -c)
sleep "$(awk -v o="$octets" 'BEGIN { d = (o - 44) / 44100; if (d < 0) d = 0; printf "%.3f", d }')"
printf '%s FIN\n' "$(date +%s.%N)" >> "$journal"
