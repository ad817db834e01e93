// The real game, driven through its standard input by the tests of real processes. It prints
// "pret" once the start-up steps have run and no box is open, "premier-plan" each time another
// copy asks for the window, and "fait <command>" after each command, one line each:
//   editeur MOT   adds MOT through the dictionary editor, as a player does (BtAjout, the word,
//                 Validation, OK), which saves it;
//   memoire MOT   adds MOT to the store only, as a save that failed leaves it;
//   boite         opens a message box and leaves it open;
//   avertissement writes a warning on the error output, as Qt does.
// Each message box it answers is told first, "boite " then its text on one line.

#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <string>

#include "plateforme/PartieUnique.h"
#include "ui/demarrage/Lancement.h"
#include "ui/fenetre/TPrincipale.h"

namespace {

using lexoba::ui::PartieUnique;
using lexoba::ui::TPrincipale;

void Dire(const std::string& ligne) {
    std::fputs((ligne + "\n").c_str(), stdout);
    std::fflush(stdout);
}

class Pilote : public QObject {
public:
    Pilote(TPrincipale& f, PartieUnique& unique)
        : QObject(&f), f_(f), entree_(0, QSocketNotifier::Read) {
        connect(&unique, &PartieUnique::premierPlanDemande, this, [] { Dire("premier-plan"); });
        connect(&entree_, &QSocketNotifier::activated, this, &Pilote::Lire);
        minuterie_.setInterval(20);
        connect(&minuterie_, &QTimer::timeout, this, &Pilote::Sonder);
        minuterie_.start();
    }

private:
    void Lire() {
        char c;
        const ssize_t n = ::read(0, &c, 1);
        if (n <= 0) {
            // The test is gone: the game ends as the system would end it.
            entree_.setEnabled(false);
            f_.ArretDemande();
            return;
        }
        if (c != '\n') {
            ligne_ += c;
            return;
        }
        const std::string commande = ligne_;
        ligne_.clear();
        // Run from the loop, not inside the notifier: a command may open modal windows.
        QTimer::singleShot(0, this, [this, commande] { Executer(commande); });
    }

    void Executer(const std::string& commande) {
        const std::string mot = commande.substr(commande.find(' ') + 1);
        if (commande.rfind("editeur ", 0) == 0) {
            motAAjouter_ = QString::fromStdString(mot);
            f_.findChild<QToolButton*>(QStringLiteral("BtAjout"))->click();
        } else if (commande.rfind("memoire ", 0) == 0) {
            f_.Jeu().Dico().AjoutMot(mot, 2);
        } else if (commande == "avertissement") {
            qWarning("Un avertissement du pilote.");
        } else if (commande == "boite") {
            garderBoites_ = true;
            QTimer::singleShot(0, this, [this] { f_.Message("Une boîte reste ouverte."); });
            QTimer::singleShot(50, this, [] { Dire("fait boite"); });
            return;
        }
        Dire("fait " + commande);
    }

    // Answers the modal windows as a player would, and tells when the game is ready.
    void Sonder() {
        QWidget* w = QApplication::activeModalWidget();
        if (!pret_ && !w && f_.Jeu().Dico().NbMotsDico() > 0) {
            pret_ = true;
            Dire("pret");
        }
        if (!w || occupe_) return;
        occupe_ = true;
        QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(w)] {
            occupe_ = false;
            if (w != QApplication::activeModalWidget()) return;
            if (w->objectName() == QLatin1String("Ajouter") && !motAAjouter_.isEmpty()) {
                w->findChild<QLineEdit*>(QStringLiteral("Saisie_Ajout"))->setText(motAAjouter_);
                motAAjouter_.clear();
                w->findChild<QPushButton*>(QStringLiteral("BtValidation"))->click();
            } else if (auto* boite = qobject_cast<QMessageBox*>(w); boite && !garderBoites_) {
                Dire("boite " +
                     boite->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString());
                if (boite->defaultButton())
                    boite->defaultButton()->click();
                else if (!boite->buttons().isEmpty())
                    boite->buttons().front()->click();
            }
        });
    }

    TPrincipale& f_;
    QSocketNotifier entree_;
    QTimer minuterie_;
    std::string ligne_;
    QString motAAjouter_;
    bool pret_ = false;
    bool occupe_ = false;
    bool garderBoites_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    return lexoba::ui::LancerLexoba(
        argc, argv, [](TPrincipale& f, PartieUnique& unique) { new Pilote(f, unique); });
}
