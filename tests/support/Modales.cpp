/*
 * A repeating timer polls the top modal widget and notes each message box once. The answer itself
 * runs from a zero-delay call posted from that poll. occupe_ allows only one posted call at a
 * time, and enCours_ holds the windows whose answer has not returned yet. The free helpers click
 * buttons and type text.
 */
#include "tests/support/Modales.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>

namespace lexoba::essai {

Modales::Modales(int intervalleMs) {
    minuterie_.setInterval(intervalleMs);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { Sonder(); });
    minuterie_.start();
}

int Modales::Compter(const QString& debut) const {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                          [&](const QString& m) { return m.startsWith(debut); }));
}

std::vector<QString> Modales::Prendre() {
    std::vector<QString> pris(
        messages.begin() + static_cast<std::ptrdiff_t>(std::min(pris_, messages.size())),
        messages.end());
    // If a test shortened messages, std::min keeps the start within bounds, and the next call
    // resumes from the new size.
    pris_ = messages.size();
    for (QString& m : pris) m.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return pris;
}

void Modales::Sonder() {
    QWidget* w = QApplication::activeModalWidget();
    // occupe_ stays set until the posted call runs, so the polls in between post nothing more.
    if (occupe_ || !w || !w->isVisible()) return;
    Noter(w);
    occupe_ = true;
    // The timer as context: a call still posted when the answerer goes (at a test's end) is
    // dropped with it.
    QTimer::singleShot(0, &minuterie_, [this, w = QPointer<QWidget>(w)] {
        // Cleared before traiter runs, so a modal opened inside it is still polled and answered
        // while this call is on the stack.
        occupe_ = false;
        // A window whose answer is still running (it waits in an event loop) is not offered
        // again meanwhile.
        if (!w || !w->isVisible() || w != QApplication::activeModalWidget()) return;
        if (std::find(enCours_.begin(), enCours_.end(), w.data()) != enCours_.end()) return;
        enCours_.push_back(w.data());
        if (traiter)
            traiter(w);
        else
            RepondreSelonLUsage(w);
        enCours_.erase(std::find(enCours_.begin(), enCours_.end(), w.data()));
    });
}

void Modales::Noter(QWidget* w) {
    auto* boite = qobject_cast<QMessageBox*>(w);
    if (!boite) return;
    // Dropping the destroyed boxes keeps vus_ short, and a new box at a reused address is not
    // taken for one already noted.
    vus_.erase(std::remove_if(vus_.begin(), vus_.end(), [](const auto& p) { return !p; }),
               vus_.end());
    if (std::find(vus_.begin(), vus_.end(), boite) != vus_.end()) return;
    vus_.emplace_back(boite);
    messages.push_back(boite->text());
    QStringList textes;
    for (auto* b : boite->buttons()) textes << b->text();
    boutons.push_back(textes.join(QLatin1Char('/')));
}

bool Modales::RepondreSelonLUsage(QWidget* w) {
    // Ok is tried first, so a box with both Ok and Yes gets Ok. The result is true in every case.
    if (Repondre(w, QMessageBox::Ok) || Repondre(w, oui ? QMessageBox::Yes : QMessageBox::No))
        return true;
    if (!qobject_cast<QMessageBox*>(w) && autre) autre(w);
    return true;
}

bool Repondre(QWidget* w, QMessageBox::StandardButton bouton) {
    auto* boite = qobject_cast<QMessageBox*>(w);
    if (!boite || !boite->button(bouton)) return false;
    boite->button(bouton)->click();
    return true;
}

void Cliquer(QWidget* parent, const char* nom) {
    auto* b = parent->findChild<QAbstractButton*>(QString::fromLatin1(nom));
    if (!b) {
        ADD_FAILURE() << "no button " << nom;
        return;
    }
    b->click();
}

void Taper(QWidget* w, const QString& texte) {
    for (QChar c : texte) {
        // ASCII goes through QTest::keyClick, which maps the character to its key.
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
        QApplication::sendEvent(w, &relache);
    }
}

}  // namespace lexoba::essai
