#include "game/GardeDico.h"

#include <chrono>
#include <thread>

namespace lexoba {

namespace {

constexpr const char* Modifie =
    "Le fichier du dictionnaire a été modifié par un autre programme depuis que le jeu l'a lu "
    "ou enregistré.";

}  // namespace

GardeDico::GardeDico(Ecran& ecran, std::filesystem::path chemin)
    : ecran_(ecran), fichier_(std::move(chemin)) {}

Dictionnaire& GardeDico::Dico() const {
    if (!dico_) dico_ = std::make_unique<Dictionnaire>();
    return *dico_;
}

bool GardeDico::EnAttente() const { return reecrire_ || Dico().Version() != versionEcrite_; }

bool GardeDico::LectDico() {
    ecran_.Curseur(true);
    Dico().Vider();
    const FichierDico::Lecture lecture = fichier_.Lire(Dico());
    versionEcrite_ = Dico().Version();
    // Line ends other than CR LF are said once, before what else the load has to tell.
    std::string fins;
    if (fichier_.Fins() == FichierDico::FinsDeLigne::LF)
        fins =
            "Les lignes du dictionnaire se terminent par un saut de ligne seul (LF), sans retour "
            "chariot : elles sont lues comme des lignes, et le fichier sera réécrit avec des fins "
            "de ligne CR LF au prochain enregistrement.";
    else if (fichier_.Fins() == FichierDico::FinsDeLigne::Melangees)
        fins =
            "Les fins de ligne du dictionnaire sont mélangées (CR LF, saut de ligne seul ou "
            "retour chariot seul) : chacune termine une ligne, et le fichier sera réécrit avec "
            "des fins de ligne CR LF au prochain enregistrement.";
    const auto dire = [&](const std::string& texte) {
        ecran_.Message(fins.empty() ? texte : texte.empty() ? fins : fins + "\r" + texte);
    };
    switch (lecture) {
        case FichierDico::Lecture::Ok:
            if (!fins.empty()) dire("");
            break;
        case FichierDico::Lecture::Ouverture:
            ecran_.Message("Pb d'ouverture du dictionnaire. Arrêt de l'application");
            return false;
        case FichierDico::Lecture::LigneInvalide:
        case FichierDico::Lecture::TropDeLignes:
        case FichierDico::Lecture::FinDeFichier:
            // The reason says what was found and what was kept.
            dire(fichier_.Raison());
            break;
        case FichierDico::Lecture::Vide:
            dire(fichier_.Raison() +
                 "\rPour retrouver le dictionnaire par défaut, quittez le jeu sans ajouter de "
                 "mot, puis relancez-le depuis son menu ou par la commande lexoba98 : le fichier "
                 "vide sera remplacé par le dictionnaire par défaut et gardé sous le nom "
                 "DICO-PRECEDENT.TXT, sauf si ce fichier contient déjà des mots.");
            break;
    }
    // A save in place cut short: the file is written again clean at once, so that no later
    // event hides the content just read; if that fails, at the next save.
    if (fichier_.CopieTrouvee() == ContenuFichier::Etat::CopiePartielle)
        ecran_.Message(
            "Le dernier enregistrement du dictionnaire a été interrompu avant d'être complet "
            "(arrêt "
            "brutal ou disque plein) : le dictionnaire est lu tel qu'il était avant cet "
            "enregistrement, et le fichier est remis au propre.");
    if (fichier_.CopieTrouvee() != ContenuFichier::Etat::Simple && sansEnregistrement_.empty())
        reecrire_ = !fichier_.Ecrire(Dico());
    if (!annonceSansEnregistrement_.empty()) ecran_.Message(annonceSansEnregistrement_);
    // The hourglass cursor stays until start-up has set the level.
    return true;
}

bool GardeDico::EcritDico() {
    ecran_.Curseur(true);
    const unsigned long version = Dico().Version();
    const bool ok = fichier_.Ecrire(Dico());
    if (ok) {
        versionEcrite_ = version;
        reecrire_ = false;
    }
    ecran_.Curseur(false);
    return ok;
}

bool GardeDico::EcraserAutorise(bool pourQuitter) {
    if (!fichier_.ModifieAilleurs()) return true;
    return ecran_.Question(
        std::string(Modifie) +
        "\rL'enregistrer maintenant remplacerait ces modifications par le dictionnaire du "
        "jeu.\rVoulez-vous l'enregistrer quand même ?" +
        (pourQuitter ? "\rSi vous répondez Non, le jeu se ferme sans enregistrer : les mots "
                       "ajoutés ou supprimés depuis le dernier enregistrement seront perdus."
                     : "\rSi vous répondez Non, le fichier n'est pas touché et le changement "
                       "reste en mémoire ; la question reviendra au prochain enregistrement."));
}

bool GardeDico::Enregistrer() {
    if (!sansEnregistrement_.empty()) return !EnAttente();
    if (EnAttente() && !EcraserAutorise(false)) return false;
    while (EnAttente() && !EcritDico()) {
        // The same message as at quit, then the choice, going on by default.
        ecran_.Message(fichier_.Raison());
        if (!ecran_.ReessayerEnregistrement(
                "Voulez-vous réessayer (après avoir libéré de la place ou levé la protection), "
                "ou continuer à jouer ?\rSi vous continuez, le changement est gardé en mémoire : "
                "il sera enregistré au prochain changement du dictionnaire, ou en quittant."))
            return false;
    }
    return true;
}

Sortie GardeDico::EnregistrerPourQuitter() {
    if (!EnAttente()) return Sortie::Enregistre;
    if (!sansEnregistrement_.empty()) {
        ecran_.Message(sansEnregistrement_);
        return Sortie::SansEnregistrer;
    }
    if (!EcraserAutorise(true)) return Sortie::SansEnregistrer;
    while (EnAttente() && !EcritDico()) {
        // First what failed and where, then the choice.
        ecran_.Message(fichier_.Raison());
        switch (ecran_.EchecEnregistrement(
            "Voulez-vous réessayer (après avoir libéré de la place ou levé la protection), "
            "continuer à jouer, ou quitter sans enregistrer ?\rSi vous quittez sans enregistrer, "
            "les mots ajoutés ou supprimés depuis le dernier enregistrement réussi seront "
            "perdus.")) {
            case ChoixEchecEnregistrement::Reessayer:
                break;
            case ChoixEchecEnregistrement::ContinuerAJouer:
                return Sortie::Annulee;
            case ChoixEchecEnregistrement::QuitterSansEnregistrer:
                return Sortie::SansEnregistrer;
        }
    }
    return Sortie::Enregistre;
}

bool GardeDico::EnregistrerSansQuestion() {
    if (!EnAttente()) return true;
    if (!sansEnregistrement_.empty() || fichier_.ModifieAilleurs()) return false;
    return EcritDico();
}

std::string GardeDico::EnregistrerAvantArret() {
    if (!EnAttente()) return {};
    if (!sansEnregistrement_.empty()) return sansEnregistrement_;
    std::string raison;
    if (fichier_.ModifieAilleurs()) {
        raison = std::string(Modifie) + " Il n'est pas remplacé.";
    } else {
        for (int essai = 0; essai < 2; ++essai) {
            // A second attempt a moment later, for a fault that passes (a disk being freed).
            if (essai > 0) std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const unsigned long version = Dico().Version();
            if (fichier_.Ecrire(Dico())) {
                versionEcrite_ = version;
                reecrire_ = false;
                return {};
            }
        }
        raison = fichier_.Raison();
    }
    return raison + "\rLes mots ajoutés ou supprimés depuis le dernier enregistrement sont perdus.";
}

}  // namespace lexoba
