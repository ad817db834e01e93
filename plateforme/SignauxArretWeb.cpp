#include "plateforme/SignauxArret.h"

namespace lexoba::ui {

// A page gets no stop signals: closing the tab ends it at once, and every change of the
// dictionary is already in the browser's storage by then.
SignauxArret::SignauxArret(std::function<void()> arret, QObject* parent)
    : QObject(parent), arret_(std::move(arret)) {}

SignauxArret::~SignauxArret() = default;

void SignauxArret::Gestionnaire(int) {}

void SignauxArret::Lire() {}

}  // namespace lexoba::ui
