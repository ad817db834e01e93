#include "ui/dialogues/Aide.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/apparence/Echelle.h"

namespace lexoba::ui {

namespace {

QUrl PagePourContexte(int contexte) {
    return QUrl(contexte == 3 ? QStringLiteral("qrc:/aide/dictionnaire.html")
                              : QStringLiteral("qrc:/aide/jeu.html"));
}

// One help window at a time. It is a window of its own that belongs to the window that asked
// for it: it stays usable while that window is modal (the dictionary editor), and the window
// manager keeps it above its owner.
QPointer<QWidget> fenetreAide;

constexpr QSize TailleAide(640, 560);
constexpr int LargeurMin = 300;  // narrower, the pages would read a few words a line
constexpr int HauteurMin = 300;
constexpr int Ecart = 8;

// Passes the help to another owner, where it stood and as it was.
void Confier(QWidget* aide, QWidget* proprietaire) {
    const QRect place = aide->geometry();
    const bool visible = aide->isVisible();
    aide->setParent(proprietaire, aide->windowFlags());
    aide->setGeometry(place);
    if (visible) aide->show();
}

// When its owner closes (the editor), the help passes to the window under it, so that it does
// not drop below the main window while still open.
class SuiviProprietaire : public QObject {
public:
    using QObject::QObject;

    void Suivre(QWidget* proprietaire) {
        if (proprietaire_) proprietaire_->removeEventFilter(this);
        proprietaire_ = proprietaire;
        if (proprietaire_) proprietaire_->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* ev) override {
        if (objet == proprietaire_ && ev->type() == QEvent::Hide && !ev->spontaneous()) {
            QTimer::singleShot(0, this, [this] {
                auto* aide = qobject_cast<QWidget*>(parent());
                QWidget* dessous =
                    proprietaire_ && proprietaire_->parentWidget() && !proprietaire_->isVisible()
                        ? proprietaire_->parentWidget()->window()
                        : nullptr;
                if (!aide || !dessous) return;
                Suivre(dessous);
                Confier(aide, dessous);
                aide->raise();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> proprietaire_;
};

QPointer<SuiviProprietaire> suiviAide;  // a child of the help window

// The push and tool buttons of a window, in screen coordinates.
QList<QRect> Boutons(QWidget* fenetre) {
    QList<QRect> boutons;
    const auto tous = fenetre->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : tous) {
        const bool bouton = qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b);
        if (bouton && b->window() == fenetre && b->isVisible())
            boutons << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
    }
    return boutons;
}

bool CacheUnBouton(QWidget* aide, QWidget* fenetre) {
    const QRect cadre = aide->frameGeometry();
    const auto boutons = Boutons(fenetre);
    return std::any_of(boutons.begin(), boutons.end(),
                       [&](const QRect& b) { return b.intersects(cadre); });
}

// The window manager's frame around a window (none before its first showing).
QMargins Cadre(const QWidget* w) {
    const QRect g = w->geometry();
    const QRect c = w->frameGeometry();
    return QMargins(g.left() - c.left(), g.top() - c.top(), c.right() - g.right(),
                    c.bottom() - g.bottom());
}

// The help's scale: the windows' scale until the player sets one of its own in it, as in the
// main window: Ctrl+plus and Ctrl+minus step it by 1/8 from 1 up to 4, Ctrl+0 switches between
// scale 1 and the windows' scale. The pages and buttons take it, and the window grows or shrinks
// with them, kept inside the screen.
constexpr double EchelleAideMax = 4;
const char* const ProprieteEchelle = "echelleAide";  // 0: the windows' scale

double EchelleAide(const QWidget* aide) {
    const double k = aide->property(ProprieteEchelle).toDouble();
    return k > 0 ? k : EchelleFenetres();
}

void FixerEchelleAide(QWidget* aide, double k) {
    const double avant = EchelleAide(aide);
    aide->setProperty(ProprieteEchelle, std::clamp(k, 1.0, EchelleAideMax));
    const double apres = EchelleAide(aide);
    if (apres == avant) return;
    aide->setFont(PoliceA(apres, QApplication::font()));
    // Its size in proportion, from where it stands, inside the screen.
    QRect place(aide->geometry().topLeft(), aide->size() * (apres / avant));
    if (const QScreen* ecran = aide->screen()) {
        const QRect dispo = ecran->availableGeometry().marginsRemoved(Cadre(aide));
        place.setSize(place.size().boundedTo(dispo.size()));
        place.moveLeft(std::clamp(place.left(), dispo.left(), dispo.right() + 1 - place.width()));
        place.moveTop(std::clamp(place.top(), dispo.top(), dispo.bottom() + 1 - place.height()));
    }
    aide->setGeometry(place);
}

// The help's scale keys, as the main window's: Ctrl+0, Ctrl+plus (Ctrl+=), Ctrl+minus.
class TouchesEchelleAide : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress) return false;
        const auto* touche = static_cast<QKeyEvent*>(ev);
        Qt::KeyboardModifiers m = touche->modifiers() & ~Qt::KeypadModifier;
        if (touche->key() == Qt::Key_Plus) m &= ~Qt::ShiftModifier;
        if (m != Qt::ControlModifier) return false;
        auto* aide = static_cast<QWidget*>(parent());
        switch (touche->key()) {
            case Qt::Key_0:
                FixerEchelleAide(aide, EchelleAide(aide) != 1 ? 1 : EchelleFenetres());
                return true;
            case Qt::Key_Plus:
            case Qt::Key_Equal:
                FixerEchelleAide(aide, EchelleAide(aide) + PasEchelle);
                return true;
            case Qt::Key_Minus:
                FixerEchelleAide(aide, EchelleAide(aide) - PasEchelle);
                return true;
            default:
                return false;
        }
    }
};

// Places the help beside the window that opened it; where the screen leaves too little room,
// beside that window's buttons, or below or above them, so that it hides none of them.
void Placer(QWidget* aide, QWidget* ouvreur) {
    const QScreen* ecran = ouvreur->screen();
    if (!ecran) return;
    const QRect zone = ecran->availableGeometry();
    // Before the help's first showing its frame is unknown: the opener's, or a title bar's
    // worth when the opener has none (the main window).
    QMargins cadre = Cadre(aide);
    if (cadre.isNull()) cadre = Cadre(ouvreur);
    if (cadre.isNull()) cadre = QMargins(4, 24, 4, 4);
    const QRect fenetre = ouvreur->frameGeometry();
    QRect boutons;
    for (const QRect& b : Boutons(ouvreur)) boutons |= b;

    enum Cote { Droite, Gauche, Dessous, Dessus };
    auto bande = [&](const QRect& r, Cote c) {
        switch (c) {
            case Droite:
                return QRect(QPoint(r.right() + 1 + Ecart, zone.top()), zone.bottomRight());
            case Gauche:
                return QRect(zone.topLeft(), QPoint(r.left() - 1 - Ecart, zone.bottom()));
            case Dessous:
                return QRect(QPoint(zone.left(), r.bottom() + 1 + Ecart), zone.bottomRight());
            case Dessus:
                break;
        }
        return QRect(zone.topLeft(), QPoint(zone.right(), r.top() - 1 - Ecart));
    };
    const std::pair<QRect, Cote> choix[] = {{fenetre, Droite},  {fenetre, Gauche},
                                            {boutons, Droite},  {boutons, Gauche},
                                            {boutons, Dessous}, {boutons, Dessus}};
    auto libre = [&](int i) {
        return bande(choix[i].first, choix[i].second).marginsRemoved(cadre);
    };
    // The first band with room enough; failing one, the largest, where the help keeps its
    // least readable size and covers what it must.
    int retenu = -1;
    for (int i = 0; i < std::ssize(choix) && retenu < 0; ++i)
        if (libre(i).width() >= LargeurMin && libre(i).height() >= HauteurMin) retenu = i;
    if (retenu < 0) {
        retenu = 0;
        auto aire = [&](int i) {
            return qint64(std::max(0, libre(i).width())) * std::max(0, libre(i).height());
        };
        for (int i = 1; i < std::ssize(choix); ++i)
            if (aire(i) > aire(retenu)) retenu = i;
    }
    const Cote cote = choix[retenu].second;
    QRect place = libre(retenu);
    if (place.width() < LargeurMin || place.height() < HauteurMin)
        place = QRect(place.topLeft(), place.size().expandedTo(QSize(LargeurMin, HauteurMin)))
                    .intersected(zone.marginsRemoved(cadre));
    const QSize taille = Taille(EchelleAide(aide), TailleAide).boundedTo(place.size());
    // Against the side it is beside, level with the window's top where the band allows.
    const int xMax = place.right() + 1 - taille.width();
    const int yMax = place.bottom() + 1 - taille.height();
    const int x = cote == Droite   ? place.left()
                  : cote == Gauche ? xMax
                                   : std::clamp(fenetre.left() + cadre.left(), place.left(), xMax);
    const int y = cote == Dessous  ? place.top()
                  : cote == Dessus ? yMax
                                   : std::clamp(fenetre.top() + cadre.top(), place.top(), yMax);
    aide->setGeometry(QRect(QPoint(x, y), taille));
}

QWidget* CreerFenetre(QWidget* parent) {
    // A tool window: the window manager keeps it above its owner, the main window included.
    auto* f = new QWidget(parent, Qt::Tool);
    f->setObjectName(QStringLiteral("Aide"));
    f->setWindowTitle(QStringLiteral("Aide de LEXOBA98"));
    f->resize(TailleAide);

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
    QObject::connect(texte, &QTextBrowser::backwardAvailable, precedent, &QPushButton::setEnabled);
    QObject::connect(sommaire, &QPushButton::clicked, texte,
                     [texte] { texte->setSource(PagePourContexte(1)); });
    QObject::connect(fermer, &QPushButton::clicked, f, &QWidget::close);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), f), &QShortcut::activated, f,
                     &QWidget::close);
    // Pressed anywhere in the help, as ordinary key presses, which screen readers see.
    auto* echelle = new TouchesEchelleAide(f);
    f->installEventFilter(echelle);
    texte->installEventFilter(echelle);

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
    QWidget* ouvreur = parent->window();
    bool placer = false;
    if (!fenetreAide) {
        fenetreAide = CreerFenetre(ouvreur);
        suiviAide = new SuiviProprietaire(fenetreAide);
        placer = true;
    } else if (fenetreAide->parentWidget() != ouvreur) {
        Confier(fenetreAide, ouvreur);
    }
    suiviAide->Suivre(ouvreur);
    // The pages and buttons at the help's scale.
    const QFont police = PoliceA(EchelleAide(fenetreAide), QApplication::font());
    const bool agrandie = fenetreAide->font() != police;
    if (agrandie) fenetreAide->setFont(police);
    // Left where the player put it, unless it would hide a button of the window that asks.
    if (placer || agrandie || !fenetreAide->isVisible() || CacheUnBouton(fenetreAide, ouvreur))
        Placer(fenetreAide, ouvreur);
    auto* texte = fenetreAide->findChild<QTextBrowser*>(QStringLiteral("TexteAide"));
    texte->setSource(PagePourContexte(contexte));
    fenetreAide->show();
    fenetreAide->raise();
    fenetreAide->activateWindow();
}

}  // namespace lexoba::ui
