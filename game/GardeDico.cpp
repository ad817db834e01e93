#include "game/GardeDico.h"

#include <chrono>
#include <new>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lexoba {

namespace {

constexpr const char* Modifie =
    "Le fichier du dictionnaire a été modifié par un autre programme depuis que le jeu l'a lu "
    "ou enregistré.";

std::string Utf8(const std::filesystem::path& chemin) {
    std::error_code ec;
    std::filesystem::path complet = std::filesystem::absolute(chemin, ec);
    if (ec) complet = chemin;
    // UTF-8 on every system (string() would use the code page on Windows).
    const std::u8string nom = complet.lexically_normal().u8string();
    return std::string(nom.begin(), nom.end());
}

// A name beside the dictionary that no file has yet, for the game's own dictionary when it
// cannot be reconciled with another program's change.
std::filesystem::path NomCote(const std::filesystem::path& chemin) {
    const std::filesystem::path dossier = chemin.parent_path();
    std::filesystem::path p;
    for (int n = 1; n < 1000; ++n) {
        p = dossier /
            (n == 1 ? std::string("DICO-DU-JEU.TXT") : "DICO-DU-JEU-" + std::to_string(n) + ".TXT");
        std::error_code ec;
        // A link counts as a file, even one that leads nowhere.
        if (!std::filesystem::exists(std::filesystem::symlink_status(p, ec))) break;
    }
    return p;
}

std::string Nombre(int n, const char* singulier, const char* pluriel) {
    return std::to_string(n) + " " + (n > 1 ? pluriel : singulier);
}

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
    FichierDico::Lecture lecture{};
    try {
        Dico().Vider();
        lecture = fichier_.Lire(Dico());
        base_ = fichier_.Contenu(Dico());
    } catch (const std::bad_alloc&) {
        // Nothing was written: the game ends, the file as it was.
        dico_.reset();
        std::string().swap(base_);
        ecran_.Message(
            "Le dictionnaire ne peut pas être chargé : la mémoire manque. Le jeu ne peut pas "
            "démarrer ; le fichier n'a pas été modifié.");
        ecran_.Message("Pb d'ouverture du dictionnaire. Arrêt de l'application");
        return false;
    }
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
            // A special file, a huge one: said first, then the game's own message.
            if (!fichier_.Raison().empty()) ecran_.Message(fichier_.Raison());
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
        reecrire_ = !Ecrire();
    if (!annonceSansEnregistrement_.empty()) ecran_.Message(annonceSansEnregistrement_);
    // The hourglass cursor stays until start-up has set the level.
    return true;
}

bool GardeDico::Ecrire() {
    const unsigned long version = Dico().Version();
    std::string contenu = fichier_.Contenu(Dico());
    if (!fichier_.EcrireContenu(contenu)) return false;
    versionEcrite_ = version;
    reecrire_ = false;
    base_ = std::move(contenu);
    return true;
}

bool GardeDico::EcritDico() {
    ecran_.Curseur(true);
    const bool ok = Ecrire();
    ecran_.Curseur(false);
    return ok;
}

// Another program changed the file (an editor, a synchronisation tool, another game on the same
// file): its change is never written over. The game reads the file again and makes its own
// additions and removals since the last read or write on that version (the store becomes it,
// left to write); when that cannot be done (the file cannot be read, it was emptied, it is full),
// the file is left as it is and the game's dictionary is written beside it.
GardeDico::Reconciliation GardeDico::Reconcilier() {
    // The player's changes: the store against the base, word by word, duplicates counted.
    Dictionnaire base;
    {
        std::string reste, raison;
        int ligne = 0;
        LireOctets(base_, base, reste, ligne, raison);
    }
    std::unordered_map<std::string_view, int> compte;
    for (int i = 1; i <= base.NbMotsDico(); ++i) ++compte[base.MotsDico(i)];
    const Dictionnaire& dico = Dico();
    std::vector<int> ajouts;  // entries of the store
    for (int i = 1; i <= dico.NbMotsDico(); ++i)
        if (--compte[dico.MotsDico(i)] < 0) ajouts.push_back(i);

    FichierDico relu = fichier_;
    auto nouveau = std::make_unique<Dictionnaire>();
    const FichierDico::Lecture lecture = relu.Lire(*nouveau);
    std::string cause;
    if (lecture == FichierDico::Lecture::Ouverture)
        cause = "il ne peut pas être lu";
    else if (lecture == FichierDico::Lecture::Vide && base.NbMotsDico() > 0)
        cause = "il a été vidé";
    std::string baseRelue = relu.Contenu(*nouveau);
    int ajoutes = 0, supprimes = 0;
    if (cause.empty()) {
        for (const auto& [mot, n] : compte)
            for (int k = 0; k < n; ++k)
                if (const int i = nouveau->ChercheMot(mot); i != 0) {
                    nouveau->SupMot(i);
                    ++supprimes;
                }
        for (const int i : ajouts) {
            if (nouveau->ChercheMot(dico.MotsDico(i)) != 0) continue;
            if (nouveau->NbMotsDico() == MaxMotsDico) {
                cause = "il compte déjà " + std::to_string(MaxMotsDico) + " mots";
                break;
            }
            nouveau->AjoutMot(dico.MotsDico(i), dico.NiveauxDico(i));
            ++ajoutes;
        }
    }

    if (!cause.empty()) {
        const bool nouveauCote = cote_.empty();
        if (nouveauCote) cote_ = NomCote(fichier_.Chemin());
        FichierDico cote(cote_);
        const unsigned long version = dico.Version();
        const std::string debut = std::string(Modifie) +
                                  "\rLe jeu ne peut pas y reporter vos changements (" + cause +
                                  ") : ce fichier n'est pas touché.";
        if (!cote.EcrireContenu(fichier_.Contenu(dico)))
            return {false, false,
                    debut +
                        "\rLe dictionnaire du jeu, avec vos changements, n'a pas pu "
                        "être enregistré à côté : ils restent en mémoire.\r" +
                        cote.Raison()};
        versionEcrite_ = version;
        reecrire_ = false;
        if (!nouveauCote) return {true, false, {}};
        return {true, false,
                debut +
                    "\rLe dictionnaire du jeu, avec vos changements, est enregistré à côté, "
                    "dans le fichier : " +
                    Utf8(cote_) +
                    "\rPour garder vos mots, recopiez-les dans le dictionnaire, ou "
                    "remplacez le dictionnaire par ce fichier une fois le jeu fermé."};
    }

    fichier_ = std::move(relu);
    *dico_ = std::move(*nouveau);
    base_ = std::move(baseRelue);
    reecrire_ = true;
    return {false, true,
            std::string(Modifie) + "\rLe jeu l'a relu et y a reporté vos changements (" +
                Nombre(ajoutes, "mot ajouté", "mots ajoutés") + ", " +
                Nombre(supprimes, "mot supprimé", "mots supprimés") +
                ") : les modifications de l'autre programme et les vôtres sont gardées."};
}

bool GardeDico::EcrireSansEcraser(std::string* message, bool ecran) {
    std::string dit;
    if (fichier_.ModifieAilleurs()) {
        Reconciliation r = Reconcilier();
        dit = std::move(r.message);
        if (!r.aEcrire) {
            // Kept beside the file, or failed to: the message says which.
            if (message) *message = std::move(dit);
            return r.ecrit;
        }
    }
    if (ecran) ecran_.Curseur(true);
    const bool ok = Ecrire();
    if (ecran) ecran_.Curseur(false);
    if (!ok) dit += (dit.empty() ? "" : "\r") + fichier_.Raison();
    if (message) *message = std::move(dit);
    return ok;
}

bool GardeDico::Enregistrer() {
    if (!sansEnregistrement_.empty()) return !EnAttente();
    while (EnAttente()) {
        std::string dit;
        if (EcrireSansEcraser(&dit, true)) {
            if (!dit.empty()) ecran_.Message(dit);
            return true;
        }
        // The same message as at quit, then the choice, going on by default.
        ecran_.Message(dit);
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
    while (EnAttente()) {
        std::string dit;
        if (EcrireSansEcraser(&dit, true)) {
            if (!dit.empty()) ecran_.Message(dit);
            break;
        }
        // First what failed and where, then the choice.
        ecran_.Message(dit);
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
    if (!sansEnregistrement_.empty()) return false;
    return EcrireSansEcraser(nullptr, true);
}

std::string GardeDico::EnregistrerAvantArret() {
    if (!EnAttente()) return {};
    if (!sansEnregistrement_.empty()) return sansEnregistrement_;
    std::string raison;
    for (int essai = 0; essai < 2 && EnAttente(); ++essai) {
        // A second attempt a moment later, for a fault that passes (a disk being freed).
        if (essai > 0) std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (EcrireSansEcraser(&raison, false)) return {};
    }
    if (!EnAttente()) return {};
    return raison + "\rLes mots ajoutés ou supprimés depuis le dernier enregistrement sont perdus.";
}

}  // namespace lexoba
