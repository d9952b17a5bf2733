// A pop-up menu for the tests of the soccer windows, answered by the menu
// script (CVXSocMenuScript). It is installed while it lives.
#pragma once

#include "soccer/sport/menus/testing/MenuScript.h"
#include "soccer/ui/menu/PopupMenu.h"

class CScriptedPopupMenu : public IVXSocPopupMenu, public CVXSocMenuScript {
 public:
  CScriptedPopupMenu() : m_pPrevious(Install(this)) {}
  ~CScriptedPopupMenu() override { Install(m_pPrevious); }
  CScriptedPopupMenu(const CScriptedPopupMenu&) = delete;
  CScriptedPopupMenu& operator=(const CScriptedPopupMenu&) = delete;

  int64_t Track(QWidget*, const QPoint&, const VXSocMenuItems& items) override { return Answer(items); }

 private:
  IVXSocPopupMenu* m_pPrevious;
};
