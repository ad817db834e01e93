#include "ui/voix/Annonceur.h"

#include <QAccessible>
#include <utility>

#include "plateforme/Page.h"

namespace lexoba::ui {

namespace {

// A widget in the accessibility tree that shows nothing and takes no click nor focus.
void Invisible(QWidget* w) {
    w->setFocusPolicy(Qt::NoFocus);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Shown, so that screen readers find it in the tree, but one pixel under everything else.
    w->setGeometry(0, 0, 1, 1);
    w->lower();
}

}  // namespace

Voix::Voix(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Annonce"));
    Invisible(this);
}

void Voix::Dire(const QString& texte, bool evenements) {
    texte_ = texte;
    if (!evenements) return;
    QAccessibleEvent nom(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nom);
    QAccessibleEvent montre(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&montre);
}

Annonceur::Annonceur(QWidget* parent, int fenetreMs) : QWidget(parent) {
    setObjectName(QStringLiteral("Annonceur"));
    Invisible(this);
    for (auto& v : voix_) v = new Voix(this);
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
    derniere_ = (derniere_ + 1) % voix_.size();
    const QString texte = std::exchange(enAttente_, QString());
    // In the browser, the page's live region says it too.
    AnnoncerDansLaPage(texte);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    voix_[derniere_]->Dire(texte, false);
    QAccessibleAnnouncementEvent annonce(this, texte);
    QAccessible::updateAccessibility(&annonce);
#else
    voix_[derniere_]->Dire(texte);
#endif
}

}  // namespace lexoba::ui
