#include "game/GardeDico.h"

namespace lexoba {

GardeDico::GardeDico(Ecran& ecran, std::filesystem::path chemin)
    : ecran_(ecran), fichier_(std::move(chemin)) {}

Dictionnaire& GardeDico::Dico() const {
    if (!dico_) dico_ = std::make_unique<Dictionnaire>();
    return *dico_;
}

bool GardeDico::EnAttente() const { return Dico().Version() != versionEcrite_; }

bool GardeDico::LectDico() {
    ecran_.Curseur(true);
    Dico().Vider();
    const FichierDico::Lecture lecture = fichier_.Lire(Dico());
    versionEcrite_ = Dico().Version();
    // A file with LF line ends is said once, before what else the load has to tell.
    const std::string lf =
        fichier_.FinsDeLigneLF()
            ? "Les lignes du dictionnaire se terminent par un saut de ligne seul (LF), sans "
              "retour chariot : elles sont lues comme des lignes, et le fichier sera réécrit "
              "avec des fins de ligne CR LF au prochain enregistrement."
            : "";
    const auto dire = [&](const std::string& texte) {
        ecran_.Message(lf.empty() ? texte : texte.empty() ? lf : lf + "\r" + texte);
    };
    switch (lecture) {
        case FichierDico::Lecture::Ok:
            if (!lf.empty()) dire("");
            break;
        case FichierDico::Lecture::Ouverture:
            ecran_.Message("Pb d'ouverture du dictionnaire. Arrêt de l'application");
            return false;
        case FichierDico::Lecture::LigneInvalide:
            dire(fichier_.Raison() +
                 "\rLes mots qui précèdent cette ligne sont chargés ; cette ligne et les suivantes "
                 "seront réécrites telles quelles à l'enregistrement.");
            break;
        case FichierDico::Lecture::TropDeLignes:
            dire(
                "Le dictionnaire compte plus de 90000 mots : seuls les 90000 premiers sont "
                "chargés.\rLes suivants seront réécrits tels quels à l'enregistrement.");
            break;
        case FichierDico::Lecture::FinDeFichier:
            dire(fichier_.Raison() +
                 "\rLes mots qui précèdent sont chargés ; la partie non lue est gardée telle "
                 "quelle à la fin du fichier à chaque enregistrement.");
            break;
        case FichierDico::Lecture::Vide:
            dire(fichier_.Raison() +
                 "\rPour retrouver le dictionnaire par défaut, quittez le jeu sans ajouter de "
                 "mot, puis relancez-le depuis son menu ou par la commande lexoba98 : le fichier "
                 "vide sera remplacé par le dictionnaire par défaut et gardé sous le nom "
                 "DICO-PRECEDENT.TXT.");
            break;
    }
    // The hourglass cursor stays until start-up has set the level.
    return true;
}

bool GardeDico::EcritDico() {
    ecran_.Curseur(true);
    const unsigned long version = Dico().Version();
    const bool ok = fichier_.Ecrire(Dico());
    if (ok) versionEcrite_ = version;
    ecran_.Curseur(false);
    return ok;
}

bool GardeDico::Enregistrer() {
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

bool GardeDico::EnregistrerSansQuestion() { return !EnAttente() || EcritDico(); }

}  // namespace lexoba
