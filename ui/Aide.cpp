/*
 * Keeps a single help window, built on demand, and points its text browser at the page that
 * matches a context number. OuvrirAide deletes the window when a different parent asks for it,
 * rebuilds it through CreerFenetre under that parent, then loads the page and brings the window
 * forward. The file-scope QPointer is the only shared state, and it turns null by itself when the
 * window, which deletes itself on close, goes away. Inside the window the buttons drive the
 * browser's history.
 */
#include "ui/Aide.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace lexoba::ui {

namespace {

// Context 3 gives the dictionary page; every other number, 1 included, gives the game page.
QUrl PagePourContexte(int contexte) {
    return QUrl(contexte == 3 ? QStringLiteral("qrc:/aide/dictionnaire.html")
                              : QStringLiteral("qrc:/aide/jeu.html"));
}

// One help window at a time. It belongs to the window that asked for it, so that it stays
// usable while that window is modal (the dictionary editor).
QPointer<QWidget> fenetreAide;

QWidget* CreerFenetre(QWidget* parent) {
    auto* f = new QWidget(parent, Qt::Window);
    f->setObjectName(QStringLiteral("Aide"));
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(QStringLiteral("Aide de LEXOBA98"));
    f->resize(640, 560);

    auto* texte = new QTextBrowser(f);
    texte->setObjectName(QStringLiteral("TexteAide"));
    texte->setOpenExternalLinks(true);

    auto* precedent = new QPushButton(QStringLiteral("Précédent"), f);
    precedent->setObjectName(QStringLiteral("BtPrecedent"));
    precedent->setEnabled(false);
    auto* sommaire = new QPushButton(QStringLiteral("Sommaire"), f);
    sommaire->setObjectName(QStringLiteral("BtSommaire"));
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), f);
    fermer->setObjectName(QStringLiteral("BtFermer"));

    QObject::connect(precedent, &QPushButton::clicked, texte, &QTextBrowser::backward);
    // Précédent starts disabled and follows backwardAvailable, so it is enabled only once the
    // browser has a page to go back to.
    QObject::connect(texte, &QTextBrowser::backwardAvailable, precedent, &QPushButton::setEnabled);
    // Sommaire always loads context 1, the game page, even when the window was opened on the
    // dictionary page.
    QObject::connect(sommaire, &QPushButton::clicked, texte,
                     [texte] { texte->setSource(PagePourContexte(1)); });
    QObject::connect(fermer, &QPushButton::clicked, f, &QWidget::close);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(precedent);
    boutons->addWidget(sommaire);
    boutons->addStretch();
    boutons->addWidget(fermer);
    auto* colonne = new QVBoxLayout(f);
    colonne->addLayout(boutons);
    colonne->addWidget(texte);
    return f;
}

}  // namespace

void OuvrirAide(QWidget* parent, int contexte) {
    // Deleting through the QPointer's data leaves the pointer null, which makes the next line
    // rebuild the window under the caller.
    if (fenetreAide && fenetreAide->parentWidget() != parent) delete fenetreAide.data();
    if (!fenetreAide) fenetreAide = CreerFenetre(parent);
    // The browser is looked up by the object name given in CreerFenetre; if the two names differ,
    // findChild returns null here.
    auto* texte = fenetreAide->findChild<QTextBrowser*>(QStringLiteral("TexteAide"));
    texte->setSource(PagePourContexte(contexte));
    fenetreAide->show();
    fenetreAide->raise();
    fenetreAide->activateWindow();
}

}  // namespace lexoba::ui
