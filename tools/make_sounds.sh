#!/usr/bin/env bash
# Generates the 30 voice recordings of resources/sons/ with espeak-ng and sox.
#
#   tools/make_sounds.sh            regenerate every file, then check them
#   tools/make_sounds.sh --check    only check the existing files
#
# Needs the Debian packages espeak-ng and sox (nothing else: the voice is
# espeak-ng's own French voice "fr-fr", no mbrola database).
# The output is deterministic: espeak-ng is, and sox runs with -R (fixed
# dither seed); every computed value goes through the C locale.
set -euo pipefail
export LC_ALL=C

ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="$ROOT/resources/sons"

VOICE=fr-fr
RATE=11025
# Letters: slow, clear speech (words per minute). Each phrase has its own
# speed, chosen so that only a small tempo correction is left to do.
LETTER_SPEED=130
PITCH=55
AMPLITUDE=100
# Letter length window (seconds): shorter ones are stretched, longer ones sped up.
LETTER_MIN=0.23
LETTER_MAX=0.50
# Loudness levelling: every file is brought to this RMS amplitude (linear,
# full scale = 1, about -17.7 dBFS; silence included), limited so that its
# peak stays at or below PEAK_MAX (dBFS).
RMS_TARGET=0.13
PEAK_MAX=-1
# Fade in / fade out (seconds) so the trimmed edges do not click.
FADE_IN=0.005
FADE_OUT=0.020

# name|espeak-ng phoneme mnemonics of the French letter name
LETTERS=(
    "A|'a"        "B|b'e"        "C|s'e"      "D|d'e"      "E|'@"
    "F|'Ef"       "G|Z'e"        "H|'aS"      "I|'i"       "J|Z'i"
    "K|k'a"       "L|'El"        "M|'Em"      "N|'En"      "O|'o"
    "P|p'e"       "Q|k'y"        "R|'Er"      "S|'Es"      "T|t'e"
    "U|'y"        "V|v'e"        "W|dubl@v'e" "X|'iks"     "Y|igr'Ek"
    "Z|z'Ed"
)

# name|text|target length in seconds|speed (words per minute)
PHRASES=(
    "BONJOUR|Bonjour !|0.75|105"
    "ABIENTOT|À bientôt !|0.63|140"
    "BRAVO|Bravo !|0.73|100"
    "MEILLEUR|Je suis le meilleur !|1.03|150"
)

# Trims leading/trailing silence (below 0.5 % of full scale).
TRIM=(silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse)

# speak SPEED TEXT OUTFILE: raw espeak-ng output, silence trimmed.
speak() {
    local speed=$1 text=$2 out=$3
    espeak-ng -v "$VOICE" -s "$speed" -p "$PITCH" -a "$AMPLITUDE" -w "$TMP/raw.wav" "$text"
    sox -R "$TMP/raw.wav" "$out" "${TRIM[@]}"
}

# finish IN OUT TEMPO BITS: tempo change, resample, fades, level, write.
finish() {
    local in=$1 out=$2 tempo=$3 bits=$4 enc
    if [ "$bits" = 8 ]; then enc=unsigned-integer; else enc=signed-integer; fi
    local effects=()
    # tempo with the speech preset (-s) keeps the pitch; skip it when ~1.
    if awk -v t="$tempo" 'BEGIN { exit !(t < 0.995 || t > 1.005) }'; then
        effects+=(tempo -s "$tempo")
    fi
    effects+=(rate -v "$RATE" fade t "$FADE_IN" reverse fade t "$FADE_OUT" reverse)
    # Pass 1, in float so nothing is quantised twice.
    sox -R "$in" -e floating-point -b 32 -c 1 "$TMP/lvl.wav" "${effects[@]}"

    # Level: bring the RMS to RMS_TARGET, but never let the peak pass PEAK_MAX.
    local gain
    gain=$(sox "$TMP/lvl.wav" -n stat 2>&1 | awk -v target="$RMS_TARGET" -v ceil="$PEAK_MAX" '
        /^Maximum amplitude/ { max = $3 }
        /^Minimum amplitude/ { min = -$3 }
        /^RMS +amplitude/    { rms = $3 }
        END {
            peak = (max > min) ? max : min
            g = 20 * log(target / rms) / log(10)
            lim = ceil - 20 * log(peak) / log(10)
            printf "%.2f\n", (g < lim) ? g : lim
        }')

    # An odd 8-bit data chunk would get a RIFF pad byte after it; add one
    # silent sample instead so the file stays a plain 44-byte-header WAV.
    local pad=()
    if [ "$bits" = 8 ] && [ $(( $(soxi -s "$TMP/lvl.wav") % 2 )) = 1 ]; then
        pad=(pad 0 1s)
    fi
    sox -R "$TMP/lvl.wav" -t wav -e "$enc" -b "$bits" "$out" gain "$gain" "${pad[@]}"
}

# Tempo factor bringing duration D into [LO, HI] (1 when already inside).
fit_tempo() {
    awk -v d="$1" -v lo="$2" -v hi="$3" 'BEGIN {
        t = 1
        if (d > hi) t = d / hi
        if (d < lo) t = d / lo
        printf "%.4f\n", t
    }'
}

generate() {
    mkdir -p "$OUT"
    TMP=$(mktemp -d)
    trap 'rm -rf "$TMP"' EXIT

    local entry name text target speed dur tempo
    for entry in "${LETTERS[@]}"; do
        name=${entry%%|*}
        text="[[${entry#*|}]]"
        speak "$LETTER_SPEED" "$text" "$TMP/trim.wav"
        dur=$(soxi -D "$TMP/trim.wav")
        # The window sits inside the allowed 0.20-0.55 s with some margin.
        tempo=$(fit_tempo "$dur" "$LETTER_MIN" "$LETTER_MAX")
        echo "$name: spoken $dur s, tempo $tempo" >&2
        finish "$TMP/trim.wav" "$OUT/$name.wav" "$tempo" 16
    done
    for entry in "${PHRASES[@]}"; do
        IFS='|' read -r name text target speed <<<"$entry"
        speak "$speed" "$text" "$TMP/trim.wav"
        dur=$(soxi -D "$TMP/trim.wav")
        tempo=$(fit_tempo "$dur" "$target" "$target")
        echo "$name: spoken $dur s, tempo $tempo" >&2
        finish "$TMP/trim.wav" "$OUT/$name.wav" "$tempo" 8
    done
}

# check_file NAME BITS MIN MAX: canonical 44-byte PCM mono 11025 Hz header,
# given bit depth, duration (from the data size) within [MIN, MAX].
# Prints one table row; returns 1 on failure.
check_file() {
    local name=$1 bits=$2 min=$3 max=$4 f="$OUT/$1.wav"
    if [ ! -f "$f" ]; then
        echo "| $name.wav | MISSING | | FAIL |"
        return 1
    fi
    local size h
    size=$(stat -c %s "$f")
    # Header fields: tags as text, numbers as little-endian unsigned ints.
    h=$(od -A n -v -t u1 -N 44 "$f" | tr -s ' \n' ' ')
    awk -v h="$h" -v size="$size" -v bits="$bits" -v min="$min" -v max="$max" \
        -v rate="$RATE" -v name="$name" 'BEGIN {
        n = split(h, b, " ")
        if (n < 44) { printf "| %s.wav | header too short | | FAIL |\n", name; exit 1 }
        for (i = 1; i <= 44; i++) c[i-1] = b[i]
        tag = ""
        for (i = 0; i < 4; i++) tag = tag sprintf("%c", c[i])
        wave = ""; for (i = 8; i < 12; i++) wave = wave sprintf("%c", c[i])
        fmt = "";  for (i = 12; i < 16; i++) fmt = fmt sprintf("%c", c[i])
        dat = "";  for (i = 36; i < 40; i++) dat = dat sprintf("%c", c[i])
        riff_size = c[4] + c[5]*256 + c[6]*65536 + c[7]*16777216
        fmt_size = c[16] + c[17]*256 + c[18]*65536 + c[19]*16777216
        format = c[20] + c[21]*256
        channels = c[22] + c[23]*256
        srate = c[24] + c[25]*256 + c[26]*65536 + c[27]*16777216
        bps = c[34] + c[35]*256
        data_size = c[40] + c[41]*256 + c[42]*65536 + c[43]*16777216
        err = ""
        if (tag != "RIFF" || wave != "WAVE") err = err " not RIFF/WAVE;"
        if (fmt != "fmt " || fmt_size != 16) err = err " fmt chunk not 16 bytes;"
        if (dat != "data") err = err " data chunk not at byte 36;"
        if (format != 1) err = err " not PCM;"
        if (channels != 1) err = err " not mono;"
        if (srate != rate) err = err " rate " srate ";"
        if (bps != bits) err = err " " bps " bits;"
        if (riff_size != size - 8 || data_size != size - 44) err = err " sizes do not match file;"
        dur = (srate && bps && channels) ? data_size / (srate * channels * bps / 8) : 0
        if (dur < min || dur > max) err = err " duration out of range;"
        kind = (bps == 8) ? "PCM 8-bit unsigned" : (bps == 16) ? "PCM 16-bit signed" : bps "-bit"
        if (format != 1) kind = "format " format
        printf "| %s.wav | %s, %s, %d Hz | %.3f s | %s |\n", name, kind, \
               (channels == 1 ? "mono" : channels " channels"), srate, dur, \
               (err == "" ? "ok" : "FAIL:" err)
        exit (err != "")
    }'
}

check() {
    local status=0 entry name target
    echo "| File | Format | Length | Check |"
    echo "|------|--------|--------|-------|"
    for entry in "${LETTERS[@]}"; do
        check_file "${entry%%|*}" 16 0.20 0.55 || status=1
    done
    for entry in "${PHRASES[@]}"; do
        IFS='|' read -r name _ target _ <<<"$entry"
        check_file "$name" 8 "$(awk -v t="$target" 'BEGIN { print t - 0.1 }')" \
            "$(awk -v t="$target" 'BEGIN { print t + 0.1 }')" || status=1
    done
    return "$status"
}

case "${1:-}" in
    --check) check ;;
    "") generate; check ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
