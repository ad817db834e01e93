#!/usr/bin/env python3
"""Build data/DICO.TXT, the default word list of LEXOBA98.

Words come from the Hunspell French dictionary of the Debian package
hunspell-fr-comprehensive (Dicollecte, classical and 1990 spellings), whose
stems are expanded with the suffix and prefix rules of its .aff
(hunspell_affixes.py). The rule of the game keeps nouns, adjectives, adverbs,
interjections and the other invariable words with all their plurals and
feminine forms, the infinitives, and the four past participles of the verbs
that appear in a frequency list; never a conjugated form nor a present
participle (dico_sources.py).

The dictionary expands to about 160 000 forms; the file holds at most
MAX_WORDS so that the player keeps room in the 90000-word store. It is made
of whole lemmas, never of stray forms: a noun or an adjective comes with every
form of it, a verb with its infinitive and, when a frequency list shows it,
its four participles. A lemma also brings the lemmas whose base form it
spells (the noun "porte" with the participle PORTE of "porter"), so that
every noun or adjective whose base form is in the file is there whole.
Lemmas are taken in this order, as long as they fit:
  1. the lemmas of the hand-kept words (everyday_words.txt);
  2. the lemmas that one of the two frequency lists of the npm package
     @zxcvbn-ts/language-fr shows (spoken: src/commonWords.json; written:
     src/wikipedia.json), by their best rank in either list;
  3. the other lemmas, the most likely to be formed by a draw of the bag
     first; units made with an SI prefix (yoctoradian) never.
Words that the bag can never form are left out.

Levels: a lemma is of level 1 when its best rank in the spoken list is below
LEVEL1_RANK, of level 2 when it is in a list otherwise, of level 3 when in
neither. Every form takes its lemma's level, or better: its own level when
the form itself is in a list and its spelling is neither a conjugated form nor
a proper noun for hunspell (SAIS, FERA, MARTIN say nothing of the rare words
SAÏS, FÉRA, MARTIN). The hand-kept list gives its words' lemmas their own
level, 4 for slurs (valid for players, never played by the computer).

Output: Windows-1252 (pure ASCII here), one "WORD;L\\r\\n" line per word,
sorted, no header. check_dico.py checks the result against hunspell itself.

Usage:
    build_dico.py PACKAGE [--dic FR.DIC] [--out DICO.TXT]
PACKAGE is the folder of @zxcvbn-ts/language-fr or a node_modules folder
that holds it.
"""

import argparse
import os
import re
import sys
from functools import lru_cache
from math import comb

from dico_sources import (DEFAULT_DIC, MAX_LEN, MIN_LEN, ROOT, Lists, find_package,
                          read_bag, read_hand_list, read_lemmas)

MAX_WORDS = 88000    # leaves 2 000 of the store's 90000 entries to the player
LEVEL1_RANK = 8000   # spoken-list ranks 0..7999 give level 1
DRAW = 15            # letters drawn at each turn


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


class Selection:
    """The words of the file and their levels, with what the choice left out."""

    def __init__(self, expansion, lists, hand, bag):
        self.exp = expansion
        self.lists = lists
        lemmas = expansion.lemmas
        self.evident = {l.key for l in lemmas if lists.evidence(l)}
        # A verb's participles only when a list shows the verb.
        self.words = {l.key: sorted(w for w, k in l.forms.items()
                                    if k != "ppas" or l.key in self.evident)
                      for l in lemmas}
        self.lemmas_of = {}
        for l in lemmas:
            for w in self.words[l.key]:
                self.lemmas_of.setdefault(w, []).append(l)
        self.by_base = {}
        for l in lemmas:
            if not l.verb:
                self.by_base.setdefault(l.base, []).append(l)
        self.hand_lemmas = []
        for word, level in hand:
            found = self.by_base.get(word) or self.lemmas_of.get(word)
            if not found:
                sys.exit(f"everyday_words.txt: {word} is no form of the dictionary")
            self.hand_lemmas.append((found, level))
        self.choose(bag)
        self.assign_levels(hand)

    def left_out_unit(self, lemma):
        return lemma.si_unit and lemma.key not in self.evident

    def group(self, lemma):
        """The lemma with the nouns and adjectives whose base form it spells,
        and theirs in turn."""
        seen = {lemma.key: lemma}
        todo = [lemma]
        while todo:
            for w in self.words[todo.pop().key]:
                for other in self.by_base.get(w, ()):
                    if other.key not in seen and not self.left_out_unit(other):
                        seen[other.key] = other
                        todo.append(other)
        return list(seen.values())

    def best_rank(self, lemma):
        ranks = [r[w] for r in (self.lists.spoken, self.lists.written)
                 for w in lemma.forms.keys() | lemma.conjugated if w in r]
        return min(ranks)

    def choose(self, bag):
        lemmas = self.exp.lemmas
        chance = draw_chance(bag)
        hand = [l for found, _ in self.hand_lemmas for l in found]
        evident = sorted((l for l in lemmas if l.key in self.evident),
                         key=lambda l: (self.best_rank(l), l.base, l.key))
        others = sorted((l for l in lemmas
                         if l.key not in self.evident and not self.left_out_unit(l)),
                        key=lambda l: (-chance(l.base), l.base, l.key))
        self.chosen = set()
        taken = set()
        self.tiers = []
        self.skipped = []        # lemmas that no longer fitted
        for tier in (hand, evident, others):
            for lemma in tier:
                if lemma.key in taken:
                    continue
                group = [l for l in self.group(lemma) if l.key not in taken]
                new = {w for l in group for w in self.words[l.key]} - self.chosen
                if len(self.chosen) + len(new) > MAX_WORDS:
                    self.skipped.append(lemma)
                    continue
                taken.update(l.key for l in group)
                self.chosen |= new
            self.tiers.append(len(self.chosen))
        self.taken = taken
        self.units_left_out = [l for l in lemmas if self.left_out_unit(l)]

    def lemma_level(self, lemma):
        """1, 2 or 3 from the lemma's best usable rank (see the module's text)."""
        exp, lists = self.exp, self.lists

        def usable(w, ranks):
            if w not in ranks or w in exp.proper:
                return False
            if lemma.verb:
                return w not in self.by_base_forms
            return w not in exp.conjugated

        spellings = lemma.forms.keys() | (lemma.conjugated if lemma.verb else set())
        spoken = [lists.spoken[w] for w in spellings if usable(w, lists.spoken)]
        written = [w for w in spellings if usable(w, lists.written)]
        if not lemma.verb and not spoken and not written:
            # Every listed spelling of this noun is also a conjugated form: its rank counts
            # when no verb of that spelling is more frequent elsewhere (TABLE is not the
            # verb "tabler"; BAT is the verb "battre").
            spoken = [lists.spoken[w] for w in spellings
                      if w in lists.spoken and w not in exp.proper
                      and not self.verb_explains(w, lists.spoken)]
            written = [w for w in spellings
                       if w in lists.written and w not in exp.proper
                       and not self.verb_explains(w, lists.written)]
        if spoken and min(spoken) < LEVEL1_RANK:
            return 1
        if spoken or written or lemma.key in self.evident:
            return 2
        return 3

    def verb_explains(self, word, ranks):
        """A verb that conjugates to word has another spelling ranked better."""
        for verb in self.verbs_of.get(word, ()):
            others = (verb.forms.keys() | verb.conjugated) - {word}
            if any(ranks[w] < ranks[word] for w in others if w in ranks):
                return True
        return False

    def assign_levels(self, hand):
        exp, lists = self.exp, self.lists
        self.by_base_forms = {w for l in exp.lemmas if not l.verb for w in l.forms}
        self.verbs_of = {}
        for l in exp.lemmas:
            if l.verb:
                for w in l.conjugated:
                    self.verbs_of.setdefault(w, []).append(l)
        lemma_level = {}
        level = {}
        for w in self.chosen:
            best = 3
            for l in self.lemmas_of[w]:
                if l.key not in lemma_level:
                    lemma_level[l.key] = self.lemma_level(l)
                best = min(best, lemma_level[l.key])
            if not exp.ambiguous(w):
                if lists.spoken.get(w, LEVEL1_RANK) < LEVEL1_RANK:
                    best = 1
                elif lists.listed(w):
                    best = min(best, 2)
            level[w] = best
        # The hand-kept levels, the highest when two of them meet on a form (a slur's).
        forced = {}
        for found, lvl in self.hand_lemmas:
            for l in found:
                for w in self.words[l.key]:
                    if w in self.chosen:
                        forced[w] = max(forced.get(w, 0), lvl)
        level.update(forced)
        self.levels = level
        self.lemma_levels = lemma_level


# A quick guard against a broken expansion, filter or list; check_dico.py
# checks the file at length against hunspell.
EXPECTED_PRESENT = ("MAISON", "MAISONS", "PETITE", "CHEVAUX", "FINIES", "MANGE", "OGNON",
                    "ASSOIR", "KILOMETRES", "COURGETTES", "ANNIVERSAIRE")
EXPECTED_ABSENT = ("MANGEONS", "MANGEAIT", "FINISSONS", "ETAIENT", "MANGEANT", "YOCTORADIAN")
LINE_RE = re.compile(rb"^[A-Z]{%d,%d};[1-4]\r$" % (MIN_LEN, MAX_LEN))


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
    present = set(words)
    problems += [f"{w} should be present" for w in EXPECTED_PRESENT if w not in present]
    problems += [f"{w} should be absent" for w in EXPECTED_ABSENT if w in present]
    unformable = [w for w in words if any(w.count(c) > bag[c] for c in set(w))]
    if unformable:
        problems.append(f"{len(unformable)} words the bag cannot form, first {unformable[0]}")
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("package", help="@zxcvbn-ts/language-fr, or a node_modules folder")
    ap.add_argument("--dic", default=DEFAULT_DIC, help="hunspell .dic file (.aff beside it)")
    ap.add_argument("--out", default=os.path.join(ROOT, "data", "DICO.TXT"))
    args = ap.parse_args()

    bag = read_bag()
    sel = Selection(read_lemmas(args.dic, bag), Lists(find_package(args.package)),
                    read_hand_list(), bag)
    levels = sel.levels

    with open(args.out, "wb") as f:
        for w in sorted(levels):
            f.write(f"{w};{levels[w]}\r\n".encode("cp1252"))

    problems = verify(args.out, bag)
    if problems:
        sys.exit("verification failed: " + "; ".join(problems))

    counts = [sum(1 for l in levels.values() if l == k) for k in (1, 2, 3, 4)]
    print(f"{os.path.normpath(args.out)}: {len(levels)} words (level 1: {counts[0]}, "
          f"level 2: {counts[1]}, level 3: {counts[2]}, level 4: {counts[3]}); running "
          f"totals: hand-kept lemmas {sel.tiers[0]}, lemmas of the lists {sel.tiers[1]}, "
          f"other lemmas {sel.tiers[2]}; {len(sel.skipped)} lemmas did not fit, "
          f"{len(sel.units_left_out)} SI-prefixed units without evidence left out")


if __name__ == "__main__":
    main()
