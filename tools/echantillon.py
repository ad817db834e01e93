#!/usr/bin/env python3
"""Draw a seeded random sample of DICO.TXT's words for a reader to judge by hand.

Kinds: "niveau1" draws level-1 words of 3 to 6 letters (what the computer plays at Facile),
"niveau3" level-3 words, "releves" the words of level 2 that were of level 3 in an earlier file
(--avant). The draw is random.Random(SEED).sample of those words in file order,
written sorted, one "WORD ?" line each under a comment header; a judgement already given to the
same word in an earlier sample file (--reprendre) is carried over, so that a reader only judges
the new words. The reader replaces each "?" by "connu" or "inconnu"; check_dico.py prints the
shares of every judged file of tools/echantillons/ and checks that SAMPLES are still the draw
of the file.

Usage:
    echantillon.py niveau1|niveau3 --out FILE [--dico DICO.TXT] [--reprendre FILE...]
"""

import argparse
import os
import random

from dico_sources import ROOT, read_dico

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "echantillons")
SEED = 1998
KINDS = {"niveau1": (300, lambda w, l: l == 1 and 3 <= len(w) <= 6),
         "niveau3": (100, lambda w, l: l == 3),
         "releves": (100, lambda w, l: l == 2)}
# The judged samples that must be the draw of the committed file: file name -> kind.
SAMPLES = {"niveau1-3a6-apres.txt": "niveau1", "niveau3-releve.txt": "niveau3"}
JUDGEMENTS = ("connu", "inconnu")


def draw(entries, kind, before=()):
    """The sorted sample of kind from the (word, level) entries of a file; for "releves", of
    those that were of level 3 in the (word, level) entries before."""
    size, wanted = KINDS[kind]
    if kind == "releves":
        was3 = {w for w, l in before if l == 3}
        entries = [(w, l) for w, l in entries if w in was3]
    return sorted(random.Random(SEED).sample([w for w, l in entries if wanted(w, l)], size))


def read_judged(path):
    """The (word, judgement) pairs of a sample file, in file order: "connu", "inconnu", or "?"
    for a word not judged yet. Two lemmas of one spelling are two lines."""
    judged = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if len(line) == 2:
                judged.append((line[0], line[1]))
    return judged


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("kind", choices=sorted(KINDS))
    ap.add_argument("--out", required=True)
    ap.add_argument("--dico", default=os.path.join(ROOT, "data", "DICO.TXT"))
    ap.add_argument("--reprendre", nargs="*", default=[])
    ap.add_argument("--avant", help="the earlier DICO.TXT of \"releves\"")
    args = ap.parse_args()
    earlier = {}
    for path in args.reprendre:
        earlier.update((w, j) for w, j in read_judged(path) if j in JUDGEMENTS)
    words = draw(read_dico(args.dico), args.kind,
                 read_dico(args.avant) if args.kind == "releves" else ())
    what = {"niveau1": "level-1 words of 3 to 6 letters (what the computer plays at Facile)",
            "niveau3": "level-3 words",
            "releves": "words of level 2 that were of level 3 in "
                       f"{os.path.basename(args.avant or '')}"}[args.kind]
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(f"# {len(words)} {what}\n# drawn at random (seed {SEED}) from "
                f"{os.path.basename(args.dico)} by tools/echantillon.py {args.kind}, each marked "
                "by the\n# maintainer's own judgement: 'connu' when "
                + ("everybody knows it" if args.kind == "niveau1"
                   else "an ordinary French adult knows it")
                + ", 'inconnu' otherwise.\n# Not a tool's measure.\n")
        for w in words:
            f.write(f"{w} {earlier.get(w, '?')}\n")
    todo = sum(1 for w in words if w not in earlier)
    print(f"{args.out}: {len(words)} words, {todo} to judge")


if __name__ == "__main__":
    main()
