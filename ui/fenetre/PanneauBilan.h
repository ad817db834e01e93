#pragma once

#include <QFrame>
#include <array>
#include <string>
#include <vector>

class QBoxLayout;
class QLabel;
class QVBoxLayout;

namespace lexoba::ui {

// The review of the last turn, in a panel of its own beside the game area: three parts (the
// turn, the longest words, the computer's rule at Difficile), one label per line, each label's
// accessible name its text. It never takes the focus and holds no state but what it shows.
class PanneauBilan : public QFrame {
    Q_OBJECT
public:
    explicit PanneauBilan(QWidget* parent);

    // The lines of the core's review (UTF-8); the panel hides when there are none.
    void Montrer(const std::array<std::vector<std::string>, 3>& lignes);
    // Right of the game area, the parts one above the other; or below it, side by side, with a
    // smaller font, on a narrow screen; fonts, margins and frame at the window's scale k.
    void Disposer(bool aDroite, double k);
    // At the top of that room, as wide as it: where the lines would not show whole in it, their
    // font is made smaller, a pixel at a time, until they do.
    void Placer(const QRect& piece);

private:
    // The lines' font at that pixel size.
    void Polices(int pixels);
    int PixelsVoulus() const;
    bool Tient(QSize piece) const;

    QBoxLayout* parties_ = nullptr;
    std::array<QVBoxLayout*, 3> colonnes_{};
    std::array<std::vector<QLabel*>, 3> labels_{};
    bool aDroite_ = true;
    double k_ = 1;
    int pixels_ = 16;
    QSize piece_;            // the room the font was last fitted to
    bool aAjuster_ = false;  // the lines or their arrangement changed since
};

}  // namespace lexoba::ui
