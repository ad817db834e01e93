#!/usr/bin/env python3
"""Check data/DICO.TXT against Hunspell itself and print its figures.

Both ways against the real hunspell program (Debian packages hunspell and
hunspell-fr-comprehensive):
- every form that the expansion of hunspell_affixes.py generates for the
  kept lemmas is accepted by `hunspell -l`;
- every form of the frequency list that `hunspell -m` analyses as a word the
  rule allows (not a conjugated form, not a present participle, not a proper
  noun or symbol; 3 to 15 letters that the bag can give) is generated;
- no form of the list that hunspell only knows as a conjugated form (or a
  present participle) is in the dictionary.

Figures, for DICO.TXT and, with --before, for an earlier file:
- the share of the frequency list's non-conjugated forms that it accepts:
  forms of 3 to 15 letters A-Z once folded, with at least one hunspell
  analysis that is not a conjugated verb form nor a present participle;
- the number of level-1 words of 3 to 6 letters (what ORDY plays at Facile);
- over DRAWS seeded draws of 15 tiles from the game's bag (read from
  game/Partie.h), the median number of distinct words that the letters
  allow, and the median length of the longest one.

Exits non-zero when a check fails. Runs in a few seconds.

Usage:
    check_dico.py FREQ [--dico DICO.TXT] [--before OLD.TXT] [--dic FR.DIC]
"""

import argparse
import os
import random
import statistics
import subprocess
import sys

from dico_sources import (CONJUGATED, DEFAULT_DIC, MAX_LEN, MIN_LEN, ROOT,
                          find_freq_file, fold, playable, read_bag, read_dico,
                          read_freq_entries, read_lemmas, refused_pos,
                          symbol_stems)

DRAWS = 2000
SEED = 1998
DRAW = 15


def hunspell(args, words, dic):
    """Run hunspell on one word a line; return its standard output."""
    dic_name = os.path.splitext(dic)[0]
    out = subprocess.run(["hunspell", "-d", dic_name, "-i", "utf-8", *args],
                         input="\n".join(words) + "\n", capture_output=True,
                         text=True, encoding="utf-8", check=True)
    return out.stdout


def analyses(words, dic):
    """Map each word to the list of its hunspell analyses, each a list of
    fields (st:..., po:..., is:...); no analysis for an unknown word."""
    result = {w: [] for w in words}
    for line in hunspell(["-m"], words, dic).splitlines():
        fields = line.split()
        if len(fields) > 1 and fields[0] in result:
            result[fields[0]].append(fields[1:])
    return result


def reading(fields, symbols):
    """'conj' for a conjugated form or a present participle, 'refused' for
    a reading the rule refuses otherwise (proper noun, unit symbol...),
    else 'word'."""
    pos = {f[3:] for f in fields if f.startswith("po:")}
    stems = {f[3:] for f in fields if f.startswith("st:")}
    if pos & CONJUGATED:
        return "conj"
    if refused_pos(pos) or all(p.startswith("loc") for p in pos):
        return "refused"
    if stems & symbols:
        return "refused"
    return "word"


def draw_figures(words, bag, draws, seed):
    """Median number of words a draw allows, and median longest word."""
    words = sorted(words, key=lambda w: (-len(w), w))
    tiles = [c for c in sorted(bag) for _ in range(bag[c])]
    # masks[c][k]: the words holding letter c at least k times, one bit each.
    masks = {c: {} for c in bag}
    for i, w in enumerate(words):
        for c in set(w):
            n = w.count(c)
            for k in range(1, n + 1):
                masks[c][k] = masks[c].get(k, 0) | (1 << i)
    everything = (1 << len(words)) - 1
    rng = random.Random(seed)
    counts, longest = [], []
    for _ in range(draws):
        drawn = {}
        for t in rng.sample(range(len(tiles)), DRAW):
            drawn[tiles[t]] = drawn.get(tiles[t], 0) + 1
        excluded = 0
        for c in bag:
            excluded |= masks[c].get(drawn.get(c, 0) + 1, 0)
        ok = everything & ~excluded
        counts.append(ok.bit_count())
        longest.append(len(words[(ok & -ok).bit_length() - 1]) if ok else 0)
    return statistics.median(counts), statistics.median(longest)


def figures(name, entries, non_conj, bag, draws, seed):
    words = {w for w, _ in entries}
    accepted = sum(1 for w in non_conj if w in words)
    easy = sum(1 for w, l in entries if l == 1 and 3 <= len(w) <= 6)
    count, longest = draw_figures(words, bag, draws, seed)
    print(f"{name}: {len(entries)} words; non-conjugated forms of the list accepted: "
          f"{accepted} / {len(non_conj)} = {100 * accepted / len(non_conj):.1f} %; "
          f"level-1 words of 3-6 letters: {easy}; over {draws} draws: median "
          f"{count:g} playable words, median longest word {longest:g} letters")
    return accepted / len(non_conj), easy


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("freq", help="commonWords.json or a node_modules folder")
    ap.add_argument("--dico", default=os.path.join(ROOT, "data", "DICO.TXT"))
    ap.add_argument("--before", help="an earlier DICO.TXT, for its figures")
    ap.add_argument("--dic", default=DEFAULT_DIC, help="hunspell .dic file (.aff beside it)")
    ap.add_argument("--draws", type=int, default=DRAWS)
    ap.add_argument("--seed", type=int, default=SEED)
    args = ap.parse_args()

    bag = read_bag()
    problems = []

    # 1. Every generated form is a word for hunspell.
    lemmas = read_lemmas(args.dic, bag)
    spelled = sorted({f for l in lemmas for forms in l.spelled.values() for f in forms})
    generated = {w for l in lemmas for w in l.forms}
    rejected = hunspell(["-l"], spelled, args.dic).split()
    print(f"generated forms: {len(spelled)}, rejected by hunspell -l: {len(rejected)}")
    if rejected:
        problems.append(f"{len(rejected)} generated forms rejected by hunspell, "
                        f"first {rejected[:5]}")

    # 2. The forms of the frequency list, as hunspell analyses them.
    entries = read_freq_entries(find_freq_file(args.freq))
    candidates = sorted({e for e in entries
                         if fold(e) is not None and MIN_LEN <= len(fold(e)) <= MAX_LEN})
    known = analyses(candidates, args.dic)
    symbols = symbol_stems(args.dic)
    non_conj, allowed, conj_only = set(), set(), set()
    for e, found in known.items():
        kinds = {reading(f, symbols) for f in found}
        w = fold(e)
        pos = {f[3:] for a in found for f in a if f.startswith("po:")}
        if kinds - {"conj"}:
            non_conj.add(w)
        if "word" in kinds and playable(w, pos, bag):
            allowed.add(w)
        if kinds == {"conj"}:
            conj_only.add(w)
    conj_only -= generated          # MANGE is also the participle MANGÉ
    missing = sorted(allowed - generated)
    print(f"frequency list: {len(candidates)} forms of {MIN_LEN}-{MAX_LEN} letters, "
          f"{sum(1 for f in known.values() if f)} known to hunspell, {len(non_conj)} "
          f"non-conjugated, {len(allowed)} allowed by the rule, "
          f"not generated: {len(missing)}, only conjugated: {len(conj_only)}")
    if missing:
        problems.append(f"{len(missing)} allowed forms of the list not generated, "
                        f"first {missing[:10]}")

    # 3. The file itself.
    dico = read_dico(args.dico)
    words = {w for w, _ in dico}
    present = sorted(conj_only & words)
    if present:
        problems.append(f"{len(present)} conjugated forms in the dictionary, first {present[:10]}")
    absent = sorted(allowed - words)
    if absent:
        problems.append(f"{len(absent)} allowed forms of the list missing from the "
                        f"dictionary, first {absent[:10]}")
    share, easy = figures("after", dico, non_conj, bag, args.draws, args.seed)
    if share < 0.99:
        problems.append(f"share of non-conjugated forms accepted {100 * share:.1f} % < 99 %")
    if easy < 3000:
        problems.append(f"{easy} level-1 words of 3-6 letters < 3000")
    if args.before:
        figures("before", read_dico(args.before), non_conj, bag, args.draws, args.seed)

    if problems:
        print("FAILED: " + "; ".join(problems), file=sys.stderr)
        sys.exit(1)
    print("all checks passed")


if __name__ == "__main__":
    main()
