#pragma once

#include <QString>

namespace lexoba::ui {

// The face that stands in for the layout's sans-serif face `nom` (MS Sans Serif), and the faces
// the platform must add itself: PolicesPosix.cpp, PolicesWindows.cpp, PolicesWeb.cpp.
void SubstituerSansSerif(const QString& nom);

}  // namespace lexoba::ui
