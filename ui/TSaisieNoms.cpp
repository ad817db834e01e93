/*
 * Runs a modal dialog that asks for the two players' names, whether the first plays alone against
 * the computer, and the target score, then hands these back through Saisir. Saisir clears the
 * reset-statistics flag and runs exec. The first non-spontaneous show records the names in the
 * fields, and BtOKClick compares against them to set that flag. An event filter on both name
 * fields sends key releases to the KeyUp handlers and focus losses of the first field to
 * SaisieJ1Exit. Escape and close requests are ignored, so only OK (when its checks pass) or
 * Abandon end exec.
 */
#include "ui/TSaisieNoms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>

#include "ui/Interface.h"
#include "ui/Saisie.h"

namespace {

using lexoba::ui::Couleurs;
using lexoba::ui::Fond;
using lexoba::ui::Police;
using lexoba::ui::Sarcelle;
using lexoba::ui::Tnr;

// The computer's own name: ticking CheckSeul writes it into the second field, and BtOKClick
// refuses it for player 1, and for player 2 unless CheckSeul is ticked.
const QString NomOrdy = QStringLiteral("ORDY");
// MessageLexoba turns the "\r" into a line break.
const QString MessageOrdy = QStringLiteral("Pour qui vous prenez-vous ?\rORDY, c'est MON nom !!!");

// Items of the points list are 21 pixels high.
class HauteurElement : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keeps the width computed by the base delegate and forces only the height.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(21);
        return s;
    }
};

// Pairs the normal picture with its "_gris" variant, which Qt shows while the button is disabled.
QIcon IconeBouton(const QString& nom) {
    QIcon icone;
    icone.addFile(QStringLiteral(":/images/%1.svg").arg(nom), QSize(), QIcon::Normal);
    icone.addFile(QStringLiteral(":/images/%1_gris.svg").arg(nom), QSize(), QIcon::Disabled);
    return icone;
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the default window
// buttons.
TSaisieNoms::TSaisieNoms(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("SaisieNoms"));
    setWindowTitle(QStringLiteral("Entrez le nom des joueurs "));
    setFixedSize(471, 229);
    Fond(this, Sarcelle);

    auto etiquette = [this](const char* nom, const QString& texte, QRect place, bool italique,
                            const QColor& couleur) {
        auto* l = new QLabel(texte, this);
        l->setObjectName(QLatin1String(nom));
        l->setGeometry(place);
        l->setFont(Police(Tnr, 21, false, italique));
        Couleurs(l, couleur);
        return l;
    };
    auto saisieNom = [this](const char* nom, QRect place) {
        auto* s = new QLineEdit(this);
        s->setObjectName(QLatin1String(nom));
        s->setGeometry(place);
        s->setFont(Police(Tnr, 19));
        Couleurs(s, Qt::yellow, QColor(0, 0, 128));
        PreparerSaisieMajuscules(s, 15);
        // Routes this field's key releases and focus losses through eventFilter below.
        s->installEventFilter(this);
        return s;
    };

    Label1_ = etiquette("Label1", QStringLiteral("Nom du premier joueur"), {24, 16, 199, 23}, true,
                        Qt::black);
    SaisieJ1_ = saisieNom("SaisieJ1", {248, 16, 193, 29});

    CheckSeul_ = new QCheckBox(QStringLiteral("Seul contre l'Ordinateur"), this);
    CheckSeul_->setObjectName(QStringLiteral("CheckSeul"));
    CheckSeul_->setGeometry(24, 56, 209, 17);
    CheckSeul_->setFont(Police(Tnr, 19));
    CheckSeul_->setLayoutDirection(Qt::RightToLeft);  // the text on the left of the box
    Couleurs(CheckSeul_, Qt::black);

    Label2_ = etiquette("Label2", QStringLiteral("Nom du deuxième joueur"), {24, 88, 212, 23}, true,
                        Qt::black);
    SaisieJ2_ = saisieNom("SaisieJ2", {248, 88, 193, 29});

    Label3_ = etiquette("Label3", QStringLiteral("La partie se jouera en "), {24, 144, 182, 23},
                        false, Qt::white);
    ComboPoints_ = new QComboBox(this);
    ComboPoints_->setObjectName(QStringLiteral("ComboPoints"));
    ComboPoints_->setGeometry(216, 144, 57, 29);
    ComboPoints_->setFont(Police(Tnr, 19));
    ComboPoints_->setEditable(false);
    ComboPoints_->setItemDelegate(new HauteurElement(ComboPoints_));
    Couleurs(ComboPoints_, Qt::yellow, QColor(0, 0, 128));
    // Nine items, "20" to "100" in steps of 10, so index 3 is "50".
    for (int points = 20; points <= 100; points += 10)
        ComboPoints_->addItem(QString::number(points));
    // Nothing is selected until FormActivate picks index 3 on the first show.
    ComboPoints_->setCurrentIndex(-1);
    Label4_ = etiquette("Label4", QStringLiteral("points"), {288, 144, 51, 23}, false, Qt::white);

    BtOK_ = new QPushButton(IconeBouton(QStringLiteral("valider")), QStringLiteral("OK"), this);
    BtOK_->setObjectName(QStringLiteral("BtOK"));
    BtOK_->setGeometry(96, 192, 105, 25);
    BtOK_->setFont(Police(Tnr, 19));
    BtOK_->setIconSize(QSize(18, 18));
    Couleurs(BtOK_, QColor(0, 128, 0));
    // As the default button, OK is pressed by Enter from the name fields and runs BtOKClick.
    BtOK_->setDefault(true);

    BitBtn1_ =
        new QPushButton(IconeBouton(QStringLiteral("annuler")), QStringLiteral("Abandon"), this);
    BitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1_->setGeometry(272, 192, 105, 25);
    BitBtn1_->setFont(Police(Tnr, 19));
    BitBtn1_->setIconSize(QSize(18, 18));
    Couleurs(BitBtn1_, Qt::red);

    setTabOrder(SaisieJ1_, SaisieJ2_);
    setTabOrder(SaisieJ2_, BtOK_);
    setTabOrder(BtOK_, BitBtn1_);
    setTabOrder(BitBtn1_, CheckSeul_);
    setTabOrder(CheckSeul_, ComboPoints_);
    SaisieJ1_->setFocus();

    // toggled carries the new checked state, which CheckSeulClick turns into the second name.
    connect(CheckSeul_, &QCheckBox::toggled, this, &TSaisieNoms::CheckSeulClick);
    connect(BtOK_, &QPushButton::clicked, this, &TSaisieNoms::BtOKClick);
    // Abandon is passed to done(), so exec does not return Accepted and Saisir reports ok as
    // false.
    connect(BitBtn1_, &QPushButton::clicked, this, [this] { done(Abandon); });

    FormCreate();
}

lexoba::ChoixJoueurs TSaisieNoms::Saisir() {
    // Cleared before each run; only BtOKClick sets it, and only while exec is running.
    statistiquesAZero_ = false;
    const bool ok = exec() == QDialog::Accepted;
    // The fields are read even after Abandon; callers tell the cases apart by the first member.
    return lexoba::ChoixJoueurs{ok, VersWindows1252(SaisieJ1_->text()),
                                VersWindows1252(SaisieJ2_->text()),
                                ComboPoints_->currentText().toStdString(), statistiquesAZero_};
}

void TSaisieNoms::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows, such as a restore from the window system, skip FormActivate, so the
    // recorded names are not taken again in the middle of an entry.
    if (!event->spontaneous()) FormActivate();
}

// Only the two buttons close the dialog: Escape and a close request do nothing.
void TSaisieNoms::keyPressEvent(QKeyEvent* event) {
    // Accepting the key keeps QDialog from rejecting the dialog on Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Ignoring the request keeps the window open.
void TSaisieNoms::closeEvent(QCloseEvent* event) { event->ignore(); }

bool TSaisieNoms::eventFilter(QObject* objet, QEvent* event) {
    // On release the typed character is already in the text, so EnleverEspaces can strip it.
    if (event->type() == QEvent::KeyRelease) {
        auto* touche = static_cast<QKeyEvent*>(event);
        // A key held down is released once, as far as the names are concerned.
        if (!touche->isAutoRepeat()) {
            if (objet == SaisieJ1_) SaisieJ1KeyUp(touche->key());
            if (objet == SaisieJ2_) SaisieJ2KeyUp(touche->key());
        }
    } else if (event->type() == QEvent::FocusOut && objet == SaisieJ1_) {
        // The focus moving to another control, not the window losing it to a message box.
        const auto raison = static_cast<QFocusEvent*>(event)->reason();
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) SaisieJ1Exit();
    }
    // The event is never consumed here, so the line edit still handles it.
    return QDialog::eventFilter(objet, event);
}

void TSaisieNoms::FormCreate() { PremierAffichage_ = true; }

void TSaisieNoms::FormActivate() {
    if (PremierAffichage_) {
        // Only on the first show: later shows keep the score chosen the last time.
        ComboPoints_->setCurrentIndex(3);
        PremierAffichage_ = false;
    }
    // These are the names that BtOKClick compares against to decide whether the statistics
    // restart.
    AncienNomJ1_ = SaisieJ1_->text();
    AncienNomJ2_ = SaisieJ2_->text();
}

// Unticking empties the second field, whatever was typed there.
void TSaisieNoms::CheckSeulClick(bool coche) { SaisieJ2_->setText(coche ? NomOrdy : QString()); }

void TSaisieNoms::SaisieJ1Exit() {
    if (SaisieJ1_->text() != NomOrdy) return;
    // Shown once the focus change is over: a box opened in the middle of a mouse press on a
    // button would leave that button held down.
    QTimer::singleShot(0, this, [this] {
        // The dialog may have closed before the timer fires. The box is shown only while it is
        // still on screen.
        if (isVisible()) MessageLexoba(this, MessageOrdy);
    });
}

void TSaisieNoms::EnleverEspaces(QLineEdit* saisie, int touche) {
    // Other keys change nothing. A space removes every space from the field, e.g. "JE AN" becomes
    // "JEAN", after the message is closed.
    if (touche != Qt::Key_Space) return;
    MessageLexoba(this, QStringLiteral("Les espaces sont interdits dans le nom !"));
    QString texte = saisie->text();
    texte.remove(QLatin1Char(' '));
    saisie->setText(texte);
}

void TSaisieNoms::SaisieJ1KeyUp(int touche) { EnleverEspaces(SaisieJ1_, touche); }

void TSaisieNoms::SaisieJ2KeyUp(int touche) {
    EnleverEspaces(SaisieJ2_, touche);
    // Typing in the second field while CheckSeul is ticked unticks it. The toggled signal then
    // runs CheckSeulClick(false), which empties the field.
    if (CheckSeul_->isChecked()) CheckSeul_->setChecked(false);
}

void TSaisieNoms::BtOKClick() {
    // Both checks run, so both messages can show for one click before the dialog stays open.
    bool resteOuvert = false;
    if (SaisieJ1_->text().isEmpty()) {
        MessageLexoba(
            this, QStringLiteral("Il faut obligatoirement saisir un nom ou cliquer sur Abandon !"));
        resteOuvert = true;
    }
    if (SaisieJ1_->text() == NomOrdy ||
        (SaisieJ2_->text() == NomOrdy && !CheckSeul_->isChecked())) {
        MessageLexoba(this, MessageOrdy);
        resteOuvert = true;
    }
    // A changed name sets the flag even if the dialog stays open. The flag is not cleared again
    // until the next Saisir.
    if (SaisieJ1_->text() != AncienNomJ1_ || SaisieJ2_->text() != AncienNomJ2_)
        statistiquesAZero_ = true;
    if (!resteOuvert) accept();
}
