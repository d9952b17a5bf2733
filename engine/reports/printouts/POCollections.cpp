/*
 * Runs the commands of the collection list and keeps the dialog's entries and tabs in step with
 * the stored settings. A command starts from the selection, changes the store, then updates the
 * view. Selecting an entry from code does not load its tabs by itself, so commands call
 * OnSelchange where the tabs should follow and leave it out where they should stay. The list is
 * sorted, so an index holds only until an entry is added or removed.
 */
#include "engine/reports/printouts/POCollections.h"

#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/printouts/POTargetFolder.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TextQuestion.h"

namespace {

constexpr int kStoredEntry = 1;

// The typed name, or "" when the question was cancelled or left empty.
std::string AskName(const char* caption, const char* prompt, const std::string& offered) {
  std::string text = offered;
  // The question edits the text in place, so a cancelled one returns "" rather than the offered
  // name, which would pass for an answer.
  if (platform::AskText({caption, prompt, true}, text) != platform::ETextAnswer::kOk) return {};
  return text;
}

}  // namespace

// Indexes come in ascending order, so callers that take the front get the topmost selected entry.
std::vector<int> CTavrixPOCollections::GetSelectedIndexes() const {
  std::vector<int> selected;
  for (int i = 0; i < m_view.GetCount(); ++i)
    if (m_view.IsSelected(i)) selected.push_back(i);
  return selected;
}

int CTavrixPOCollections::GetSingleSelected() const {
  const std::vector<int> selected = GetSelectedIndexes();
  return selected.size() == 1 ? selected.front() : -1;
}

std::string CTavrixPOCollections::GetCollectionSelected() const {
  const std::vector<int> selected = GetSelectedIndexes();
  return selected.empty() ? std::string() : m_view.GetText(selected.front());
}

void CTavrixPOCollections::ShowCollectionsToList() {
  m_view.RemoveAll();
  m_view.AddEntry(kScratch, 0);
  platform::StringArray names;
  CVxRegistry::PoGetCollectionNamesIni(names);
  for (const std::string& name : names) m_view.AddEntry(name, kStoredEntry);
  CVxRegistry settings;
  std::string current;
  settings.PoGetCurrentCollection(current);
  int shown = -1, scratch = 0;
  // The first entry that begins with the stored name, ignoring case, is shown, else the scratch
  // entry. That one is found by its data, since sorting decides its place.
  for (int i = 0; i < m_view.GetCount(); ++i) {
    if (m_view.GetData(i) == 0) scratch = i;
    if (shown < 0 && platform::StartsWithNoCase(m_view.GetText(i), current)) shown = i;
  }
  m_view.SelectOnly(shown < 0 ? scratch : shown);
  // Loads the tabs while the current collection is selected. The later move to the first entry
  // must not be followed by this call, or the tabs would change with it.
  OnSelchange();
  // The list opens on its first entry, with the collection used last in the tabs.
  m_view.SelectOnly(0);
}

void CTavrixPOCollections::UpdateButtons() {
  const std::vector<int> selected = GetSelectedIndexes();
  // No selection turns both groups off, one entry turns both on, and three entries leave only
  // Delete and Save.
  m_view.EnableButtons(!selected.empty(), selected.size() == 1);
}

void CTavrixPOCollections::OnSelchange() {
  UpdateButtons();
  const std::vector<int> selected = GetSelectedIndexes();
  // With none or several selected, the tabs keep what they show. The scratch entry passes "",
  // which resets them.
  if (selected.size() != 1) return;
  const int index = selected.front();
  m_view.ShowTabs(m_view.GetData(index) == kStoredEntry ? m_view.GetText(index) : std::string());
}

void CTavrixPOCollections::AddNewCollection() {
  if (GetSingleSelected() < 0) return;
  const std::string name = AskName("New Collection of Reports", "Enter name for new collection:", "a new collection");
  CVxRegistry settings;
  // A name the registry does not accept ends the command before the list changes.
  if (name.empty() || !settings.POAddNewCollection(name)) return;
  m_view.SelectOnly(m_view.AddEntry(name, kStoredEntry));
  std::string folder = UTavrixPOTargetFolder::Default();
  // The folder is stored before OnSelchange, so the tabs load the new collection with it already
  // set.
  settings.PoSetTargetFolder(folder, name);
  OnSelchange();
}

// Of several selected entries only the first is saved. The scratch entry has no stored settings,
// but the working set is still saved for it when asked; with nothing selected neither is written.
void CTavrixPOCollections::SaveSelectedCollection(int showMessages, int alsoWorkingSet) {
  const std::vector<int> selected = GetSelectedIndexes();
  if (selected.empty()) {
    if (showMessages)
      platform::ShowMessage("No collection of reports currently selected.\nSave Failed!!!", {}, platform::MB_OK);
    return;
  }
  const int index = selected.front();
  if (m_view.GetData(index) == kStoredEntry) {
    const std::string name = m_view.GetText(index);
    m_view.SaveTabs(name);
    // This is the name that ShowCollectionsToList looks up when it next fills the list.
    CVxRegistry().PoSetCurrentCollection(name);
  } else if (showMessages) {
    platform::ShowMessage("Can not save the default/scratch report collection.\nSave Failed!!!", {},
                          platform::MB_OK);
  }
  if (alsoWorkingSet) m_view.SaveTabs({});
}

void CTavrixPOCollections::DeleteSelectedCollection() {
  const std::vector<int> selected = GetSelectedIndexes();
  if (selected.empty()) {
    platform::ShowMessage("No collection of reports currently selected.\nDelete Failed!!!", {}, platform::MB_OK);
    return;
  }
  if (selected.size() != 1) {
    platform::ShowMessage("When Deleting only one collection can be selected.", {}, platform::MB_OK);
    return;
  }
  const int index = selected.front();
  if (m_view.GetData(index) != kStoredEntry) {
    platform::ShowMessage("Can not delete the default/scratch report collection.\nDelete Failed!!!", {},
                          platform::MB_OK);
    return;
  }
  // The store goes first: if it fails, the entry stays, so the list does not hide a collection
  // that still exists.
  if (!CVxRegistry().PODeleteCollection(m_view.GetText(index))) {
    platform::ShowMessage("Problem deleting the current report collection.\nDelete Failed!!!", {}, platform::MB_OK);
    return;
  }
  m_view.RemoveEntry(index);
  // Nothing is selected afterwards, so the buttons go off and the tabs are left as they are.
  m_view.SelectOnly(-1);
  m_view.EnableButtons(false, false);
}

void CTavrixPOCollections::SelectPreviousCollection() {
  const int index = GetSingleSelected();
  if (index < 0) return;
  // Stops at the first entry instead of wrapping round; the tabs are reloaded even when the
  // selection stays.
  m_view.SelectOnly(index > 0 ? index - 1 : 0);
  OnSelchange();
}

void CTavrixPOCollections::SelectNextCollection() {
  const int index = GetSingleSelected();
  if (index < 0) return;
  // Of three entries, index 1 moves to 2, and index 2 stays because 3 is not below the count.
  m_view.SelectOnly(index + 1 < m_view.GetCount() ? index + 1 : index);
  OnSelchange();
}

void CTavrixPOCollections::SaveAsCollection() { SaveUnderNewName("New Report Collection", false); }

void CTavrixPOCollections::RenameCollection() { SaveUnderNewName("Rename Report Collection", true); }

// Shared by Save As and Rename, which differ in whether the old key and entry survive. The old
// name is read first, because the index no longer points to it once the entry is removed.
void CTavrixPOCollections::SaveUnderNewName(const char* caption, bool move) {
  const int index = GetSingleSelected();
  if (index < 0) return;
  const std::string old = m_view.GetText(index);
  const std::string name = AskName(caption, "Enter new name for collection:", old);
  if (name.empty() || !CVxRegistry::PoCheckCollectionName(name)) return;
  CVxRegistry settings;
  // Tested before any key is touched, so a name already taken leaves both collections unchanged.
  if (settings.PoDoesCollectionExist(name)) {
    platform::ShowMessage("A report collection with this name already exists.\nPlease choose a unique name.", {},
                          platform::MB_OK);
    return;
  }
  // The registry's copy; the profile's settings come over with the tabs' save below.
  const std::string key = CVxRegistry::GetRegistrySubKey() + "\\";
  const platform::RegistryKey machine = platform::RegistryKey::LocalMachine();
  if (move) {
    settings.MoveKey(machine, machine, key + settings.POBuildSubKey(old), key + settings.POBuildSubKey(name));
    m_view.RemoveEntry(index);
  } else {
    settings.CopyKey(machine, machine, key + settings.POBuildSubKey(old), key + settings.POBuildSubKey(name));
  }
  AddToList(name);
}

// The new entry must be selected before the save, which writes to the selection. OnSelchange is
// not called, since it would reload the tabs before their present settings are saved under the new
// name. The zeros keep the save silent and the working set untouched.
void CTavrixPOCollections::AddToList(const std::string& name) {
  m_view.SelectOnly(m_view.AddEntry(name, kStoredEntry));
  SaveSelectedCollection(0, 0);
  platform::StringArray names;
  CVxRegistry::PoGetCollectionNamesIni(names);
  names.push_back(name);
  CVxRegistry::PoSetCollectionNamesIni(names);
}
