// A tab bar that owns a set of panes and shows them one at a time behind its
// tabs or all at once in strips of its rectangle. A group is a pane itself,
// so groups nest. The group does not own its panes.
#pragma once

#include <QString>
#include <vector>

#include "engine/foundation/tree/Window.h"
#include "engine/ui/controls/TeamViewMode.h"
#include "engine/ui/tabs/TabCtrlEx.h"

class CTavrixTabGroup : public CTabCtrlEx, public ITavrixWindow {
 public:
  explicit CTavrixTabGroup(QWidget* parent = nullptr);

  // Appends the pane with a tab of that caption; the tab's index.
  int AddWindow(ITavrixWindow* pane, const QString& caption);
  // The first pane becomes the current one; then the current layout.
  eTeamViewMode InitializeGroup();
  eTeamViewMode ShowAllWindows();
  // Every pane goes hidden onto the page below the tabs.
  eTeamViewMode ShowSingleWindow();
  // Shows the pane of the tab (-1: of the selected tab) and selects its tab.
  virtual void ShowDesiredWindow(int tab);
  // A disabled group ignores clicks on its tabs.
  void EnableGroup(int enable);

  ITavrixWindow* GetCurrentWindow() const { return m_pCurrent; }
  int GetSize() const { return static_cast<int>(m_panes.size()); }
  int IsShowingAll() const { return m_bShowingAll; }
  ITavrixWindow* operator[](int index) const;

  void SetRectangle(const Rect& rectangle) override;
  int VXShowWindow(int show) override;
  void SetFocus() override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Rect GroupRect() const;

  int m_bShowingAll = 0;
  int m_bEnabled = 1;
  std::vector<ITavrixWindow*> m_panes;
  ITavrixWindow* m_pCurrent = nullptr;
};
