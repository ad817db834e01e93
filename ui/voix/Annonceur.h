#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>

namespace lexoba::ui {

// One of the announcer's voices: a widget that shows nothing, whose accessible role is
// Notification and whose accessible name is the text it last said.
class Voix : public QWidget {
    Q_OBJECT
public:
    explicit Voix(QWidget* parent);
    const QString& Texte() const { return texte_; }
    // Takes the text and, with `evenements`, tells screen readers to say it.
    void Dire(const QString& texte, bool evenements = true);

private:
    QString texte_;
};

// The game's voice for screen readers. Each announcement is said by the next of a few voices in
// turn: it becomes that voice's name and shows it again, which Orca speaks whatever has the focus
// (Qt before 6.8 has no announcement event, and its AT-SPI bridge drops alerts). Orca reads the
// name when it handles the event, possibly late, and skips a showing of an object that showed
// again since: turning between voices keeps each text on its own object. Placed in the status
// bar, the announcements are read without the role's name before them. Texts given within a
// short window from the first are said together, in order, as one announcement.
class Annonceur : public QWidget {
    Q_OBJECT
public:
    explicit Annonceur(QWidget* parent, int fenetreMs = 60);

    void Annoncer(const QString& texte);
    // True while texts wait for the end of the window.
    bool EnAttente() const { return envoi_.isActive(); }
    // How texts said together follow one another: ". ", or a space after "!".
    static void Joindre(QString& suite, const QString& texte);
    // The last announcement.
    const QString& Texte() const { return voix_[derniere_]->Texte(); }

private:
    void Dire();

    std::array<Voix*, 4> voix_{};
    std::size_t derniere_ = 0;
    QString enAttente_;
    QTimer envoi_;
};

}  // namespace lexoba::ui
