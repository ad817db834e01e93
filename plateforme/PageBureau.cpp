#include "plateforme/Page.h"

namespace lexoba::ui {

// The desktop has no page: the announcer's voices reach screen readers through Qt's own
// accessibility bridge.
void PreparerBoucle() {}

void PreparerPage(QApplication&) {}

void AnnoncerDansLaPage(const QString&) {}

}  // namespace lexoba::ui
