#pragma once

#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/Ecran.h"
#include "game/Hasard.h"
#include "game/Partie.h"
#include "ui/apparence/Echelle.h"
#include "ui/fenetre/Cadrage.h"

namespace lexoba::ui {

class Annonceur;
class Barres;
class FermetureRetenue;
class PanneauBilan;
class Son;
class TAjouter;
class TApropos;
class TComparer;
class TJouerCode;
class TSaisieNoms;
class Touches;
class ZoneJeu;

// The main window: a view of the game (Partie) that follows its events, each part changed by the
// events that concern it, and the screen the game asks for messages, dialogs, sounds and pending
// events. It owns the two timers and forwards their ticks, and every click, to the game; it holds
// no rule of its own.
class TPrincipale : public QWidget, public lexoba::Ecran {
    Q_OBJECT
public:
    // fichierDico and hasard let tests use a dictionary of their own and a fixed draw.
    explicit TPrincipale(std::filesystem::path fichierDico = "DICO.TXT",
                         lexoba::Hasard* hasard = nullptr, QWidget* parent = nullptr);
    ~TPrincipale() override;

    lexoba::Partie& Jeu() { return partie_; }

    // Starts a new game from a code given as text (typed, from the command line, from a link):
    // a code that cannot be read gets its French message and starts nothing; a good one opens
    // the players dialog with the code and its settings fixed, and the game goes on from there.
    // Asked before the start-up steps have run, the code waits for them. False when nothing
    // started: a wrong code, or a moment when a new game cannot start (a draw, the computer's
    // turn, a box open).
    bool JouerCode(const QString& texte);

    // The system asks the program to end (SIGTERM, SIGHUP, SIGINT): the quit of "Quitter"
    // without its questions. A pending change of the dictionary is written (tried twice), the
    // farewell and the about box are left out, any open box or turn is cut short, and the code
    // is 0; when the change could not be written, the error output says why and the code is 1.
    void ArretDemande();
    // Another copy of the game was started on this player folder: this window comes to the
    // front, with the box or dialog open on it.
    void PremierPlan();

    // The layout's scale: it fills the window at start, and follows its size (Ctrl+0 switches
    // between that and scale 1); a scale of one's own (Ctrl+plus, Ctrl+minus) stays whatever the
    // window's size, within 1 and what the window holds.
    double K() const;
    void FixerEchelle(double k);
    void AjusterALaFenetre();

    // For tests only: faster timers, and the colour depth the screen is said to have. Faster
    // timers shorten the time the computer's words stay in view alike (one tick, at most 1 s).
    void ReglerIntervalles(int tempoMs, int tempoAffMs);
    // For tests only: how long each of the computer's words stays in view (1000 ms).
    void ReglerPauseOrdy(int ms) { pauseOrdyMs_ = ms; }
    void ReglerProfondeurCouleurs(int bits) { profondeurForcee_ = bits; }

    // lexoba::Ecran
    void Message(const std::string& texte) override;
    bool Question(const std::string& texte) override;
    lexoba::ChoixEchecEnregistrement EchecEnregistrement(const std::string& texte) override;
    bool ReessayerEnregistrement(const std::string& texte) override;
    void OuvrirEditeurDico() override;
    lexoba::ChoixJoueurs SaisirNoms(const std::optional<lexoba::CodePartie>& code) override;
    void JouerSon(const std::string& nom, bool asynchrone) override;
    void TraiterMessages() override;
    void AttendreMessages() override;
    void MontrerMotOrdy(const std::function<bool()>& assez) override;
    void Curseur(bool sablier) override;
    void EtatChange() override;
    void Signaler(const lexoba::Evenement& evenement) override;

protected:
    // Ends the program with this code once the current handler has returned.
    virtual void Terminer(int code);

    void paintEvent(QPaintEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    bool eventFilter(QObject* objet, QEvent* ev) override;

private:
    // What the first paint does not need, made right after it or when first asked for: the
    // dialogs and the sound player.
    void ApresPremierDessin();
    TAjouter& Ajouter();
    TSaisieNoms& SaisieNoms();
    TApropos& Apropos();
    // The toolbar's "Jouer un code", "Tirage du jour", "Copier le résultat" and "Comparer...".
    void DemanderCode();
    void TirageDuJour();
    void CopierResultat();
    void OuvrirComparaison();
    Son& Sons();

    // The scale applied to every control, then the review's place: right of the game area, or
    // below it on a narrow screen. At the fitted scale the two are centred in the window; at a
    // scale of one's own they keep the layout's places from its top-left corner.
    void MettreAEchelle();
    void PlacerBilan();
    static QFont PoliceFenetre(double k);
    // Said by screen readers (UTF-8); nothing for an empty text.
    void Annoncer(const std::string& texte);
    // Every part of the window as the game's state shows it, once at start.
    void Montrer();
    // The enabled controls and the running timers.
    void MontrerCommandes();
    void MontrerBilan();
    // What an event changed in the window, before a screen reader is told of it.
    void Suivre(const lexoba::Evenement& evenement);
    void FormActivate();
    void BtQuitterClick();
    bool FermeturePossible() const;
    void FermerMaintenant();
    void Fin(int code);

    std::unique_ptr<lexoba::Hasard> hasardCode_;
    lexoba::Partie partie_;

    QTimer tempo_;
    QTimer tempoAff_;
    QTimer fermeture_;  // retries a close request that came while a turn could not be cut
    std::unique_ptr<FermetureRetenue> fermetureRetenue_;

    TSaisieNoms* saisieNoms_ = nullptr;
    TAjouter* ajouter_ = nullptr;
    TApropos* apropos_ = nullptr;
    TJouerCode* jouerCode_ = nullptr;
    TComparer* comparer_ = nullptr;
    std::optional<QString> codeAuDemarrage_;
    Son* son_ = nullptr;

    std::unique_ptr<Barres> barres_;
    std::unique_ptr<Touches> touches_;
    ZoneJeu* zone_ = nullptr;
    Annonceur* annonceur_ = nullptr;
    Ajustement ajustement_;
    bool bilanADroite_ = true;
    QPoint decalage_;  // where the game area and the review are moved to, centred
    PanneauBilan* panelBilan_ = nullptr;

    int pauseOrdyMs_ = 1000;
    std::optional<int> profondeurForcee_;
    bool dessine_ = false;         // the window has been painted once
    bool active_ = false;          // the start-up steps have run
    bool curseurSablier_ = false;  // an override cursor is set
    bool termine_ = false;
};

}  // namespace lexoba::ui
