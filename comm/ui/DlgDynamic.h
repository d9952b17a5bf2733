// A dialog whose controls are placed as a template places them, with groups
// of controls inside frames: at the first show every group moves onto the
// placement frame, the dialog shrinks to the size control's lower-right
// corner, and only the group chosen in the selector (a list or combo box)
// shows. Members are fixed then: controls made later belong to no group.
#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "comm/ui/DlgDllBase.h"

class CVxCommDlgDynamic : public CVxCommDlgDllBase {
 public:
  CVxCommDlgDynamic(int templateId, int sizeId, int placeId, int selectorId, QWidget* parent);

  // Appends a group with no members yet; its index. Groups are added in the
  // order of the selector's entries, before the dialog first shows.
  int AddGroup(int frameId, const std::string& name);
  // 1 when the control is a member of the group the selector chose.
  int IsCurrent(int controlId) const;

 protected:
  void showEvent(QShowEvent* event) override;
  // Runs once, before the first show: InitGroups, then ShowGroups.
  virtual void OnInitDialog();
  // The selector's selection changed: ShowGroups.
  virtual void OnSelectionChanged() { ShowGroups(); }

  void FindGroupMembers();
  void InitGroups();
  void ShowGroups();
  // The selector's selection, -1 when it is neither a list nor a combo box.
  int Selection() const;
  // The dialog's own control of that number.
  QWidget* Control(int id) const;

  int m_bPlacementVisible = 1;

 private:
  struct CDynGroup {
    int m_nFrameId;
    std::string m_sName;
    std::vector<QPointer<QWidget>> m_members;
    std::vector<int> m_memberIds;
  };

  int m_nSizeId;
  int m_nPlaceId;
  int m_nSelectorId;
  bool m_bShown = false;
  std::vector<CDynGroup> m_groups;
};
