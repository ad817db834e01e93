#pragma once

#include <QString>
#include <QWidget>

namespace lexoba::ui {

// The game's voice for screen readers: a child of the window that shows nothing, whose
// accessible role is Notification. Each announcement becomes its name and shows it again, which
// Orca speaks whatever has the focus (Qt before 6.8 has no announcement event, and its AT-SPI
// bridge drops alerts).
class Annonceur : public QWidget {
    Q_OBJECT
public:
    explicit Annonceur(QWidget* parent);

    void Annoncer(const QString& texte);
    // The last announcement: the accessible name.
    const QString& Texte() const { return texte_; }

private:
    QString texte_;
};

}  // namespace lexoba::ui
