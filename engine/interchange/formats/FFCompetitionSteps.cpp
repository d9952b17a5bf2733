// The competition-import steps of the engine's format: each does nothing
// and reports failure until a format class brings its own.
#include "engine/interchange/formats/FF.h"

// Adds no row and hands back a default-constructed id, so a caller must not take the return as
// proof that a player was added.
TPlrID CTavrixFF::AddNewImportPlayer() { return TPlrID(); }

int CTavrixFF::AddEntireSection(const std::string&, CTavrixDBGenericRecordset&, const std::string&,
                                CTavrixImportExportFileSections&) {
  return 0;
}

int CTavrixFF::ResolveRosterPlayers() { return 0; }

// Returns at once without asking the user; the candidate list comes by reference and stays as the
// caller filled it.
int CTavrixFF::ResolveRosterPlayersDialog(const CTavrixDBPlayerRec&, std::vector<CTavrixDBPlayerRec>&, int, int,
                                          CTavrixImportExportFileSections&) {
  return 0;
}

int CTavrixFF::SaveNewPlayer(int, int, CTavrixImportExportFileSections&) { return 0; }

// The recordset is neither moved nor written, so the caller's current row is the same after the
// call.
int CTavrixFF::SaveAllFieldsFromFile(CTavrixDBGenericRecordset&, const std::string&, const std::string&,
                                     const platform::StringArray&, int, CTavrixImportExportFileSections&) {
  return 0;
}

int CTavrixFF::SaveGenericSection() { return 0; }

int CTavrixFF::UpdatePlayerFields(const TPlrID&, CTavrixImportExportFileSections&) { return 0; }

int CTavrixFF::UpdateTeamFields(const TTmID&, CTavrixImportExportFileSections&) { return 0; }

// The parameters are unnamed because the body reads none of them; the 0 means that no record was
// changed.
int CTavrixFF::UpdateSingleDBRecord(const std::string&, const std::string&, uint32_t,
                                    CTavrixImportExportFileSections&) {
  return 0;
}

int CTavrixFF::UpdateSingleDBRecordFromSection(const std::string&, CTavrixDBGenericRecordset&, const std::string&,
                                               CTavrixImportExportFileSections&) {
  return 0;
}
