/*
 * Turns left-button mouse events on the label into its signals, accepting every press, release and
 * double-click.
 */
#include "ui/controles/Etiquette.h"

#include <QMouseEvent>

namespace lexoba::ui {

void Etiquette::mousePressEvent(QMouseEvent* ev) { ev->accept(); }

void Etiquette::mouseReleaseEvent(QMouseEvent* ev) {
    ev->accept();
    // A press released outside the label emits no clic.
    if (ev->button() == Qt::LeftButton && rect().contains(ev->position().toPoint())) Q_EMIT clic();
}

void Etiquette::mouseDoubleClickEvent(QMouseEvent* ev) {
    ev->accept();
    if (ev->button() == Qt::LeftButton) Q_EMIT doubleClic();
}

}  // namespace lexoba::ui
