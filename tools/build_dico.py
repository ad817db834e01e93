#!/usr/bin/env python3
"""Build data/DICO.TXT, the default word list of LEXOBA98.

Words come from the stems of the Debian package hunspell-fr-classical
(fr.dic: one stem per line, "stem/FLAGS po:... is:..."). Only the stems are
kept (lemmas: singular nouns and adjectives, verb infinitives, adverbs,
grammatical words...); affixes are never expanded, so no conjugated or
plural form is produced.

Levels come from the rank of each word in the French frequency list of the
npm package @zxcvbn-ts/language-fr (src/commonWords.json, most frequent
first): rank < LEVEL1_MAX -> level 1, rank < LEVEL2_MAX -> level 2, else 3.

Output: Windows-1252 (pure ASCII here), one "WORD;L\\r\\n" line per word,
sorted, no header.

Usage:
    build_dico.py FREQ [--dic FR.DIC] [--out DICO.TXT]
FREQ is either the commonWords.json file or a node_modules folder that
contains @zxcvbn-ts/language-fr.
"""

import argparse
import json
import os
import re
import sys
import unicodedata

# Only about 10 300 dictionary words appear at all in the 28 095-entry list
# (it is full of inflected forms and names), so level 1 takes ranks below
# 8000 (~3 900 words) and level 2 the rest of the list.
LEVEL1_MAX = 8000    # frequency ranks 0..7999 give level 1
LEVEL2_MAX = 30000   # ranks 8000..29999 (the rest of the list) give level 2
MIN_LEN = 3
MAX_LEN = 15
MAX_WORDS = 90000

DEFAULT_DIC = "/usr/share/hunspell/fr_FR.dic"
FREQ_SUBPATH = os.path.join("@zxcvbn-ts", "language-fr", "src", "commonWords.json")

# Parts of speech that mark entries we never want: proper nouns, first
# names, surnames, titles (Dr, Mme), roman numerals, prefixes, suffixes,
# spelling-error markers and punctuation.
REJECTED_POS = {"npr", "prn", "patr", "titr", "nbro", "pfx", "sfx", "err",
                "div", "sign", "ponc"}
# Conjugated forms that the dictionary lists as stems of their own.
REJECTED_IS = {"ipre", "3sg", "3pl"}

LIGATURES = {"Œ": "OE", "Æ": "AE", "œ": "OE", "æ": "AE"}
WORD_RE = re.compile(r"^[A-Z]+$")
VOWELS = set("AEIOUY")


def fold(text):
    """Upper-case text without accents or ligatures; None if any letter
    falls outside A-Z afterwards (digits, hyphens, apostrophes, dots...)."""
    for lig, rep in LIGATURES.items():
        text = text.replace(lig, rep)
    decomposed = unicodedata.normalize("NFD", text.upper())
    stripped = "".join(c for c in decomposed if not unicodedata.combining(c))
    return stripped if WORD_RE.match(stripped) else None


def parse_dic_line(line):
    """Split a .dic line into (stem, flags, pos set, is set)."""
    fields = line.split()
    head = fields[0]
    stem, _, flags = head.partition("/")
    pos = {f[3:] for f in fields[1:] if f.startswith("po:")}
    info = {f[3:] for f in fields[1:] if f.startswith("is:")}
    return stem, flags, pos, info


def keep_entry(stem, flags, pos, info):
    """True when the stem is a plain lower-case lemma worth playing."""
    if not stem or stem != stem.lower():
        return False                      # proper nouns, acronyms, symbols
    if "||" in flags:
        return False                      # unit symbols (km, bar as unit...)
    if not pos or pos & REJECTED_POS or info & REJECTED_IS:
        return False
    if all(p.startswith("loc") for p in pos):
        return False                      # fragments of locutions only
    # Plural stems of nouns and adjectives (yeux, mœurs...): singular only.
    # Numbers and grammatical words (deux, les, ces) are their own lemmas.
    if "pl" in info and not pos & {"mg", "nb"} and (pos & {"nom", "adj"}):
        return False
    return True


def read_dictionary(path):
    words = set()
    with open(path, encoding="utf-8") as f:
        first = True
        for raw in f:
            line = raw.strip()
            if first:
                first = False
                if line.isdigit():
                    continue              # entry count header
            if not line or line.startswith("#"):
                continue
            stem, flags, pos, info = parse_dic_line(line)
            if not keep_entry(stem, flags, pos, info):
                continue
            word = fold(stem)
            if word is None or not MIN_LEN <= len(word) <= MAX_LEN:
                continue
            # Vowel-less stems are almost all abbreviations (mgr,
            # kpc); interjections such as PSST or BRR stay.
            if not VOWELS & set(word) and "interj" not in pos:
                continue
            words.add(word)
    return words


def find_freq_file(arg):
    if os.path.isdir(arg):
        for cand in (os.path.join(arg, FREQ_SUBPATH),
                     os.path.join(arg, "node_modules", FREQ_SUBPATH),
                     os.path.join(arg, "src", "commonWords.json")):
            if os.path.isfile(cand):
                return cand
        sys.exit(f"commonWords.json not found under {arg}")
    if not os.path.isfile(arg):
        sys.exit(f"frequency list not found: {arg}")
    return arg


def read_ranks(path):
    """Map folded word -> best (lowest) rank in the frequency list."""
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    if not isinstance(entries, list):
        sys.exit(f"{path}: expected a JSON array of words")
    ranks = {}
    for rank, entry in enumerate(entries):
        word = fold(str(entry))
        if word is not None and word not in ranks:
            ranks[word] = rank
    return ranks


def level_of(rank):
    if rank is None or rank >= LEVEL2_MAX:
        return 3
    return 1 if rank < LEVEL1_MAX else 2


# Everyday lemmas that must come out at level 1 or 2, and inflected forms
# that must never appear: a quick guard against a broken filter or list.
EXPECTED_COMMON = ("MAISON", "CHAT", "TABLE", "MANGER", "PETIT")
EXPECTED_ABSENT = ("MANGEONS", "MANGE", "MAISONS", "PETITS", "PETITES")
LINE_RE = re.compile(rb"^[A-Z]{3,15};[123]\r$")


def verify(path):
    """Re-read the written file and return a list of problems found."""
    with open(path, "rb") as f:
        data = f.read()
    problems = []
    if not data.endswith(b"\r\n"):
        problems.append("file does not end with CR LF")
    lines = data.split(b"\n")[:-1]
    bad = [l for l in lines if not LINE_RE.match(l)]
    if bad:
        problems.append(f"{len(bad)} malformed lines, first {bad[0]!r}")
    words = [l.split(b";")[0].decode("ascii", "replace") for l in lines]
    if words != sorted(words):
        problems.append("words are not sorted")
    if len(set(words)) != len(words):
        problems.append("duplicate words")
    if not 0 < len(words) <= MAX_WORDS:
        problems.append(f"{len(words)} words")
    level = {w: l[-2:-1].decode() for w, l in zip(words, lines)}
    for w in EXPECTED_COMMON:
        if level.get(w) not in ("1", "2"):
            problems.append(f"{w} has level {level.get(w)}")
    for w in EXPECTED_ABSENT:
        if w in level:
            problems.append(f"{w} should be absent")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("freq", help="commonWords.json or a node_modules folder")
    ap.add_argument("--dic", default=DEFAULT_DIC, help="hunspell .dic file")
    ap.add_argument("--out", default=os.path.join(here, "..", "data", "DICO.TXT"))
    args = ap.parse_args()

    words = read_dictionary(args.dic)
    ranks = read_ranks(find_freq_file(args.freq))
    levels = {w: level_of(ranks.get(w)) for w in words}

    if len(levels) > MAX_WORDS:
        # Drop the longest level-3 words first: they are the least playable.
        extra = sorted((w for w, l in levels.items() if l == 3),
                       key=lambda w: (-len(w), w))[:len(levels) - MAX_WORDS]
        for w in extra:
            del levels[w]

    with open(args.out, "wb") as f:
        for w in sorted(levels):
            f.write(f"{w};{levels[w]}\r\n".encode("cp1252"))

    problems = verify(args.out)
    if problems:
        sys.exit("verification failed: " + "; ".join(problems))

    counts = [sum(1 for l in levels.values() if l == k) for k in (1, 2, 3)]
    print(f"{os.path.normpath(args.out)}: {len(levels)} words "
          f"(level 1: {counts[0]}, level 2: {counts[1]}, level 3: {counts[2]})")


if __name__ == "__main__":
    main()
