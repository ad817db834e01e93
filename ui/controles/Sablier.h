#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

#include "game/Partie.h"

namespace lexoba::ui {

// The hourglass picture: told which frame to show (0..7, or the start-up picture), it draws that
// frame on a blank picture of its own size with the top-left corner at (1, 1), each pixel of
// the layout scaled as the window is; and the seconds left of the turn's length, which screen
// readers read as its value. It holds no countdown of its own; a double-click while enabled is
// reported.
class Sablier : public QWidget {
    Q_OBJECT
public:
    explicit Sablier(QWidget* parent = nullptr);

    void MontrerImage(int image);
    int Image() const { return image_; }
    void MontrerTemps(int restant, int duree);
    int Restant() const { return restant_; }
    int Duree() const { return duree_; }

Q_SIGNALS:
    void doubleClic();

protected:
    void paintEvent(QPaintEvent* ev) override;
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;

private:
    const QPixmap& Rendu(int image, QSize taille, qreal ratio);

    std::array<QPixmap, 8> images_;  // ImaListSablier
    QPixmap depart_;
    QSize taille_;  // of the pictures kept
    qreal ratio_ = 0;
    int image_ = EtatPartie::ImageDepart;
    int restant_ = 0;
    int duree_ = DureeMin;
};

}  // namespace lexoba::ui
