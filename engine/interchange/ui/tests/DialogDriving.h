// Driving the interchange dialogs in tests: controls found by object name,
// clicked and keyed as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "engine/ui/dialogs/DialogHeader.h"
#include "platform/ui/qt/testing/WidgetDriving.h"

namespace interchange_ui_testing {

inline void Click(const QWidget& dialog, const char* button) {
  QTest::mouseClick(testing_support::FindControl<QPushButton>(dialog, button), Qt::LeftButton);
}

// The banner a dialog put above its controls (it has no meta-object, so
// findChild cannot find it).
inline const CQLDialogHeader* DialogBanner(const QWidget& dialog) {
  for (const QObject* child : dialog.children())
    if (const auto* banner = dynamic_cast<const CQLDialogHeader*>(child)) return banner;
  return nullptr;
}

}  // namespace interchange_ui_testing
