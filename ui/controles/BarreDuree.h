#pragma once

#include <QSlider>

class QStyleOptionSlider;

namespace lexoba::ui {

// The turn-length bar, with tick marks that show on a dark background, and a grey handle,
// groove and marks while it is disabled (during a game), whatever colours the window gives.
class BarreDuree : public QSlider {
    Q_OBJECT
public:
    using QSlider::QSlider;

protected:
    void initStyleOption(QStyleOptionSlider* option) const override;
    void paintEvent(QPaintEvent* ev) override;
};

}  // namespace lexoba::ui
