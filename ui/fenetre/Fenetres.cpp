#include "ui/fenetre/Fenetres.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace lexoba::ui {

namespace {

class GardienFenetres : public QObject {
public:
    explicit GardienFenetres(QWidget* principale) : QObject(principale), principale_(principale) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* event) override {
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

    QPointer<QWidget> principale_;
    bool restaurationPrevue_ = false;
};

}  // namespace

void GarderFenetresVisibles(QWidget* principale) { new GardienFenetres(principale); }

}  // namespace lexoba::ui
