// The controls of a dialog by their numbers, as the live-output dialogs'
// logic reads and sets them: edits, labels, check and radio buttons, list and
// combo boxes (entries with item data; a combo box's text is its edit text).
// The window implements it over its widgets; tests over a memory stand-in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct STavrixListEntry {
  std::string m_strText;
  uint32_t m_nData = 0;
};

class ITavrixDialogControls {
 public:
  virtual ~ITavrixDialogControls() = default;
  virtual std::string GetText(int id) const = 0;
  virtual void SetText(int id, const std::string& text) = 0;
  virtual void Show(int id, bool shown) = 0;
  virtual void Enable(int id, bool enabled) = 0;
  virtual bool IsEnabled(int id) const = 0;
  virtual bool GetCheck(int id) const = 0;
  virtual void SetCheck(int id, bool checked) = 0;
  // A list's entries in the order given (the logic sorts sorted lists).
  virtual void SetEntries(int id, const std::vector<STavrixListEntry>& entries) = 0;
  virtual std::vector<STavrixListEntry> GetEntries(int id) const = 0;
  // The selected entry's index, -1 for none; selecting -1 clears it.
  virtual int GetSelection(int id) const = 0;
  virtual void SetSelection(int id, int index) = 0;
  virtual void Focus(int id) = 0;
  // Ends the dialog with the result (IDOK, IDCANCEL).
  virtual void EndDialog(int result) = 0;
};

// The index of the first entry beginning with the text, ignoring case; -1.
int FindEntryByPrefix(const std::vector<STavrixListEntry>& entries, const std::string& text);
// The texts as entries sorted without regard to case, as a sorted list keeps them.
std::vector<STavrixListEntry> SortedEntries(const std::vector<std::string>& texts);
