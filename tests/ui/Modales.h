#pragma once

// Helpers of the widget tests that drive the real main window through its nested loops: a window
// whose sound and end of program are observed instead of carried out, an answerer of modal
// windows, and key typing that also covers accented letters.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/TPrincipale.h"

namespace lexoba::essai {

using lexoba::ui::TPrincipale;

// The main window, silent, and with its end recorded instead of ending the test run.
class FenetreEssai : public TPrincipale {
public:
    using TPrincipale::TPrincipale;

    std::optional<int> fin;
    std::vector<std::string> sons;

    void JouerSon(const std::string& nom, bool) override { sons.push_back(nom); }

protected:
    void Terminer(int code) override { fin = code; }
};

// Answers the modal windows as they open. A timer polls QApplication::activeModalWidget() and
// hands the window on top to `traiter` from a posted call, so that a window opened by the answer
// (a message shown by a dialog's button) finds the timer free to answer it too. `traiter` returns
// false to leave the window open for now: it is offered again at the next poll.
class Modales {
public:
    std::function<bool(QWidget*)> traiter;
    // The text of every message box, once each, in the order they opened.
    std::vector<QString> messages;

    explicit Modales(int intervalleMs = 2) {
        minuterie_.setInterval(intervalleMs);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { Sonder(); });
        minuterie_.start();
    }

    // How many of the noted messages start with `debut`.
    int Compter(const QString& debut) const {
        return static_cast<int>(
            std::count_if(messages.begin(), messages.end(),
                          [&](const QString& m) { return m.startsWith(debut); }));
    }

private:
    void Sonder() {
        QWidget* w = QApplication::activeModalWidget();
        if (occupe_ || !w || !w->isVisible()) return;
        Noter(w);
        occupe_ = true;
        QTimer::singleShot(0, [this, w = QPointer<QWidget>(w)] {
            occupe_ = false;
            // A window whose answer is still running (it waits in an event loop) is not offered
            // again meanwhile.
            if (!w || !w->isVisible() || w != QApplication::activeModalWidget() || !traiter) return;
            if (std::find(enCours_.begin(), enCours_.end(), w.data()) != enCours_.end()) return;
            enCours_.push_back(w.data());
            traiter(w);
            enCours_.erase(std::find(enCours_.begin(), enCours_.end(), w.data()));
        });
    }

    void Noter(QWidget* w) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        if (!boite) return;
        vus_.erase(std::remove_if(vus_.begin(), vus_.end(), [](const auto& p) { return !p; }),
                   vus_.end());
        if (std::find(vus_.begin(), vus_.end(), boite) != vus_.end()) return;
        vus_.emplace_back(boite);
        messages.push_back(boite->text());
    }

    QTimer minuterie_;
    bool occupe_ = false;
    std::vector<QPointer<QWidget>> vus_;
    std::vector<QWidget*> enCours_;
};

// The message box's button of that kind, clicked; false when it has none.
inline bool Repondre(QWidget* w, QMessageBox::StandardButton bouton) {
    auto* boite = qobject_cast<QMessageBox*>(w);
    if (!boite || !boite->button(bouton)) return false;
    boite->button(bouton)->click();
    return true;
}

inline void Cliquer(QWidget* parent, const char* nom) {
    if (auto* b = parent->findChild<QAbstractButton*>(QString::fromLatin1(nom))) b->click();
}

// Types a text key by key. QTest knows the keys of ASCII only: any other character comes as a
// key event carrying just its text, as an input method would give it.
inline void Taper(QWidget* w, const QString& texte) {
    for (QChar c : texte) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
        QApplication::sendEvent(w, &relache);
    }
}

// The invariant of a turn: the letters of the hidden positions are exactly the letters of the
// composition and of the grid words (as multisets). Empty when it holds; meaningful from the end
// of the draw to the end of the turn.
inline std::string EcartLettres(const EtatPartie& e) {
    std::array<int, 256> n{};
    for (int i = 1; i <= 15; ++i)
        if (!e.LettreVisible[i])
            for (char c : e.Lettres[i]) ++n[static_cast<unsigned char>(c)];
    for (char c : e.LabComposition) --n[static_cast<unsigned char>(c)];
    for (int k = 1; k <= 5; ++k)
        for (char c : e.LabMot[k]) --n[static_cast<unsigned char>(c)];
    std::string ecart;
    for (int c = 0; c < 256; ++c)
        if (n[c]) ecart += std::string(1, static_cast<char>(c)) + ":" + std::to_string(n[c]) + " ";
    if (ecart.empty()) return ecart;
    std::string cache;
    for (int i = 1; i <= 15; ++i) cache += e.LettreVisible[i] ? "." : e.Lettres[i];
    std::string grille;
    for (int k = 1; k <= 5; ++k) grille += e.LabMot[k] + "|";
    return "lettres en trop (+) ou perdues (-) " + ecart + "; cachees " + cache + ", composition " +
           e.LabComposition + ", grille " + grille;
}

// The window's controls against the state table of a game: which controls are enabled and which
// timers run in each state. The state is read from the timers and the active player; the moments
// in between (a turn being scored, a new game asking for the players) show under a modal box and
// are left out. Empty when everything matches.
inline std::string EcartEtats(TPrincipale& f) {
    const EtatPartie& e = f.Jeu().Etat();
    auto w = [&](const char* nom) { return f.findChild<QWidget*>(QString::fromLatin1(nom)); };
    auto timer = [&](const char* nom) {
        auto* t = f.findChild<QTimer*>(QString::fromLatin1(nom));
        return t && t->isActive();
    };
    const bool tempo = timer("Tempo");
    const bool tempoAff = timer("TempoAff");
    const bool modale = QApplication::activeModalWidget() != nullptr;

    // Expected enabled states, -1 when the state leaves it open: toolbar, letter board,
    // Validation, Au Suivant, composition, grid, hourglass, track bar; then the two timers.
    struct Ligne {
        const char* etat;
        int controles[8];
        bool tempo, tempoAff, plateauVide;
    };
    static constexpr const char* noms[8] = {"Panel",      "PanelTirage",   "BtValidation",
                                            "BtSuivant",  "PanelMot",      "PanelMots",
                                            "ImaSablier", "DureeReflexion"};
    Ligne l;
    if (tempoAff)
        l = {"tirage", {0, 0, 0, 0, 1, 1, 0, 0}, false, true, false};
    else if (tempo && e.TourOrdy())
        l = {"tour de l'ordinateur", {0, 0, 0, 0, 0, 0, 0, 0}, true, false, false};
    else if (tempo)
        l = {"tour humain", {1, 1, 1, 0, 1, 1, -1, 0}, true, false, false};
    else if (modale)
        return {};
    else if (w("BtSuivant")->isEnabled())
        l = {"entre deux tours", {1, 1, 0, 1, 1, 1, 0, 0}, false, false, true};
    else
        l = {"pas de partie", {1, 1, 0, 0, 1, 1, 0, 1}, false, false, true};

    std::string ecart;
    for (int k = 0; k < 8; ++k) {
        if (l.controles[k] < 0) continue;
        if (w(noms[k])->isEnabled() != (l.controles[k] == 1))
            ecart += std::string(noms[k]) + (l.controles[k] ? " inactif " : " actif ");
    }
    if (tempo != l.tempo) ecart += tempo ? "Tempo tourne " : "Tempo arrete ";
    if (tempoAff != l.tempoAff) ecart += tempoAff ? "TempoAff tourne " : "TempoAff arrete ";
    if (l.plateauVide) {
        bool vide = e.LabComposition.empty() && !e.LabSuper;
        for (int i = 1; i <= 15; ++i) vide = vide && !e.LettreVisible[i];
        for (int k = 1; k <= 5; ++k) vide = vide && e.LabMot[k].empty() && !e.LabBonus[k];
        if (!vide) ecart += "plateau non vide ";
    }
    if (!ecart.empty()) ecart = std::string(l.etat) + ": " + ecart;
    return ecart;
}

}  // namespace lexoba::essai
