/*
 * Gives the program's own widgets their screen-reader view through one factory handed to Qt.
 * Voices become notifications whose name is their last text. The hourglass becomes a static text
 * with a value interface over its seconds left. Frames and plain widgets whose object name is in
 * the panel table become named groups. Every other class gets nullptr, leaving Qt's default
 * interface in place.
 */
#include "ui/voix/Accessibilite.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>

#include "ui/controles/Sablier.h"
#include "ui/voix/Annonceur.h"

namespace lexoba::ui {

namespace {

// The name of each panel, by its name in the layout.
QString NomPanneau(const QString& objet) {
    // Matched by exact object name; an unlisted name gives an empty string, which the factory
    // reads as "not a panel".
    static const struct {
        const char* objet;
        const char* nom;
    } noms[] = {
        {"Panel", "Barre d'outils"},  {"ZoneJeu", "Jeu"},
        {"PanelTirage", "Lettres"},   {"PanelMot", "Mot en cours"},
        {"PanelMots", "Grille"},      {"PanelScores", "Scores"},
        {"PanelFilm", "Sablier"},     {"PanelBilan", "Bilan du tour"},
        {"Panel1", "Ajouter un mot"}, {"Panel2", "Supprimer un mot"},
        {"Panel3", "Règle des mots"},
    };
    for (const auto& n : noms)
        if (objet == QLatin1String(n.objet)) return QString::fromUtf8(n.nom);
    return {};
}

class Groupe : public QAccessibleWidget {
public:
    explicit Groupe(QWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override {
        // A name set explicitly on the widget wins over the table.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return NomPanneau(widget()->objectName());
        return QAccessibleWidget::text(t);
    }
};

class Notification : public QAccessibleWidget {
public:
    explicit Notification(Voix* v) : QAccessibleWidget(v, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        // Read each time it is asked, so a NameChanged event makes readers fetch the voice's
        // newest text.
        if (t == QAccessible::Name) return static_cast<const Voix*>(widget())->Texte();
        return QAccessibleWidget::text(t);
    }
};

// The hourglass: a text (not a progress bar, which Orca reads as a percentage) whose value is
// the seconds left, read when asked.
class BarreSablier : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit BarreSablier(Sablier* s) : QAccessibleWidget(s, QAccessible::StaticText) {}

    // Reporting the value interface lets readers query the seconds as numbers; other types fall
    // through to the base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        // With 12 seconds left of 30, this reads "12 secondes sur 30".
        if (t == QAccessible::Value || t == QAccessible::Description)
            return QStringLiteral("%1 secondes sur %2").arg(S()->Restant()).arg(S()->Duree());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return S()->Restant(); }
    // The value is read-only: writes from assistive tools are ignored.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return S()->Duree(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const Sablier* S() const { return static_cast<const Sablier*>(widget()); }
};

QAccessibleInterface* Fabrique(const QString& classe, QObject* objet) {
    // Qt passes the fully qualified meta-object class name, so these match only while class and
    // namespace keep these names.
    if (classe == QLatin1String("lexoba::ui::Voix"))
        return new Notification(static_cast<Voix*>(objet));
    if (classe == QLatin1String("lexoba::ui::Sablier"))
        return new BarreSablier(static_cast<Sablier*>(objet));
    // Panels of the layout only: Qt's own dialogs have unnamed frames of their own.
    if (classe == QLatin1String("QFrame") || classe == QLatin1String("QWidget")) {
        auto* w = static_cast<QWidget*>(objet);
        if (!NomPanneau(w->objectName()).isEmpty()) return new Groupe(w);
    }
    return nullptr;
}

}  // namespace

void InstallerAccessibilite() {
    static bool installe = false;
    // Without an application object, the flag stays false, so a later call can still install the
    // factory.
    if (installe || !qApp) return;
    installe = true;
    QAccessible::installFactory(Fabrique);
}

}  // namespace lexoba::ui
