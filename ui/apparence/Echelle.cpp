/*
 * Scales layouts built at scale 1 by a factor k, rounding each length with Mesure and scaling
 * fonts with PoliceA. Echelle records each widget's geometry, font, frame widths and icon size
 * once. Appliquer always recomputes from those records, so successive scales never compound.
 * ReglerEchelleFenetres sets the module's windows scale and game widget, and installs, once, an
 * application filter. On each dialog's show, that filter records the dialog's controls the first
 * time, applies the current scale if it differs, and centres the dialog over the game.
 * CentrerSurJeu can also move a window off the free zone that ReglerZoneLibre names.
 */
#include "ui/apparence/Echelle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace lexoba::ui {

// Rounds to nearest with halves away from zero, e.g. 7 at k = 1.5 gives 10.5, then 11.
int Mesure(double k, int longueur) { return static_cast<int>(std::lround(longueur * k)); }

QRect Place(double k, const QRect& place) {
    // From the edges: two controls that touch at scale 1 still touch.
    const int gauche = Mesure(k, place.x());
    const int haut = Mesure(k, place.y());
    // Example at k = 1.5: x = 3, width 5 gives left 5 and right lround(12) = 12, width 7. A
    // neighbour starting at 8 also starts at 12.
    return QRect(gauche, haut, Mesure(k, place.x() + place.width()) - gauche,
                 Mesure(k, place.y() + place.height()) - haut);
}

QSize Taille(double k, QSize taille) {
    return QSize(Mesure(k, taille.width()), Mesure(k, taille.height()));
}

QFont PoliceA(double k, const QFont& police) {
    QFont f = police;
    // A pixel size never drops below 1. A point size is scaled without rounding. A font with
    // neither set is returned unchanged.
    if (police.pixelSize() > 0)
        f.setPixelSize(std::max(1, Mesure(k, police.pixelSize())));
    else if (police.pointSizeF() > 0)
        f.setPointSizeF(police.pointSizeF() * k);
    return f;
}

namespace {

// Whether a layout of w's parent places w.
bool DansUneDisposition(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    // Top-level windows and widgets whose parent has no layout are not placed by one.
    if (!parent || !parent->layout() || w->isWindow()) return false;
    // Walks nested layouts depth-first, since w may sit in a sub-layout rather than the top one.
    std::vector<const QLayout*> aVoir{parent->layout()};
    while (!aVoir.empty()) {
        const QLayout* l = aVoir.back();
        aVoir.pop_back();
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* element = l->itemAt(i);
            if (element->widget() == w) return true;
            if (element->layout()) aVoir.push_back(element->layout());
        }
    }
    return false;
}

}  // namespace

void Echelle::Retenir(QWidget* w, bool place) {
    Controle c;
    c.w = w;
    // Only hand-placed children get a scaled geometry; layouts and the window manager place the
    // others.
    c.place = place && !w->isWindow() && !DansUneDisposition(w);
    c.rect = w->geometry();
    c.fixe = w->minimumSize() == w->maximumSize();
    auto* label = qobject_cast<QLabel*>(w);
    // Labels showing text at exactly their size hint are refitted with adjustSize to their scaled
    // font instead of taking a scaled rectangle.
    c.auTexte = label && !c.fixe && label->pixmap().isNull() && w->size() == w->sizeHint();
    // Only fonts set on the widget itself are scaled. Inherited fonts follow the scaled parent,
    // and scaling them again would apply k twice.
    c.police = w->testAttribute(Qt::WA_SetFont) || w->isWindow();
    c.font = w->font();
    if (auto* cadre = qobject_cast<QFrame*>(w)) {
        c.ligne = cadre->lineWidth();
        c.milieu = cadre->midLineWidth();
    }
    if (auto* bouton = qobject_cast<QAbstractButton*>(w); bouton && !bouton->icon().isNull())
        c.icone = bouton->iconSize();
    controles_.push_back(c);
}

void Echelle::RetenirTout(QWidget* racine) {
    Retenir(racine);
    // findChildren goes through all descendants; child windows are left out and are scaled on
    // their own show.
    const auto enfants = racine->findChildren<QWidget*>();
    for (QWidget* w : enfants)
        if (!w->isWindow()) Retenir(w);
}

void Echelle::Appliquer(double k) {
    // Kept so GardienEchelle can skip a dialog already at the current scale.
    k_ = k;
    for (const Controle& c : controles_) {
        QWidget* w = c.w;
        if (!w) continue;
        if (c.police) w->setFont(PoliceA(k, c.font));
        if (c.ligne >= 0) {
            auto* cadre = static_cast<QFrame*>(w);
            // A non-zero line width stays at least 1 pixel; zero stays zero.
            cadre->setLineWidth(c.ligne > 0 ? std::max(1, Mesure(k, c.ligne)) : 0);
            cadre->setMidLineWidth(Mesure(k, c.milieu));
        }
        if (c.icone.isValid()) static_cast<QAbstractButton*>(w)->setIconSize(Taille(k, c.icone));
        // Always from the recorded rectangle, so applying 2 and then 1 returns to the original
        // layout.
        const QRect r = Place(k, c.rect);
        if (c.fixe) w->setFixedSize(r.size());
        if (c.auTexte) {
            if (c.place) w->move(r.topLeft());
            w->adjustSize();
        } else if (c.place) {
            w->setGeometry(r);
        } else if (w->isWindow() && !c.fixe) {
            // A resizable window is only resized; its position is left to CentrerSurJeu.
            w->resize(r.size());
        }
    }
}

namespace {

// Stays 1 until ReglerEchelleFenetres sets it.
double echelleFenetres = 1;
QPointer<QWidget> centreFenetres;
QPointer<QWidget> zoneLibre;  // what a window opened over the game leaves in view

// A dialog's controls as built at scale 1, kept with the dialog.
class EchelleDialogue : public QObject {
public:
    // Parented to the dialog, so the records live and die with it. Recording happens once, at the
    // dialog's first show.
    explicit EchelleDialogue(QWidget* dialogue) : QObject(dialogue) {
        setObjectName(Nom);
        echelle.RetenirTout(dialogue);
    }
    static inline const QString Nom = QStringLiteral("EchelleDialogue");
    Echelle echelle;
};

// Each dialog of the program takes the windows' scale as it shows, and opens over the game
// area. Message boxes size themselves (see Apparence).
class GardienEchelle : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* ev) override {
        // Every path returns false, so the show event always reaches the dialog.
        if (ev->type() != QEvent::Show) return false;
        auto* dialogue = qobject_cast<QDialog*>(objet);
        // Message boxes are left out because BoiteLexoba scales and places itself.
        if (!dialogue || !dialogue->isWindow() || qobject_cast<QMessageBox*>(dialogue))
            return false;
        auto* e = dynamic_cast<EchelleDialogue*>(
            dialogue->findChild<QObject*>(EchelleDialogue::Nom, Qt::FindDirectChildrenOnly));
        if (!e) e = new EchelleDialogue(dialogue);
        if (e->echelle.K() != echelleFenetres) e->echelle.Appliquer(echelleFenetres);
        CentrerSurJeu(dialogue);
        return false;
    }
};

}  // namespace

void ReglerEchelleFenetres(double k, QWidget* centre) {
    // Static, so repeated calls only change the scale and centre, never install a second filter.
    static GardienEchelle* gardien = nullptr;
    if (!gardien) {
        gardien = new GardienEchelle(qApp);
        qApp->installEventFilter(gardien);
    }
    echelleFenetres = k;
    centreFenetres = centre;
}

double EchelleFenetres() { return echelleFenetres; }

void CentrerSurJeu(QWidget* fenetre, bool degager) {
    QWidget* centre = centreFenetres;
    // Does nothing without a visible game widget, or when the window is the game's own.
    if (!centre || !centre->isVisible() || centre->window() == fenetre) return;
    const QRect zone(centre->mapToGlobal(QPoint(0, 0)), centre->size());
    // expandedTo guards against a frame geometry smaller than the widget, as before a first show.
    QRect place(QPoint(0, 0), fenetre->frameGeometry().size().expandedTo(fenetre->size()));
    place.moveCenter(zone.center());
    // Whole on the screen, the title bar first.
    if (const QScreen* ecran = centre->screen()) {
        const QRect dispo = ecran->availableGeometry();
        // The std::max keeps the upper bound at least the lower one, so a window wider than the
        // screen sits at its left edge. The top is handled the same way, keeping the title bar in
        // view.
        place.moveLeft(std::clamp(place.left(), dispo.left(),
                                  std::max(dispo.left(), dispo.right() + 1 - place.width())));
        place.moveTop(std::clamp(place.top(), dispo.top(),
                                 std::max(dispo.top(), dispo.bottom() + 1 - place.height())));
    }
    // With degager, as message boxes ask, a window that would cover the free zone is moved off it.
    if (degager && zoneLibre && zoneLibre->isVisible() && zoneLibre->window() != fenetre) {
        const QRect libre(zoneLibre->mapToGlobal(QPoint(0, 0)), zoneLibre->size());
        if (place.intersects(libre)) {
            const int marge = Mesure(EchelleFenetres(), 8);
            const QRect dispo = centre->screen() ? centre->screen()->availableGeometry() : QRect();
            // Goes below the zone with a margin if it fits on screen. Otherwise it goes above, but
            // never higher than the screen's top.
            if (dispo.isNull() || libre.bottom() + marge + place.height() <= dispo.bottom())
                place.moveTop(libre.bottom() + 1 + marge);
            else
                place.moveBottom(
                    std::max(dispo.top() + place.height() - 1, libre.top() - 1 - marge));
        }
    }
    fenetre->move(place.topLeft());
}

void ReglerZoneLibre(QWidget* zone) { zoneLibre = zone; }

}  // namespace lexoba::ui
