// Per-season defaults kept in the season's "CONFIG.INI": the entry mode, team
// and gender that new games and imports start from, the state association
// flag, and the season-to-date files of the baseball format. Every function
// takes the season name and reads or writes the file itself; a missing file,
// section or key gives the default (0 or an empty text).
#pragma once

#include <cstdint>
#include <string>

int GetDefaultEntryMode(const std::string& season);
int GetDefaultTeam(const std::string& season);
// The index of the gender entry; its signature fits the naming service's
// default-gender source.
int GetDefaultGender(const std::string& season);
int GetIsSdhsaaSeason(const std::string& season);
uint32_t GetMLBSeasonFileCompId(const std::string& season);
int GetMLBSeasonStatType(const std::string& season);
std::string GetMLBSeasonHomeFile(const std::string& season);
std::string GetMLBSeasonVisitorFile(const std::string& season);

// The writers behind the combo-box forms of the user interface.
void SetDefaultEntryMode(int mode, const std::string& season);
void SetDefaultTeam(int team, const std::string& season);
void SetDefaultGender(int index, const std::string& season);
// Written "1" for any non-zero flag, "0" otherwise.
void SetIsSdhsaaSeason(int flag, const std::string& season);
void SetMLBSeasonFileCompId(uint32_t compId, const std::string& season);
void SetMLBSeasonHomeFile(const std::string& path, const std::string& season);
void SetMLBSeasonVisitorFile(const std::string& path, const std::string& season);

// Asks whether to import a team whose gender is not the season's default;
// the button pressed (IDYES or IDNO).
uint32_t ConfirmIncorrectGender();
