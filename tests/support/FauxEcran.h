#pragma once

// A scripted screen for the rules: it records messages, questions and sounds in order, answers
// the question and the dialogs from a script, and delivers timer ticks when the rules wait for
// events, so that whole games run without a display.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/Annonces.h"
#include "game/Partie.h"

namespace lexoba::essai {

class FauxEcran : public Ecran {
public:
    Partie* partie = nullptr;

    // Everything the rules asked for, in order: "M:<text>", "Q:<text>", "E" (editor),
    // "N" (players dialog), "S:<name>" (synchronous sound), "A:<name>" (asynchronous),
    // "X:<text>" (the failed save's question at quit), "R:<text>" (after a change).
    std::vector<std::string> journal;

    // Answers to the question, Yes when the queue is empty.
    std::deque<bool> reponses;
    // Answers to the failed save's question, "Continuer à jouer" when the queue is empty.
    std::deque<ChoixEchecEnregistrement> choixEchec;
    // Answers to the question after a change's failed save, "Continuer à jouer" when empty.
    std::deque<bool> reessais;
    // Run inside the failed save's question, at each time it is asked.
    std::function<void()> pendantEchec;
    // What the players dialog gives back.
    ChoixJoueurs choix{true, "ALICE", "BOB", 50, false};
    // Run inside the next message box, the question, the editor, or a processing of events
    // (each one is used once, then cleared), to play what happens in a nested loop.
    std::function<void()> pendantMessage, pendantQuestion, pendantEditeur;
    // Run inside every TraiterMessages (the computer's search, the letter sounds).
    std::function<void()> pendantTraitement;
    int traitements = 0;
    // Run each time the computer's word is shown before its validation; the pause returns at
    // once.
    std::function<void()> pendantMotOrdy;
    int motsOrdyMontres = 0;

    bool curseurSablier = false;
    int changements = 0;
    // The events told, in order, and the text of each that says something.
    std::vector<Evenement> evenements;
    std::vector<std::string> annonces;

    void Message(const std::string& texte) override {
        journal.push_back("M:" + texte);
        Executer(pendantMessage);
    }
    bool Question(const std::string& texte) override {
        journal.push_back("Q:" + texte);
        Executer(pendantQuestion);
        if (reponses.empty()) return true;
        const bool r = reponses.front();
        reponses.pop_front();
        return r;
    }
    ChoixEchecEnregistrement EchecEnregistrement(const std::string& texte) override {
        journal.push_back("X:" + texte);
        if (pendantEchec) pendantEchec();
        if (choixEchec.empty()) return ChoixEchecEnregistrement::ContinuerAJouer;
        const auto c = choixEchec.front();
        choixEchec.pop_front();
        return c;
    }
    bool ReessayerEnregistrement(const std::string& texte) override {
        journal.push_back("R:" + texte);
        if (pendantEchec) pendantEchec();
        if (reessais.empty()) return false;
        const bool r = reessais.front();
        reessais.pop_front();
        return r;
    }
    void OuvrirEditeurDico() override {
        journal.push_back("E");
        Executer(pendantEditeur);
    }
    ChoixJoueurs SaisirNoms(const std::optional<CodePartie>& code) override {
        journal.push_back(code ? "N:" + code->Texte() : "N");
        return choix;
    }
    void JouerSon(const std::string& nom, bool asynchrone) override {
        journal.push_back((asynchrone ? "A:" : "S:") + nom);
    }
    void TraiterMessages() override {
        ++traitements;
        if (pendantTraitement) pendantTraitement();
    }
    void MontrerMotOrdy(const std::function<bool()>&) override {
        ++motsOrdyMontres;
        if (pendantMotOrdy) pendantMotOrdy();
    }
    // The reveal waits here: one tick of whichever timer runs.
    void AttendreMessages() override {
        if (partie->Etat().Actives().TempoAff)
            partie->TempoAffTimer();
        else if (partie->Etat().Actives().Tempo)
            partie->TempoTimer();
    }
    void Curseur(bool sablier) override { curseurSablier = sablier; }
    void EtatChange() override { ++changements; }
    void Signaler(const Evenement& evenement) override {
        evenements.push_back(evenement);
        if (auto t = TexteAnnonce(evenement, partie->Etat()); !t.empty()) annonces.push_back(t);
    }

    // The messages only ("M:" entries), without their prefix.
    std::vector<std::string> Messages() const {
        std::vector<std::string> m;
        for (const auto& l : journal)
            if (l.rfind("M:", 0) == 0) m.push_back(l.substr(2));
        return m;
    }

private:
    static void Executer(std::function<void()>& f) {
        if (!f) return;
        auto g = std::move(f);
        f = nullptr;
        g();
    }
};

}  // namespace lexoba::essai
