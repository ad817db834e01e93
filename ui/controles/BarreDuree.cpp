#include "ui/controles/BarreDuree.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include "ui/apparence/Apparence.h"
#include "ui/apparence/Echelle.h"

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
    // Each mark 1 pixel wide and 4 long, 2 below the handle, at the windows' scale.
    const double k = EchelleFenetres();
    const int epaisseur = Mesure(k, 1);
    QPainter p(this);
    const int haut = poignee.bottom() + Mesure(k, 2);
    const int bas = qMin(haut + Mesure(k, 4), height());
    for (int v = minimum(); v <= maximum(); v += tickInterval()) {
        const int x = marge + QStyle::sliderPositionFromValue(minimum(), maximum(), v, largeur);
        p.fillRect(x - (epaisseur - 1) / 2, haut, epaisseur, bas - haut,
                   option.palette.color(QPalette::WindowText));
    }
}

}  // namespace lexoba::ui
