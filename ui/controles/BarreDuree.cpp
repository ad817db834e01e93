#include "ui/controles/BarreDuree.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include "ui/apparence/Apparence.h"

namespace lexoba::ui {

void BarreDuree::initStyleOption(QStyleOptionSlider* option) const {
    QSlider::initStyleOption(option);
    if (isEnabled()) return;
    // The handle takes the window's green face in every state: grey faces here.
    for (auto role : {QPalette::Button, QPalette::Highlight, QPalette::Light, QPalette::Midlight})
        option->palette.setColor(role, Argent);
    option->palette.setColor(QPalette::WindowText, Gris);
}

void BarreDuree::paintEvent(QPaintEvent* ev) {
    QSlider::paintEvent(ev);
    if (tickPosition() == NoTicks || tickInterval() <= 0) return;
    // The style draws its marks in a shade of the background, lost on navy: light marks here.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect poignee =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int marge = poignee.width() / 2;
    const int largeur = width() - poignee.width();
    QPainter p(this);
    p.setPen(option.palette.color(QPalette::WindowText));
    const int haut = poignee.bottom() + 2;
    for (int v = minimum(); v <= maximum(); v += tickInterval()) {
        const int x = marge + QStyle::sliderPositionFromValue(minimum(), maximum(), v, largeur);
        p.drawLine(x, haut, x, qMin(haut + 3, height() - 1));
    }
}

}  // namespace lexoba::ui
