#include "ui/Sablier.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/Apparence.h"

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
    if (image == image_ && !accessibleDescription().isEmpty()) return;
    image_ = image;
    setAccessibleDescription(image == ImageDepart ? QStringLiteral("sablier écoulé")
                                                  : QStringLiteral("image %1 sur 7").arg(image));
    update();
}

void Sablier::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A fresh white picture each time; the frame covers all but its top and left pixel rows.
    p.fillRect(rect(), Blanc);
    p.drawPixmap(1, 1, Rendu(image_));
}

const QPixmap& Sablier::Rendu(int image) {
    // Each picture is rendered the first time it shows, so that start-up renders only one.
    QPixmap& rendu = image == ImageDepart ? depart_ : images_[image];
    if (rendu.isNull())
        rendu = ImageSvg(image == ImageDepart ? QStringLiteral(":/images/sablier_depart.svg")
                                              : QStringLiteral(":/images/sablier%1.svg").arg(image),
                         TailleImage);
    return rendu;
}

void Sablier::mousePressEvent(QMouseEvent* ev) { ev->accept(); }

void Sablier::mouseDoubleClickEvent(QMouseEvent* ev) {
    ev->accept();
    if (isEnabled() && ev->button() == Qt::LeftButton) Q_EMIT doubleClic();
}

}  // namespace lexoba::ui
