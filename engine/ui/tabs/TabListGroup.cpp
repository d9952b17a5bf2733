/*
 * Stores the chosen layout in the setting before applying it: 1 for all lists, 0 for one.
 */
#include "engine/ui/tabs/TabListGroup.h"

#include "engine/foundation/settings/VxRegistry.h"

eTeamViewMode CTavrixTabListGroup::ShowAllLists() {
  CVxRegistry().SetShowBothTeams(1);
  return ShowAllWindows();
}

eTeamViewMode CTavrixTabListGroup::ShowSingleList() {
  CVxRegistry().SetShowBothTeams(0);
  return ShowSingleWindow();
}
