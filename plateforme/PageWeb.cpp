#include <emscripten.h>

#include <QtCore/private/qeventdispatcher_wasm_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>

#include "plateforme/Page.h"

namespace lexoba::ui {

namespace {

// clang-format off
// Whether the program is suspended in a wait (a modal box, a pass of the game's own loop, the
// storage being written): Emscripten keeps the suspended stack's data until it resumes.
EM_JS(int, lexoba_en_attente, (), {
    return (typeof Asyncify !== 'undefined' && Asyncify.currData) ? 1 : 0;
});

// The page's live region (index.html) keeps the last announcements, oldest first.
EM_JS(void, lexoba_annoncer, (const char* texte), {
    const region = document.getElementById('annonces');
    if (!region) return;
    const p = document.createElement('p');
    p.textContent = UTF8ToString(texte);
    region.appendChild(p);
    while (region.childNodes.length > 30) region.removeChild(region.firstChild);
});

// When the program first painted, for the page's measures and tests.
EM_JS(void, lexoba_premiere_image, (), {
    if (window.lexobaPremiereImage === undefined) window.lexobaPremiereImage = performance.now();
});
// clang-format on

// Qt's event loop for the page, which handles nothing on top of a suspended wait. A wake-up can
// reach the browser after the wait it was meant for has already resumed (two events in a row);
// Qt then runs a pass of its loop from the browser while the program waits again elsewhere, and
// whatever that pass handled (a queued call, a key handed back by the filter below) would run on
// top of that wait, where nothing can wait in its turn. Such a pass leaves the events queued and
// wakes the waiting code, which handles them on its own stack.
class BoucleDeLaPage : public QEventDispatcherWasm {
public:
    bool processEvents(QEventLoop::ProcessEventsFlags drapeaux) override {
        if (lexoba_en_attente()) {
            wakeUp();
            return false;
        }
        return QEventDispatcherWasm::processEvents(drapeaux);
    }

protected:
    // (What Qt's own loop of the page adds to its core: the page's input and window events.)
    void processWindowSystemEvents(QEventLoop::ProcessEventsFlags drapeaux) override {
        QWindowSystemInterface::sendWindowSystemEvents(drapeaux);
    }
};

// Hands the page's input and the timer ticks that arrive during a wait to the waiting code: they
// go back into Qt's queue, which wakes the wait, and are handled there.
class EntreesDifferees : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::Paint && !peint_) {
            peint_ = true;
            lexoba_premiere_image();
        }
        if (e->type() == QEvent::Hide && objet->isWidgetType()) RendreLaMain(objet);
        // The page has no accessibility tree: a box or dialog that opens is said in the live
        // region, its title and, for a message, its text.
        if (e->type() == QEvent::Show && objet->isWidgetType()) {
            if (auto* boite = qobject_cast<QMessageBox*>(objet))
                AnnoncerDansLaPage(boite->text().replace(QLatin1Char('\r'), QLatin1Char(' ')));
            else if (auto* dialogue = qobject_cast<QDialog*>(objet))
                AnnoncerDansLaPage(dialogue->windowTitle());
        }
        switch (e->type()) {
            case QEvent::Timer:
                break;
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TouchCancel:
                if (!e->spontaneous()) return false;
                break;
            default:
                return false;
        }
        if (!lexoba_en_attente()) return false;
        QCoreApplication::postEvent(objet, e->clone());
        return true;
    }

private:
    // The page has no window manager: when a box or dialog closes, nothing gives the keyboard
    // back to the window below it, and the keys typed next would be lost. The dialog still open
    // below (a box over a dialog), else the game's window, takes it.
    static void RendreLaMain(QObject* objet) {
        auto* fermee = static_cast<QWidget*>(objet);
        if (!fermee->isWindow() || fermee->windowType() == Qt::Popup ||
            fermee->windowType() == Qt::ToolTip)
            return;
        QWidget* modale = nullptr;
        QWidget* fenetre = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == fermee || !w->isVisible()) continue;
            if (w->windowModality() != Qt::NonModal)
                modale = w;
            else if (w->windowType() == Qt::Window)
                fenetre = w;
        }
        if (QWidget* suivante = modale ? modale : fenetre) suivante->activateWindow();
    }

    bool peint_ = false;
};

}  // namespace

void PreparerBoucle() { QCoreApplication::setEventDispatcher(new BoucleDeLaPage); }

void PreparerPage(QApplication& application) {
    application.installEventFilter(new EntreesDifferees(&application));
}

void AnnoncerDansLaPage(const QString& texte) { lexoba_annoncer(texte.toUtf8().constData()); }

}  // namespace lexoba::ui
