#!/usr/bin/env python3
"""Build data/DICO.TXT, the default word list of LEXOBA98.

Words come from the Hunspell French dictionary of the Debian package
hunspell-fr-comprehensive (Dicollecte, classical and 1990 spellings), whose
stems are expanded with the suffix and prefix rules of its .aff
(hunspell_affixes.py). The rule of the game keeps nouns, adjectives, adverbs,
interjections and the other invariable words with their plurals and feminine
forms, the infinitives, and the four past participles of the verbs that
appear in the frequency list; never a conjugated form nor a present
participle (dico_sources.py).

That gives about 140 000 forms; the file holds at most MAX_WORDS so that the
player keeps room in the 90000-word store. Kept in this order: the forms of
the everyday words of everyday_words.txt, every form of the frequency list,
the other forms of those lemmas, the base form of every other lemma, then the
other inflections, the most likely to be formed from a draw of the bag first.
Words that the bag can never form are left out.

Levels, from the npm package @zxcvbn-ts/language-fr (src/commonWords.json,
most frequent first): a form in the list takes the better of its own level
and its lemma's (rank < 8000 -> 1, rest of the list -> 2); a form not in the
list takes its lemma's level plus one, 3 at most.

Output: Windows-1252 (pure ASCII here), one "WORD;L\\r\\n" line per word,
sorted, no header. check_dico.py checks the result against hunspell itself.

Usage:
    build_dico.py FREQ [--dic FR.DIC] [--out DICO.TXT]
FREQ is either the commonWords.json file or a node_modules folder that
contains @zxcvbn-ts/language-fr.
"""

import argparse
import os
import re
import sys
from functools import lru_cache
from math import comb

from dico_sources import (DEFAULT_DIC, HERE, ROOT, MIN_LEN, MAX_LEN, find_freq_file,
                          fold, level_of_rank, ranks_of, read_bag, read_freq_entries,
                          read_lemmas)

MAX_WORDS = 88000    # leaves 2 000 of the store's 90000 entries to the player
DRAW = 15            # letters drawn at each turn
EVERYDAY = os.path.join(HERE, "everyday_words.txt")


def read_everyday(path=EVERYDAY):
    """The hand-kept words: one folded word a line, '#' starts a comment."""
    words = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if line:
                words.append(line)
    return words


def draw_chance(bag):
    """A function giving the chance that DRAW tiles taken from the bag hold
    the letters of a word (multivariate hypergeometric, exact)."""
    total = sum(bag.values())

    @lru_cache(maxsize=None)
    def ways(needs):
        # needs: sorted ((letter, count)...). Count the DRAW-tile subsets of
        # the bag holding at least `count` tiles of each letter, by a
        # polynomial product truncated at degree DRAW.
        rest = total - sum(bag[c] for c, _ in needs)
        poly = [comb(rest, k) for k in range(DRAW + 1)]
        for c, need in needs:
            terms = [(k, comb(bag[c], k)) for k in range(need, bag[c] + 1)]
            new = [0] * (DRAW + 1)
            for d, v in enumerate(poly):
                if v:
                    for k, w in terms:
                        if d + k > DRAW:
                            break
                        new[d + k] += v * w
            poly = new
        return poly[DRAW]

    denominator = comb(total, DRAW)

    def chance(word):
        counts = {}
        for c in word:
            counts[c] = counts.get(c, 0) + 1
        return ways(tuple(sorted(counts.items()))) / denominator

    return chance


def select(lemmas, ranks, everyday, bag):
    """Choose the words and their levels. Returns {word: level}."""
    # Past participles only for the verbs that the frequency list shows.
    for lemma in lemmas:
        if lemma.verb and not any(w in ranks for w in lemma.forms.keys() | lemma.conjugated):
            lemma.forms = {w: k for w, k in lemma.forms.items() if k != "ppas"}

    lemmas_of = {}
    for lemma in lemmas:
        for w in lemma.forms:
            lemmas_of.setdefault(w, []).append(lemma)

    missing = [w for w in everyday if w not in lemmas_of]
    if missing:
        sys.exit("everyday_words.txt: not forms of the dictionary: " + " ".join(missing))

    lemma_level = {l.key: level_of_rank(ranks.get(l.base)) for l in lemmas}

    def level(word):
        best = min(lemma_level[l.key] for l in lemmas_of[word])
        if word in ranks:
            return min(level_of_rank(ranks[word]), best)
        return min(best + 1, 3)

    chosen = []        # in order of priority, without repeats
    seen = set()

    def take(words):
        for w in words:
            if w not in seen:
                seen.add(w)
                chosen.append(w)

    # 1. The everyday words: every form of their lemmas.
    for w in everyday:
        for lemma in lemmas_of[w]:
            take(sorted(lemma.forms))
    tiers = [len(chosen)]
    # 2. Every form of the frequency list, the most frequent first.
    take(sorted((w for w in lemmas_of if w in ranks), key=lambda w: (ranks[w], w)))
    tiers.append(len(chosen))
    # 3. The other forms of the lemmas seen in the list.
    # A verb counts through its conjugated forms too.
    def best_rank(lemma):
        return min((ranks[w] for w in lemma.forms.keys() | lemma.conjugated if w in ranks),
                   default=None)
    listed = [l for l in lemmas if best_rank(l) is not None]
    listed.sort(key=lambda l: (best_rank(l), l.base))
    for lemma in listed:
        take(sorted(lemma.forms))
    tiers.append(len(chosen))
    # 4. The base form of every other lemma.
    take(sorted(l.base for l in lemmas))
    tiers.append(len(chosen))
    # 5. The other inflections, the most likely to come out of a draw first.
    chance = draw_chance(bag)
    take(sorted((w for w in lemmas_of if w not in seen), key=lambda w: (-chance(w), w)))

    tiers.append(len(chosen))
    kept = chosen[:MAX_WORDS]
    return {w: level(w) for w in kept}, tiers


# Everyday forms that must come out at level 1 or 2, forms of each kind that
# must be there, and conjugated forms that must never appear: a quick guard
# against a broken expansion, filter or list. (MANGE stays out of the last
# list: it is also the participle MANGÉ.)
EXPECTED_COMMON = ("MAISON", "CHAT", "TABLE", "MANGER", "PETIT", "PETITE", "MAISONS")
EXPECTED_PRESENT = ("GRANDE", "BELLE", "CHEVAUX", "CHIENNE", "FINIE", "FINIES",
                    "OUVERTE", "OIGNON", "OGNON", "ASSEOIR", "ASSOIR", "WEEKEND",
                    "CLEF", "COURGETTES", "ANNIVERSAIRE", "MONSIEUR", "MADAME",
                    "DOCTEUR", "KILOMETRES")
EXPECTED_ABSENT = ("MANGEONS", "MANGEAIT", "FINISSONS", "ETAIENT", "MANGEANT")
LINE_RE = re.compile(rb"^[A-Z]{%d,%d};[123]\r$" % (MIN_LEN, MAX_LEN))


def verify(path, bag):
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
    for w in EXPECTED_PRESENT:
        if w not in level:
            problems.append(f"{w} should be present")
    for w in EXPECTED_ABSENT:
        if w in level:
            problems.append(f"{w} should be absent")
    unformable = [w for w in words if any(w.count(c) > bag[c] for c in set(w))]
    if unformable:
        problems.append(f"{len(unformable)} words the bag cannot form, first {unformable[0]}")
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("freq", help="commonWords.json or a node_modules folder")
    ap.add_argument("--dic", default=DEFAULT_DIC, help="hunspell .dic file (.aff beside it)")
    ap.add_argument("--out", default=os.path.join(ROOT, "data", "DICO.TXT"))
    args = ap.parse_args()

    bag = read_bag()
    lemmas = read_lemmas(args.dic, bag)
    ranks = ranks_of(read_freq_entries(find_freq_file(args.freq)))
    levels, tiers = select(lemmas, ranks, read_everyday(), bag)

    with open(args.out, "wb") as f:
        for w in sorted(levels):
            f.write(f"{w};{levels[w]}\r\n".encode("cp1252"))

    problems = verify(args.out, bag)
    if problems:
        sys.exit("verification failed: " + "; ".join(problems))

    counts = [sum(1 for l in levels.values() if l == k) for k in (1, 2, 3)]
    print(f"{os.path.normpath(args.out)}: {len(levels)} words of {tiers[-1]} forms "
          f"(level 1: {counts[0]}, level 2: {counts[1]}, level 3: {counts[2]}); "
          f"kept in order, running totals: everyday words {tiers[0]}, frequency list "
          f"{tiers[1]}, their lemmas {tiers[2]}, other base forms {tiers[3]}, "
          f"other inflections {tiers[4]}")


if __name__ == "__main__":
    main()
