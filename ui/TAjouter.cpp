/*
 * Builds the fixed-size dialog that adds a word with a level or removes one, and sends both
 * entries to EditionDico. The constructor places each panel, edit and button at absolute
 * coordinates, sets the tab order and wires the three buttons. Validation converts both edits to
 * Windows-1252 bytes under an Occupe guard. It then shows the returned message and clears or
 * closes as the result says. Escape and the window's close both go through reject to the same
 * clearing as Annulation, and Aide opens help at the dictionary context.
 */
#include "ui/TAjouter.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

#include "dictionary/Editeur.h"
#include "ui/Aide.h"
#include "ui/Interface.h"
#include "ui/Saisie.h"

namespace {

using lexoba::ui::Couleurs;
using lexoba::ui::Fond;
using lexoba::ui::Police;
using lexoba::ui::Sarcelle;
using lexoba::ui::Tnr;

QFrame* Panneau(QWidget* parent, const char* nom, QRect place) {
    auto* panneau = new QFrame(parent);
    panneau->setObjectName(QLatin1String(nom));
    panneau->setGeometry(place);
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A panel has the standard face colour, not the teal of the form.
    Fond(panneau, QGuiApplication::palette().color(QPalette::Button));
    return panneau;
}

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, const QString& image,
                    QRect place) {
    QIcon icone;
    icone.addFile(QStringLiteral(":/images/%1.svg").arg(image), QSize(), QIcon::Normal);
    // Both the normal picture and its _gris variant are registered, so a disabled button shows the
    // grey one.
    icone.addFile(QStringLiteral(":/images/%1_gris.svg").arg(image), QSize(), QIcon::Disabled);
    auto* b = new QPushButton(icone, texte, parent);
    b->setObjectName(QLatin1String(nom));
    b->setGeometry(place);
    b->setIconSize(QSize(18, 18));
    b->setFont(Police(Tnr, 16, true));
    Couleurs(b, Qt::black);
    return b;
}

// Restores the cursor and the button however the handler ends.
class Occupe {
public:
    // The wait cursor is pushed on the application's override stack, and the button is disabled so
    // it cannot be pressed again while the edit runs; the destructor pops the cursor and enables
    // the button.
    explicit Occupe(QWidget* bouton) : bouton_(bouton) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        bouton_->setEnabled(false);
    }
    ~Occupe() {
        QGuiApplication::restoreOverrideCursor();
        bouton_->setEnabled(true);
    }
    // Copying is forbidden, so each guard restores the cursor and the button exactly once.
    Occupe(const Occupe&) = delete;
    Occupe& operator=(const Occupe&) = delete;

private:
    QWidget* bouton_;
};

}  // namespace

TAjouter::TAjouter(lexoba::Dictionnaire& dico, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dico_(dico) {
    setObjectName(QStringLiteral("Ajouter"));
    setWindowTitle(QStringLiteral("Ajout ou suppression d'un mot dans le dictionnaire..."));
    setFixedSize(520, 304);
    Fond(this, Sarcelle);

    Panel1_ = Panneau(this, "Panel1", {16, 16, 241, 121});
    Label1_ = new QLabel(QStringLiteral("Ajouter le mot..."), Panel1_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setFont(Police(Tnr, 27, true, true));
    Couleurs(Label1_, QColor(0, 128, 0));
    Label1_->move(24, 8);
    Label1_->adjustSize();

    Saisie_Ajout_ = new QLineEdit(Panel1_);
    Saisie_Ajout_->setObjectName(QStringLiteral("Saisie_Ajout"));
    Saisie_Ajout_->setGeometry(24, 48, 193, 29);
    Saisie_Ajout_->setFont(Police(Tnr, 19));
    Couleurs(Saisie_Ajout_, Qt::black);
    PreparerSaisieMajuscules(Saisie_Ajout_);

    GroupeNiveau_ = new QGroupBox(QStringLiteral(" Niveau du Mot "), Panel1_);
    GroupeNiveau_->setObjectName(QStringLiteral("GroupeNiveau"));
    GroupeNiveau_->setGeometry(16, 80, 209, 33);
    GroupeNiveau_->setFont(Police(Tnr, 13, true));
    GroupeNiveau_->setToolTip(QStringLiteral("Classification du mot"));
    Couleurs(GroupeNiveau_, Qt::black);
    auto* colonnes = new QHBoxLayout(GroupeNiveau_);
    // Three columns in 209 pixels: the radio buttons keep their marks close to their texts.
    colonnes->setContentsMargins(2, 0, 0, 0);
    colonnes->setSpacing(0);
    GroupeNiveau_->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    niveaux_ = new QButtonGroup(this);
    const char* noms[] = {"Facile", "Normal", "Difficile"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QLatin1String(noms[i]), GroupeNiveau_);
        radio->setObjectName(QLatin1String(noms[i]));
        radio->setFont(GroupeNiveau_->font());  // the style sheet would give them its own
        colonnes->addWidget(radio, 1);
        // Button ids 0, 1 and 2 stand for Facile, Normal and Difficile, and checkedId passes them
        // to EditionDico as the level.
        niveaux_->addButton(radio, i);
    }
    // In an exclusive group one button stays checked, so checkedId gives 0 to 2 and never -1.
    niveaux_->button(1)->setChecked(true);

    Panel2_ = Panneau(this, "Panel2", {16, 168, 241, 121});
    Label2_ = new QLabel(QStringLiteral("Supprimer le mot..."), Panel2_);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setFont(Police(Tnr, 27, true, true));
    Couleurs(Label2_, Qt::red);
    Label2_->move(8, 8);
    Label2_->adjustSize();

    Saisie_Sup_ = new QLineEdit(Panel2_);
    Saisie_Sup_->setObjectName(QStringLiteral("Saisie_Sup"));
    Saisie_Sup_->setGeometry(24, 56, 193, 29);
    Saisie_Sup_->setFont(Police(Tnr, 19));
    Couleurs(Saisie_Sup_, Qt::black);
    PreparerSaisieMajuscules(Saisie_Sup_);

    Panel3_ = Panneau(this, "Panel3", {264, 16, 241, 121});
    // Disabling the panel disables the memo, so it takes neither focus nor clicks; Couleurs sets
    // its colours in every group, so it still reads yellow on blue.
    Panel3_->setEnabled(false);  // the note cannot be edited
    Memo1_ = new QPlainTextEdit(Panel3_);
    Memo1_->setObjectName(QStringLiteral("Memo1"));
    Memo1_->setGeometry(8, 8, 225, 105);
    Memo1_->setReadOnly(true);
    // Five lines as written, without wrapping or scroll bars.
    Memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1_->document()->setDocumentMargin(2);
    Memo1_->setFont(Police(Tnr, 16, true));
    Couleurs(Memo1_, Qt::yellow, Qt::blue);
    Memo1_->setPlainText(
        QStringLiteral("Le mot à ajouter doit comporter \n"
                       "au moins 3 caractères.\n"
                       "Respecter les règles du jeu en \n"
                       "évitant d'ajouter un verbe sous \n"
                       "une forme conjuguée."));

    BitBtn1_ = Bouton(this, "BitBtn1", QStringLiteral("Aide"), QStringLiteral("aide"),
                      {336, 168, 113, 25});
    BtValidation_ = Bouton(this, "BtValidation", QStringLiteral("Validation"),
                           QStringLiteral("valider"), {336, 216, 113, 25});
    // As the default button, Validation is triggered by Enter in either edit.
    BtValidation_->setDefault(true);
    BtAnnulation_ = Bouton(this, "BtAnnulation", QStringLiteral("Annulation"),
                           QStringLiteral("annuler"), {336, 264, 113, 25});

    // Focus moves from Validation to Annulation, then the add edit, the three levels, the remove
    // edit and Aide.
    setTabOrder(BtValidation_, BtAnnulation_);
    setTabOrder(BtAnnulation_, Saisie_Ajout_);
    setTabOrder(Saisie_Ajout_, niveaux_->button(0));
    setTabOrder(niveaux_->button(0), niveaux_->button(1));
    setTabOrder(niveaux_->button(1), niveaux_->button(2));
    setTabOrder(niveaux_->button(2), Saisie_Sup_);
    setTabOrder(Saisie_Sup_, BitBtn1_);

    connect(BtValidation_, &QPushButton::clicked, this, &TAjouter::BtValidationClick);
    connect(BtAnnulation_, &QPushButton::clicked, this, &TAjouter::BtAnnulationClick);
    connect(BitBtn1_, &QPushButton::clicked, this, &TAjouter::BitBtn1Click);
}

// QDialog sends Escape and the window's close here, so every way of cancelling also clears the
// edits.
void TAjouter::reject() { BtAnnulationClick(); }

void TAjouter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; only a show by the program puts the focus in the add edit.
    if (!event->spontaneous()) FormActivate();
}

void TAjouter::FormActivate() { Saisie_Ajout_->setFocus(); }

void TAjouter::BtValidationClick() {
    bool fermer = false;
    {
        // The guard lives in this inner block, so the cursor and the button are restored before
        // accept closes the dialog.
        Occupe occupe(BtValidation_);
        // Both texts go in one call, and either may be empty. Which edits to clear, the message to
        // show and whether to close all come from the result.
        const lexoba::ResultatEdition r =
            lexoba::EditionDico(dico_, VersWindows1252(Saisie_Ajout_->text()),
                                VersWindows1252(Saisie_Sup_->text()), niveaux_->checkedId());
        if (r.viderAjout) Saisie_Ajout_->clear();
        if (r.viderSup) Saisie_Sup_->clear();
        // The message box is modal, so the dialog stays until the user dismisses it.
        MessageLexoba(this, QString::fromStdString(r.message));
        fermer = r.fermer;
    }
    if (fermer) accept();
}

void TAjouter::BtAnnulationClick() {
    // Both edits are emptied, so they are blank if the dialog is shown again.
    Saisie_Ajout_->clear();
    Saisie_Sup_->clear();
    // The base reject is called directly; calling reject() here would come back into this method
    // without end.
    QDialog::reject();
}

// Context 3 opens the dictionary page. The help window becomes a child of this dialog, so it can
// be used while this modal dialog is open.
void TAjouter::BitBtn1Click() { OuvrirAide(this, 3); }
