"""Expansion of a Hunspell dictionary (.aff + .dic) into its word forms.

Debian's unmunch cannot read dictionaries with two-letter flags (FLAG long),
which is what the Dicollecte French dictionary uses, so the expansion is done
here. It covers what that dictionary needs to produce whole words:

- suffix rules (SFX) with their strip, their condition on the end of the stem,
  and the morphological fields of the rule (po:, is:);
- prefix rules (PFX) with their condition on the start of the stem, combined
  with the stem's suffixes when both sides allow the cross product, and with
  the suffix classes a prefix carries as continuation (kilo + mètre + s);
- NEEDAFFIX on a stem (the bare stem is no word) or on an affix (the affixed
  form needs one more affix), and FORBIDDENWORD.

Twofold suffixes (a suffix class inside a suffix's continuation) and
CIRCUMFIX are not expanded: the French dictionary has no such rule (checked
when the .aff is read). The elision prefixes (l', d', qu'...) are expanded
like the others; the caller drops their forms, which hold an apostrophe.
"""

import re
import unicodedata


class Rule:
    __slots__ = ("flag", "strip", "add", "cont", "cond", "morph", "prefix")

    def __init__(self, flag, strip, add, cont, cond, morph, prefix):
        self.flag = flag
        self.strip = strip
        self.add = add
        self.cont = cont
        self.cond = cond
        self.morph = morph
        self.prefix = prefix


def split_flags(text, mode):
    if mode == "long":
        if len(text) % 2:
            raise ValueError(f"odd flag string {text!r}")
        return [text[i:i + 2] for i in range(0, len(text), 2)]
    if mode == "num":
        return [f for f in text.split(",") if f]
    return list(text)


def condition_regex(cond, prefix):
    """A Hunspell condition ('.', [abc], [^abc] and plain letters) as a
    compiled regex anchored at the start (prefix) or the end (suffix)."""
    if cond == ".":
        return None
    parts = []
    i = 0
    while i < len(cond):
        c = cond[i]
        if c == "[":
            j = cond.index("]", i)
            body = cond[i + 1:j]
            neg = body.startswith("^")
            if neg:
                body = body[1:]
            parts.append("[" + ("^" if neg else "") + re.escape(body) + "]")
            i = j + 1
        elif c == ".":
            parts.append(".")
            i += 1
        else:
            parts.append(re.escape(c))
            i += 1
    body = "".join(parts)
    return re.compile("^" + body if prefix else body + "$")


class Affixes:
    """The affix file: rules by flag, and the special flags."""

    def __init__(self, path):
        self.mode = "char"
        self.suffixes = {}   # flag -> list of Rule
        self.prefixes = {}
        self.cross = {}      # flag -> cross product allowed
        self.needaffix = None
        self.forbidden = None
        self.circumfix = None
        with open(path, encoding="utf-8") as f:
            lines = [l.rstrip("\n") for l in f]
        for line in lines:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            key = fields[0]
            if key == "FLAG":
                self.mode = fields[1]
            elif key == "NEEDAFFIX":
                self.needaffix = fields[1]
            elif key == "FORBIDDENWORD":
                self.forbidden = fields[1]
            elif key == "CIRCUMFIX":
                self.circumfix = fields[1]
            elif key in ("SFX", "PFX"):
                prefix = key == "PFX"
                table = self.prefixes if prefix else self.suffixes
                if len(fields) == 4 and fields[3].isdigit() and fields[2] in "YN":
                    table.setdefault(fields[1], [])
                    self.cross[fields[1]] = fields[2] == "Y"
                    continue
                flag, strip, add, cond = fields[1:5]
                morph = fields[5:]
                strip = "" if strip == "0" else strip
                add, _, cont = add.partition("/")
                add = "" if add == "0" else add
                rule = Rule(flag, unicodedata.normalize("NFC", strip),
                            unicodedata.normalize("NFC", add),
                            frozenset(split_flags(cont, self.mode)),
                            condition_regex(unicodedata.normalize("NFC", cond), prefix),
                            morph, prefix)
                table.setdefault(flag, []).append(rule)
        for rules in self.suffixes.values():
            for r in rules:
                if r.cont & set(self.suffixes):
                    raise ValueError(f"twofold suffix in class {r.flag}: not supported")
                if self.circumfix and self.circumfix in r.cont:
                    raise ValueError(f"circumfix in class {r.flag}: not supported")

    def _suffixed(self, stem, flags):
        """(form, rule) for each suffix of the given flags that applies."""
        for flag in flags:
            for r in self.suffixes.get(flag, ()):
                if r.cond is not None and not r.cond.search(stem):
                    continue
                if r.strip and not stem.endswith(r.strip):
                    continue
                yield stem[:len(stem) - len(r.strip)] + r.add, r

    def expand(self, stem, flags):
        """Every word form of a stem with its flags, as (form, morph, head)
        triples: morph holds the fields of the affix rules used (empty for
        the bare stem), head the text a prefix put in front ("" without
        one). The caller adds the stem's own fields."""
        flags = set(flags)
        if self.forbidden in flags:
            return
        if self.needaffix not in flags:
            yield stem, [], ""
        suffix_flags = [f for f in flags if f in self.suffixes]
        plain = []
        for form, r in self._suffixed(stem, suffix_flags):
            if self.needaffix not in r.cont:
                yield form, r.morph, ""
            plain.append((form, r))
        for flag in flags:
            for p in self.prefixes.get(flag, ()):
                if p.cond is not None and not p.cond.search(stem):
                    continue
                if p.strip and not stem.startswith(p.strip):
                    continue
                head = p.add
                if self.needaffix not in p.cont:
                    yield head + stem[len(p.strip):], p.morph, head
                # The stem's own suffixes, when both classes allow it.
                if self.cross.get(flag):
                    for form, s in plain:
                        if self.cross.get(s.flag) and len(form) >= len(p.strip):
                            yield head + form[len(p.strip):], p.morph + s.morph, head
                # Suffix classes carried by the prefix itself.
                extra = [f for f in p.cont if f in self.suffixes]
                for form, s in self._suffixed(stem, extra):
                    if self.needaffix not in s.cont:
                        yield head + form[len(p.strip):], p.morph + s.morph, head


def read_dic(path):
    """Yield (stem, flags, fields) for each entry of a .dic file; flags are
    left as the raw string (split them with split_flags)."""
    with open(path, encoding="utf-8") as f:
        first = True
        for raw in f:
            line = unicodedata.normalize("NFC", raw.strip())
            if first:
                first = False
                if line.isdigit():
                    continue
            if not line or line.startswith("#"):
                continue
            fields = line.split()
            head = fields[0]
            # A slash escaped with a backslash belongs to the word.
            m = re.match(r"^((?:[^/\\]|\\.)*)(?:/(.*))?$", head)
            stem = m.group(1).replace("\\/", "/")
            yield stem, m.group(2) or "", fields[1:]
