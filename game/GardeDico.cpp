#include "game/GardeDico.h"

namespace lexoba {

GardeDico::GardeDico(Ecran& ecran, std::filesystem::path chemin)
    : ecran_(ecran), fichier_(std::move(chemin)) {}

Dictionnaire& GardeDico::Dico() const {
    if (!dico_) dico_ = std::make_unique<Dictionnaire>();
    return *dico_;
}

bool GardeDico::LectDico() {
    ecran_.Curseur(true);
    Dico().Vider();
    switch (fichier_.Lire(Dico())) {
        case FichierDico::Lecture::Ok:
            break;
        case FichierDico::Lecture::Ouverture:
            ecran_.Message("Pb d'ouverture du dictionnaire. Arrêt de l'application");
            return false;
        case FichierDico::Lecture::LigneInvalide:
            ecran_.Message(fichier_.Raison() +
                           "\rLes mots qui précèdent cette ligne sont chargés ; cette ligne et "
                           "les suivantes seront réécrites telles quelles à l'enregistrement.");
            break;
        case FichierDico::Lecture::TropDeLignes:
            ecran_.Message(
                "Le dictionnaire compte plus de 90000 mots : seuls les 90000 premiers sont "
                "chargés.\rLes suivants seront réécrits tels quels à l'enregistrement.");
            break;
    }
    // The hourglass cursor stays until start-up has set the level.
    return true;
}

bool GardeDico::EcritDico() {
    ecran_.Curseur(true);
    const bool ok = fichier_.Ecrire(Dico());
    ecran_.Curseur(false);
    return ok;
}

Sortie GardeDico::EnregistrerPourQuitter() {
    while (!EcritDico()) {
        // First what failed and where, then the choice.
        ecran_.Message(fichier_.Raison());
        switch (ecran_.EchecEnregistrement(
            "Voulez-vous réessayer (après avoir libéré de la place ou levé la protection), "
            "continuer à jouer, ou quitter sans enregistrer ?\rSi vous quittez sans enregistrer, "
            "les mots ajoutés ou supprimés depuis le lancement du jeu seront perdus.")) {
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

}  // namespace lexoba
