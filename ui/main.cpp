#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include "ui/Apparence.h"
#include "ui/TPrincipale.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window title, and the titles are the
    // dialogs' own captions.
    QApplication::setApplicationName(QStringLiteral("LEXOBA98"));
    // Ties the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lexoba98.Lexoba98"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/lexoba98.svg")));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    // French texts for Qt's own dialogs and buttons.
    QTranslator traduction;
    if (traduction.load(QStringLiteral("qtbase_fr"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduction);

    lexoba::ui::PreparerApplication();

    // The window creates the dialogs; its first showing loads the dictionary and greets.
    lexoba::ui::TPrincipale principale;
    // Covers the screen even where no window manager applies the maximised state.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        principale.setGeometry(ecran->availableGeometry());
    principale.showMaximized();
    return app.exec();
}
