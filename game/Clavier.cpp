/*
 * Translates keyboard input into the window's actions. LettreTapee folds a typed character to a
 * capital A-Z, PlierMot applies the same folding to a whole word, and PositionTapee finds that
 * letter on the board. ActionTouche then grants each key only when the control it stands for is
 * active in the current EtatPartie. It grants nothing while a modal window is open.
 */
#include "game/Clavier.h"

#include <string_view>

namespace lexoba {

char LettreTapee(char32_t c) {
    // Lower-case ASCII letters move up by the distance between 'a' and 'A'.
    if (c >= U'a' && c <= U'z') return static_cast<char>(c - U'a' + 'A');
    if (c >= U'A' && c <= U'Z') return static_cast<char>(c);
    // ÿ (U+00FF) is handled first, because the shift below would take it outside the table.
    if (c == U'ÿ') return 'Y';
    // Latin-1's accented lower-case letters lie 0x20 above their capitals (÷ above × aside).
    if (c >= U'à' && c <= U'þ') c -= 0x20;
    // The base letter of U+00C0 to U+00DF; '.' where there is none (Æ, Ð, ×, Þ, ß).
    constexpr std::string_view Bases = "AAAAAA.CEEEEIIII.NOOOOO.OUUUUY..";
    // Example: é (U+00E9) becomes É (U+00C9) through the shift above, which is index 9 of Bases,
    // giving 'E'. ÷ becomes ×, whose '.' gives 0.
    if (c < U'À' || c > U'ß') return 0;
    const char b = Bases[c - U'À'];
    return b == '.' ? 0 : b;
}

std::u32string PlierMot(std::u32string_view texte) {
    std::u32string plie;
    plie.reserve(texte.size());
    for (const char32_t c : texte) {
        // LettreTapee folds Æ and æ to 0, because their table entry is '.'. That is what lets them
        // reach the two-letter branch below.
        if (const char l = LettreTapee(c)) {
            plie += static_cast<char32_t>(l);
        } else if (c == U'œ' || c == U'Œ') {
            plie += U"OE";
        } else if (c == U'æ' || c == U'Æ') {
            plie += U"AE";
        } else {
            plie += c;
        }
    }
    return plie;
}

int PositionTapee(const EtatPartie& e, char lettre) {
    for (int i = 1; i <= NbLettres; ++i)
        if (e.LettreVisible[i] && e.Lettres[i].size() == 1 && e.Lettres[i][0] == lettre) return i;
    return 0;
}

ActionClavier ActionTouche(const EtatPartie& e, bool modaleOuverte, Touche touche, char lettre) {
    // Checked before anything else, so no key reaches the game behind a message or a dialog.
    if (modaleOuverte) return ActionClavier::Aucune;
    switch (touche) {
        case Touche::Lettre:
            // The board is disabled during the draw and the computer's turn, and empty between
            // turns.
            if (e.Actives().PanelTirage && PositionTapee(e, lettre) != 0)
                return ActionClavier::PrendreLettre;
            // Outside the player's turn, a letter that cannot be taken is ignored without a word.
            return TourJoueurEnCours(e.PhaseEnCours()) ? ActionClavier::LettreAbsente
                                                       : ActionClavier::Aucune;
        case Touche::Retour:
            // Backspace needs a non-empty composition to give a letter back.
            return e.Actives().PanelMot && !e.LabComposition.empty() ? ActionClavier::RendreLettre
                                                                     : ActionClavier::Aucune;
        case Touche::Entree:
            // When both are active, Validation wins over "Au Suivant".
            if (e.Actives().BtValidation) return ActionClavier::Valider;
            return e.Actives().BtSuivant ? ActionClavier::AuSuivant : ActionClavier::Aucune;
        case Touche::FinDeTour:
            return e.Actives().ImaSablier ? ActionClavier::FinirTour : ActionClavier::Aucune;
        case Touche::Aide:
            return e.Actives().Panel ? ActionClavier::OuvrirAide : ActionClavier::Aucune;
        case Touche::NouvellePartie:
            return e.Actives().Panel ? ActionClavier::NouvellePartie : ActionClavier::Aucune;
        case Touche::Facile:
            return e.Actives().Panel ? ActionClavier::NiveauFacile : ActionClavier::Aucune;
        case Touche::Normal:
            return e.Actives().Panel ? ActionClavier::NiveauNormal : ActionClavier::Aucune;
        case Touche::Difficile:
            return e.Actives().Panel ? ActionClavier::NiveauDifficile : ActionClavier::Aucune;
        case Touche::Son:
            return e.Actives().Panel ? ActionClavier::BasculerSon : ActionClavier::Aucune;
        case Touche::Statistiques:
            return e.Actives().Panel ? ActionClavier::Statistiques : ActionClavier::Aucune;
        case Touche::Editeur:
            return e.Actives().Panel ? ActionClavier::Editeur : ActionClavier::Aucune;
        case Touche::DureePlus:
            // The bar stops at its ends: Ctrl+Up at DureeMax and Ctrl+Down at DureeMin do nothing.
            return e.Actives().DureeReflexion && e.DureeReflexion < DureeMax
                       ? ActionClavier::DureePlus
                       : ActionClavier::Aucune;
        case Touche::DureeMoins:
            return e.Actives().DureeReflexion && e.DureeReflexion > DureeMin
                       ? ActionClavier::DureeMoins
                       : ActionClavier::Aucune;
        case Touche::DireLettres:
            // The four status queries answer in every state, unless a modal is open.
            return ActionClavier::DireLettres;
        case Touche::DireMots:
            return ActionClavier::DireMots;
        case Touche::DireTempsScores:
            return ActionClavier::DireTempsScores;
        case Touche::DireBilan:
            return ActionClavier::DireBilan;
        case Touche::JouerCode:
            return e.Actives().Panel ? ActionClavier::JouerCode : ActionClavier::Aucune;
        case Touche::TirageDuJour:
            return e.Actives().Panel ? ActionClavier::TirageDuJour : ActionClavier::Aucune;
        case Touche::CopierResultat:
            // Copying needs at least one recorded turn in Tours.
            return e.Actives().Panel && !e.Tours.empty() ? ActionClavier::CopierResultat
                                                         : ActionClavier::Aucune;
        case Touche::Comparer:
            return e.Actives().Panel ? ActionClavier::Comparer : ActionClavier::Aucune;
    }
    // Reached only for a value outside the listed keys.
    return ActionClavier::Aucune;
}

}  // namespace lexoba
