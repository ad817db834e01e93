#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel fenetre(QStringLiteral("LEXOBA98"));
    fenetre.show();
    return app.exec();
}
