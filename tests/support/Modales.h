#pragma once

// The answerer of modal windows for the widget tests, the usual answers to a message box, and
// key typing that also covers accented letters.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace lexoba::essai {

// Answers the modal windows as they open. A timer polls QApplication::activeModalWidget() and
// hands the window on top to `traiter` from a posted call, so that a window opened by the answer
// (a message shown by a dialog's button) finds the timer free to answer it too. `traiter` returns
// false to leave the window open for now: it is offered again at the next poll. Without
// `traiter`, the usual answers: OK, or "Oui"/"Non" as `oui` says, and any other window to
// `autre`.
class Modales {
public:
    std::function<bool(QWidget*)> traiter;
    bool oui = true;
    std::function<void(QWidget*)> autre;
    // The text of every message box, once each, in the order they opened, and its buttons'
    // texts joined by "/".
    std::vector<QString> messages;
    std::vector<QString> boutons;

    explicit Modales(int intervalleMs = 2);

    // How many of the noted messages start with `debut`.
    int Compter(const QString& debut) const;
    // The messages noted since the last call, "\r" for a line break as the program writes them.
    std::vector<QString> Prendre();

private:
    void Sonder();
    void Noter(QWidget* w);
    bool RepondreSelonLUsage(QWidget* w);

    QTimer minuterie_;
    bool occupe_ = false;
    std::size_t pris_ = 0;
    std::vector<QPointer<QWidget>> vus_;
    std::vector<QWidget*> enCours_;
};

// The message box's button of that kind, clicked; false when it has none.
bool Repondre(QWidget* w, QMessageBox::StandardButton bouton);

// Clicks the button of that name in a window; a missing one fails the test.
void Cliquer(QWidget* parent, const char* nom);

// Types a text key by key. QTest knows the keys of ASCII only: any other character comes as a
// key event carrying just its text, as an input method would give it.
void Taper(QWidget* w, const QString& texte);

}  // namespace lexoba::essai
