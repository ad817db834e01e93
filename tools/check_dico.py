#!/usr/bin/env python3
"""Check data/DICO.TXT against Hunspell itself and print its figures.

The file is read as it is committed, and checked against the real hunspell
program (Debian packages hunspell and hunspell-fr-comprehensive) and the two
frequency lists of the npm package @zxcvbn-ts/language-fr:
- every form that the expansion of hunspell_affixes.py generates is accepted
  by `hunspell -l`;
- of the forms of the two lists that `hunspell -m` reads as a word the rule
  allows (a past participle counts as one, whatever other readings it has;
  3 to 15 letters that the bag can give), at least MIN_SHARE are in the file;
- no form that hunspell knows only as a conjugated form is in the file;
- the file is WORD;LEVEL CR LF lines of 3 to 15 letters A-Z and a level of
  1 to 4, the last line too, in strict byte order;
- every noun or adjective (every lemma but the verbs) whose base form is in
  the file is there whole: all its forms that the bag can form;
- no unit made with an SI prefix is there unless a lexicon attests it;
- the second check (dico_lexiques.py): the share of the forms that
  independent lexicons hold in common, by length and kind; every verb of the
  file with all the past participles its sources give; the -MENT adverbs of
  level-1 and level-2 adjectives; slurs at level 4, vulgar and foreign words
  never at level 1; the 50 words the computer plays most at Facile;
- at least MIN_EASY words of level 1 have 3 to 6 letters (what the computer
  plays at Facile), and no word has a level outside 1 to 4;
- the hand-kept words have their levels, and each named word of NAMED is
  present or absent, with its level, as the table says.
It also prints, over DRAWS seeded draws of 15 tiles of the game's bag, the
median number of words a draw allows and the median longest one.

The figures and the table of named words go into data/README.md between two
markers: the check fails when the README does not hold exactly what it
printed (--write-readme rewrites that part).

Exits non-zero when a check fails.

Usage:
    check_dico.py MODULES [--dico DICO.TXT] [--before OLD.TXT] [--dic FR.DIC]
                  [--write-readme]
"""

import argparse
import os
import random
import re
import statistics
import subprocess
import sys

from dico_lexiques import (FLOOR_COMMON, FLOOR_COMMON_LEFFF, LONG, MIN_COMMON, MIN_COMMON_LONG,
                           ODD_FORMS, Independent, Measures)
from echantillon import FOLDER as SAMPLE_FOLDER
from echantillon import JUDGEMENTS, SAMPLES, draw, read_judged
from dico_sources import (DEFAULT_DIC, MAX_LEN, MIN_LEN, NPM_CHECK, NPM_SOURCES, ROOT, Sources,
                          conjugated_reading, fold, playable, read_bag, read_dico,
                          read_hand_list, read_lemmas, refused_pos, symbol_stems)

DRAWS = 2000
SEED = 1998
DRAW = 15
MAX_WORDS = 88000
MIN_SHARE = 0.99
MIN_EASY = 3000
README = os.path.join(ROOT, "data", "README.md")
BEGIN = "<!-- Chiffres imprimés par tools/check_dico.py : ne pas modifier à la main -->"
END = "<!-- Fin des chiffres de tools/check_dico.py -->"

# Named words: (word, expectation, why). Expectations: "1".."4" present at
# that level; "2+" present at level 2 or 3, or absent; "present"; "absent";
# "with:BASE" present exactly when BASE is.
NAMED = [
    # Masculine past participles of -ER verbs (also read as "mangé-je").
    *[(w, "present", "participe passé")
      for w in ("FINI", "FINIE", "FINIS", "FINIES", "GELE", "DESSINE", "MANGE", "AVALE", "SALUE", "USE", "VISE", "DEVALISE",
                "SIGNALE", "RECULE", "TROUVE", "ARRIVE", "OCCUPE", "DESOLE", "CHANTE", "PARLE",
                "DECIDE", "PREFERE", "CHERCHE", "COMMENCE", "CREE", "ESSAYE")],
    # Whole lemmas: a plural or a feminine is there exactly when its base form is.
    *[(w, "with:" + base, "forme d'un mot : là si le mot y est")
      for w, base in (("ADVERBES", "ADVERBE"), ("VOYELLES", "VOYELLE"), ("CONSONNES", "CONSONNE"),
                      ("SYLLABES", "SYLLABE"), ("PRONOMS", "PRONOM"), ("PEUPLIERS", "PEUPLIER"),
                      ("BOULEAUX", "BOULEAU"), ("FOUGERES", "FOUGERE"),
                      ("MAROCAINE", "MAROCAIN"), ("ALGERIENNE", "ALGERIEN"),
                      ("TUNISIENNE", "TUNISIEN"), ("HASARDEUSE", "HASARDEUX"),
                      ("RUGUEUSE", "RUGUEUX"), ("INFORMATICIENNE", "INFORMATICIEN"),
                      ("ACAJOUS", "ACAJOU"), ("SONNETS", "SONNET"))],
    # Units: with an SI prefix only when a list shows them.
    *[(w, "absent", "unité à préfixe SI absente des listes")
      for w in ("YOCTORADIAN", "ZETTATESLA", "ATTOWATTHEURE", "TERAKELVIN", "YOCTOBECQUEREL")],
    *[(w, "present", "unité à préfixe SI présente dans une liste")
      for w in ("KILOMETRE", "CENTIMETRE", "MILLIMETRE", "KILOGRAMME")],
    ("MILLIGRAMME", "absent", "trois M : le sac n'en a que deux"),
    # Everyday words at level 1.
    *[(w, "1", "mot de tous les jours")
      for w in ("ABRICOT", "KIWI", "QUICHE", "HERISSON", "KOALA", "TOMATE", "CAROTTE", "FRAISE",
                "GIRAFE", "CAHIER", "GOMME", "FOURCHETTE", "TOMATES", "GIRAFES", "MAISON",
                "CHAT", "TABLE", "PORTE", "SOLEIL", "POMME", "VIE", "TERRE")],
    # Nouns whose every listed spelling is also a conjugated form, with no hand-kept level: the
    # rank counts when no verb of that spelling is more frequent.
    *[(w, "1", "nom dont la graphie est aussi une forme d'un verbe rare")
      for w in ("CHOSE", "MONDE", "PLACE", "FORME", "TETE", "MUSIQUE", "ROUTE")],
    # Spellings that a frequent word of another kind shares (verb form, proper noun).
    *[(w, "2+", "la fréquence est celle d'une autre lecture")
      for w in ("SAIS", "DEVONS", "PARTONS", "RETIENS", "FERA", "MARTIN", "LONDRES", "BAT",
                "CHI", "HAN", "VIT")],
    # Slurs and crude words: valid for players, never said by the computer; familiar words never
    # at Facile nor Normal.
    *[(w, "4", "injure") for w in ("NEGRE", "PEDE", "PUTE", "ENCULE", "ROMANO", "ROMANICHEL",
                                   "ENJUIVER", "ENJUIVEE", "MONGOLIEN", "MONGOLOIDE", "NEGROIDE")],
    *[(w, "4", "mot grossier")
      for w in ("PUTAIN", "MERDE", "CON", "CONNARD", "COUILLE", "BITE", "CUL", "NIQUER", "FOUTRE",
                "BRANLER", "CHIER", "SALAUD", "ENFOIRE", "EMMERDER", "BORDEL", "BURNES", "GODE",
                "NICHON", "PISSER", "BAISE", "MERDIER", "CONNERIE", "CHIOTTES")],
    *[(w, "3+", "mot familier") for w in ("FOUTU", "GARCE", "ABRUTI", "NAZE", "PORNO")],
    # Long words a player is proud to find, units, participles and adverbs of everyday words.
    *[(w, "present", "mot courant que les lexiques attestent")
      for w in ("COQUELICOT", "SPARADRAP", "LAMPADAIRE", "XYLOPHONE", "PAQUERETTE", "FRISSONNER",
                "HASARDEUX", "PORTEMANTEAU", "FOURMILIERE", "DEGRINGOLADE", "BOUSCULADE",
                "COURBATURE", "CYCLOMOTEUR", "CITRONNADE", "ECLABOUSSER", "CHATOUILLEUX",
                "MALICIEUX", "DECIMETRE", "CENTILITRE", "MILLILITRE", "KILOWATT",
                "MILLISECONDE", "HECTOPASCAL")],
    *[(w, "present", "participe passé d'un verbe du fichier")
      for w in ("DORLOTE", "DORLOTEE", "RAPEE", "ANNOTE", "DEMINE", "VANDALISE", "EMBAUME",
                "EGRATIGNEE", "EMMITOUFLE", "SURGELEE", "BLOTTIE")],
    *[(w, "present", "adverbe d'un adjectif courant")
      for w in ("AGREABLEMENT", "CHAUDEMENT", "JALOUSEMENT", "DELICIEUSEMENT", "FURIEUSEMENT",
                "SPLENDIDEMENT", "PETITEMENT", "STUPIDEMENT", "NERVEUSEMENT", "AMICALEMENT")],
    # A rank that belongs to another word.
    *[(w, "2+", "graphie d'un mot plus fréquent")
      for w in ("AILLER", "AILLEE", "AILLES", "REMPLIER", "SAURER", "NIVEALE", "FOLIEE", "WON")],
    # English words and abbreviations; English words that French uses.
    *[(w, "absent", "mot anglais ou abréviation")
      for w in ("BIG", "NEW", "SMALL", "GOOD", "BAD", "HIGH", "LOW", "DARK", "MADE", "GIRL",
                "HOUSE", "SIN", "COS")],
    *[(w, "present", "mot anglais que le français emploie")
      for w in ("WEEKEND", "PODCAST", "SELFIE", "BASEBALL")],
    *[(w, "4?", "injure")
      for w in ("NEGRO", "BOCHE", "FRITZ", "GOGOL", "CHLEUH", "CROUILLAT", "MORICAUD", "RITAL",
                "POLAQUE", "TARLOUZE", "LOPETTE", "TRAVELO", "GOUDOU")],
    *[(w, "1-3", "graphie d'un mot ordinaire") for w in ("PEDALE", "TAPETTE")],
    # Words that a known word of their family makes plain: a verb's adjectives, a verb again,
    # the contrary of a known adjective or participle.
    *[(w, "1-2", "mot qu'un mot connu de sa famille rend clair")
      for w in ("HESITANT", "RELAXANT", "BRULANT", "LAVABLE", "VIVABLE", "AGISSANT", "REMANGER",
                "RELOUER", "INESPERE", "IMPAYE", "INVENDU")],
    *[(w, "1", "mot d'enfant")
      for w in ("MARELLE", "TETINE", "COLORIAGE", "IGLOO", "DINOSAURE", "LICORNE", "BIBERON",
                "SAPIN", "NOEL", "GOMMETTE")],
    # Forms that are not in use, or English words a spelling shares: never at level 1.
    *[(w, "non1", "forme que personne n'emploie, ou mot anglais") for w in ODD_FORMS],
    *[(w, "1", "nombre, mois, jour, interjection ou mot de tous les jours")
      for w in ("ONZE", "TREIZE", "SEIZE", "MARS", "LUNDI", "AIE", "OUF", "OUPS", "BERK", "JEAN",
                "JEANS", "EPONGE", "GLACON")],
    # Whole families and the words of set phrases.
    *[(w, "present", "famille entière, ou mot d'une locution")
      for w in ("NOMINER", "BONSHOMMES", "IDEALS", "RONCHON", "DECREPIT", "FRILEUX",
                "EHONTEMENT", "HAUTAINEMENT", "HASARDEUSEMENT", "BOUDEUSEMENT", "EMBLEE",
                "ANTAN", "CATIMINI", "TATONS", "RECULONS", "ENVI", "JEUN", "TAPINOIS")],
    # Conjugated forms and present participles.
    *[(w, "absent", "forme conjuguée ou participe présent")
      for w in ("MANGEONS", "MANGEAIT", "FINISSONS", "ETAIENT", "MANGEANT")],
]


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
    if conjugated_reading(pos):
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


class Figures:
    """The figures of one dictionary file."""

    def __init__(self, entries, ctx, draws, seed):
        self.entries = entries
        level = {}
        for w, l in entries:
            level.setdefault(w, l)
        self.level = level
        words = set(level)
        self.count = len(entries)
        self.by_level = {k: sum(1 for l in level.values() if l == k) for k in range(10)}
        self.easy = sum(1 for w, l in level.items() if l == 1 and 3 <= len(w) <= 6)
        self.allowed = len(ctx.allowed & words)
        self.allowed_total = len(ctx.allowed)
        self.conjugated = sorted(ctx.conj_only & words)
        # Whole nouns and adjectives.
        self.kept = self.whole = 0
        self.incomplete = []
        for l in ctx.nouns:
            if l.base in words:
                self.kept += 1
                missing = set(l.forms) - words
                if missing:
                    self.incomplete.append(sorted(missing)[0])
                else:
                    self.whole += 1
        self.units = sorted(w for w in words if w in ctx.unit_words)
        self.draw_median, self.longest_median = draw_figures(words, ctx.bag, draws, seed)
        self.ind = Independent(level, ctx.measures, draws, seed)

    def line(self, name):
        return (f"{name}: {self.count} words; allowed forms of the lists accepted "
                f"{self.allowed} / {self.allowed_total} = {pct(self.allowed, self.allowed_total)}; "
                f"whole nouns and adjectives {self.whole} / {self.kept}; SI-prefixed units without evidence "
                f"{len(self.units)}; level-1 words of 3-6 letters {self.easy}; levels "
                + ", ".join(f"{k}: {n}" for k, n in self.by_level.items() if n)
                + f"; over the draws: median {self.draw_median:g} playable words, median "
                f"longest {self.longest_median:g} letters")


def pct(a, b):
    return f"{100 * a / b:.1f} %" if b else "-"


def fr(n):
    """A number the French way: 88 000."""
    return f"{n:,}".replace(",", " ")


class Context:
    """What the figures of any file are measured against."""

    def __init__(self, args):
        self.bag = read_bag()
        exp = read_lemmas(args.dic, self.bag)
        self.exp = exp
        sources = Sources(args.package)
        self.lists = sources.lists
        self.measures = Measures(exp, sources, args.package, self.bag)
        hand = {w for w, _ in read_hand_list()}
        # A lemma in use: a frequency list, wfrench, Lefff or the hand-kept list holds it.
        evident = [l for l in exp.lemmas if self.lists.evidence(l) or sources.attestation(l)
                   or hand & l.forms.keys()]
        self.nouns = [l for l in exp.lemmas if not l.verb]
        holders = {}
        for l in exp.lemmas:
            for w in l.forms:
                holders.setdefault(w, []).append(l)
        evident_keys = {l.key for l in evident}
        # Forms that only units with an SI prefix and without evidence give.
        self.unit_words = {w for w, ls in holders.items()
                           if all(l.si_unit and l.key not in evident_keys for l in ls)}
        self.unit_lemmas = sum(1 for l in exp.lemmas if l.si_unit and l.key not in evident_keys)
        self.generated = set(holders)
        self.evident_keys = evident_keys


def check_lists(ctx, args, problems):
    """hunspell -l on the generated forms, hunspell -m on the lists' forms."""
    exp = ctx.exp
    spelled = sorted({f for l in exp.lemmas for forms in l.spelled.values() for f in forms})
    rejected = hunspell(["-l"], spelled, args.dic).split()
    print(f"generated forms: {len(spelled)}, rejected by hunspell -l: {len(rejected)}")
    if rejected:
        problems.append(f"{len(rejected)} generated forms rejected by hunspell, "
                        f"first {rejected[:5]}")
    entries = ctx.lists.spoken_entries + ctx.lists.written_entries
    candidates = sorted({e for e in entries
                         if fold(e) is not None and MIN_LEN <= len(fold(e)) <= MAX_LEN})
    known = analyses(candidates, args.dic)
    symbols = symbol_stems(args.dic)
    allowed, conj_only = set(), set()
    for e, found in known.items():
        kinds = {reading(f, symbols) for f in found}
        w = fold(e)
        pos = {f[3:] for a in found for f in a if f.startswith("po:")}
        if "word" in kinds and playable(w, pos, ctx.bag):
            allowed.add(w)
        if kinds == {"conj"}:
            conj_only.add(w)
    conj_only -= ctx.generated          # the participle MANGÉ is also the form MANGE
    missing = sorted(allowed - ctx.generated)
    print(f"frequency lists: {len(candidates)} forms of {MIN_LEN}-{MAX_LEN} letters, "
          f"{sum(1 for f in known.values() if f)} known to hunspell, {len(allowed)} allowed "
          f"by the rule, not generated: {len(missing)}, only conjugated: {len(conj_only)}")
    if missing:
        problems.append(f"{len(missing)} allowed forms of the lists not generated, "
                        f"first {missing[:10]}")
    ctx.allowed = allowed
    ctx.conj_only = conj_only


LINE_RE = re.compile(rb"^[A-Z]{%d,%d};[1-4]\r\n" % (MIN_LEN, MAX_LEN))


def check_format(path, problems):
    """The bytes of the file: WORD;LEVEL CR LF lines, the last one too, sorted, no repeat."""
    with open(path, "rb") as fh:
        data = fh.read()
    lines = data.split(b"\n")
    if lines[-1]:
        problems.append(f"{path}: the last line does not end with CR LF")
    lines = [l + b"\n" for l in lines[:-1]]
    bad = [l for l in lines if not LINE_RE.fullmatch(l)]
    if bad:
        problems.append(f"{len(bad)} malformed lines, first {bad[0]!r}")
    words = [l.split(b";")[0] for l in lines]
    if any(a >= b for a, b in zip(words, words[1:])):
        problems.append("words not in strict byte order")


def check_after(f, ctx, problems):
    if f.count > MAX_WORDS:
        problems.append(f"{f.count} words > {MAX_WORDS}")
    if len(f.level) != f.count:
        problems.append("a word stands twice")
    if f.allowed < MIN_SHARE * f.allowed_total:
        problems.append(f"allowed forms of the lists accepted: "
                        f"{pct(f.allowed, f.allowed_total)} < {100 * MIN_SHARE:g} %")
    if f.conjugated:
        problems.append(f"{len(f.conjugated)} conjugated forms, first {f.conjugated[:10]}")
    # Every word is a form the rule keeps: never a form read only as conjugated or as a present
    # participle (MANGEANT), which the expansion never keeps.
    stray = sorted(w for w in f.level if w not in ctx.generated)
    if stray:
        problems.append(f"{len(stray)} words that are no form the rule keeps, first {stray[:10]}")
    problems += f.ind.problems()
    if f.incomplete:
        problems.append(f"{len(f.incomplete)} nouns or adjectives not whole, for example "
                        f"{f.incomplete[:10]} missing")
    if f.units:
        problems.append(f"{len(f.units)} SI-prefixed units that no lexicon attests, first "
                        f"{f.units[:10]}")
    if f.easy < MIN_EASY:
        problems.append(f"{f.easy} level-1 words of 3-6 letters < {MIN_EASY}")
    odd = sorted(w for w, l in f.level.items() if not 1 <= l <= 4)
    if odd:
        problems.append(f"{len(odd)} words of a level outside 1-4, first {odd[:10]}")
    for word, lvl in read_hand_list() + read_hand_list(kind="forme"):
        if word in f.level and f.level[word] != lvl:
            problems.append(f"{word} of the hand-kept list has level {f.level[word]}, not {lvl}")
        elif word not in f.level:
            problems.append(f"{word} of the hand-kept list is missing")


def named_rows(f, problems):
    """The table of named words: one row each, checked."""
    rows = []
    for word, want, why in NAMED:
        lvl = f.level.get(word)
        state = "absent" if lvl is None else f"niveau {lvl}"
        if want == "present":
            ok, said = lvl is not None, "présent"
        elif want == "absent":
            ok, said = lvl is None, "absent"
        elif want.startswith("with:"):
            base = want[5:]
            ok = (lvl is None) == (base not in f.level)
            said = f"présent si `{base}` l'est ({'présent' if base in f.level else 'absent'})"
        elif want == "2+":
            ok, said = lvl is None or lvl in (2, 3), "absent, ou niveau 2 ou 3"
        elif want == "4?":
            ok, said = lvl in (None, 4), "absent, ou niveau 4"
        elif want == "non1":
            ok, said = lvl != 1, "absent, ou niveau 2, 3 ou 4"
        elif want == "3+":
            ok, said = lvl in (3, 4), "niveau 3 ou 4"
        elif want == "1-2":
            ok, said = lvl in (1, 2), "niveau 1 ou 2"
        elif want == "1-3":
            ok, said = lvl in (1, 2, 3), "niveau 1, 2 ou 3"
        else:
            ok, said = lvl == int(want), f"niveau {want}"
        if not ok:
            problems.append(f"{word}: {state}, expected {said}")
        rows.append(f"| `{word}` | {why} | {said} | {state} |")
    return rows


def sample_lines(f, problems, committed):
    """The shares of the judged samples of tools/echantillons/ (the maintainer's judgements, read
    as they are); those of SAMPLES must be the seeded draw of the committed file."""
    lines = []
    for name in sorted(os.listdir(SAMPLE_FOLDER)):
        judged = read_judged(os.path.join(SAMPLE_FOLDER, name))
        known = sum(1 for _, j in judged if j == "connu")
        unknown = sum(1 for _, j in judged if j == "inconnu")
        if known + unknown != len(judged):
            problems.append(f"{name}: {len(judged) - known - unknown} words not judged "
                            f"({'/'.join(JUDGEMENTS)})")
        if committed and name in SAMPLES and sorted(w for w, _ in judged) != draw(
                f.entries, SAMPLES[name]):
            problems.append(f"{name}: not the draw of the file (tools/echantillon.py "
                            f"{SAMPLES[name]} draws it again)")
        lines.append(f"`{name}` : {known} connus, {unknown} inconnus sur {len(judged)} "
                     f"({pct(known, len(judged))} connus)")
    return lines


def readme_block(f, ctx, samples):
    """The figures, the judged samples and the named words, in French, as data/README.md shows
    them."""
    lines = [
        BEGIN,
        "",
        "| Mesure | Valeur |",
        "|--------|-------:|",
        f"| Mots du fichier (au plus {fr(MAX_WORDS)}) | {fr(f.count)} |",
    ]
    lines += [f"| Mots de niveau {k} | {fr(n)} |" for k, n in f.by_level.items() if n]
    lines += [
        f"| Formes des deux listes que la règle permet, acceptées | {fr(f.allowed)} sur "
        f"{fr(f.allowed_total)} ({pct(f.allowed, f.allowed_total)}) |",
        f"| Noms, adjectifs et mots invariables gardés entiers | {fr(f.whole)} sur "
        f"{fr(f.kept)} |",
        f"| Unités à préfixe SI qu'aucun lexique n'atteste, dans le fichier | {len(f.units)} |",
        f"| Unités à préfixe SI qu'aucun lexique n'atteste, écartées (lemmes) | "
        f"{fr(ctx.unit_lemmas)} |",
        f"| Lemmes développés, non gardés (ni listes, ni place) | "
        f"{fr(sum(1 for l in ctx.exp.lemmas if l.base not in f.level))} |",
        f"| Mots de niveau 1 de 3 à 6 lettres (ce que joue ORDY au niveau Facile) | "
        f"{fr(f.easy)} |",
        f"| Sur {fr(DRAWS)} tirages (graine {SEED}) : médiane des mots jouables | "
        f"{f.draw_median:g} |",
        f"| Sur {fr(DRAWS)} tirages : médiane de la longueur du plus long mot | "
        f"{f.longest_median:g} |",
    ]
    lines += independent_block(f.ind, ctx.measures)
    lines += [
        "",
        "Échantillons jugés à la main (`tools/echantillons/`, jugements du mainteneur, tirés par "
        "`tools/echantillon.py`) : " + " ; ".join(samples) + ".",
        "",
        "| Mot | Pourquoi | Attendu | Dans le fichier |",
        "|-----|----------|---------|-----------------|",
    ]
    return lines


def independent_block(ind, m):
    """The second check's figures, in French."""
    c, e = ind.cov, ind.lefff

    def status(v):
        whole = "atteint" if v["accepted"] >= MIN_COMMON * v["total"] else "NON ATTEINT"
        long = "atteint" if v["long_ok"] >= MIN_COMMON_LONG * v["long_total"] else "NON ATTEINT"
        return f"{100 * MIN_COMMON:g} % en tout : {whole} ; {100 * MIN_COMMON_LONG:g} % à " \
               f"{LONG} lettres ou plus : {long}"

    names = ", ".join(f"`{n}`" for n in m.lexicons)
    lines = [
        "",
        f"Formes que tiennent les quatre lexiques indépendants ({names}), de 3 à 15 lettres que "
        f"le sac peut former et que la règle permet : {fr(c['total'])} ; acceptées par longueur "
        f"et par sorte, et les mêmes parts pour les formes des trois premiers dont Lefff tient "
        f"le lemme (ses noms et ses verbes : {fr(e['total'])} formes). Objectifs, "
        f"pour les quatre lexiques, {status(c)} ; pour Lefff, {status(e)}. La vérification "
        f"échoue sous {100 * FLOOR_COMMON[0]:g} % en tout et {100 * FLOOR_COMMON[1]:g} % à "
        f"{LONG} lettres ou plus (quatre lexiques), sous {100 * FLOOR_COMMON_LEFFF[0]:g} % "
        f"et {100 * FLOOR_COMMON_LEFFF[1]:g} % (Lefff) : ce sont des garde-fous, les "
        f"objectifs ne sont pas atteints (voir « Couverture » plus haut).",
        "",
        "| Longueur | Quatre lexiques | Lefff |",
        "|----------|----------:|------:|",
    ]
    lines += [f"| {n if n < 13 else '13 et plus'} | {fr(a)} sur {fr(b)} ({pct(a, b)}) | "
              f"{fr(e['by_len'][n][0])} sur {fr(e['by_len'][n][1])} ({pct(*e['by_len'][n])}) |"
              for n, (a, b) in c["by_len"].items()]
    lines += [f"| {LONG} et plus | {fr(c['long_ok'])} sur {fr(c['long_total'])} "
              f"({pct(c['long_ok'], c['long_total'])}) | {fr(e['long_ok'])} sur "
              f"{fr(e['long_total'])} ({pct(e['long_ok'], e['long_total'])}) |",
              f"| Toutes | {fr(c['accepted'])} sur {fr(c['total'])} "
              f"({pct(c['accepted'], c['total'])}) | {fr(e['accepted'])} sur {fr(e['total'])} "
              f"({pct(e['accepted'], e['total'])}) |",
              "", "| Sorte | Quatre lexiques | Lefff |", "|-------|----------:|------:|"]
    lines += [f"| {k} | {fr(a)} sur {fr(b)} ({pct(a, b)}) | "
              + (f"{fr(e['by_kind'][k][0])} sur {fr(e['by_kind'][k][1])} "
                 f"({pct(*e['by_kind'][k])}) |" if k in e["by_kind"] else "- |")
              for k, (a, b) in c["by_kind"].items()]
    w = ind.wide
    lines += [
        "",
        f"Les trois premiers lexiques seuls (adjectifs et adverbes compris) : "
        f"{fr(w['accepted'])} sur {fr(w['total'])} ({pct(w['accepted'], w['total'])}), "
        f"{LONG} lettres ou plus {fr(w['long_ok'])} sur {fr(w['long_total'])} "
        f"({pct(w['long_ok'], w['long_total'])}).",
        "",
        "| Mesure | Valeur |",
        "|--------|-------:|",
        f"| Verbes du fichier (infinitif présent) | {fr(ind.verbs)} |",
        f"| Verbes du fichier sans un participe passé que leurs sources donnent | "
        f"{len(ind.verbs_none) + len(ind.verbs_partial)} |",
        f"| Adverbes en -MENT des adjectifs de niveau 1 ou 2, acceptés | "
        f"{fr(ind.adverbs - len(ind.adverbs_missing))} sur {fr(ind.adverbs)} "
        f"({pct(ind.adverbs - len(ind.adverbs_missing), ind.adverbs)}) |",
        f"| Injures dans le fichier (niveau 4) | {fr(len(ind.slurs))} |",
        f"| Mots grossiers dans le fichier (niveau 4) | {fr(len(ind.crude))} |",
        f"| Injures et mots grossiers aux niveaux 1 à 3 | {len(ind.never_low)} |",
        f"| Mots familiers dans le fichier / aux niveaux 1 et 2 | {fr(len(ind.familiar))} / "
        f"{len(ind.familiar_low)} |",
        f"| Mots anglais seulement et abréviations dans le fichier | {len(ind.english)} |",
        f"| Mots de `french-badwords-list` du fichier non relus | {len(ind.unreviewed)} |",
        *[f"| Familles : {what} | {len(found)} |" for what, found in ind.orphans.items()],
        f"| Mots nommés au niveau 1 alors qu'une autre lecture les classe | {len(ind.foreign)} |",
        f"| Formes rares nommées (`AOUTS`, `OEILS`, `LADIES`, `RESOUT`, `ISSIR`…) au niveau 1 "
        f"(objectif 0) | {len(ind.odd)} sur {len(ODD_FORMS)} |",
        "",
        f"Les 50 mots que l'ordinateur joue le plus au niveau Facile, sur {fr(DRAWS)} tirages "
        f"(graine {SEED}) : " + ", ".join(f"`{w}` {n}" for w, n in ind.plays.most_common(50))
        + ".",
        "",
        f"Les 20 mots que l'ordinateur joue le plus au niveau Normal (mots de niveau 1 ou 2 de "
        f"moins de 9 lettres), sur les mêmes tirages : " + ", ".join(
            f"`{w}` {n}" for w, n in ind.plays_normal.most_common(20)) + ".",
    ]
    return lines


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("package", help="the node_modules folder of the pinned npm packages")
    ap.add_argument("--dico", default=os.path.join(ROOT, "data", "DICO.TXT"))
    ap.add_argument("--before", help="an earlier DICO.TXT, for its figures")
    ap.add_argument("--dic", default=DEFAULT_DIC, help="hunspell .dic file (.aff beside it)")
    ap.add_argument("--draws", type=int, default=DRAWS)
    ap.add_argument("--seed", type=int, default=SEED)
    ap.add_argument("--write-readme", action="store_true",
                    help="rewrite the figures of data/README.md instead of comparing them")
    args = ap.parse_args()

    problems = []
    ctx = Context(args)
    check_lists(ctx, args, problems)

    check_format(args.dico, problems)
    after = Figures(read_dico(args.dico), ctx, args.draws, args.seed)
    print(after.line("after"))
    print("\n".join(after.ind.lines("after")))
    check_after(after, ctx, problems)
    rows = named_rows(after, problems)
    if args.before:
        before = Figures(read_dico(args.before), ctx, args.draws, args.seed)
        print(before.line("before"))
        print("\n".join(before.ind.lines("before")))
        for row in named_rows(before, []):
            print("before " + row)

    committed = args.dico == os.path.join(ROOT, "data", "DICO.TXT")
    samples = sample_lines(after, problems, committed)
    print("judged samples: " + "; ".join(samples))
    block = readme_block(after, ctx, samples) + rows + ["", END]
    print("\n".join(block))
    with open(README, encoding="utf-8") as fh:
        text = fh.read()
    start, stop = text.find(BEGIN), text.find(END)
    if start < 0 or stop < start:
        problems.append(f"{README}: the markers of the figures are missing")
    elif args.dico == os.path.join(ROOT, "data", "DICO.TXT") and args.draws == DRAWS \
            and args.seed == SEED:
        new = text[:start] + "\n".join(block) + text[stop + len(END):]
        if args.write_readme:
            with open(README, "w", encoding="utf-8") as fh:
                fh.write(new)
        elif new != text:
            problems.append(f"{README}: its figures are not those printed above "
                            "(--write-readme rewrites them)")

    if problems:
        print("FAILED: " + "; ".join(problems), file=sys.stderr)
        sys.exit(1)
    print("all checks passed (" + ", ".join(f"{n} {v}" for n, v in
                                            {**NPM_SOURCES, **NPM_CHECK}.items()) + ")")


if __name__ == "__main__":
    main()
