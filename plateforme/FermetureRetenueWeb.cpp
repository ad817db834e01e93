#include "plateforme/FermetureRetenue.h"

namespace lexoba::ui {

// A page has no window manager asking to close its window: the filter lets everything through.
FermetureRetenue::FermetureRetenue(QWidget* principale, std::function<void()> retenir)
    : principale_(principale), retenir_(std::move(retenir)) {}

FermetureRetenue::~FermetureRetenue() = default;

bool FermetureRetenue::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    Q_UNUSED(principale_);
    Q_UNUSED(protocoles_);
    Q_UNUSED(fermer_);
    return false;
}

}  // namespace lexoba::ui
