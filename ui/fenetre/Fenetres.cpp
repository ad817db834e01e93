#include "ui/fenetre/Fenetres.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace lexoba::ui {

namespace {

class GardienFenetres : public QObject {
public:
    explicit GardienFenetres(QWidget* principale) : QObject(principale), principale_(principale) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            auto* w = qobject_cast<QWidget*>(objet);
            if (w && w->isWindow() && w->isModal() && !event->spontaneous())
                event->type() == QEvent::Show ? Retenir(w) : Rendre(w);
        }
        if (event->type() == QEvent::WindowStateChange && !restaurationPrevue_) {
            auto* w = qobject_cast<QWidget*>(objet);
            if (w && w->isWindow() && w->isMinimized() && (w->isModal() || w == principale_) &&
                QApplication::activeModalWidget()) {
                // After the window manager has finished its own change.
                restaurationPrevue_ = true;
                QTimer::singleShot(0, this, &GardienFenetres::Restaurer);
            }
        }
        return false;
    }

private:
    static void Montrer(QWidget* w) {
        if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
    }

    void Restaurer() {
        restaurationPrevue_ = false;
        QWidget* dessus = QApplication::activeModalWidget();
        if (!dessus) return;
        if (principale_) Montrer(principale_);
        const auto fenetres = QApplication::topLevelWidgets();
        for (QWidget* w : fenetres)
            if (w != dessus && w->isVisible() && w->isModal()) Montrer(w);
        Montrer(dessus);
        dessus->raise();
        dessus->activateWindow();
    }

    // Where the keys went before a modal window opened: its window and the control with the
    // focus there.
    struct Avant {
        QPointer<QWidget> modale, fenetre, focus;
    };

    void Retenir(QWidget* modale) {
        QWidget* active = QApplication::activeWindow();
        // Opened right after another closed, before the keys were given back: they go back to
        // where that one took them from.
        if (!active && rendu_.fenetre) {
            avant_.push_back({modale, rendu_.fenetre, rendu_.focus});
            return;
        }
        avant_.push_back({modale, active, active ? active->focusWidget() : nullptr});
    }

    // Some window managers give the keys to no window when a modal window closes: the window
    // that had them before gets them back, on the control that had the focus there.
    void Rendre(QWidget* modale) {
        while (!avant_.empty()) {
            const Avant a = avant_.back();
            avant_.pop_back();
            if (a.modale != modale) continue;
            rendu_ = a;
            // Until the code that opened the box has gone on, the keys wait on the window itself:
            // a window manager that activates the window at once would otherwise give them
            // straight back to the control, which screen readers read out even when what follows
            // the box (a draw) greys it a moment later.
            if (a.fenetre && a.focus && a.focus != a.fenetre && a.fenetre->focusWidget() == a.focus)
                a.fenetre->setFocus(Qt::OtherFocusReason);
            QTimer::singleShot(0, this, [this, a] {
                rendu_ = {};
                if (!a.fenetre || !a.fenetre->isVisible()) return;
                // A window opened meanwhile keeps the keys.
                if (QApplication::activeModalWidget() &&
                    QApplication::activeModalWidget() != a.fenetre)
                    return;
                a.fenetre->activateWindow();
                // A control greyed meanwhile does not take them: the window keeps them.
                if (a.focus && a.focus->isVisible() && a.focus->isEnabled() &&
                    a.focus->window() == a.fenetre)
                    a.focus->setFocus(Qt::ActiveWindowFocusReason);
            });
            return;
        }
    }

    QPointer<QWidget> principale_;
    std::vector<Avant> avant_;
    Avant rendu_;  // where the keys go back to, until they are given back
    bool restaurationPrevue_ = false;
};

}  // namespace

void GarderFenetresVisibles(QWidget* principale) { new GardienFenetres(principale); }

}  // namespace lexoba::ui
