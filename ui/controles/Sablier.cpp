#include "ui/controles/Sablier.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/apparence/Apparence.h"

namespace lexoba::ui {

namespace {
constexpr QSize TailleImage(120, 181);
constexpr int ImageDepart = EtatPartie::ImageDepart;
}  // namespace

Sablier::Sablier(QWidget* parent) : QWidget(parent) {
    setFixedSize(TailleImage);
    setAccessibleName(QStringLiteral("Sablier"));
    MontrerImage(ImageDepart);
}

void Sablier::MontrerImage(int image) {
    if (image < ImageDepart || image > 7) image = 7;
    if (image == image_) return;
    image_ = image;
    update();
}

void Sablier::MontrerTemps(int restant, int duree) {
    if (restant == restant_ && duree == duree_) return;
    // Screen readers read the seconds left when asked; no event each second, which Orca would
    // read out every few seconds on top of the game's own announcements.
    restant_ = restant;
    duree_ = duree;
}

void Sablier::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A fresh white picture each time; the frame covers all but its top and left pixel rows
    // (as many rows as the scale makes of one).
    p.fillRect(rect(), Blanc);
    const int marge = std::max(1, width() / TailleImage.width());
    p.drawPixmap(marge, marge, Rendu(image_, size(), devicePixelRatioF()));
}

const QPixmap& Sablier::Rendu(int image, QSize taille, qreal ratio) {
    // Rendered at the drawn size times the screen's pixel ratio, so that it stays crisp; the
    // pictures of one size are kept, and a new size renders them again.
    if (taille != taille_ || ratio != ratio_) {
        taille_ = taille;
        ratio_ = ratio;
        depart_ = QPixmap();
        images_.fill(QPixmap());
    }
    // Each picture is rendered the first time it shows, so that start-up renders only one.
    QPixmap& rendu = image == ImageDepart ? depart_ : images_[image];
    if (rendu.isNull())
        rendu = ImageSvg(image == ImageDepart ? QStringLiteral(":/images/sablier_depart.svg")
                                              : QStringLiteral(":/images/sablier%1.svg").arg(image),
                         taille, ratio);
    return rendu;
}

void Sablier::mousePressEvent(QMouseEvent* ev) { ev->accept(); }

void Sablier::mouseDoubleClickEvent(QMouseEvent* ev) {
    ev->accept();
    if (isEnabled() && ev->button() == Qt::LeftButton) Q_EMIT doubleClic();
}

}  // namespace lexoba::ui
