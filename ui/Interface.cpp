/*
 * Holds the shared look setup and helpers, plus the behaviour of two custom widgets. BarreDuree
 * draws light tick marks over what QSlider has already painted. Etiquette turns mouse events into
 * clic and doubleClic signals and accepts them, so they stop at the label. PreparerApplication
 * runs once because of its static flag; the other helpers work only on the widget or path passed
 * in.
 */
#include "ui/Interface.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QSvgRenderer>
#include <QToolTip>

namespace lexoba::ui {

namespace {

// Hints show 200 ms after the mouse stops over a control.
class StyleInfobulles : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 200;
        return QProxyStyle::styleHint(hint, option, widget, retour);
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
    QFont::insertSubstitution(SansSerif, QStringLiteral("Liberation Sans"));

    QApplication::setStyle(new StyleInfobulles(QStyleFactory::create(QStringLiteral("Fusion"))));
    QPalette infobulle = QToolTip::palette();
    infobulle.setColor(QPalette::ToolTipBase, Aqua);
    infobulle.setColor(QPalette::ToolTipText, Qt::black);
    // The palette is set globally through QToolTip, so every hint in the application gets the aqua
    // background and black text.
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
    // Disabled text uses a fixed mid grey, whatever texte is.
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    p.setColor(QPalette::Button, face);
    w->setPalette(p);
}

QPixmap ImageSvg(const QString& chemin, QSize taille) {
    QPixmap image(taille);
    image.fill(Qt::transparent);
    QSvgRenderer rendu(chemin);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    rendu.render(&p, QRectF(QPointF(0, 0), QSizeF(taille)));
    return image;
}

void BarreDuree::paintEvent(QPaintEvent* ev) {
    QSlider::paintEvent(ev);
    // No marks are added when ticks are off or the interval is zero or less; the interval check
    // also keeps the loop below from never ending.
    if (tickPosition() == NoTicks || tickInterval() <= 0) return;
    // The style draws its marks in a shade of the background, lost on navy: light marks here.
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The handle rectangle gives both the inset at each end of the groove and the row below which
    // the marks start.
    const QRect poignee =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // Values are mapped across the width minus one handle and shifted by half a handle, so each
    // mark sits under the handle's centre. Example: width 200, handle 20, range 0 to 10, value 5
    // gives 10 + 90 = 100.
    const int marge = poignee.width() / 2;
    const int largeur = width() - poignee.width();
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const int haut = poignee.bottom() + 2;
    for (int v = minimum(); v <= maximum(); v += tickInterval()) {
        const int x = marge + QStyle::sliderPositionFromValue(minimum(), maximum(), v, largeur);
        // Each mark starts two pixels under the handle and is three pixels long, cut at the
        // widget's last row.
        p.drawLine(x, haut, x, qMin(haut + 3, height() - 1));
    }
}

// The press is only accepted, so the click is reported on release.
void Etiquette::mousePressEvent(QMouseEvent* ev) { ev->accept(); }

void Etiquette::mouseReleaseEvent(QMouseEvent* ev) {
    ev->accept();
    // clic is emitted only for a left-button release inside the label, so moving out before
    // releasing cancels the click.
    if (ev->button() == Qt::LeftButton && rect().contains(ev->position().toPoint())) Q_EMIT clic();
}

void Etiquette::mouseDoubleClickEvent(QMouseEvent* ev) {
    ev->accept();
    // The release that follows a double-click also reaches mouseReleaseEvent and can emit clic as
    // well.
    if (ev->button() == Qt::LeftButton) Q_EMIT doubleClic();
}

}  // namespace lexoba::ui
