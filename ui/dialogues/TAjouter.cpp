#include "ui/dialogues/TAjouter.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTextDocument>
#include <QTimer>

#include "dictionary/Editeur.h"
#include "ui/apparence/Apparence.h"
#include "ui/apparence/TexteWindows1252.h"
#include "ui/controles/SaisieMajuscules.h"
#include "ui/dialogues/Aide.h"

namespace lexoba::ui {

namespace {

QFrame* PanneauEditeur(QWidget* parent, const char* nom, QRect place) {
    // A panel has the standard face colour, not the teal of the form.
    return Panneau(parent, QLatin1String(nom), place, QFrame::Panel | QFrame::Raised, 1,
                   QGuiApplication::palette().color(QPalette::Button));
}

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, const QString& image,
                    QRect place) {
    auto* b = Nomme(new QPushButton(Icone(image, true), texte, parent), QLatin1String(nom));
    b->setGeometry(place);
    b->setIconSize(QSize(18, 18));
    b->setFont(Police(Tnr, 16, true));
    Couleurs(b, Noir);
    return b;
}

// A radio group in the height of one line of buttons: the caption sits on the frame's top
// line, as on the original form, instead of above a frame too low for the buttons.
class GroupeRadio : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // Where the buttons go: below the caption's middle, inside the frame.
    QRect Interieur() const {
        const int haut = fontMetrics().height() - 1;
        return QRect(4, haut, width() - 6, height() - haut - 2);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm = fontMetrics();
        const int ligne = fm.height() / 2;
        // An etched frame: a dark line with a light one beside it.
        const QRect cadre = rect().adjusted(0, ligne, -1, -1);
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(cadre.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(cadre.adjusted(1, 1, 0, 0));
        // The caption over the line, on the panel's face.
        const QRect legende(6, 0, fm.horizontalAdvance(title()), fm.height());
        p.fillRect(legende, palette().color(backgroundRole()));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::WindowText));
        p.drawText(legende, Qt::AlignLeft | Qt::AlignVCenter, title());
    }
};

// Restores the cursor and the button however the handler ends.
class Occupe {
public:
    explicit Occupe(QWidget* bouton) : bouton_(bouton) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        bouton_->setEnabled(false);
    }
    ~Occupe() {
        QGuiApplication::restoreOverrideCursor();
        bouton_->setEnabled(true);
    }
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

    panel1_ = PanneauEditeur(this, "Panel1", {16, 16, 241, 121});
    label1_ = Libelle(panel1_, QStringLiteral("Label1"), QStringLiteral("Ajouter le mot..."),
                      {24, 8}, Police(Tnr, 27, true, true), Vert);

    saisieAjout_ = new QLineEdit(panel1_);
    saisieAjout_->setObjectName(QStringLiteral("Saisie_Ajout"));
    saisieAjout_->setGeometry(24, 48, 193, 29);
    saisieAjout_->setFont(Police(Tnr, 19));
    Couleurs(saisieAjout_, Noir);
    auto* validateur = new ValidateurMot(saisieAjout_);
    saisieAjout_->setValidator(validateur);
    // Said after the keystroke, once it is handled: the character typed is not in the word.
    connect(validateur, &ValidateurMot::CaractereRefuse, this, [this](const QString& caractere) {
        if (refusAnnonce_) return;
        refusAnnonce_ = true;
        QTimer::singleShot(0, this, [this, caractere] {
            MessageLexoba(this, QStringLiteral("Le caractère « %1 » ne peut pas s'écrire dans "
                                               "un mot du dictionnaire : il n'a pas été "
                                               "ajouté au mot.")
                                    .arg(caractere));
            refusAnnonce_ = false;
            saisieAjout_->setFocus();
        });
    });
    label1_->setBuddy(saisieAjout_);

    auto* groupe = new GroupeRadio(QStringLiteral(" Niveau du Mot "), panel1_);
    groupeNiveau_ = groupe;
    groupeNiveau_->setObjectName(QStringLiteral("GroupeNiveau"));
    groupeNiveau_->setGeometry(16, 80, 209, 33);
    groupeNiveau_->setFont(Police(Tnr, 13, true));
    groupeNiveau_->setToolTip(QStringLiteral("Classification du mot"));
    Couleurs(groupeNiveau_, Noir);
    // Three columns in 209 pixels: the radio buttons keep their marks close to their texts.
    groupeNiveau_->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    niveaux_ = new QButtonGroup(this);
    const char* noms[] = {"Facile", "Normal", "Difficile"};
    const QRect interieur = groupe->Interieur();
    const int colonne = interieur.width() / 3;
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QLatin1String(noms[i]), groupeNiveau_);
        radio->setObjectName(QLatin1String(noms[i]));
        radio->setFont(groupeNiveau_->font());  // the style sheet would give them its own
        radio->setGeometry(interieur.left() + i * colonne, interieur.top(),
                           i < 2 ? colonne : interieur.width() - 2 * colonne, interieur.height());
        // The group is one stop of the Tab key, on its chosen button; the arrow keys move
        // between the buttons.
        radio->setFocusPolicy(Qt::ClickFocus);
        connect(radio, &QRadioButton::toggled, radio, [radio](bool coche) {
            radio->setFocusPolicy(coche ? Qt::StrongFocus : Qt::ClickFocus);
        });
        niveaux_->addButton(radio, i);
    }
    niveaux_->button(1)->setChecked(true);

    panel2_ = PanneauEditeur(this, "Panel2", {16, 168, 241, 121});
    label2_ = Libelle(panel2_, QStringLiteral("Label2"), QStringLiteral("Supprimer le mot..."),
                      {8, 8}, Police(Tnr, 27, true, true), Rouge);

    saisieSup_ = new QLineEdit(panel2_);
    saisieSup_->setObjectName(QStringLiteral("Saisie_Sup"));
    saisieSup_->setGeometry(24, 56, 193, 29);
    saisieSup_->setFont(Police(Tnr, 19));
    Couleurs(saisieSup_, Noir);
    PreparerSaisieMajuscules(saisieSup_);
    label2_->setBuddy(saisieSup_);

    panel3_ = PanneauEditeur(this, "Panel3", {264, 16, 241, 121});
    panel3_->setEnabled(false);  // the note cannot be edited
    memo1_ = new QPlainTextEdit(panel3_);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setGeometry(8, 8, 225, 105);
    memo1_->setReadOnly(true);
    // Five lines as written, without wrapping or scroll bars.
    memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1_->document()->setDocumentMargin(2);
    memo1_->setFont(Police(Tnr, 16, true));
    Couleurs(memo1_, Jaune, Bleu);
    memo1_->setPlainText(
        QStringLiteral("Le mot à ajouter doit comporter \n"
                       "au moins 3 caractères.\n"
                       "Respecter les règles du jeu en \n"
                       "évitant d'ajouter un verbe sous \n"
                       "une forme conjuguée."));

    bitBtn1_ = Bouton(this, "BitBtn1", QStringLiteral("Aide"), QStringLiteral("aide"),
                      {336, 168, 113, 25});
    btValidation_ = Bouton(this, "BtValidation", QStringLiteral("Validation"),
                           QStringLiteral("valider"), {336, 216, 113, 25});
    btValidation_->setDefault(true);
    btAnnulation_ = Bouton(this, "BtAnnulation", QStringLiteral("Annulation"),
                           QStringLiteral("annuler"), {336, 264, 113, 25});

    setTabOrder(btValidation_, btAnnulation_);
    setTabOrder(btAnnulation_, saisieAjout_);
    setTabOrder(saisieAjout_, niveaux_->button(0));
    setTabOrder(niveaux_->button(0), niveaux_->button(1));
    setTabOrder(niveaux_->button(1), niveaux_->button(2));
    setTabOrder(niveaux_->button(2), saisieSup_);
    setTabOrder(saisieSup_, bitBtn1_);

    connect(btValidation_, &QPushButton::clicked, this, &TAjouter::BtValidationClick);
    connect(btAnnulation_, &QPushButton::clicked, this, &TAjouter::BtAnnulationClick);
    connect(bitBtn1_, &QPushButton::clicked, this, &TAjouter::BitBtn1Click);
    // F1 asks for the help as "Aide" does.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &TAjouter::BitBtn1Click);
}

void TAjouter::reject() { BtAnnulationClick(); }

void TAjouter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormActivate();
}

void TAjouter::FormActivate() { saisieAjout_->setFocus(); }

void TAjouter::BtValidationClick() {
    // The field that holds the word, which keeps it after a refusal. It takes the focus before
    // the button is disabled: a button clicked with the mouse holds the focus, and disabling it
    // would hand the focus to Annulation, where the message box would give it back.
    QLineEdit* champ =
        saisieAjout_->text().isEmpty() && !saisieSup_->text().isEmpty() ? saisieSup_ : saisieAjout_;
    champ->setFocus(Qt::OtherFocusReason);
    bool fermer = false;
    {
        Occupe occupe(btValidation_);
        const ResultatEdition r =
            EditionDico(dico_, VersWindows1252(saisieAjout_->text()),
                        VersWindows1252(saisieSup_->text()), niveaux_->checkedId());
        if (r.viderAjout) saisieAjout_->clear();
        if (r.viderSup) saisieSup_->clear();
        // The change goes to the file before its message, which then tells a change kept.
        if (r.fermer && apresChangement_) apresChangement_();
        MessageLexoba(this, QString::fromStdString(r.message));
        fermer = r.fermer;
    }
    if (fermer) {
        accept();
        return;
    }
    // After a refusal the refused text is selected, so that the next word typed replaces it.
    champ->setFocus();
    champ->selectAll();
}

void TAjouter::BtAnnulationClick() {
    saisieAjout_->clear();
    saisieSup_->clear();
    QDialog::reject();
}

void TAjouter::BitBtn1Click() { OuvrirAide(this, 3); }

}  // namespace lexoba::ui
