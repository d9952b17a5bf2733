// The banner a dialog put above its controls (the banner class has no
// meta-object, so findChild cannot find it).
#pragma once

#include <QWidget>

#include "engine/ui/dialogs/DialogHeader.h"

inline const CQLDialogHeader* DialogBanner(const QWidget& dialog) {
  for (const QObject* child : dialog.children())
    if (const auto* banner = dynamic_cast<const CQLDialogHeader*>(child)) return banner;
  return nullptr;
}
