#include "ui/dialogues/TSaisieNoms.h"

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

#include "game/NomsJoueurs.h"
#include "game/Regles.h"
#include "ui/apparence/Apparence.h"
#include "ui/apparence/Echelle.h"
#include "ui/apparence/TexteWindows1252.h"
#include "ui/controles/SaisieMajuscules.h"

namespace lexoba::ui {

namespace {

// Items of the points list are 21 pixels high, at the windows' scale.
class HauteurElement : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(Mesure(EchelleFenetres(), 21));
        return s;
    }
};

}  // namespace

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
        // A 21-pixel face needs 24 pixels from its ascent to its descent, one more than the
        // label has: along the bottom edge the capitals keep their room and the "j" and "p"
        // of "jouera" keep their tails.
        l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        Couleurs(l, couleur);
        return l;
    };
    auto saisieNom = [this](const char* nom, QRect place) {
        auto* s = new QLineEdit(this);
        s->setObjectName(QLatin1String(nom));
        s->setGeometry(place);
        s->setFont(Police(Tnr, 19));
        Couleurs(s, Jaune, Marine);
        PreparerSaisieMajuscules(s, 15);
        s->installEventFilter(this);
        return s;
    };

    label1_ =
        etiquette("Label1", QStringLiteral("Nom du premier joueur"), {24, 16, 199, 23}, true, Noir);
    saisieJ1_ = saisieNom("SaisieJ1", {248, 16, 193, 29});

    checkSeul_ = new QCheckBox(QStringLiteral("Seul contre l'Ordinateur"), this);
    checkSeul_->setObjectName(QStringLiteral("CheckSeul"));
    checkSeul_->setGeometry(24, 56, 209, 17);
    checkSeul_->setFont(Police(Tnr, 19));
    checkSeul_->setLayoutDirection(Qt::RightToLeft);  // the text on the left of the box
    Couleurs(checkSeul_, Noir);

    label2_ = etiquette("Label2", QStringLiteral("Nom du deuxième joueur"), {24, 88, 212, 23}, true,
                        Noir);
    saisieJ2_ = saisieNom("SaisieJ2", {248, 88, 193, 29});

    label3_ = etiquette("Label3", QStringLiteral("La partie se jouera en "), {24, 144, 182, 23},
                        false, Blanc);
    comboPoints_ = new QComboBox(this);
    comboPoints_->setObjectName(QStringLiteral("ComboPoints"));
    comboPoints_->setGeometry(216, 144, 57, 29);
    comboPoints_->setFont(Police(Tnr, 19));
    comboPoints_->setEditable(false);
    comboPoints_->setItemDelegate(new HauteurElement(comboPoints_));
    Couleurs(comboPoints_, Jaune, Marine);
    for (int points = lexoba::PointsMin; points <= lexoba::PointsMax; points += lexoba::PasPoints)
        comboPoints_->addItem(QString::number(points));
    comboPoints_->setCurrentIndex(-1);
    label4_ = etiquette("Label4", QStringLiteral("points"), {288, 144, 51, 23}, false, Blanc);
    // A game played by a code: its settings, fixed, between the names and the points.
    labCode_ = new QLabel(this);
    labCode_->setObjectName(QStringLiteral("LabCode"));
    labCode_->setGeometry(24, 118, 423, 24);
    labCode_->setFont(Police(Tnr, 17, true));
    labCode_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Couleurs(labCode_, Jaune);
    labCode_->hide();

    btOK_ = new QPushButton(Icone(QStringLiteral("valider"), true), QStringLiteral("OK"), this);
    btOK_->setObjectName(QStringLiteral("BtOK"));
    btOK_->setGeometry(96, 192, 105, 25);
    btOK_->setFont(Police(Tnr, 19));
    btOK_->setIconSize(QSize(18, 18));
    Couleurs(btOK_, Vert);
    btOK_->setDefault(true);

    bitBtn1_ =
        new QPushButton(Icone(QStringLiteral("annuler"), true), QStringLiteral("Abandon"), this);
    bitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    bitBtn1_->setGeometry(272, 192, 105, 25);
    bitBtn1_->setFont(Police(Tnr, 19));
    bitBtn1_->setIconSize(QSize(18, 18));
    Couleurs(bitBtn1_, Rouge);

    // Tab in reading order; the labels name the fields for screen readers.
    setTabOrder(saisieJ1_, checkSeul_);
    setTabOrder(checkSeul_, saisieJ2_);
    setTabOrder(saisieJ2_, comboPoints_);
    setTabOrder(comboPoints_, btOK_);
    setTabOrder(btOK_, bitBtn1_);
    label1_->setBuddy(saisieJ1_);
    label2_->setBuddy(saisieJ2_);
    comboPoints_->setAccessibleName(QStringLiteral("Points de la partie"));
    saisieJ1_->setFocus();

    connect(checkSeul_, &QCheckBox::toggled, this, &TSaisieNoms::CheckSeulClick);
    connect(btOK_, &QPushButton::clicked, this, &TSaisieNoms::BtOKClick);
    connect(bitBtn1_, &QPushButton::clicked, this, [this] { done(Abandon); });

    FormCreate();
}

lexoba::ChoixJoueurs TSaisieNoms::Saisir(const std::optional<lexoba::CodePartie>& code) {
    statistiquesAZero_ = false;
    const int choixAvant = premierAffichage_
                               ? comboPoints_->findText(QString::number(lexoba::PointsDefaut))
                               : comboPoints_->currentIndex();
    if (code) {
        if (premierAffichage_) FormActivate();
        comboPoints_->setCurrentText(QString::number(code->points));
        const QString texte = QStringLiteral("Partie du code %1 : %2 points, tours de %3 s")
                                  .arg(QString::fromStdString(code->Texte()))
                                  .arg(code->points)
                                  .arg(code->duree);
        labCode_->setText(texte);
        comboPoints_->setAccessibleDescription(texte);
    }
    labCode_->setVisible(code.has_value());
    comboPoints_->setEnabled(!code);
    const bool ok = exec() == QDialog::Accepted;
    const int points = comboPoints_->currentText().toInt();
    if (code) {
        comboPoints_->setAccessibleDescription(QString());
        if (choixAvant >= 0) comboPoints_->setCurrentIndex(choixAvant);
    }
    return lexoba::ChoixJoueurs{ok, VersWindows1252(saisieJ1_->text()),
                                VersWindows1252(saisieJ2_->text()), points, statistiquesAZero_};
}

void TSaisieNoms::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormActivate();
}

// Only the two buttons close the dialog: Escape and a close request do nothing.
void TSaisieNoms::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSaisieNoms::closeEvent(QCloseEvent* event) { event->ignore(); }

bool TSaisieNoms::eventFilter(QObject* objet, QEvent* event) {
    const bool champ = objet == saisieJ1_ || objet == saisieJ2_;
    if (champ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        enfoncees_.clear();
    } else if (champ && event->type() == QEvent::KeyPress) {
        enfoncees_.insert(static_cast<QKeyEvent*>(event)->key());
    } else if (champ && event->type() == QEvent::KeyRelease) {
        auto* touche = static_cast<QKeyEvent*>(event);
        // A key held down is released once, as far as the names are concerned. A key pressed
        // elsewhere (the Tab that brought the focus here) only moved the focus: it is not typing.
        if (!touche->isAutoRepeat() && enfoncees_.remove(touche->key())) {
            if (objet == saisieJ1_) SaisieJ1KeyUp(touche->key());
            if (objet == saisieJ2_) SaisieJ2KeyUp(touche->key());
        }
    }
    if (event->type() == QEvent::FocusOut && objet == saisieJ1_) {
        // The focus moving to another control, not the window losing it to a message box.
        const auto raison = static_cast<QFocusEvent*>(event)->reason();
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) SaisieJ1Exit();
    }
    return QDialog::eventFilter(objet, event);
}

void TSaisieNoms::FormCreate() { premierAffichage_ = true; }

void TSaisieNoms::FormActivate() {
    if (premierAffichage_) {
        comboPoints_->setCurrentText(QString::number(lexoba::PointsDefaut));
        premierAffichage_ = false;
    }
    ouverture_ = Champs();
    // Every showing starts in the first name, ready to be typed over, wherever the focus was
    // when the dialog last closed (Enter would otherwise press "Abandon" again).
    saisieJ1_->setFocus();
    saisieJ1_->selectAll();
}

lexoba::ChampsNoms TSaisieNoms::Champs() const {
    return {VersWindows1252(saisieJ1_->text()), VersWindows1252(saisieJ2_->text()),
            checkSeul_->isChecked()};
}

void TSaisieNoms::Appliquer(const lexoba::ReponseNoms& r) {
    for (const std::string& message : r.messages) MessageLexoba(this, QString::fromUtf8(message));
    if (r.nom1) saisieJ1_->setText(DepuisWindows1252(*r.nom1));
    if (r.nom2) saisieJ2_->setText(DepuisWindows1252(*r.nom2));
    if (r.seul) checkSeul_->setChecked(*r.seul);
    if (r.statistiquesAZero) statistiquesAZero_ = true;
    if (r.fermer) accept();
}

void TSaisieNoms::CheckSeulClick(bool coche) { Appliquer(lexoba::NomsCaseSeul(coche)); }

void TSaisieNoms::SaisieJ1Exit() {
    const lexoba::ReponseNoms r = lexoba::NomsSortieJoueur1(Champs());
    if (r.messages.empty()) return;
    // Shown once the focus change is over: a box opened in the middle of a mouse press on a
    // button would leave that button held down.
    QTimer::singleShot(0, this, [this, r] {
        if (isVisible()) Appliquer(r);
    });
}

void TSaisieNoms::SaisieJ1KeyUp(int touche) {
    Appliquer(lexoba::NomsToucheRelachee(Champs(), 1, touche == Qt::Key_Space));
}

void TSaisieNoms::SaisieJ2KeyUp(int touche) {
    Appliquer(lexoba::NomsToucheRelachee(Champs(), 2, touche == Qt::Key_Space));
}

void TSaisieNoms::BtOKClick() { Appliquer(lexoba::NomsOK(Champs(), ouverture_)); }

}  // namespace lexoba::ui
