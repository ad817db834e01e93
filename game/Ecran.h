#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/CodePartie.h"
#include "game/Evenements.h"

namespace lexoba {

// What the players dialog gives back to a new game.
struct ChoixJoueurs {
    bool ok = false;                 // closed with OK (otherwise Abandon)
    std::string nom1, nom2;          // Windows-1252, upper case; nom2 may be empty or "ORDY"
    int points = 0;                  // 20 ... 100, after OK and after Abandon alike; 0 for none
    bool statistiquesAZero = false;  // OK was pressed at least once with a changed name
};

// The player's answer when the dictionary could not be saved at quit.
enum class ChoixEchecEnregistrement {
    Reessayer,               // save again (the default)
    ContinuerAJouer,         // back to the game as it was; nothing is lost
    QuitterSansEnregistrer,  // end, losing the changes made since start-up
};

// The few things the rules ask of the screen. The Qt window answers them for real; tests answer
// them with a script. Every call but EtatChange, Signaler, Curseur and JouerSon may run a nested
// event loop in which timer ticks are delivered, so the caller must check afterwards that its turn
// is still the turn in progress.
class Ecran {
public:
    virtual ~Ecran() = default;

    // A modal message box with OK. Text in UTF-8, "\r" for a line break.
    virtual void Message(const std::string& texte) = 0;
    // The Yes/No question; true for Yes.
    virtual bool Question(const std::string& texte) = 0;
    // The three-way question that follows a failed save's message; "Réessayer" is the default
    // and closing the box means "Continuer à jouer".
    virtual ChoixEchecEnregistrement EchecEnregistrement(const std::string& texte) = 0;
    // The two-way question that follows the message of a save that failed after a change:
    // true for "Réessayer"; "Continuer à jouer" is the default, and closing the box means it.
    virtual bool ReessayerEnregistrement(const std::string& texte) = 0;
    // The dictionary editor, shown modally; its result is not used.
    virtual void OuvrirEditeurDico() = 0;
    // The players dialog, shown modally; with a code, it shows the code and its points as fixed.
    virtual ChoixJoueurs SaisirNoms(const std::optional<CodePartie>& code) = 0;
    // Plays a recording ("A".."Z", "BONJOUR", "ABIENTOT", "BRAVO", "MEILLEUR"); a synchronous
    // play returns when the sound has ended.
    virtual void JouerSon(const std::string& nom, bool asynchrone) = 0;
    // Handles the pending window events, timer ticks among them, and returns.
    virtual void TraiterMessages() = 0;
    // Waits in the event loop until at least one event has been handled (no busy waiting).
    virtual void AttendreMessages() = 0;
    // Leaves the computer's word, just shown in the composition, in view for a moment (about a
    // second on screen), handling events meanwhile without busy waiting; returns sooner once
    // `assez` is true after an event. A screen that shows nothing returns at once.
    virtual void MontrerMotOrdy(const std::function<bool()>& assez) = 0;
    // The busy (hourglass) or the default cursor for the whole application.
    virtual void Curseur(bool sablier) = 0;
    // The enabled controls or the running timers may have changed; every other thing the window
    // shows comes as an event.
    virtual void EtatChange() = 0;
    // Something happened, told once the state shows it (after its EtatChange): the window
    // shows what the event changed, and a screen reader says its text.
    virtual void Signaler(const Evenement& evenement) = 0;
};

}  // namespace lexoba
