#include "ui/apparence/Apparence.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QIconEngine>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyleFactory>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <string>

#include "plateforme/Polices.h"
#include "ui/apparence/Echelle.h"

namespace lexoba::ui {

namespace {

// The focused control of a dialog gets a frame two pixels wide, inside its own place, yellow
// on a dark ground and blue on a light one: Fusion's thin highlight does not show on the
// program's coloured fields (yellow on navy). Places, sizes and the colours of unfocused
// controls stay as the layout gives them.
bool CadreDeFocus(const QStyleOption* option, const QWidget* widget) {
    return option && (option->state & QStyle::State_HasFocus) && widget &&
           qobject_cast<const QDialog*>(widget->window());
}

void PeindreCadreFocus(QPainter* p, const QRect& place, const QColor& fond) {
    // Two pixels at scale 1, k times that at the windows' scale.
    const int epaisseur = Mesure(EchelleFenetres(), 2);
    const qreal demi = epaisseur / 2.0;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(fond.lightness() < 128 ? Jaune : Bleu, epaisseur, Qt::SolidLine, Qt::SquareCap,
                   Qt::MiterJoin));
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRectF(place).adjusted(demi, demi, -demi, -demi));
    p->restore();
}

// The drop-down arrow of a combo box at the windows' scale, drawn over the style's own, which
// keeps its scale-1 size; the larger arrow has the same centre and covers it.
void PeindreFlecheCombo(QPainter* p, const QRect& place, int hauteurCombo, const QColor& couleur) {
    const double k = EchelleFenetres();
    if (k <= 1 || place.isEmpty()) return;
    const qreal largeur = std::min<qreal>(Mesure(k, 8), hauteurCombo / 2.0);
    const qreal hauteur = largeur / 2;
    const QPointF centre = QRectF(place).center();
    const QPointF fleche[] = {centre + QPointF(-largeur / 2, -hauteur / 2),
                              centre + QPointF(largeur / 2, -hauteur / 2),
                              centre + QPointF(0, hauteur / 2)};
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setPen(Qt::NoPen);
    p->setBrush(couleur);
    p->drawPolygon(fleche, 3);
    p->restore();
}

// Hints show 200 ms after the mouse stops over a control. The style's own measures (a slider's
// handle and groove, a check box, a combo box's arrow, the text caret, the focus frame, a message
// box's icon, the margins of laid-out windows) follow the windows' scale as the controls do.
class StyleInfobulles : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 200;
        return QProxyStyle::styleHint(hint, option, widget, retour);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, p, widget);
        if (element == PE_PanelLineEdit && CadreDeFocus(option, widget))
            PeindreCadreFocus(p, option->rect, option->palette.color(QPalette::Base));
        else if (element == PE_FrameFocusRect && CadreDeFocus(option, widget) &&
                 !qobject_cast<const QPushButton*>(widget))
            PeindreCadreFocus(p, option->rect, option->palette.color(QPalette::Window));
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, p, widget);
        if (element == CE_PushButton && CadreDeFocus(option, widget))
            PeindreCadreFocus(p, option->rect.adjusted(1, 1, -1, -1),
                              option->palette.color(QPalette::Button));
    }
    void drawComplexControl(ComplexControl controle, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(controle, option, p, widget);
        if (controle == CC_ComboBox) {
            PeindreFlecheCombo(
                p, subControlRect(controle, option, SC_ComboBoxArrow, widget),
                option->rect.height(),
                option->palette.color(
                    option->state & State_Enabled ? QPalette::Active : QPalette::Disabled,
                    QPalette::ButtonText));
            if (CadreDeFocus(option, widget))
                PeindreCadreFocus(p, option->rect, option->palette.color(QPalette::Button));
        }
    }
    // A slider's groove keeps its centre and takes k times its thickness.
    QRect subControlRect(ComplexControl controle, const QStyleOptionComplex* option,
                         SubControl partie, const QWidget* widget) const override {
        QRect r = QProxyStyle::subControlRect(controle, option, partie, widget);
        const auto* curseur = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (controle != CC_Slider || partie != SC_SliderGroove || !curseur) return r;
        const double k = EchelleFenetres();
        const QPoint centre = r.center();
        if (curseur->orientation == Qt::Horizontal)
            r.setHeight(std::min(Mesure(k, r.height()), option->rect.height()));
        else
            r.setWidth(std::min(Mesure(k, r.width()), option->rect.width()));
        r.moveCenter(centre);
        return r;
    }
    int pixelMetric(PixelMetric mesure, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(mesure, option, widget);
        switch (mesure) {
            case PM_SliderLength:
            case PM_SliderThickness:
            case PM_SliderControlThickness:
            case PM_SliderTickmarkOffset:
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
            case PM_ScrollBarExtent:
            case PM_ScrollBarSliderMin:
            case PM_MessageBoxIconSize:
            case PM_ButtonIconSize:
            case PM_SmallIconSize:
            case PM_LayoutLeftMargin:
            case PM_LayoutTopMargin:
            case PM_LayoutRightMargin:
            case PM_LayoutBottomMargin:
            case PM_LayoutHorizontalSpacing:
            case PM_LayoutVerticalSpacing:
            case PM_TextCursorWidth:
            case PM_FocusFrameHMargin:
            case PM_FocusFrameVMargin:
            case PM_ComboBoxFrameWidth:
                return Mesure(EchelleFenetres(), base);
            default:
                return base;
        }
    }
};

}  // namespace

void PreparerApplication() {
    static bool fait = false;
    if (fait) return;
    fait = true;
    // Metric twins of the layout's faces; MS Sans Serif has none, so a narrow sans face that
    // keeps its 11-pixel text inside the controls.
    QFont::insertSubstitution(Tnr, QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(Courier, QStringLiteral("Liberation Mono"));
    SubstituerSansSerif(SansSerif);

    QApplication::setStyle(new StyleInfobulles(QStyleFactory::create(QStringLiteral("Fusion"))));
    QPalette infobulle = QToolTip::palette();
    infobulle.setColor(QPalette::ToolTipBase, Aqua);
    infobulle.setColor(QPalette::ToolTipText, Noir);
    QToolTip::setPalette(infobulle);
}

QFont Police(const QString& famille, int pixels, bool gras, bool italique, bool souligne) {
    QFont f(famille);
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setItalic(italique);
    f.setUnderline(souligne);
    return f;
}

void Couleurs(QWidget* w, const QColor& texte, const QColor& fond) {
    QPalette p = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, texte);
    if (fond.isValid()) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(role, fond);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

void Fond(QWidget* w, const QColor& fond) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void CouleursBouton(QWidget* w, const QColor& texte, const QColor& face) {
    QPalette p = w->palette();
    for (auto groupe : {QPalette::Active, QPalette::Inactive})
        p.setColor(groupe, QPalette::ButtonText, texte);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, Gris);
    p.setColor(QPalette::Button, face);
    w->setPalette(p);
}

QPixmap ImageSvg(const QString& chemin, QSize taille, qreal ratio) {
    QPixmap image(QSize(qRound(taille.width() * ratio), qRound(taille.height() * ratio)));
    image.fill(Qt::transparent);
    QSvgRenderer rendu(chemin);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    rendu.render(&p, QRectF(QPointF(0, 0), QSizeF(image.size())));
    p.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

namespace {

// An SVG icon read when it is first drawn. Qt's own SVG icon reads each file once more as it is
// added, to check it, which made the toolbar's pictures cost twice before the window showed.
// The pixmaps are those Qt's icon gives for these square pictures: the picture fitted into the
// asked size, then, unless the mode has its own picture, the style's treatment for the mode.
class IconeSvg : public QIconEngine {
public:
    IconeSvg(QString normal, QString grise)
        : normal_(std::move(normal)), grise_(std::move(grise)) {}

    QIconEngine* clone() const override { return new IconeSvg(*this); }

    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State) override {
        const bool grisee = mode == QIcon::Disabled && !grise_.isEmpty();
        const QString& fichier = grisee ? grise_ : normal_;
        const QString cle = QStringLiteral("lexoba_icone_%1_%2_%3_%4")
                                .arg(fichier)
                                .arg(taille.width())
                                .arg(taille.height())
                                .arg(static_cast<int>(mode));
        QPixmap image;
        if (QPixmapCache::find(cle, &image)) return image;
        QSvgRenderer rendu(fichier);
        if (!rendu.isValid()) return image;
        QSize place = rendu.defaultSize();
        if (!place.isNull()) place.scale(taille, Qt::KeepAspectRatio);
        if (place.isEmpty()) return image;
        image = QPixmap(place);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            rendu.render(&p);
        }
        if (!grisee) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap traitee =
                QApplication::style()->generatedIconPixmap(mode, image, &option);
            if (!traitee.isNull()) image = traitee;
        }
        QPixmapCache::insert(cle, image);
        return image;
    }

    QSize actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override {
        return pixmap(taille, mode, etat).size();
    }

    void paint(QPainter* p, const QRect& place, QIcon::Mode mode, QIcon::State etat) override {
        QSize taille = place.size();
        if (p->device()) taille *= p->device()->devicePixelRatio();
        p->drawPixmap(place, pixmap(taille, mode, etat));
    }

private:
    QString normal_, grise_;
};

}  // namespace

QIcon Icone(const QString& nom, bool grise) {
    return QIcon(new IconeSvg(QStringLiteral(":/images/%1.svg").arg(nom),
                              grise ? QStringLiteral(":/images/%1_gris.svg").arg(nom) : QString()));
}

QFrame* Panneau(QWidget* parent, const QString& nom, const QRect& place, int forme, int lignes,
                const QColor& fond) {
    auto* f = Nomme(new QFrame(parent), nom);
    f->setFrameStyle(forme);
    f->setLineWidth(lignes);
    f->setGeometry(place);
    Fond(f, fond);
    return f;
}

void Ajuster(QLabel* l, const QString& texte) {
    l->setText(texte);
    l->adjustSize();
}

namespace {

QString Lignes(const QString& texte) {
    QString lignes = texte;
    lignes.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lignes;
}

// A message box of the program: at the windows' scale, over the game area, and wide enough for
// its title to show whole beside the window manager's buttons.
class BoiteLexoba : public QMessageBox {
public:
    BoiteLexoba(Icon icone, const QString& texte, StandardButtons boutons, QWidget* parent)
        : QMessageBox(icone, QStringLiteral("LEXOBA98"), Lignes(texte), boutons, parent) {
        // Texts that hold a player's name or a word are shown as they are, never as markup.
        setTextFormat(Qt::PlainText);
        setFont(PoliceA(EchelleFenetres(), QApplication::font()));
        // The icon reads as what it means, not as an unnamed picture.
        if (auto* i = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
            i->setAccessibleName(icone == Question  ? QStringLiteral("Question")
                                 : icone == Warning ? QStringLiteral("Avertissement")
                                                    : QString());
    }

protected:
    void showEvent(QShowEvent* ev) override {
        // No pictures on the buttons: the style's are bitmaps that blur when scaled.
        if (!ev->spontaneous())
            for (QAbstractButton* b : buttons()) b->setIcon(QIcon());
        QMessageBox::showEvent(ev);
        if (ev->spontaneous()) return;
        Elargir();
        CentrerSurJeu(this, true);
    }

private:
    // Qt sizes its boxes again at each layout request, wrapping lines past 500 pixels (1000 at
    // most) whatever the font's size, and as narrow as a short text: each line gets the width it
    // needs at the windows' scale, up to the screen's, before it wraps, and the title its room.
    bool event(QEvent* ev) override {
        const bool fait = QMessageBox::event(ev);
        if (ev->type() == QEvent::LayoutRequest && autour_ >= 0) Elargir();
        return fait;
    }

    void Elargir() {
        auto* texte = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!texte || !layout()) return;
        // The margins and the icon's column, as Qt's own sizing left them.
        if (autour_ < 0) autour_ = width() - texte->width();
        const QFontMetrics mesure(texte->font());
        int ligne = 0;
        for (const QString& l : texte->text().split(QLatin1Char('\n')))
            ligne = std::max(ligne, mesure.horizontalAdvance(l) + 2);
        const int ecran = screen() ? screen()->availableGeometry().width() : width();
        // The title bar's face is the window manager's, bold and about the application's size;
        // its buttons and margins take about 160 pixels.
        QFont titre = QApplication::font();
        titre.setBold(true);
        const int pourTitre = QFontMetrics(titre).horizontalAdvance(windowTitle()) + 160;
        const int voulue =
            std::min(std::max(ligne + autour_, pourTitre), ecran - Mesure(EchelleFenetres(), 16));
        if (voulue <= width()) return;
        texte->setMinimumWidth(voulue - autour_);
        const int hauteur = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(voulue)
                                                          : layout()->totalSizeHint().height();
        setFixedSize(voulue, hauteur);
    }

    int autour_ = -1;
};

}  // namespace

void MessageLexoba(QWidget* parent, const QString& texte) {
    BoiteLexoba boite(QMessageBox::NoIcon, texte, QMessageBox::Ok, parent);
    boite.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    boite.exec();
}

void DireSurErreurStandard(const std::string& texte) {
    if (texte.empty()) return;
    std::string lignes = "LEXOBA98 : " + texte + "\n";
    for (char& c : lignes)
        if (c == '\r') c = '\n';
    std::fputs(lignes.c_str(), stderr);
    std::fflush(stderr);
}

bool QuestionLexoba(QWidget* parent, const QString& texte) {
    BoiteLexoba boite(QMessageBox::Question, texte, QMessageBox::Yes | QMessageBox::No, parent);
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("Oui"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("Non"));
    boite.setDefaultButton(QMessageBox::Yes);
    return boite.exec() == QMessageBox::Yes;
}

int ChoixLexoba(QWidget* parent, const QString& texte, const std::vector<BoutonChoix>& boutons,
                int defaut, int echap) {
    BoiteLexoba boite(QMessageBox::Warning, texte, QMessageBox::NoButton, parent);
    std::vector<QPushButton*> b;
    for (const auto& bouton : boutons) {
        // One role for all keeps the buttons in the order given.
        b.push_back(boite.addButton(bouton.texte, QMessageBox::ActionRole));
        b.back()->setObjectName(bouton.nom);
    }
    boite.setDefaultButton(b.at(static_cast<std::size_t>(defaut)));
    boite.setEscapeButton(b.at(static_cast<std::size_t>(echap)));
    boite.exec();
    for (std::size_t i = 0; i < b.size(); ++i)
        if (boite.clickedButton() == b[i]) return static_cast<int>(i);
    return echap;
}

}  // namespace lexoba::ui
