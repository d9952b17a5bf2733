// The season defaults of "CONFIG.INI" shown in and saved from combo boxes:
// the entry mode and team by item data, the gender by entry index.
#pragma once

#include <cstdint>
#include <string>

class QComboBox;

// The selected entry's item data, 0 without a selection.
void SaveDefaultEntryMode(const QComboBox* combo, const std::string& season);
// The selected entry's item data, 0 when that is negative (no selection).
void SaveDefaultTeam(const QComboBox* combo, const std::string& season);
// The selected entry's index, 0 without a selection.
void SaveDefaultGender(const QComboBox* combo, const std::string& season);

// Selects the stored entry mode's entry, the first entry when none matches;
// returns the stored mode.
uint32_t ShowDefaultEntryMode(QComboBox* combo, const std::string& season);
// Selects the entry at the stored index; a stored index beyond the entries or
// negative becomes the entry count, which selects nothing. Returns the index.
uint32_t ShowDefaultGender(QComboBox* combo, const std::string& season);
// Selects the stored team's entry, nothing when none matches; returns the
// stored team id.
uint32_t ShowDefaultTeam(QComboBox* combo, const std::string& season);
