// The named report collections of the print-outs dialog: the list of the
// scratch entry and the stored names, and its commands (add, save, save as,
// rename, delete, previous, next). A collection is the four tabs' settings
// under "PoCollections\<name>"; the list and the tabs are the dialog's,
// reached through ITavrixPOCollectionView.
#pragma once

#include <string>
#include <vector>

class ITavrixPOCollectionView {
 public:
  virtual ~ITavrixPOCollectionView() = default;

  // The list: entries sorted by text, each with its item data (0 the scratch
  // entry, 1 a stored collection) and selection.
  virtual int GetCount() const = 0;
  virtual std::string GetText(int index) const = 0;
  virtual int GetData(int index) const = 0;
  virtual bool IsSelected(int index) const = 0;
  // Selects that entry alone (and makes it the caret); -1 selects none.
  virtual void SelectOnly(int index) = 0;
  // The entry's index in the sorted list.
  virtual int AddEntry(const std::string& text, int data) = 0;
  virtual void RemoveEntry(int index) = 0;
  virtual void RemoveAll() = 0;
  // The collection buttons: Delete and Save, and the whole set.
  virtual void EnableButtons(bool deleteAndSave, bool all) = 0;

  // The four tabs show a collection ("" resets them) or save into one ("" the working set).
  virtual void ShowTabs(const std::string& name) = 0;
  virtual void SaveTabs(const std::string& name) = 0;
};

class CTavrixPOCollections {
 public:
  static constexpr const char* kScratch = " -- Scratch -- ";

  explicit CTavrixPOCollections(ITavrixPOCollectionView& view) : m_view(view) {}

  // Fills the list and shows the current collection; the first entry ends selected.
  void ShowCollectionsToList();
  // Buttons and tabs after the user changed the selection.
  void OnSelchange();
  // The buttons as the selection allows them.
  void UpdateButtons();

  void AddNewCollection();
  void SaveSelectedCollection(int showMessages, int alsoWorkingSet);
  void DeleteSelectedCollection();
  void SelectPreviousCollection();
  void SelectNextCollection();
  // The copy of the selected collection under a new name; Rename also takes
  // the old name out (the scratch entry too, until the dialog opens again).
  void SaveAsCollection();
  void RenameCollection();

  // The text of the selected entry (the first when several are); "" for none.
  std::string GetCollectionSelected() const;
  std::vector<int> GetSelectedIndexes() const;
  // The single selected entry, or -1 when not exactly one is selected.
  int GetSingleSelected() const;

 private:
  void SaveUnderNewName(const char* caption, bool move);
  // The stored list holds the name; its entry becomes the single selection.
  void AddToList(const std::string& name);

  ITavrixPOCollectionView& m_view;
};
