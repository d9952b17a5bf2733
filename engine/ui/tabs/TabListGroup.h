// The tab group of a view's team lists: the layout chosen is kept in the
// setting "Show Both Teams".
#pragma once

#include "engine/ui/tabs/TabGroup.h"

class CTavrixTabListGroup : public CTavrixTabGroup {
 public:
  using CTavrixTabGroup::CTavrixTabGroup;

  int AddList(ITavrixWindow* list, const QString& caption) { return AddWindow(list, caption); }
  eTeamViewMode ShowAllLists();
  eTeamViewMode ShowSingleList();
  void ShowList(int tab) { ShowDesiredWindow(tab); }
  ITavrixWindow* GetCurrentList() const { return GetCurrentWindow(); }
};
