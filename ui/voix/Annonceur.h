#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

namespace lexoba::ui {

// The game's voice for screen readers: a child of the window that shows nothing, whose
// accessible role is Notification. Each announcement becomes its name and shows it again, which
// Orca speaks whatever has the focus (Qt before 6.8 has no announcement event, and its AT-SPI
// bridge drops alerts). A screen reader reads the name when it handles the event, some
// milliseconds later: texts given within a short window (150 ms from the first) are said
// together, in order, as one announcement, or it would read the last one for each of them.
class Annonceur : public QWidget {
    Q_OBJECT
public:
    explicit Annonceur(QWidget* parent, int fenetreMs = 150);

    void Annoncer(const QString& texte);
    // True while texts wait for the end of the window.
    bool EnAttente() const { return envoi_.isActive(); }
    // How texts said together follow one another: ". ", or a space after "!".
    static void Joindre(QString& suite, const QString& texte);
    // The last announcement: the accessible name.
    const QString& Texte() const { return texte_; }

private:
    void Dire();

    QString texte_;
    QString enAttente_;
    QTimer envoi_;
};

}  // namespace lexoba::ui
