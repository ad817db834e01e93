#!/usr/bin/env python3
"""Plays one whole game against ORDY from the keyboard, as a blind player would, under Orca, and
prints what was heard and when.

The letters' reveals are timed from the accessibility bus (a letter label of the panel "Lettres"
starts showing); ORDY's words are those Orca received (its debug log); what Orca said comes from the journal that dire.sh writes (each text's start,
and its end unless Orca cut it). The player waits for the speech to end before each key, as a
player who listens does, and answers each box once it has been read. Run by mesure.sh.
"""

import argparse
import re
import statistics
import subprocess
import sys
import threading
import time
import unicodedata

import pyatspi
from gi.repository import GLib

revelations = []  # (time, letter) of each letter shown on the board
verrou = threading.Lock()


def ecouter(event):
    try:
        source = event.source
        if source.getRole() != pyatspi.ROLE_LABEL:
            return
        if event.detail1 and source.parent.name == "Lettres":
            with verrou:
                revelations.append((time.time(), source.name))
    except Exception:
        pass


# ---------------------------------------------------------------------------------------------
# What Orca said


def jetons(texte):
    texte = unicodedata.normalize("NFD", texte.lower())
    texte = "".join(c for c in texte if not unicodedata.combining(c))
    return re.findall(r"[a-z0-9]+", texte)


class Parole:
    def __init__(self, debut, texte):
        self.debut, self.texte, self.fin = debut, texte, None
        self.jetons = jetons(texte)


def paroles(journal):
    liste = []
    with open(journal, encoding="utf-8", errors="replace") as f:
        for ligne in f:
            parts = ligne.rstrip("\n").split(" ", 2)
            if len(parts) >= 2 and parts[1] == "DEBUT":
                liste.append(Parole(float(parts[0]), parts[2] if len(parts) > 2 else ""))
            elif len(parts) >= 2 and parts[1] == "FIN" and liste and liste[-1].fin is None:
                liste[-1].fin = float(parts[0])
    return liste


def contient(parole, attendu):
    """Whether the words of `attendu` are said in order in `parole` (punctuation said aloud and
    role names may come between them)."""
    i = 0
    for j in parole.jetons:
        if i < len(attendu) and j == attendu[i]:
            i += 1
    return i == len(attendu)


class Oreille:
    def __init__(self, journal):
        self.journal = journal

    def tout(self):
        return paroles(self.journal)

    def silence(self, calme=0.5, maximum=20.0):
        """Waits until nothing has been said for `calme` seconds (at most `maximum`)."""
        limite = time.time() + maximum
        while time.time() < limite:
            p = self.tout()
            if not p:
                dernier = 0
            else:
                d = p[-1]
                dernier = d.fin if d.fin is not None else (time.time() if d.debut > time.time() - 8 else d.debut)
            if time.time() - dernier >= calme:
                return
            time.sleep(0.05)

    def parle(self, depuis, maximum):
        """Waits until a text starts after `depuis` (at most `maximum` seconds)."""
        limite = time.time() + maximum
        while time.time() < limite:
            if any(p.debut >= depuis for p in self.tout()):
                return
            time.sleep(0.03)

    def attendre(self, attendu, depuis, maximum=5.0):
        """The first text started after `depuis` that says `attendu`, or None."""
        mots = jetons(attendu)
        limite = time.time() + maximum
        while time.time() < limite:
            for p in self.tout():
                if p.debut >= depuis and contient(p, mots):
                    return p
            time.sleep(0.03)
        return None


def envois_orca(debug, debut, fin):
    """ORDY's words as Orca received them (its debug log): (time, word) of each notification
    "ORDY joue ..." between `debut` and `fin`."""
    jour = time.strftime("%Y-%m-%d", time.localtime(debut))
    motif = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - EVENT MANAGER: object:state-changed:showing "
                       r"for \[notification \| ([^\]]*)\]")
    trouves = []
    with open(debug, encoding="utf-8", errors="replace") as f:
        for ligne in f:
            m = motif.match(ligne)
            if not m:
                continue
            t = time.mktime(time.strptime(jour + " " + m.group(1).split(".")[0],
                                          "%Y-%m-%d %H:%M:%S")) + float("0." + m.group(1).split(".")[1])
            if debut <= t <= fin:
                for mot in re.findall(r"ORDY joue ([A-Z]+)", m.group(2)):
                    trouves.append((t, mot))
    return trouves


# ---------------------------------------------------------------------------------------------
# The keyboard and the windows


def touche(nom):
    subprocess.run(["xdotool", "key", "--clearmodifiers", nom], check=False)


def fenetre_active():
    """(title, is a box or dialog over another window)."""
    r = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    ident = r.stdout.strip()
    if not ident:
        return "", False
    titre = subprocess.run(["xdotool", "getwindowname", ident], capture_output=True,
                           text=True).stdout.strip()
    prop = subprocess.run(["xprop", "-id", ident, "WM_TRANSIENT_FOR"], capture_output=True,
                          text=True).stdout
    return titre, "window id" in prop


def attendre_fenetre(condition, maximum=15.0):
    limite = time.time() + maximum
    while time.time() < limite:
        titre, dessus = fenetre_active()
        if condition(titre, dessus):
            return titre
        time.sleep(0.1)
    return None


def boite_ouverte(titre, dessus):
    return dessus and titre == "LEXOBA98"


def fenetre_principale(titre, dessus):
    return not dessus and titre == "LEXOBA98"


# ---------------------------------------------------------------------------------------------
# The game


def lire_dico(chemin):
    mots = set()
    with open(chemin, encoding="cp1252") as f:
        for ligne in f:
            mot = ligne.strip().split(";")[0]
            if mot.isascii() and mot.isalpha():
                mots.add(mot)
    return mots


def faisable(mot, lettres):
    reste = list(lettres)
    for c in mot:
        if c not in reste:
            return False
        reste.remove(c)
    return True


class Partie:
    def __init__(self, args):
        self.args = args
        self.oreille = Oreille(args.journal)
        self.dico = lire_dico(args.dico)
        self.cles = []  # (key, delay to its answer or None)
        self.pertes = 0  # keys that got no answer: the focus was lost
        self.apres_echo = []  # per key echoed by Orca, from the end of the echo to the answer
        self.tours_ordy = []  # per ORDY turn: words shown, words said, scores line said
        self.boites = 0
        self.debut_tirage = []

    def cle(self, nom, reponse, maximum=4.0):
        self.oreille.silence()
        t0 = time.time()
        touche(nom)
        p = self.oreille.attendre(reponse, t0, maximum)
        self.cles.append((nom, None if p is None else p.debut - t0))
        if p is not None:
            # Orca's own echo of the key (its name), said before the answer when it echoes keys:
            # the answer's wait after it is the game's share of the delay.
            avant = [d for d in self.oreille.tout() if t0 <= d.debut < p.debut]
            if avant and avant[0].fin is not None and avant[0].fin <= p.debut:
                self.apres_echo.append(p.debut - avant[0].fin)
        if p is None:
            self.pertes += 1
            print(f"  pas de réponse à {nom} (attendu : {reponse})", flush=True)
        return p

    def fermer_boite(self, maximum=30.0):
        """Answers the box that opens (after it has been read) with Enter."""
        if not attendre_fenetre(boite_ouverte, maximum):
            return False
        self.boites += 1
        # Its reading started (with Orca's key echo off, nothing may have been said yet), then
        # heard to its end.
        self.oreille.parle(time.time() - 0.5, 3)
        self.oreille.silence(calme=0.7)
        touche("Return")
        attendre_fenetre(lambda t, d: not boite_ouverte(t, d), 5)
        return True

    def tirage(self):
        """Waits for the fifteen letters of a draw, and for the last to be said, as a player
        listens for it before typing; returns them."""
        with verrou:
            n0 = len(revelations)
        self.debut_tirage.append(n0)
        limite = time.time() + 40
        while time.time() < limite:
            with verrou:
                if len(revelations) - n0 >= 15:
                    t, derniere = revelations[n0 + 14]
                    lettres = [l for _, l in revelations[n0:n0 + 15]]
                    break
            time.sleep(0.1)
        else:
            return None
        self.oreille.attendre(derniere, t - 0.01, 3)
        return lettres

    def tour_humain(self, premier):
        lettres = self.tirage()
        if not lettres:
            print("  tirage incomplet", flush=True)
            return
        self.oreille.silence()
        if premier:
            # A word the dictionary lacks, added through the editor, then play goes on.
            absent = next((a + b + c for a in lettres for b in lettres for c in lettres
                           if faisable(a + b + c, lettres) and a + b + c not in self.dico), None)
            if absent:
                for c in absent:
                    self.cle(c.lower(), f"{c} pris")
                self.oreille.silence()
                touche("Return")
                self.fermer_boite()  # the question: Enter is "Oui"
                if attendre_fenetre(lambda t, d: t.startswith("Ajout ou suppression"), 10):
                    self.oreille.silence()
                    subprocess.run(["xdotool", "type", "--delay", "80", absent.lower()])
                    self.oreille.silence()
                    touche("Return")
                    self.fermer_boite()  # "Le mot ... a été ajouté"
                    self.oreille.attendre(f"{absent} accepté", time.time() - 3, 6)
                lettres = [l for l in lettres]
                for c in absent:
                    lettres.remove(c)
        mots = sorted((m for m in self.dico if 3 <= len(m) <= 6 and faisable(m, lettres)),
                      key=lambda m: (-len(m), m))
        if mots:
            mot = mots[0]
            for c in mot:
                self.cle(c.lower(), f"{c} pris")
            self.cle("Return", f"{mot} accepté")
        self.cle("F4", "secondes")
        self.oreille.silence()
        touche("ctrl+Return")
        self.fermer_boite()  # "Score réalisé"
        # The totals that follow the box, heard before going on (with Orca's key echo off,
        # nothing else is said between the box and them).
        self.oreille.attendre("Scores", time.time() - 1, 8)

    def tour_ordy(self):
        t0 = time.time()
        lettres = self.tirage()
        # ORDY's words show in the composition, each told as "ORDY joue ...".
        if not self.fermer_boite(90):  # "Score réalisé"
            return
        t_ok = time.time()
        scores = self.oreille.attendre("Scores", t_ok - 1, 8)
        self.oreille.silence()
        dit = [p for p in self.oreille.tout() if p.debut >= t0]
        mots = [m for t, m in envois_orca(self.args.orca_debug, t0, t_ok)]
        entendus = [m for m in mots if any(contient(p, ["ordy", "joue", m.lower()]) for p in dit)]
        self.tours_ordy.append({"mots": mots, "entendus": entendus,
                                "scores": scores is not None})

    def jouer(self):
        if not attendre_fenetre(fenetre_principale, 20):
            print("la fenêtre principale ne s'est pas ouverte")
            return False
        time.sleep(2)
        self.oreille.silence(calme=1.0)
        if self.args.passe == "coupe":
            self.cle("ctrl+s", "Son coupé")
        self.oreille.silence()
        touche("ctrl+n")
        if not attendre_fenetre(lambda t, d: t.startswith("Entrez le nom"), 10):
            print("pas de boîte des joueurs")
            return False
        self.oreille.silence()
        subprocess.run(["xdotool", "type", "--delay", "80", "alice"])
        # The box "Seul contre l'Ordinateur", then 30 points, two stops further in the list.
        for k in ["Tab", "space", "Tab", "Tab", "Home", "Down"]:
            self.oreille.silence(calme=0.6)
            touche(k)
        self.oreille.silence()
        touche("Return")
        self.fermer_boite()  # "ALICE, préparez-vous puis cliquez sur OK !"
        premier = True
        for _ in range(8):
            self.tour_humain(premier)
            premier = False
            self.oreille.silence()
            touche("Return")  # "Au Suivant..."
            self.tour_ordy()
            # The end of the game: its box follows the totals.
            time.sleep(1.0)
            titre, dessus = fenetre_active()
            if boite_ouverte(titre, dessus):
                self.fermer_boite()
                return True
            self.oreille.silence()
            touche("Return")  # "Au Suivant..."
        return True


def rapport(partie, debut, passe):
    dit = [p for p in partie.oreille.tout() if p.debut >= debut]
    with verrou:
        revs = list(revelations)
    retards, apres_suivante, manquees = [], 0, 0
    details = []  # (letter, reveal time, "manquée" or "en retard") of each letter not said on time
    # Each letter matched in order with the first later text that says it.
    for n0 in partie.debut_tirage:
        tirage = revs[n0:n0 + 15]
        k = 0
        for i, (t, lettre) in enumerate(tirage):
            attendu = lettre.lower()
            j = k
            while j < len(dit) and not (dit[j].debut >= t - 0.01 and attendu in dit[j].jetons):
                j += 1
            # The last letter has no next reveal: it counts as if one came a second later.
            suivante = tirage[i + 1][0] if i + 1 < len(tirage) else t + 1.0
            if j >= len(dit) or dit[j].debut > suivante + 3:
                manquees += 1
                details.append((lettre, t, "manquée"))
                continue
            retards.append(dit[j].debut - t)
            if i + 1 < len(tirage) and dit[j].debut > tirage[i + 1][0]:
                apres_suivante += 1
                details.append((lettre, t, "en retard"))
            k = j + 1 if len(dit[j].jetons) <= 1 else j
    print(f"== Passe : {passe} ==")
    print(f"lettres révélées : {sum(min(15, len(revs) - n) for n in partie.debut_tirage)}, "
          f"dites : {len(retards)}, manquées : {manquees}, dites après la révélation suivante : "
          f"{apres_suivante}")
    if retards:
        print(f"délai révélation → parole : médiane {statistics.median(retards):.2f} s, "
              f"max {max(retards):.2f} s")
    for n, t in enumerate(partie.tours_ordy, 1):
        print(f"tour d'ORDY {n} : mots {' '.join(t['mots']) or '(aucun)'}, dits "
              f"{len(t['entendus'])}/{len(t['mots'])}, ligne « Scores » dite : "
              f"{'oui' if t['scores'] else 'NON'}")
    delais = [d for _, d in partie.cles if d is not None]
    if delais:
        print(f"touche → réponse : {len(delais)} touches, médiane {statistics.median(delais):.2f} s, "
              f"max {max(delais):.2f} s")
    if partie.apres_echo:
        print(f"  dont après l'écho de la touche par Orca : {len(partie.apres_echo)} touches, "
              f"médiane {statistics.median(partie.apres_echo):.2f} s, "
              f"max {max(partie.apres_echo):.2f} s")
    print(f"touches sans réponse (focus perdu) : {partie.pertes}")
    print(f"boîtes fermées : {partie.boites}")
    coupes = sum(1 for p in dit if p.fin is None)
    print(f"textes dits : {len(dit)}, coupés : {coupes}")
    prefixes = sum(1 for p in dit if p.jetons[:1] == ["notification"])
    print(f"textes précédés de « notification » : {prefixes}")
    # What was said around each letter not said on time, to see what held it back.
    for lettre, t, quoi in details:
        print(f"  {lettre} {quoi}, révélée à {t - debut:.2f} s ; autour :")
        for p in dit:
            if t - 3 <= p.debut <= t + 4:
                fin = f"{p.fin - debut:.2f}" if p.fin is not None else "coupé"
                print(f"    {p.debut - debut:7.2f} → {fin:>7}  {p.texte[:70]}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--passe", choices=["coupe", "muet"], required=True)
    ap.add_argument("--programme", required=True)
    ap.add_argument("--dossier", required=True)
    ap.add_argument("--journal", required=True)
    ap.add_argument("--dico", required=True)
    ap.add_argument("--orca-debug", required=True)
    args = ap.parse_args()

    pyatspi.Registry.registerEventListener(ecouter, "object:state-changed:showing")
    debut = time.time()
    programme = subprocess.Popen([args.programme], cwd=args.dossier)
    partie = Partie(args)
    resultat = {}

    def conduire():
        try:
            resultat["ok"] = partie.jouer()
        except Exception as e:  # reported, the figures still printed
            print("erreur :", e, flush=True)
            resultat["ok"] = False
        finally:
            GLib.idle_add(pyatspi.Registry.stop)

    threading.Thread(target=conduire, daemon=True).start()
    pyatspi.Registry.start()
    rapport(partie, debut, args.passe)
    programme.terminate()
    try:
        programme.wait(5)
    except subprocess.TimeoutExpired:
        programme.kill()
    return 0 if resultat.get("ok") else 1


if __name__ == "__main__":
    sys.exit(main())
