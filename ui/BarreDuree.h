#pragma once

#include <QSlider>

namespace lexoba::ui {

// The turn-length bar, with tick marks that show on a dark background.
class BarreDuree : public QSlider {
    Q_OBJECT
public:
    using QSlider::QSlider;

protected:
    void paintEvent(QPaintEvent* ev) override;
};

}  // namespace lexoba::ui
