/*
 * Gathers the application's look. A one-time setup installs font substitutes and the hint style.
 * Helpers build fonts, palettes, SVG pictures, icons and framed panels. The LEXOBA98 message boxes
 * come last. The helpers touch only the widget or path passed in and return new objects; apart
 * from the flag in PreparerApplication they share no state. The three message functions run a
 * modal QMessageBox through exec, after Lignes has turned carriage returns into line breaks.
 */
#include "ui/Apparence.h"

#include <QApplication>
#include <QFrame>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QToolTip>

namespace lexoba::ui {

namespace {

// Hints show 200 ms after the mouse stops over a control.
class StyleInfobulles : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Only the hint wake-up delay is changed; every other hint goes to the wrapped style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 200;
        return QProxyStyle::styleHint(hint, option, widget, retour);
    }
};

}  // namespace

void PreparerApplication() {
    // The static flag makes every later call return at once, so the style and the substitutions
    // are installed a single time.
    static bool fait = false;
    if (fait) return;
    fait = true;
    // Metric twins of the layout's faces; MS Sans Serif has none, so a narrow sans face that
    // keeps its 11-pixel text inside the controls.
    QFont::insertSubstitution(Tnr, QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(Courier, QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(SansSerif, QStringLiteral("Liberation Sans"));

    // QApplication takes ownership of the proxy, which wraps a Fusion style made by the factory.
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

// Text roles are set in all colour groups, so a widget inside a disabled panel keeps its text
// colour.
void Couleurs(QWidget* w, const QColor& texte, const QColor& fond) {
    QPalette p = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, texte);
    // With the default QColor() the background roles and auto-fill are left as they were, so only
    // the text changes.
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
    // The text colour goes to the active and inactive groups, and disabled text is forced to Gris.
    // The face colour goes to every group, so a disabled button keeps its face but greys its
    // label.
    for (auto groupe : {QPalette::Active, QPalette::Inactive})
        p.setColor(groupe, QPalette::ButtonText, texte);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, Gris);
    p.setColor(QPalette::Button, face);
    w->setPalette(p);
}

QPixmap ImageSvg(const QString& chemin, QSize taille) {
    QPixmap image(taille);
    // The pixmap's memory starts undefined, so it is cleared to transparent before rendering; the
    // SVG is then stretched over the whole requested size.
    image.fill(Qt::transparent);
    QSvgRenderer rendu(chemin);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    rendu.render(&p, QRectF(QPointF(0, 0), QSizeF(taille)));
    return image;
}

QIcon Icone(const QString& nom, bool grise) {
    QIcon icone;
    // An empty QSize registers the file for any size. Without grise no Disabled file is given, and
    // the style derives the disabled look itself.
    icone.addFile(QStringLiteral(":/images/%1.svg").arg(nom), QSize(), QIcon::Normal);
    if (grise)
        icone.addFile(QStringLiteral(":/images/%1_gris.svg").arg(nom), QSize(), QIcon::Disabled);
    return icone;
}

QFrame* Panneau(QWidget* parent, const QString& nom, const QRect& place, int forme, int lignes,
                const QColor& fond) {
    // The frame is named through Nomme, given the QFrame shape and line width, placed at absolute
    // coordinates and filled with fond.
    auto* f = Nomme(new QFrame(parent), nom);
    f->setFrameStyle(forme);
    f->setLineWidth(lignes);
    f->setGeometry(place);
    Fond(f, fond);
    return f;
}

void Ajuster(QLabel* l, const QString& texte) {
    l->setText(texte);
    // adjustSize after setText makes the label's size follow the new text.
    l->adjustSize();
}

namespace {

QString Lignes(const QString& texte) {
    QString lignes = texte;
    // Only '\r' is replaced, so a "\r\n" pair gives two line breaks, that is, one empty line.
    lignes.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lignes;
}

}  // namespace

void MessageLexoba(QWidget* parent, const QString& texte) {
    QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("LEXOBA98"), Lignes(texte),
                      QMessageBox::Ok, parent);
    boite.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    boite.exec();
}

bool QuestionLexoba(QWidget* parent, const QString& texte) {
    QMessageBox boite(QMessageBox::Question, QStringLiteral("LEXOBA98"), Lignes(texte),
                      QMessageBox::Yes | QMessageBox::No, parent);
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("Oui"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("Non"));
    // Yes is the default, so Enter answers Oui; the result is true only when Oui ends the box.
    boite.setDefaultButton(QMessageBox::Yes);
    return boite.exec() == QMessageBox::Yes;
}

int ChoixLexoba(QWidget* parent, const QString& texte, const std::vector<BoutonChoix>& boutons,
                int defaut, int echap) {
    QMessageBox boite(QMessageBox::Warning, QStringLiteral("LEXOBA98"), Lignes(texte),
                      QMessageBox::NoButton, parent);
    std::vector<QPushButton*> b;
    for (const auto& bouton : boutons) {
        // One role for all keeps the buttons in the order given.
        b.push_back(boite.addButton(bouton.texte, QMessageBox::ActionRole));
        b.back()->setObjectName(bouton.nom);
    }
    // defaut and echap are indices into boutons; at throws std::out_of_range when either is past
    // the end, which includes any index with an empty list.
    boite.setDefaultButton(b.at(static_cast<std::size_t>(defaut)));
    boite.setEscapeButton(b.at(static_cast<std::size_t>(echap)));
    boite.exec();
    // The index of the clicked button is returned, falling back to echap. Example: buttons
    // {Enregistrer, Abandonner, Annuler} with echap 2 give 1 for Abandonner and 2 when Escape
    // closes the box.
    for (std::size_t i = 0; i < b.size(); ++i)
        if (boite.clickedButton() == b[i]) return static_cast<int>(i);
    return echap;
}

}  // namespace lexoba::ui
