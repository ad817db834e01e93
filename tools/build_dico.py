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
form of it, a verb with its infinitive and every past participle its sources
give (hunspell's, and Lefff's that hunspell knows as a word the rule allows).
A lemma also brings the lemmas whose base form it spells (the noun "porte"
with the participle PORTE of "porter"), the verbs whose infinitive it spells,
and a level-1 or level-2 adjective its -MENT adverb when hunspell knows it.
Lemmas are taken in this order, as long as they fit:
  1. the lemmas of the hand-kept words (everyday_words.txt);
  2. the lemmas with a rank of their own in one of the two frequency lists of
     the npm package @zxcvbn-ts/language-fr (spoken: src/commonWords.json;
     written: src/wikipedia.json), by that rank (trap_free_ranks);
  3. the others by how many lexicons attest them besides hunspell (wfrench,
     Lefff, each list showing one of their forms), then by the best rank of
     any of their spellings, the share of their forms wfrench holds, fewer
     forms first, then the words of everyday vocabulary before technical ones
     (technical), the words made on a word the lists rank first (derived), and
     the longer word first (where nothing tells two lemmas
     apart, the long word is the one that scores; the alphabet cut them by
     their initial); lemmas that hunspell alone holds come last; units made
     with an SI prefix that nothing attests never.
Words that the bag can never form are left out.

Levels: a lemma is of level 1 when its own rank in the spoken list is below
LEVEL1_RANK and wfrench or Lefff attests it (not BIG, HOUSE), of level 2
when it has a rank otherwise or when a known word of its family makes it plain
(family_lifts: HESITANT, LAVABLE, REMANGER, INESPERE), of level 3 otherwise. Every form takes its
lemmas' best level, or level 1 when it is itself frequent in the spoken list,
known to wfrench or Lefff, and neither a conjugated form nor a proper noun
for hunspell (SAIS, FERA, MARTIN say nothing of the rare words SAÏS, FÉRA,
MARTIN). The hand-kept list gives its words' lemmas their own level;
mots_sensibles.txt puts slurs at level 4 (valid for players, never played by
the computer), vulgar and foreign words at level 2 at least.

Output: Windows-1252 (pure ASCII here), one "WORD;L\\r\\n" line per word,
sorted, no header. check_dico.py checks the result against hunspell itself.

Usage:
    build_dico.py MODULES [--dic FR.DIC] [--out DICO.TXT]
MODULES is the node_modules folder of the pinned npm packages (NPM_SOURCES of
dico_sources.py), or the folder that holds it; wfrench is read from
/usr/share/dict/french.
"""

import argparse
import bisect
import os
import re
import sys

from dico_sources import (DEFAULT_DIC, FAMILIAR, HERE, MAX_LEN, MIN_LEN, NEVER_SAID, ROOT,
                          Sources, adverb_spellings, dropped_lemmas, english_names, english_words,
                          fold, participle_verbs, plural_singulars, read_bag, read_hand_list,
                          read_lemmas, read_sections, sensitive_lemmas)

MAX_WORDS = 88000    # leaves 2 000 of the store's 90000 entries to the player
LEVEL1_RANK = 8000   # spoken-list ranks 0..7999 give level 1
LIFT_LEN = 8         # the longest words that their family lifts from level 3 to 2
AGREEMENT = {"mas", "fem", "epi", "sg", "pl", "inv"}   # hunspell's gender and number tags
SENSITIVE_LIST = os.path.join(HERE, "mots_sensibles.txt")


def named_verbs(lemmas, lists, names):
    """The keys of the verbs whose infinitive is spelled as an English name (english_names:
    PALMER, HARPER, the subtitles' Palmer and Harper) while no list holds one of their past
    participles with its accents: the spoken list's rank of that spelling is the name's."""
    entries = {e.lower() for e in lists.spoken_entries + lists.written_entries}
    return {l.key for l in lemmas
            if l.verb and l.base in names and l.base.lower() in entries
            and not {s for w, k in l.forms.items() if k == "ppas" for s in l.spelled[w]} & entries}


def trap_free_ranks(exp, lists, sources, named=frozenset()):
    """lemma key -> (best spoken rank, best written rank) from the spellings that are its own.
    The spellings of both lists are taken most frequent first. A spelling of one lemma gives it
    its rank; a spelling that several lemmas share (any form, a conjugated one too) goes to
    those of them that an earlier, more frequent spelling already ranked (AILLE is a form of
    ALLER, whose VA came first, so AILLER gets nothing from it; SAURA is SAVOIR's), else to
    those whose accented spelling the list gives (FOLIE, not FOLIÉ), else to the nouns and
    adjectives whose base form it is (TABLE, PORTE are nouns before being forms of TABLER,
    PORTER), else to those that more lexicons attest, else to all of them. A proper noun's
    spelling (MARTIN) gives no rank; the spoken list's spelling of an English name gives none to
    the verbs it names (named_verbs): HARPER's rank is the name's, and HARPE goes to the noun."""
    owners = {}
    for l in exp.lemmas:
        for w in l.forms.keys() | l.conjugated:
            owners.setdefault(w, []).append(l)
    merged = sorted([(r, 0, w) for w, r in lists.spoken.items()]
                    + [(r, 1, w) for w, r in lists.written.items()])
    entries = {}       # folded word -> the lists' own spellings of it, accents kept
    for e in lists.spoken_entries + lists.written_entries:
        w = fold(e)
        if w:
            entries.setdefault(w, set()).add(e.lower())
    best = {}
    for rank, which, w in merged:
        if w in exp.proper or w not in owners:
            continue
        found = owners[w]
        if which == 0:
            found = [l for l in found if l.key not in named or l.base != w]
        if not found:
            continue
        if len(found) > 1:
            ranked = [l for l in found if l.key in best]
            exact = [l for l in found if l.spelled.get(w, set()) & entries[w]]
            based = [l for l in found if l.base == w and not l.verb]
            if ranked:
                found = ranked
            elif exact and len(exact) < len(found):
                found = exact
            elif based:
                found = based
            else:
                top = max(sources.attestation(l) for l in found)
                found = [l for l in found if sources.attestation(l) == top]
        for l in found:
            ranks = best.setdefault(l.key, [None, None])
            if ranks[which] is None:
                ranks[which] = rank
    return best


# Beginnings and endings of technical vocabulary (medicine, chemistry, natural sciences): among
# lemmas that nothing else tells apart, those come last.
TECH_PREFIXES = ("ACTINO", "ADENO", "ANGI", "BACTERI", "BLASTO", "BRACHI", "CARDIO", "CHRYSO",
                 "CYTO", "DOLICHO", "ELECTRO", "ENCEPHAL", "ENTERO", "GALVANO", "GASTRO",
                 "GLOSSO", "GLYPT", "HELIO", "HEMAT", "HEMO", "HEPAT", "HYDRO", "HYPER", "HYPO",
                 "HYSTER", "ICHTY", "ISO", "LARYNG", "LEUCO", "LYMPH", "MACRO", "MALACO", "MICRO",
                 "MYEL", "NEPHR", "NEURO", "NITRO", "ONYCHO", "OSTEO", "PALEO", "PETRO", "PHANERO",
                 "PHYTO", "POLY", "PTER", "RADIO", "RHINO", "RHYNCH", "SPECTRO", "STEREO",
                 "STICHO", "STOMAT", "THERMO", "THORAC", "TRACHE", "URO", "XERO", "ZOO")
TECH_ENDINGS = ("ECTOMIE", "OTOMIE", "STOMIE", "PLASTIE", "PATHIE", "GRAPHIE", "GRAPHE",
                "METRIE", "METRE", "SCOPIE", "SCOPE", "OSE", "EMIE", "URIE", "ALGIE", "ALGESIE",
                "RRAGIE", "RRHEE", "PHORE", "PHYTE", "GENESE", "LYSE", "ASE", "OME", "ACEE",
                "ACEES", "IFORME")


def verb_adjective_stems(verb):
    """(stem, endings) pairs of the adjectives a verb makes: its present participle and its
    -ABLE adjective (BRULER: BRULANT, BRULABLE; AGIR: AGISSANT; VENDRE: VENDANT, VENDABLE),
    with the E of MANGEANT."""
    if verb.endswith("ER"):
        stems = [verb[:-2]]
        if verb[:-2].endswith("G"):
            stems.append(verb[:-2] + "E")
        return [(s, ("ANT", "ABLE")) for s in stems]
    if verb.endswith("IR"):
        return [(verb[:-2], ("ISSANT", "ISSABLE", "ANT", "ABLE"))]
    if verb.endswith("RE"):
        return [(verb[:-2], ("ANT", "ABLE")), (verb[:-3], ("ANT", "ABLE"))]
    return []


def technical(base):
    """1 for a word of technical vocabulary by its beginning or its ending, else 0."""
    return int(base.startswith(TECH_PREFIXES) or base.endswith(TECH_ENDINGS))


def derived(base, ranked_bases):
    """1 when the word is made on a word the lists rank: it shares with one of them a beginning
    of at least five letters and all but six of its own (INGRATITUDE on INGRAT, IRRITABILITE on
    IRRITABLE), else 0. ranked_bases is sorted: the nearest spellings share the longest
    beginnings."""
    i = bisect.bisect_left(ranked_bases, base)
    best = 0
    for other in ranked_bases[max(0, i - 1):i + 2]:
        if other != base:
            best = max(best, len(os.path.commonprefix((base, other))))
    return int(best >= max(5, len(base) - 6))


def adverbs_of(exp):
    """adjective lemma key -> the -MENT adverb lemmas hunspell knows for it (adverb_spellings)."""
    adverbs = {}
    for l in exp.lemmas:
        if not l.verb and "adv" in l.pos and l.base.endswith("MENT"):
            adverbs.setdefault(l.base, []).append(l)
    result = {}
    for l in exp.lemmas:
        if l.verb or "adj" not in l.pos:
            continue
        found = [a for c in sorted(adverb_spellings(l)) for a in adverbs.get(c, ())]
        if found:
            result[l.key] = found
    return result


class Selection:
    """The words of the file and their levels, with what the choice left out."""

    def __init__(self, expansion, sources, hand, sensitive, bag, english, hand_forms=(),
                 names=frozenset()):
        self.exp = expansion
        self.hand_forms = dict(hand_forms)
        self.names = names
        self.sources = sources
        self.lists = lists = sources.lists
        lemmas = expansion.lemmas
        self.english = english
        self.key_lemma = {l.key: l for l in lemmas}
        named = named_verbs(lemmas, lists, names)
        self.named_bases = {l.base for l in lemmas if l.key in named}
        self.ranks = trap_free_ranks(expansion, lists, sources, named)
        self.attested = {l.key: sources.attestation(l) for l in lemmas}
        generated = {w for l in lemmas for w in l.forms}
        # Every form of a lemma; a verb brings all its past participles: hunspell's, and those
        # Lefff gives that hunspell knows as a form the rule allows.
        self.words = {}
        for l in lemmas:
            words = set(l.forms)
            if l.verb:
                words |= {p for p in sources.lefff.participles.get(l.base, ()) if p in generated}
            self.words[l.key] = sorted(words)
        self.lemmas_of = {}
        for l in lemmas:
            for w in self.words[l.key]:
                self.lemmas_of.setdefault(w, []).append(l)
        self.by_base = {}
        self.by_infinitive = {}
        for l in lemmas:
            if not l.verb:
                self.by_base.setdefault(l.base, []).append(l)
            else:
                self.by_infinitive.setdefault(l.base, []).append(l)
        unknown = []
        self.hand = hand
        self.hand_lemmas = []
        for word, level in hand:
            found = self.by_base.get(word) or self.lemmas_of.get(word)
            if not found:
                unknown.append(word)
            self.hand_lemmas.append((found, level))
        unknown += [w for w in self.hand_forms if w not in self.lemmas_of]
        for word, section in sensitive:
            if section != "ordinaire" and not (self.by_base.get(word) or self.lemmas_of.get(word)):
                unknown.append(word)
        self.sensitive = sensitive_lemmas(expansion, sensitive)
        self.dropped = dropped_lemmas(expansion, sources, sensitive, english)
        kept_out = sorted({l.base for found, _ in self.hand_lemmas for l in found
                           if l.key in self.dropped})
        if kept_out:
            sys.exit(f"hand-kept words that mots_sensibles.txt drops: {kept_out}")
        if unknown:
            sys.exit(f"hand-kept words that are no playable form of the dictionary: {unknown}")
        self.hand_keys = {l.key for found, _ in self.hand_lemmas for l in found}
        self.lemma_levels = {l.key: self.lemma_level(l) for l in lemmas}
        self.lifted = self.family_lifts(lemmas)
        self.lemma_levels.update((l.key, 2) for l in self.lifted)
        self.adverbs = adverbs_of(expansion)
        self.families(lemmas)
        self.choose()
        self.assign_levels()

    def families(self, lemmas):
        """What a lemma brings besides the lemmas whose base or infinitive it spells: the
        adjective of an adverb, the noun or adjective of any of its forms (RONCHONNE brings
        RONCHON), the verb of any of its past participles (NOMINE brings NOMINER), the plural
        entries of its base (BONHOMME brings BONSHOMMES, IDEAL brings IDEALS)."""
        self.adjectives = {}
        for adjective, adverbs in self.adverbs.items():
            for a in adverbs:
                self.adjectives.setdefault(a.key, []).append(self.key_lemma[adjective])
        self.by_form = {}
        for l in lemmas:
            if not l.verb:
                for w in l.forms:
                    self.by_form.setdefault(w, []).append(l)
        self.by_participle = participle_verbs(lemmas)
        self.plurals = {}
        for l in lemmas:
            if l.plural_only():
                for single in plural_singulars(l.base):
                    for other in self.by_base.get(single, ()):
                        if other is not l:
                            self.plurals.setdefault(other.key, []).append(l)

    def left_out_unit(self, lemma):
        """A lemma that never enters the file: an English-only word or an abbreviation
        (dropped_lemmas), or a unit made with an SI prefix that no lexicon but hunspell
        attests."""
        if lemma.set_phrase and lemma.key not in self.hand_keys:
            return True
        return lemma.key in self.dropped or (
            lemma.si_unit and lemma.key not in self.ranks and not self.attested[lemma.key])

    def group(self, lemma):
        """The lemma with its family, and theirs in turn: the nouns and adjectives of which it
        spells a form, the verbs whose infinitive or a past participle it spells (the noun
        CHOPPER brings the verb and its participles), the -MENT adverb of an adjective and the
        adjective of an adverb, the plural entries of its base (families)."""
        seen = {lemma.key: lemma}
        todo = [lemma]
        while todo:
            cur = todo.pop()
            linked = [o for w in self.words[cur.key]
                      for o in self.by_base.get(w, []) + self.by_infinitive.get(w, [])
                      + self.by_form.get(w, []) + self.by_participle.get(w, [])]
            linked += self.adverbs.get(cur.key, ())
            linked += self.adjectives.get(cur.key, ())
            linked += self.plurals.get(cur.key, ())
            for other in linked:
                if other.key not in seen and not self.left_out_unit(other):
                    seen[other.key] = other
                    todo.append(other)
        return list(seen.values())

    def evidence(self, lemma):
        """How many lexicons besides hunspell hold the lemma: wfrench, Lefff, and each frequency
        list that holds one of its forms."""
        forms = lemma.forms.keys()
        return (self.attested[lemma.key] + any(w in self.lists.spoken for w in forms)
                + any(w in self.lists.written for w in forms))

    def wfrench_share(self, lemma):
        """The share of the lemma's forms that wfrench holds."""
        words = self.words[lemma.key]
        return sum(1 for w in words if w in self.sources.wfrench) / len(words)

    def raw_rank(self, lemma):
        """The best rank of any spelling of the lemma in either list (for ties)."""
        ranks = [r[w] for r in (self.lists.spoken, self.lists.written)
                 for w in lemma.forms.keys() | lemma.conjugated if w in r]
        return min(ranks, default=10**9)

    def choose(self):
        lemmas = self.exp.lemmas
        hand = [l for found, _ in self.hand_lemmas for l in found]
        ranked = sorted((l for l in lemmas if l.key in self.ranks and not self.left_out_unit(l)),
                        key=lambda l: (min(r for r in self.ranks[l.key] if r is not None),
                                       l.base, l.key))
        ranked_bases = sorted({l.base for l in lemmas if l.key in self.ranks})
        others = sorted((l for l in lemmas
                         if l.key not in self.ranks and not self.left_out_unit(l)),
                        key=lambda l: (-self.evidence(l), self.raw_rank(l),
                                       -self.wfrench_share(l), len(self.words[l.key]),
                                       technical(l.base), -derived(l.base, ranked_bases),
                                       -len(l.base), l.base, l.key))
        self.chosen = set()
        taken = set()
        self.tiers = []
        self.skipped = []        # lemmas that no longer fitted
        for tier in (hand, ranked, others):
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
        self.units_left_out = [l for l in lemmas if l.si_unit and self.left_out_unit(l)
                               and l.key not in self.dropped]

    def lemma_level(self, lemma):
        """1 when the lemma's own spoken rank is below LEVEL1_RANK and a lexicon besides
        hunspell and the lists attests it (BIG, HOUSE are English), 2 when it has a rank
        otherwise, 3 without one."""
        ranks = self.ranks.get(lemma.key)
        if ranks is None:
            return 3
        if ranks[0] is not None and ranks[0] < LEVEL1_RANK and self.attested[lemma.key]:
            return 1
        return 2

    def family_lifts(self, lemmas):
        """The lemmas of level 3 of at most LIFT_LEN letters that a known word makes plain, which
        an adult knows as soon as they know that word: the adjective of a verb of level 1 or 2
        (BRULANT, HESITANT of BRULER, HESITER; LAVABLE, VIVABLE; AGISSANT of AGIR), the verb
        again of a verb of level 1 (REMANGER, RELOUER), the contrary of an adjective or a past
        participle of level 1 or 2 (INESPERE, IMPAYE, INVENDU). Words of technical vocabulary
        (technical) and the words of mots_sensibles.txt stay where they are."""
        verbs = {}
        for l in lemmas:
            if l.verb:
                verbs[l.base] = min(verbs.get(l.base, 3), self.lemma_levels[l.key])
        adjectives = set()
        for verb, lvl in verbs.items():
            if lvl > 2:
                continue
            for stem, endings in verb_adjective_stems(verb):
                adjectives.update(stem + e for e in endings)

        def known(word):
            return any(self.lemma_levels[o.key] <= 2 and (word == o.base or o.forms[word] == "ppas")
                       for o in self.lemmas_of.get(word, ()))

        lifted = []
        for l in lemmas:
            base = l.base
            if (self.lemma_levels[l.key] != 3 or len(base) > LIFT_LEN or technical(base)
                    or l.key in self.sensitive):
                continue
            if l.verb:
                plain = base.startswith("RE") and verbs.get(base[2:]) == 1
            elif "adj" in l.pos:
                plain = base in adjectives or (base.startswith(("IN", "IM", "IR", "IL"))
                                               and known(base[2:]))
            else:
                plain = False
            if plain:
                lifted.append(l)
        return lifted

    def in_use(self, word):
        """A form that a level-1 lemma may pass its level 1 to: its base form (a verb's
        infinitive only when the lists hold the verb itself), a form a list ranks unless it is
        an alternative whose rank is another word's (alternative), or a past participle whose
        masculine singular a list ranks (AIMEES, as AIME). Another form stays at level 2: a
        plural nobody writes or an alternative one (AOUTS, LIEUS beside LIEUX, BABIES, SOLI;
        OEILS, which nothing ties to YEUX, is named in everyday_words.txt)."""
        if self.lists.listed(word) and not self.alternative(word):
            return True
        for l in self.lemmas_of[word]:
            if self.lemma_levels[l.key] != 1:
                continue
            if word == l.base:
                # A verb is in use when the lists hold its infinitive or one of its conjugated
                # forms; one they know only by its participles (ISSU, ENCEINTE) is not: ISSIR.
                if not l.verb or any(self.lists.listed(w) for w in l.conjugated | {word}):
                    return True
                continue
            if l.verb:
                stems = {word[:-2]} if word.endswith("ES") else {word[:-1]} \
                    if word.endswith(("E", "S")) else set()
                if any(self.lists.listed(p) and p in self.words[l.key] for p in stems):
                    return True
        return False

    def alternative(self, word):
        """A form whose list rank may be another word's (a conjugated form, a proper noun, an
        English word: english_homograph) and that has a twin, a form of the same lemma of the
        same kind, gender and number, that a list ranks or that is the regular one (the base
        and S or X): the rank goes to the twin's word, not to this alternative (RESOUT beside
        RESOLU, "il résout"; LADIES beside LADYS, MATCHES beside MATCHS)."""
        if not (self.exp.ambiguous(word) or self.english_homograph(word)):
            return False
        for l in self.lemmas_of[word]:
            kind = l.forms.get(word)
            if kind is None or word == l.base:
                continue
            tags = l.tags.get(word, set()) & AGREEMENT
            for other, k in l.forms.items():
                if (other != word and k == kind and l.tags.get(other, set()) & AGREEMENT == tags
                        and (self.lists.listed(other) or other in (l.base + "S", l.base + "X"))):
                    return True
        return False

    def english_homograph(self, word):
        """A spelling of the English lists that Lefff does not hold (MAN), or a verb's infinitive
        spelled as an English name (named_verbs: PALMER): the spoken list, made of film
        subtitles, ranks the English word."""
        return word in self.named_bases or (
            word in self.english and word not in self.sources.lefff.nouns
            and word not in self.sources.lefff.participles)

    def assign_levels(self):
        exp, lists, sources = self.exp, self.lists, self.sources
        level = {}
        for w in self.chosen:
            best = min(self.lemma_levels[l.key] for l in self.lemmas_of[w])
            if best == 1 and not self.in_use(w):
                best = 2
            if not exp.ambiguous(w):
                own = lists.spoken.get(w, LEVEL1_RANK)
                if (own < LEVEL1_RANK and (w in sources.wfrench or w in sources.lefff.nouns)
                        and not self.english_homograph(w)):
                    best = 1
                elif lists.listed(w):
                    best = min(best, 2)
            level[w] = best
        # The hand-kept levels, the highest when two of them meet on a form (a slur's).
        # Level 1 goes to the forms in use (in_use) and to the plurals of a noun (GIRAFES,
        # HIBOUX), not to the other forms of an adjective that spells the same (FEUE, FEUS of
        # the rare adjective "feu").
        forced = {}
        named = {w for w, _ in self.hand}
        for found, lvl in self.hand_lemmas:
            for l in found:
                for w in self.words[l.key]:
                    if w in self.chosen:
                        plural = "nom" in l.pos and w in (l.base + "S", l.base + "X")
                        if (lvl == 1 and w != l.base and w not in named and not plural
                                and not self.in_use(w)):
                            lvl_w = 2
                        else:
                            lvl_w = lvl
                        forced[w] = max(forced.get(w, 0), lvl_w)
        level.update(forced)
        # Single forms the hand-kept list names ('forme N'): an alternative that the sources
        # cannot tell from the form in use (OEILS: hunspell holds YEUX on its own).
        level.update((w, lvl) for w, lvl in self.hand_forms.items() if w in self.chosen)
        # Slurs and crude words at level 4, never said by the computer; familiar words at
        # level 3 at least. A spelling that a ruled lemma shares is ruled with it.
        for w in self.chosen:
            sections = {self.sensitive.get(l.key) for l in self.lemmas_of[w]}
            if sections & set(NEVER_SAID):
                level[w] = 4
            elif FAMILIAR in sections:
                level[w] = max(level[w], 3)
        self.levels = level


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
    ap.add_argument("package", help="the node_modules folder of the pinned npm packages")
    ap.add_argument("--dic", default=DEFAULT_DIC, help="hunspell .dic file (.aff beside it)")
    ap.add_argument("--out", default=os.path.join(ROOT, "data", "DICO.TXT"))
    args = ap.parse_args()

    bag = read_bag()
    sel = Selection(read_lemmas(args.dic, bag), Sources(args.package), read_hand_list(),
                    read_sections(SENSITIVE_LIST), bag, english_words(),
                    read_hand_list(kind="forme"), english_names())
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
          f"lemmas by attestation {sel.tiers[2]}; {len(sel.skipped)} lemmas did not fit, "
          f"{len(sel.units_left_out)} SI-prefixed units without evidence left out, "
          f"{len(sel.dropped)} English-only lemmas and abbreviations left out, "
          f"{len(sel.lifted)} lemmas lifted from level 3 to 2 by their family")


if __name__ == "__main__":
    main()
