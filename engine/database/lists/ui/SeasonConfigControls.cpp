/*
 * Each Save function turns the combo box's current entry into a number and stores it for the
 * season, and each Show function reads that number back and selects the entry for it. Show
 * functions return the number even when no entry stands for it, so the caller's value can differ
 * from what the box displays.
 */
#include "engine/database/lists/ui/SeasonConfigControls.h"

#include <QComboBox>

#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/lists/ui/ItemSelection.h"

namespace {

// Without a selection GetItemData gives 0xFFFFFFFF, which the cast turns into -1.
int SelectedItemData(const QComboBox* combo) {
  return static_cast<int32_t>(GetItemData(combo, combo->currentIndex()));
}

}  // namespace

void SaveDefaultEntryMode(const QComboBox* combo, const std::string& season) {
  SetDefaultEntryMode(combo->currentIndex() < 0 ? 0 : SelectedItemData(combo), season);
}

void SaveDefaultTeam(const QComboBox* combo, const std::string& season) {
  const int team = SelectedItemData(combo);
  SetDefaultTeam(team < 0 ? 0 : team, season);
}

void SaveDefaultGender(const QComboBox* combo, const std::string& season) {
  SetDefaultGender(combo->currentIndex() < 0 ? 0 : combo->currentIndex(), season);
}

uint32_t ShowDefaultEntryMode(QComboBox* combo, const std::string& season) {
  const int mode = GetDefaultEntryMode(season);
  if (SetCurSelByItemData(combo, static_cast<uint32_t>(mode)) < 0) combo->setCurrentIndex(0);
  return static_cast<uint32_t>(mode);
}

uint32_t ShowDefaultGender(QComboBox* combo, const std::string& season) {
  int index = GetDefaultGender(season);
  // With three entries, a stored 5 or -2 becomes 3, and the next line then clears the selection.
  if (index < 0 || index > combo->count()) index = combo->count();
  combo->setCurrentIndex(index < combo->count() ? index : -1);
  return static_cast<uint32_t>(index);
}

uint32_t ShowDefaultTeam(QComboBox* combo, const std::string& season) {
  const int team = GetDefaultTeam(season);
  SetCurSelByItemData(combo, static_cast<uint32_t>(team));
  return static_cast<uint32_t>(team);
}
