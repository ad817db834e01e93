#include "ui/fenetre/PanneauBilan.h"

#include <QBoxLayout>
#include <QLabel>
#include <algorithm>

#include "ui/apparence/Apparence.h"
#include "ui/apparence/Echelle.h"

namespace lexoba::ui {

namespace {

// A line's look: the first of a part is its heading; the praise stands out.
QColor CouleurLigne(std::size_t i, const QString& texte) {
    if (i == 0) return Jaune;
    return texte.startsWith(QStringLiteral("Bravo")) ? Citron : Blanc;
}

}  // namespace

PanneauBilan::PanneauBilan(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PanelBilan"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    Couleurs(this, Blanc, Marine);
    setAutoFillBackground(true);
    setAccessibleName(QStringLiteral("Bilan du tour"));
    parties_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    parties_->setSpacing(12);
    parties_->setContentsMargins(8, 8, 8, 8);
    for (auto& c : colonnes_) {
        c = new QVBoxLayout;
        c->setSpacing(0);
        c->addStretch(1);  // the lines stay at the top of their part
        parties_->addLayout(c);
    }
    hide();
}

void PanneauBilan::Montrer(const std::array<std::vector<std::string>, 3>& lignes) {
    bool change = false;
    for (std::size_t p = 0; p < 3; ++p) {
        QStringList textes;
        for (const auto& l : lignes[p]) textes << QString::fromUtf8(l);
        QStringList actuels;
        for (QLabel* l : labels_[p]) actuels << l->text();
        if (textes == actuels) continue;
        change = true;
        for (QLabel* l : labels_[p]) delete l;
        labels_[p].clear();
        for (int i = 0; i < textes.size(); ++i) {
            auto* l = Nomme(new QLabel(textes[i], this),
                            QStringLiteral("LabBilan%1_%2").arg(p + 1).arg(i + 1));
            // A line may hold a player's name: shown as typed, never read as markup.
            l->setTextFormat(Qt::PlainText);
            l->setAccessibleName(textes[i]);
            Couleurs(l, CouleurLigne(i, textes[i]));
            colonnes_[p]->insertWidget(i, l);
            // Shown now, not by the layout's queued call: the panel's size is read at once.
            l->show();
            labels_[p].push_back(l);
        }
    }
    if (!change) return;
    Polices(pixels_);
    aAjuster_ = true;
    setVisible(!labels_[0].empty());
}

int PanneauBilan::PixelsVoulus() const { return Mesure(k_, aDroite_ ? 16 : 13); }

void PanneauBilan::Polices(int pixels) {
    pixels_ = pixels;
    for (auto& partie : labels_)
        for (std::size_t i = 0; i < partie.size(); ++i)
            partie[i]->setFont(Police(
                Tnr, pixels, i == 0 || partie[i]->text().startsWith(QStringLiteral("Bravo"))));
    // The size hint is read at once to place the panel: the nested layouts must take the new
    // lines and fonts into account now, not at the next layout request.
    parties_->invalidate();
    parties_->activate();
}

void PanneauBilan::Disposer(bool aDroite, double k) {
    if (aDroite == aDroite_ && k == k_) return;
    aDroite_ = aDroite;
    k_ = k;
    parties_->setDirection(aDroite ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    parties_->setSpacing(Mesure(k, aDroite ? 12 : 16));
    const int marge = Mesure(k, aDroite ? 8 : 4);
    parties_->setContentsMargins(marge, marge, marge, marge);
    setLineWidth(std::max(1, Mesure(k, 1)));
    Polices(PixelsVoulus());
    aAjuster_ = true;
}

bool PanneauBilan::Tient(QSize piece) const {
    const QSize voulue = sizeHint();
    return voulue.width() <= piece.width() && voulue.height() <= piece.height();
}

void PanneauBilan::Placer(const QRect& piece) {
    // Smaller than this, the lines would no longer read.
    constexpr int PlusPetite = 8;
    if (aAjuster_ || piece.size() != piece_) {
        aAjuster_ = false;
        piece_ = piece.size();
        int pixels = PixelsVoulus();
        if (pixels != pixels_) Polices(pixels);
        while (pixels > PlusPetite && !Tient(piece_)) Polices(--pixels);
    }
    setGeometry(piece.x(), piece.y(), piece.width(), std::min(sizeHint().height(), piece.height()));
}

}  // namespace lexoba::ui
