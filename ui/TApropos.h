#pragma once

#include <QDialog>

namespace lexoba::ui {

// The about box shown at quit: the program's name, its credit line and where to write.
class TApropos : public QDialog {
    Q_OBJECT
public:
    explicit TApropos(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* ev) override;
};

}  // namespace lexoba::ui
