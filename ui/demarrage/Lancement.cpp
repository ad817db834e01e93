#include "ui/demarrage/Lancement.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "dictionary/FusionDico.h"
#include "plateforme/DossierJoueur.h"
#include "plateforme/Page.h"
#include "plateforme/PartieUnique.h"
#include "plateforme/SignauxArret.h"
#include "ui/apparence/Apparence.h"
#include "ui/demarrage/DicoDemarrage.h"
#include "ui/fenetre/TPrincipale.h"
#include "ui/voix/Accessibilite.h"

namespace lexoba::ui {

namespace {

// The dictionary of the running game, for a sudden end: the display's plugin ends the program
// with exit() when the display is lost, and the change that a failed save left in memory is
// then still written by SauverALaSortie.
lexoba::GardeDico* gardeEnCours = nullptr;

void SauverALaSortie() {
    lexoba::GardeDico* garde = gardeEnCours;
    gardeEnCours = nullptr;
    if (garde) DireSurErreurStandard(garde->EnregistrerAvantArret());
}

}  // namespace

int LancerLexoba(int& argc, char** argv,
                 const std::function<void(TPrincipale&, PartieUnique&)>& pilote) {
    const auto debut = std::filesystem::file_time_type::clock::now();
    // A closed error output must not end the game at its next warning.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    PreparerBoucle();
    QApplication app(argc, argv);
    PreparerPage(app);
    // No display name: Qt would append it to every window title, and the titles are the
    // dialogs' own captions.
    QApplication::setApplicationName(QStringLiteral("LEXOBA98"));
    // Ties the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lexoba98.Lexoba98"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/lexoba98.svg")));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EntrerDossierJoueur();

    // French texts for Qt's own dialogs and buttons.
    QTranslator traduction;
    if (traduction.load(QStringLiteral("qtbase_fr"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduction);

    PreparerApplication();
    InstallerAccessibilite();

    // One game per dictionary file (a linked DICO.TXT's target): a second copy brings the first
    // to the front and ends.
    PartieUnique unique(PartieUnique::DossierDuVerrou(QDir::currentPath()));
    const PartieUnique::Issue issue = unique.Prendre();
    // The player's DICO.TXT made, or merged with a new default, under the game's own lock.
    std::error_code ec;
    std::filesystem::path dossier = std::filesystem::current_path(ec);
    if (ec) dossier = ".";
    PreparerDicoAuDemarrage(issue, dossier, CheminDicoDefaut(NomDico), debut);
    switch (issue) {
        case PartieUnique::Issue::DejaOuverte:
            return 0;
        case PartieUnique::Issue::Injoignable: {
            const QString texte =
                QStringLiteral("Une autre partie de LEXOBA98 utilise déjà ce dictionnaire (") +
                unique.Raison() +
                QStringLiteral(
                    "), mais ce lancement ne peut pas la joindre pour afficher sa fenêtre : elle "
                    "a été lancée avec un autre dossier d'exécution (variables XDG_RUNTIME_DIR "
                    "ou TMPDIR), par un autre chemin vers le dossier, ou sur une autre "
                    "machine.\rCe lancement s'arrête sans rien modifier. Revenez à la fenêtre de "
                    "cette partie, ou fermez-la, puis relancez le jeu.\rDossier : ") +
                QDir::toNativeSeparators(unique.Dossier());
            DireSurErreurStandard(texte.toStdString());
            MessageLexoba(nullptr, texte);
            return 1;
        }
        case PartieUnique::Issue::Occupee:
            MessageLexoba(nullptr,
                          QStringLiteral("Le dossier du joueur est utilisé par un autre programme "
                                         "LEXOBA98 qui ne répond pas.\rFermez-le, puis relancez "
                                         "le jeu.\rDossier : ") +
                              QDir::toNativeSeparators(unique.Dossier()));
            return 1;
        case PartieUnique::Issue::Seule:
        case PartieUnique::Issue::SansVerrou:
            break;
    }

    // The window creates the dialogs; its first showing loads the dictionary and greets.
    TPrincipale principale;
    // Another copy may be playing on the same folder: never two writers. The game says so
    // once its window shows, and at quit.
    if (issue == PartieUnique::Issue::SansVerrou) {
        const std::string pourquoi =
            "le jeu ne peut pas poser son verrou dans le dossier du "
            "joueur : " +
            unique.Raison().toStdString();
        principale.Jeu().Garde().SansEnregistrement(
            "Le dictionnaire ne sera pas enregistré pendant cette partie : " + pourquoi +
                ".\rUne autre partie pourrait utiliser le même dictionnaire : les mots ajoutés ou "
                "supprimés seront perdus en quittant.\rDossier : " +
                QDir::toNativeSeparators(unique.Dossier()).toStdString(),
            "Le dictionnaire n'a pas été enregistré : " + pourquoi +
                ".\rLes mots ajoutés ou supprimés pendant cette partie sont perdus.");
    }
    // The browser may refuse its storage to the page: play on without saving, as on a
    // protected folder, and say so.
    if (const std::string refus = StockageRefuse(); !refus.empty()) {
        principale.Jeu().Garde().SansEnregistrement(
            "Le dictionnaire ne sera pas enregistré pendant cette partie : " + refus +
                ".\rLes mots ajoutés ou supprimés seront perdus en fermant la page.",
            "Le dictionnaire n'a pas été enregistré : " + refus +
                ".\rLes mots ajoutés ou supprimés pendant cette partie sont perdus.");
    }
    // Registered once per process; it does nothing once no game runs.
    static const bool sortieSurveillee = std::atexit(&SauverALaSortie) == 0;
    Q_UNUSED(sortieSurveillee);
    gardeEnCours = &principale.Jeu().Garde();
    struct FinDeLaPartie {
        ~FinDeLaPartie() { gardeEnCours = nullptr; }
    } finDeLaPartie;
    QObject::connect(&unique, &PartieUnique::premierPlanDemande, &principale,
                     &TPrincipale::PremierPlan);
    // A shutdown, a lost terminal or Ctrl+C quits as "Quitter" does, without its questions.
    SignauxArret signaux([&principale] { principale.ArretDemande(); });
    // "--code CODE" (or "--code=CODE"): the game starts with the players dialog open for it.
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--code") && i + 1 < arguments.size())
            principale.JouerCode(arguments[++i]);
        else if (arguments[i].startsWith(QLatin1String("--code=")))
            principale.JouerCode(arguments[i].mid(7));
    }
    if (pilote) pilote(principale, unique);
    // Covers the screen even where no window manager applies the maximised state.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        principale.setGeometry(ecran->availableGeometry());
    principale.showMaximized();
    return app.exec();
}

}  // namespace lexoba::ui
