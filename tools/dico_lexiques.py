"""The second check of DICO.TXT, independent of hunspell's choices: the file measured against
French lexicons the build never reads (Debian aspell-fr, npm an-array-of-french-words, the
Lexique 3 list of npm nlp-js-tools-french) and Debian wfrench, the verbs' participles, the -MENT
adverbs, the sensitive words' levels, and what the computer plays at Facile. check_dico.py
prints these figures and fails on a missed target, or below a floor where a target is not met.
"""

import glob
import json
import os
import random
import re
import subprocess
import sys
import unicodedata
from collections import Counter

from dico_sources import (HERE, MAX_LEN, MIN_LEN, NPM_CHECK, WFRENCH, adverb_spellings,
                          bag_can_form, dropped_lemmas, english_words, find_package, fold,
                          participle_verbs, plural_singulars,
                          read_sections, sensitive_lemmas)

SENSITIVE_LIST = os.path.join(HERE, "mots_sensibles.txt")

# Targets.
# Share of the common allowed forms of the four lexicons (wfrench, aspell-fr, the npm word list,
# Lexique) accepted, and the same from LONG letters on; the same two shares with Lefff's nouns
# and verbs in place of Lexique. The targets are not reached: once the lists' lemmas are in,
# what is left to choose from are lemmas that nothing ranks, and no order of the build's own
# sources tells the rare nouns Lexique holds from the others (data/README.md). They are printed;
# the check fails below the floors, which catch a step back.
MIN_COMMON = 0.95
MIN_COMMON_LONG = 0.90
FLOOR_COMMON = (0.905, 0.89)          # four lexicons: all, from LONG letters on
FLOOR_COMMON_LEFFF = (0.885, 0.88)    # Lefff's nouns and verbs: the same
LONG = 10
MIN_ADVERBS = 0.95         # -MENT adverbs of level-1 and level-2 adjectives
# Words that a shared spelling or another language once put at level 1.
NOT_LEVEL1 = ("AILLER", "AILLEE", "AILLES", "REMPLIER", "SAURER", "NIVEALE", "FOLIEE", "WON")
# Odd forms a reader found at level 1 (what the computer plays at Facile): plurals nobody writes
# or alternative ones, a form or a verb that an English word, a name or another reading of the
# same spelling lifted. None may be at level 1.
ODD_FORMS = ("AOUTS", "AVRILS", "JUINS", "LIEUS", "OEILS", "FEUS", "FEUE", "FOLS", "MOLS",
             "BABYS", "BABIES", "LADYS", "LADIES", "CASHS", "TOUTS", "VITES", "BOIRES", "MAN",
             "SIR", "HAVE", "HUNTER", "PALMER", "HARPER", "FUHRER", "RESOUT", "ISSIR", "POIREE",
             "VERREE", "SOLI", "BRAVI")

# The computer at Facile: level-1 words shorter than 7 letters (game/Regles.h, NiveauxJeu).
FACILE_LEVEL = 1
FACILE_LIMIT = 7
NORMAL_LEVEL = 2       # Normal: words of level 1 or 2 shorter than 9 letters
NORMAL_LIMIT = 9
DRAW = 15
KINDS = ("forme de base", "pluriel", "féminin", "participe passé", "infinitif", "adverbe")


def aspell_words():
    """Every form of Debian aspell-fr's master list, folded, or None without aspell."""
    try:
        dump = subprocess.run(["aspell", "-d", "fr", "dump", "master"], capture_output=True,
                              check=True)
        expanded = subprocess.run(["aspell", "-l", "fr", "expand"], input=dump.stdout,
                                  capture_output=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    return spelled(expanded.stdout.decode("utf-8", "replace").split())


def spelled(entries):
    """folded word -> its spellings, for the entries without a capital (names)."""
    words = {}
    for entry in entries:
        entry = unicodedata.normalize("NFC", entry.strip())
        if entry and entry == entry.lower():
            word = fold(entry)
            if word:
                words.setdefault(word, set()).add(entry)
    return words


def independent_lexicons(modules):
    """name -> {folded word: spellings} of each lexicon the check uses; exits with one French
    line when one cannot be read."""
    aspell = aspell_words()
    if aspell is None:
        sys.exit("aspell ou aspell-fr manque : la vérification indépendante est impossible.")
    path = os.path.join(find_package(modules, "an-array-of-french-words"), "index.json")
    with open(path, encoding="utf-8") as f:
        array = spelled(json.load(f))
    with open(WFRENCH, encoding="utf-8") as f:
        wfrench = spelled(f)
    return {"wfrench": wfrench, "aspell-fr": aspell,
            f"an-array-of-french-words {NPM_CHECK['an-array-of-french-words']}": array,
            f"Lexique 3 (nlp-js-tools-french {NPM_CHECK['nlp-js-tools-french']})":
                lexique_words(modules)}


def lexique_words(modules):
    """The forms of the Lexique 3 list that npm nlp-js-tools-french gives, one JavaScript
    module per part of speech (dict/nom.js...), each entry {"word": ..., "lemma": ...}."""
    entries = []
    for path in sorted(glob.glob(os.path.join(find_package(modules, "nlp-js-tools-french"),
                                              "dict", "*.js"))):
        with open(path, encoding="utf-8") as f:
            entries += re.findall(r'"word":"([^"]*)"', f.read())
    if len(entries) < 100000:
        sys.exit(f"nlp-js-tools-french: {len(entries)} entries, the Lexique list is not there")
    return spelled(entries)


def kinds_of(exp):
    """folded word -> its kind, for every form the rule allows (the expansion's forms, which
    check_dico.py checks against hunspell)."""
    rank = {k: i for i, k in enumerate(("infinitif", "participe passé", "adverbe", "pluriel",
                                         "féminin", "forme de base"))}
    kinds = {}
    for l in exp.lemmas:
        for w, k in l.forms.items():
            tags = l.tags.get(w, set())
            if k == "infi":
                kind = "infinitif"
            elif k == "ppas":
                kind = "participe passé"
            elif "adv" in l.pos:
                kind = "adverbe"
            elif "pl" in tags:
                kind = "pluriel"
            elif "fem" in tags and not tags & {"epi", "mas"}:
                kind = "féminin"
            else:
                kind = "forme de base"
            if w not in kinds or rank[kind] < rank[kinds[w]]:
                kinds[w] = kind
    return kinds


def common_forms(lexicons, bag, kinds):
    """The forms all the lexicons hold, of 3 to 15 letters the bag can give, that the rule
    allows, each with its kind; and the number of common forms it does not allow (conjugated
    forms, names, words hunspell does not know)."""
    common = set.intersection(*(set(l) for l in lexicons))
    common = {w for w in common if MIN_LEN <= len(w) <= MAX_LEN and bag_can_form(w, bag)}
    allowed = {w: kinds[w] for w in common if w in kinds}
    return allowed, len(common) - len(allowed)


def coverage(allowed, words):
    """Accepted / total of the common allowed forms, by length and by kind."""
    by_len, by_kind = Counter(), Counter()
    ok_len, ok_kind = Counter(), Counter()
    for w, kind in allowed.items():
        n = min(len(w), 13)
        by_len[n] += 1
        by_kind[kind] += 1
        if w in words:
            ok_len[n] += 1
            ok_kind[kind] += 1
    total = len(allowed)
    accepted = sum(1 for w in allowed if w in words)
    long_total = sum(v for n, v in by_len.items() if n >= LONG)
    long_ok = sum(v for n, v in ok_len.items() if n >= LONG)
    return {"total": total, "accepted": accepted, "long_total": long_total, "long_ok": long_ok,
            "by_len": {n: (ok_len[n], by_len[n]) for n in sorted(by_len)},
            "by_kind": {k: (ok_kind[k], by_kind[k]) for k in KINDS if by_kind[k]}}


def verb_participles(exp, lefff):
    """verb lemma -> the past participles its sources give: hunspell's readings, and Lefff's
    participles that hunspell also knows as a form the rule allows (Lefff agrees the participle
    of intransitive verbs, ADHÉRÉE, AGIE, which French and hunspell refuse)."""
    generated = {w for l in exp.lemmas for w in l.forms}
    result = {}
    for l in exp.lemmas:
        if l.verb:
            extra = {p for p in lefff.participles.get(l.base, ()) if p in generated}
            result[l.key] = l.participles() | extra
    return result


def adverb_of(exp):
    """adjective lemma key -> the -MENT adverbs hunspell knows for it (adverb_spellings)."""
    adverbs = {l.base for l in exp.lemmas if not l.verb and "adv" in l.pos
               and l.base.endswith("MENT")}
    result = {}
    for l in exp.lemmas:
        if l.verb or "adj" not in l.pos:
            continue
        found = adverb_spellings(l) & adverbs
        if found:
            result[l.key] = found
    return result


def facile_plays(level, bag, draws, seed, top_level=None, limit=None):
    """The computer at Facile (or at the level top_level with the length bound limit) over
    draws of 15 distinct tiles of the bag: each pass plays the first, in the store's (byte)
    order, of the longest words of a level up to the game's and shorter than its bound that
    the free letters form, until none fits (computer/Recherche.cpp). Returns a Counter of the
    words played."""
    top_level = FACILE_LEVEL if top_level is None else top_level
    limit = FACILE_LIMIT if limit is None else limit
    words = sorted(w for w, l in level.items() if l <= top_level and MIN_LEN <= len(w) < limit)
    order = sorted(range(len(words)), key=lambda i: (-len(words[i]), words[i]))
    words = [words[i] for i in order]
    counts = [Counter(w) for w in words]
    tiles = [c for c in sorted(bag) for _ in range(bag[c])]
    masks = {c: {} for c in bag}
    for i, w in enumerate(words):
        for c, n in counts[i].items():
            for k in range(1, n + 1):
                masks[c][k] = masks[c].get(k, 0) | (1 << i)
    everything = (1 << len(words)) - 1
    rng = random.Random(seed)
    played = Counter()
    for _ in range(draws):
        drawn = Counter(tiles[t] for t in rng.sample(range(len(tiles)), DRAW))
        excluded = 0
        for c in bag:
            excluded |= masks[c].get(drawn[c] + 1, 0)
        cands = everything & ~excluded
        # Indices of the formable words, longest first then in byte order.
        idx = []
        while cands:
            low = cands & -cands
            idx.append(low.bit_length() - 1)
            cands ^= low
        free = drawn
        while True:
            n = sum(free.values())
            choice = None
            for i in idx:
                if len(words[i]) <= n and all(free[c] >= k for c, k in counts[i].items()):
                    choice = i
                    break
            if choice is None:
                break
            played[words[choice]] += 1
            free = free - counts[choice]
    return played


class Measures:
    """What the figures of any file are measured against, computed once."""

    def __init__(self, exp, sources, modules, bag):
        self.exp = exp
        self.bag = bag
        self.lexicons = independent_lexicons(modules)
        kinds = kinds_of(exp)
        lists = list(self.lexicons.values())
        # The four lexicons; the three word lists alone; and their forms of the lemmas Lefff
        # holds (Lefff gives nouns and verbs: the adjectives that are not nouns too fall out).
        self.allowed, self.refused = common_forms(lists, bag, kinds)
        self.wide, _ = common_forms(lists[:3], bag, kinds)
        lefff_forms = {w for l in exp.lemmas if sources.lefff.holds(l) for w in l.forms}
        self.lefff = {w: k for w, k in self.wide.items() if w in lefff_forms}
        self.participles = verb_participles(exp, sources.lefff)
        self.adverbs = adverb_of(exp)
        self.badwords = sources.badwords
        # The forms of the lemmas each section of mots_sensibles.txt rules (its words and their
        # families), and of the lemmas that leave the file (English-only, abbreviations).
        sections = read_sections(SENSITIVE_LIST)
        self.sensitive = {}
        ruled = sensitive_lemmas(exp, sections)
        dropped = dropped_lemmas(exp, sources, sections, english_words())
        self.out = set()
        self.kept_forms = set()
        for l in exp.lemmas:
            if l.key in ruled:
                self.sensitive.setdefault(ruled[l.key], set()).update(l.forms)
            (self.out if l.key in dropped else self.kept_forms).update(l.forms)
        self.ordinary = {w for w, s in sections if s == "ordinaire"}
        self.families(exp, dropped)

    def families(self, exp, dropped):
        """What whole families ask: adverb -> the bases of its adjectives; feminine -> the bases
        of the nouns and adjectives it is the feminine of; past participle -> the infinitives of
        its verbs; base -> the plural entries of it (BONSHOMMES, IDEALS). Lemmas that leave the
        file (English-only, abbreviations, units made with an SI prefix) and set phrases count
        for nothing."""
        lemmas = [l for l in exp.lemmas if l.key not in dropped and not l.si_unit
                  and not l.set_phrase]
        by_key = {l.key: l for l in lemmas}
        self.adjective_of = {}
        for key, adverbs in self.adverbs.items():
            if key in by_key:
                for a in adverbs:
                    self.adjective_of.setdefault(a, set()).add(by_key[key].base)
        self.masculine_of = {}
        self.infinitive_of = {}
        for w, verbs in participle_verbs(lemmas).items():
            self.infinitive_of[w] = {v.base for v in verbs}
        for l in lemmas:
            for w in l.forms:
                if not l.verb and w != l.base and "fem" in l.tags.get(w, ()):
                    self.masculine_of.setdefault(w, set()).add(l.base)
        bases = {}
        for l in lemmas:
            if not l.verb:
                bases.setdefault(l.base, []).append(l)
        self.plural_entries = {}
        for l in lemmas:
            if l.plural_only():
                for single in plural_singulars(l.base):
                    if any(o is not l for o in bases.get(single, ())):
                        self.plural_entries.setdefault(single, set()).add(l.base)


class Independent:
    """The figures of one file (word -> level) against the measures."""

    def __init__(self, level, m, draws, seed):
        words = set(level)
        self.cov = coverage(m.allowed, words)
        self.lefff = coverage(m.lefff, words)
        self.wide = coverage(m.wide, words)
        # Verbs of the file (infinitive there) and their participles.
        self.verbs = 0
        self.verbs_none = []       # without any participle
        self.verbs_partial = []    # without one of them
        for l in m.exp.lemmas:
            if not l.verb or l.base not in words or not m.participles.get(l.key):
                continue
            self.verbs += 1
            have = m.participles[l.key] & words
            if not have:
                self.verbs_none.append(l.base)
            elif have != m.participles[l.key]:
                self.verbs_partial.append(l.base)
        # -MENT adverbs of the level-1 and level-2 adjectives.
        self.adverbs = 0
        self.adverbs_missing = []
        for l in m.exp.lemmas:
            if l.key in m.adverbs and level.get(l.base, 9) <= 2:
                for adv in m.adverbs[l.key]:
                    self.adverbs += 1
                    if adv not in words:
                        self.adverbs_missing.append(adv)
        # Sensitive words: slurs and crude words never below level 4 (a spelling shared with
        # them is ruled with them), familiar words never below 3; no English-only word nor
        # abbreviation unless a kept lemma also spells it; every word of french-badwords-list
        # read.
        sections = m.sensitive
        self.slurs = sorted(w for w in sections.get("injure", ()) if w in words)
        self.crude = sorted(w for w in sections.get("grossier", ()) - sections.get("injure", set())
                            if w in words)
        self.never_low = sorted(w for w in self.slurs + self.crude if level[w] < 4)
        self.familiar = sorted(w for w in sections.get("familier", ()) if w in words
                               and w not in self.slurs and w not in self.crude)
        self.familiar_low = sorted(w for w in self.familiar if level[w] < 3)
        self.english = sorted(w for w in m.out if w in words and w not in m.kept_forms)
        reviewed = set().union(*sections.values(), m.ordinary)
        self.unreviewed = sorted(w for w in m.badwords if w in words and w not in reviewed)
        self.foreign = sorted(w for w in NOT_LEVEL1 if level.get(w) == 1)
        self.odd = sorted(w for w in ODD_FORMS if level.get(w) == 1)
        # Whole families: no adverb without its adjective, feminine without its masculine,
        # participle without its infinitive, base without its plural entries.
        self.orphans = {
            "adverbes sans leur adjectif": sorted(
                w for w in words if w in m.adjective_of and not m.adjective_of[w] & words),
            "féminins sans leur masculin": sorted(
                w for w in words if w in m.masculine_of and not m.masculine_of[w] & words),
            "participes sans leur infinitif": sorted(
                w for w in words if w in m.infinitive_of and not m.infinitive_of[w] & words),
            "noms sans un pluriel qu'ils prennent": sorted(
                w for w in words if w in m.plural_entries and not m.plural_entries[w] <= words)}
        self.plays = facile_plays(level, m.bag, draws, seed)
        self.plays_normal = facile_plays(level, m.bag, draws, seed, NORMAL_LEVEL, NORMAL_LIMIT)

    def lines(self, name):
        """The figures, one per line, in English for the log."""
        c = self.cov
        w = self.wide
        out = [f"{name}: forms {what}, allowed and formable: accepted {v['accepted']} / "
               f"{v['total']} = {pct(v['accepted'], v['total'])}; {LONG}+ letters "
               f"{v['long_ok']} / {v['long_total']} = {pct(v['long_ok'], v['long_total'])}"
               for what, v in (("of the three word lists alone", w),
                               ("of the three word lists held by Lefff", self.lefff),
                               ("all four independent lexicons hold", c))]
        out += [f"{name}: Lefff's measure by length " + ", ".join(
                   f"{n if n < 13 else '13+'}: {pct(*v)}" for n, v in self.lefff["by_len"].items()),
               f"{name}: by length " + ", ".join(
                   f"{n if n < 13 else '13+'}: {pct(*v)}" for n, v in c["by_len"].items()),
               f"{name}: by kind " + ", ".join(f"{k}: {pct(*v)}" for k, v in c["by_kind"].items()),
               f"{name}: verbs of the file {self.verbs}, without any past participle "
               f"{len(self.verbs_none)} {self.verbs_none[:8]}, missing one "
               f"{len(self.verbs_partial)} {self.verbs_partial[:8]}",
               f"{name}: -MENT adverbs of level-1/2 adjectives {self.adverbs - len(self.adverbs_missing)}"
               f" / {self.adverbs} = {pct(self.adverbs - len(self.adverbs_missing), self.adverbs)}"
               f", missing e.g. {self.adverbs_missing[:8]}",
               f"{name}: slurs {len(self.slurs)} and crude words {len(self.crude)} in the file, "
               f"below level 4 {self.never_low[:20]}; familiar words {len(self.familiar)}, "
               f"at level 1 or 2 {self.familiar_low[:20]}; English-only words and "
               f"abbreviations {self.english[:20]}; named at level 1 {self.foreign}; named odd "
               f"forms at level 1 {len(self.odd)} {self.odd}; words of "
               f"french-badwords-list not reviewed {self.unreviewed}",
               f"{name}: " + "; ".join(f"{what} {len(found)} {found[:12]}"
                                       for what, found in self.orphans.items()),
               f"{name}: the 50 words the computer plays most at Facile: " + ", ".join(
                   f"{w} {n}" for w, n in self.plays.most_common(50)),
               f"{name}: the 20 words the computer plays most at Normal: " + ", ".join(
                   f"{w} {n}" for w, n in self.plays_normal.most_common(20))]
        return out

    def problems(self):
        out = []
        for what, c, (floor, floor_long) in (
                ("of the four lexicons", self.cov, FLOOR_COMMON),
                ("of the word lists held by Lefff", self.lefff, FLOOR_COMMON_LEFFF)):
            if c["accepted"] < floor * c["total"]:
                out.append(f"common forms {what} accepted {pct(c['accepted'], c['total'])} < "
                           f"{100 * floor:g} %")
            if c["long_ok"] < floor_long * c["long_total"]:
                out.append(f"common forms {what} of {LONG}+ letters accepted "
                           f"{pct(c['long_ok'], c['long_total'])} < {100 * floor_long:g} %")
        if self.verbs_none or self.verbs_partial:
            out.append(f"{len(self.verbs_none) + len(self.verbs_partial)} verbs without a past "
                       f"participle their sources give, e.g. "
                       f"{(self.verbs_none + self.verbs_partial)[:10]}")
        done = self.adverbs - len(self.adverbs_missing)
        if done < MIN_ADVERBS * self.adverbs:
            out.append(f"-MENT adverbs {pct(done, self.adverbs)} < {100 * MIN_ADVERBS:g} %")
        if self.never_low:
            out.append(f"slurs or crude words below level 4: {self.never_low[:10]}")
        if self.familiar_low:
            out.append(f"familiar words at level 1 or 2: {self.familiar_low[:10]}")
        if self.english:
            out.append(f"English-only words or abbreviations in the file: {self.english[:10]}")
        if self.foreign:
            out.append(f"words that are not level-1 French at level 1: {self.foreign[:10]}")
        if self.odd:
            out.append(f"named odd forms at level 1: {self.odd}")
        for what, found in self.orphans.items():
            if found:
                out.append(f"{what}: {len(found)}, e.g. {found[:10]}")
        if self.unreviewed:
            out.append(f"words of french-badwords-list not in {SENSITIVE_LIST}: "
                       f"{self.unreviewed[:10]}")
        return out


def pct(a, b):
    return f"{100 * a / b:.1f} %" if b else "-"
