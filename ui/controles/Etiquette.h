#pragma once

#include <QLabel>

namespace lexoba::ui {

// A label that reports clicks and double-clicks, and swallows them so that nothing behind it
// reacts.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clic();
    void doubleClic();

protected:
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;
};

}  // namespace lexoba::ui
