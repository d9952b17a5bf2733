/*
 * Looks through the stacked widgets of all top-level windows, picks the view areas by dynamic_cast
 * and hands the team id to the view each one has.
 */
#include "engine/admin/teams/ui/RosterActiveView.h"

#include <QApplication>
#include <QStackedWidget>

#include "engine/shell/views/TavrixView.h"
#include "engine/shell/views/ViewArea.h"

void UpdateActiveViewPlayerControls(uint32_t team) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
      auto* area = dynamic_cast<CTavrixViewArea*>(stack);
      if (area && area->GetView()) area->GetView()->UpdateViewPlayerControls(team);
    }
  }
}
