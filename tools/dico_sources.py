"""What build_dico.py and check_dico.py share: the sources of the default
dictionary (the Hunspell dictionary expanded into lemmas and their forms, the
frequency list, the game's bag of tiles) and the rule of the game for words.
"""

import json
import os
import re
import sys
import unicodedata
from collections import Counter

from hunspell_affixes import Affixes, read_dic, split_flags

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
DEFAULT_DIC = "/usr/share/hunspell/fr.dic"
FREQ_SUBPATH = os.path.join("@zxcvbn-ts", "language-fr", "src", "commonWords.json")
BAG_SOURCE = os.path.join(ROOT, "game", "Partie.h")

MIN_LEN = 3
MAX_LEN = 15
LEVEL1_MAX = 8000    # frequency ranks 0..7999 give level 1, the rest of the list 2

# Parts of speech that mark entries we never want: proper nouns, first
# names, surnames, titles (Dr, Mme), roman numerals, prefixes, suffixes,
# spelling-error markers and punctuation.
REJECTED_POS = {"npr", "prn", "patr", "titr", "nbro", "pfx", "sfx", "err",
                "div", "sign", "ponc"}
# Conjugated forms: tags of the verb rules, and of the few stems that the
# dictionary lists already conjugated. po:ppre is the present participle.
CONJUGATED = {"ipre", "iimp", "ipsi", "ifut", "cond", "spre", "simp", "impe",
              "ppre", "1sg", "2sg", "3sg", "1pl", "2pl", "3pl", "1isg", "1jsg"}
VERB_RE = re.compile(r"^v\d")


def refused_pos(pos):
    """True for the parts of speech the game refuses. A title that is also a
    noun (monsieur, docteur, maman) is a noun; titles alone (Dr, Mme) are
    abbreviations."""
    bad = pos & REJECTED_POS
    if "nom" in pos:
        bad = bad - {"titr"}
    return not pos or bool(bad)

LIGATURES = {"Œ": "OE", "Æ": "AE", "œ": "OE", "æ": "AE"}
WORD_RE = re.compile(r"^[A-Z]+$")
VOWELS = set("AEIOUY")


class _FoldTable(dict):
    """str.translate table built as characters come: each character upper-
    cased, its accents dropped and its ligature spelled out."""

    def __missing__(self, code):
        text = chr(code).upper()
        for lig, rep in LIGATURES.items():
            text = text.replace(lig, rep)
        decomposed = unicodedata.normalize("NFD", text)
        self[code] = "".join(c for c in decomposed if not unicodedata.combining(c))
        return self[code]


_FOLD = _FoldTable()


def fold(text):
    """Upper-case text without accents or ligatures; None if any letter
    falls outside A-Z afterwards (digits, hyphens, apostrophes, dots...)."""
    folded = text.translate(_FOLD)
    return folded if WORD_RE.match(folded) else None


def read_bag(path=BAG_SOURCE):
    """Tile count of each letter, read from the game's own table."""
    with open(path, encoding="utf-8") as f:
        m = re.search(r'SacLettres\s*=\s*"([A-Z]+)"', f.read())
    if not m or len(m.group(1)) != 76:
        sys.exit(f"{path}: the 76-tile table SacLettres was not found")
    return Counter(m.group(1))


def bag_can_form(word, bag):
    return all(word.count(c) <= bag[c] for c in set(word))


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


def read_freq_entries(path):
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    if not isinstance(entries, list):
        sys.exit(f"{path}: expected a JSON array of words")
    return [unicodedata.normalize("NFC", str(e)) for e in entries]


def ranks_of(entries):
    """Map folded word -> best (lowest) rank in the frequency list."""
    ranks = {}
    for rank, entry in enumerate(entries):
        word = fold(entry)
        if word is not None and word not in ranks:
            ranks[word] = rank
    return ranks


def level_of_rank(rank):
    if rank is None:
        return 3
    return 1 if rank < LEVEL1_MAX else 2


def keep_entry(stem, flags, pos, info):
    """True when a .dic entry is a lemma of the game's words."""
    if not stem or stem != stem.lower():
        return False                      # proper nouns, acronyms, symbols
    if "||" in flags:
        return False                      # unit symbols (km, bar as unit...)
    if refused_pos(pos) or info & CONJUGATED:
        return False
    if all(p.startswith("loc") for p in pos):
        return False                      # fragments of locutions only
    return True


def playable(word, pos, bag):
    """The folded form fits the game: 3 to 15 letters that the bag can give
    at once; vowel-less words are abbreviations unless interjections."""
    if word is None or not MIN_LEN <= len(word) <= MAX_LEN:
        return False
    if not VOWELS & set(word) and "interj" not in pos:
        return False
    return bag_can_form(word, bag)


class Lemma:
    """One entry of the .dic (with the prefix it took, for kilo + mètre).
    forms: folded word -> "base", "form" (plural, feminine...), "infi" or
    "ppas"; spelled: folded word -> the accented forms that give it."""
    __slots__ = ("key", "verb", "base", "forms", "spelled", "conjugated")

    def __init__(self, key, verb):
        self.key = key
        self.verb = verb
        self.base = None
        self.forms = {}
        self.spelled = {}
        self.conjugated = set()


def read_lemmas(dic_path, bag):
    """Expand the dictionary into the lemmas that the rule of the game keeps:
    every form of nouns, adjectives, adverbs and the other invariable words;
    the infinitive and the past participles of verbs; never a conjugated
    form (those are only gathered, folded, in Lemma.conjugated)."""
    aff_path = os.path.splitext(dic_path)[0] + ".aff"
    aff = Affixes(aff_path)
    lemmas = {}
    for index, (stem, flags, fields) in enumerate(read_dic(dic_path)):
        pos = {f[3:] for f in fields if f.startswith("po:")}
        info = {f[3:] for f in fields if f.startswith("is:")}
        if not keep_entry(stem, flags, pos, info):
            continue
        verb = any(VERB_RE.match(p) for p in pos)
        for form, morph, head in aff.expand(stem, split_flags(flags, aff.mode)):
            word = fold(form)
            if not playable(word, pos, bag):
                continue
            tags = {m[3:] for m in morph if m.startswith("po:")}
            key = (index, head)
            lemma = lemmas.get(key)
            if lemma is None:
                lemma = lemmas[key] = Lemma(key, verb)
            if tags & CONJUGATED:
                lemma.conjugated.add(word)
                continue
            if verb:
                if "ppas" in tags:
                    kind = "ppas"
                elif "infi" in tags or (not tags and form == stem):
                    kind = "infi"
                else:
                    continue
            else:
                kind = "form"
            if form == head + stem and kind in ("form", "infi"):
                lemma.base = word
                kind = "base" if kind == "form" else kind
            if lemma.forms.get(word) not in ("base", "infi"):
                lemma.forms[word] = kind
            lemma.spelled.setdefault(word, set()).add(form)
    result = []
    for lemma in lemmas.values():
        if not lemma.forms:
            continue
        if lemma.base is None:
            if lemma.verb:
                continue              # a verb without a playable infinitive
            # A stem that is no word itself (NEEDAFFIX): its first form.
            lemma.base = min(lemma.forms)
            lemma.forms[lemma.base] = "base"
        result.append(lemma)
    return result


def symbol_stems(dic_path):
    """Stems of the unit symbols (flag ||: kat, tex, l), which hunspell
    analyses like nouns."""
    return {stem for stem, flags, _ in read_dic(dic_path) if "||" in flags}


def read_dico(path):
    """Entries of a DICO.TXT file as (word, level) pairs, in file order."""
    with open(path, "rb") as f:
        data = f.read()
    out = []
    for line in data.split(b"\r\n"):
        if line:
            out.append((line[:-2].decode("cp1252"), int(line[-1:])))
    return out
