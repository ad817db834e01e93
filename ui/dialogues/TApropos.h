#pragma once

#include <QDialog>

namespace lexoba::ui {

// The about box shown at quit: the program's name, its credit line and where to write. It opens
// over the game area, as every dialog does.
class TApropos : public QDialog {
    Q_OBJECT
public:
    explicit TApropos(QWidget* parent = nullptr);
};

}  // namespace lexoba::ui
