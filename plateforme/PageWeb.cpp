#include <emscripten.h>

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
    bool peint_ = false;
};

}  // namespace

void PreparerPage(QApplication& application) {
    application.installEventFilter(new EntreesDifferees(&application));
}

void AnnoncerDansLaPage(const QString& texte) { lexoba_annoncer(texte.toUtf8().constData()); }

}  // namespace lexoba::ui
