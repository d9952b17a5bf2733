// The controls of a dialog in memory, for the dialogs' logic without windows:
// a control is its text, check, enabled and shown flags and list entries; a
// list's selection sets its text, as a combo box shows the chosen entry.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/liveoutputs/DialogControls.h"

class CMemoryDialogControls : public ITavrixDialogControls {
 public:
  struct SControl {
    std::string m_strText;
    bool m_bChecked = false;
    bool m_bEnabled = true;
    bool m_bShown = true;
    std::vector<STavrixListEntry> m_entries;
    int m_nSelection = -1;
  };

  std::string GetText(int id) const override { return Find(id).m_strText; }
  void SetText(int id, const std::string& text) override {
    m_controls[id].m_strText = text;
    m_controls[id].m_nSelection = -1;
  }
  void Show(int id, bool shown) override { m_controls[id].m_bShown = shown; }
  void Enable(int id, bool enabled) override { m_controls[id].m_bEnabled = enabled; }
  bool IsEnabled(int id) const override { return Find(id).m_bEnabled; }
  bool GetCheck(int id) const override { return Find(id).m_bChecked; }
  void SetCheck(int id, bool checked) override { m_controls[id].m_bChecked = checked; }
  void SetEntries(int id, const std::vector<STavrixListEntry>& entries) override {
    m_controls[id].m_entries = entries;
    m_controls[id].m_nSelection = -1;
  }
  std::vector<STavrixListEntry> GetEntries(int id) const override { return Find(id).m_entries; }
  int GetSelection(int id) const override { return Find(id).m_nSelection; }
  void SetSelection(int id, int index) override {
    SControl& control = m_controls[id];
    control.m_nSelection = index >= 0 && index < static_cast<int>(control.m_entries.size()) ? index : -1;
    if (control.m_nSelection >= 0) control.m_strText = control.m_entries[static_cast<size_t>(index)].m_strText;
  }
  void Focus(int id) override { m_nFocus = id; }
  void EndDialog(int result) override { m_nResult = result; }

  // The texts of a list's entries.
  std::vector<std::string> EntryTexts(int id) const {
    std::vector<std::string> texts;
    for (const STavrixListEntry& entry : Find(id).m_entries) texts.push_back(entry.m_strText);
    return texts;
  }
  bool IsShown(int id) const { return Find(id).m_bShown; }

  int m_nResult = 0;  // 0 while the dialog is open
  int m_nFocus = 0;

 private:
  const SControl& Find(int id) const {
    static const SControl kNone;
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? kNone : found->second;
  }
  std::map<int, SControl> m_controls;
};
