/*
 * Shows a fixed-size about box on a teal background. The program's name, a credit line and a
 * contact hint are drawn as coloured labels at fixed positions, and an OK button closes the box
 * with accept.
 */
#include "ui/dialogues/TApropos.h"

#include <QLabel>
#include <QPushButton>

#include "ui/apparence/Apparence.h"

namespace lexoba::ui {

// The flags give a title bar but no close button, so the box closes through OK, which is the
// default button that Enter presses, or through Escape.
TApropos::TApropos(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Apropos"));
    setWindowTitle(QStringLiteral("A propos"));
    setFixedSize(322, 200);
    setFont(Police(SansSerif, 11));
    Couleurs(this, Noir, Sarcelle);

    Libelle(this, QStringLiteral("Label1"), QStringLiteral("LEXOBA98"), {80, 16}, Police(Tnr, 32),
            Jaune);
    Libelle(this, QStringLiteral("Label2"), QStringLiteral("Projet LEXOBA98, 2026"), {48, 56},
            Police(Tnr, 19), Blanc);
    Libelle(this, QStringLiteral("Label4"), QStringLiteral("Pour contacter l'auteur:"), {80, 104},
            Police(Tnr, 16, true, false, true), Noir);
    Libelle(this, QStringLiteral("Label3"), QStringLiteral("Voir le fichier README du jeu"),
            {24, 128}, Police(Tnr, 16, true), Citron);

    // Nomme returns the widget it names, so the button can be set up right after it is named.
    auto* ok = Nomme(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("BtOK"));
    ok->setGeometry(128, 168, 75, 25);
    ok->setFont(Police(Tnr, 16, true));
    CouleursBouton(ok, Noir, Argent);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace lexoba::ui
