#include "ui/fenetre/Cadrage.h"

#include <algorithm>
#include <cmath>

#include "ui/apparence/Echelle.h"
#include "ui/fenetre/ZoneJeu.h"

namespace lexoba::ui {

namespace {

// The review's room at scale 1: right of the game area from x = 650, below it from y = 450,
// each with a margin of 8. Its height on the right is that of its longest content.
constexpr int BilanDroite = 650;
constexpr int BilanDessous = 450;
constexpr int MargeBilan = 8;
constexpr int LargeurBilan = 366;
constexpr int HauteurBilanADroite = 430;
constexpr int HauteurBilanDessous = 130;
constexpr QSize BlocADroite(BilanDroite + LargeurBilan + MargeBilan,
                            std::max(BilanDessous,
                                     HauteurPanel + 15 + HauteurBilanADroite + MargeBilan) +
                                HauteurStatut);
constexpr QSize BlocDessous(ZoneJeu::TailleBase.width(),
                            BilanDessous + HauteurBilanDessous + 2 + HauteurStatut);

double EnPas(double k) { return std::floor(k / PasEchelle + 1e-9) * PasEchelle; }

double KPour(QSize client, QSize bloc) {
    return std::min(double(client.width()) / bloc.width(), double(client.height()) / bloc.height());
}

}  // namespace

Cadrage Cadrer(QSize client) {
    const double aDroite = KPour(client, BlocADroite);
    const double dessous = KPour(client, BlocDessous);
    const bool aUn = EnPas(aDroite) < 1 && EnPas(dessous) < 1;
    const bool droite = aUn ? aDroite >= dessous : EnPas(aDroite) >= EnPas(dessous);
    return {std::max(1.0, EnPas(droite ? aDroite : dessous)), droite};
}

QPoint Decalage(QSize fenetre, const Cadrage& c) {
    const QSize bloc = Taille(c.k, c.bilanADroite ? BlocADroite : BlocDessous);
    return QPoint(std::max(0, (fenetre.width() - bloc.width()) / 2),
                  std::max(0, (fenetre.height() - bloc.height()) / 2));
}

Cadrage Ajustement::Pour(QSize fenetre) const {
    const Cadrage c = Cadrer(fenetre);
    if (ajuste_) return c;
    // A scale of one's own never goes past what the window holds; the review goes right of the
    // game where it has its room.
    const double k = std::min(kFixe_, c.k);
    return {k, fenetre.width() >= Mesure(k, BlocADroite.width()) &&
                   fenetre.height() >= Mesure(k, BlocADroite.height())};
}

void Ajustement::Fixer(double k, QSize fenetre) {
    kFixe_ = std::clamp(EnPas(k), 1.0, std::max(1.0, Cadrer(fenetre).k));
    ajuste_ = false;
}

QRect PlaceBilan(QSize fenetre, double k, bool aDroite, QPoint decalage) {
    // The game area's controls reach x = 635 and y = 443.
    const int marge = Mesure(k, MargeBilan);
    const int statut = Mesure(k, HauteurStatut);
    if (aDroite) {
        const int gauche = decalage.x() + Mesure(k, BilanDroite);
        const int haut = decalage.y() + Mesure(k, HauteurPanel + 15);
        const int bas = fenetre.height() - statut - marge;
        return QRect(gauche, haut,
                     std::min(fenetre.width() - gauche - marge, Mesure(k, LargeurBilan)),
                     bas - haut);
    }
    const int haut = decalage.y() + Mesure(k, BilanDessous);
    const int bas = fenetre.height() - statut - Mesure(k, 2);
    return QRect(marge, haut, fenetre.width() - 2 * marge, bas - haut);
}

}  // namespace lexoba::ui
