#include "ui/voix/Annonceur.h"

#include <QAccessible>
#include <utility>

namespace lexoba::ui {

Annonceur::Annonceur(QWidget* parent, int fenetreMs) : QWidget(parent) {
    setObjectName(QStringLiteral("Annonceur"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Shown, so that screen readers find it in the tree, but one pixel under everything else.
    setGeometry(0, 0, 1, 1);
    lower();
    envoi_.setSingleShot(true);
    envoi_.setInterval(fenetreMs);
    connect(&envoi_, &QTimer::timeout, this, &Annonceur::Dire);
}

void Annonceur::Joindre(QString& suite, const QString& texte) {
    if (!suite.isEmpty())
        suite += suite.endsWith(QLatin1Char('!')) ? QStringLiteral(" ") : QStringLiteral(". ");
    suite += texte;
}

void Annonceur::Annoncer(const QString& texte) {
    Joindre(enAttente_, texte);
    // The window runs from the first text: a steady flow of texts still gets said.
    if (!envoi_.isActive()) envoi_.start();
}

void Annonceur::Dire() {
    texte_ = std::exchange(enAttente_, QString());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent annonce(this, texte_);
    QAccessible::updateAccessibility(&annonce);
#else
    QAccessibleEvent nom(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nom);
    QAccessibleEvent montre(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&montre);
#endif
}

}  // namespace lexoba::ui
