// The settings of section "Preferences" and of section "Settings".
#include <filesystem>

#include "engine/foundation/settings/VxRegistry.h"

namespace {

// A backslash on Windows and a slash on POSIX systems. The library constant is a wchar_t on
// Windows, and both characters fit into a char.
constexpr char kSeparator = std::filesystem::path::preferred_separator;

// An empty folder stays empty, since a lone separator would read as the root directory. On Windows
// "C:\Data" becomes "C:\Data\", and a second call changes nothing, so reading and writing can both
// apply it.
void AddSeparator(std::string& folder) {
  if (!folder.empty() && folder.back() != kSeparator) folder += kSeparator;
}

}  // namespace

// The default goes into value before the read, so a read that stores nothing leaves 0 there. The
// return value tells whether the setting was found, which keeps a stored 0 apart from a missing
// one. The pointer must not be null, because it is written first.
int CVxRegistry::GetAllowRemoteStatsEntry(int* value) {
  *value = 0;
  return ReadFlag(kSectionPreferences, "Allow Remote Stats Entry", value);
}

int CVxRegistry::SetAllowRemoteStatsEntry(int value) {
  // SetRegistryBool takes a pointer, so the address of the by-value parameter is passed. It is
  // valid only until this call returns. The other setters that take an int by value work the same
  // way.
  return SetRegistryBool(kSectionPreferences, "Allow Remote Stats Entry", &value);
}

// Getter and setter each spell out the setting name, and the two texts have to stay identical, or
// a written value would not be found again.
int CVxRegistry::GetAutoStartChartGen(int* value) {
  *value = 0;
  return ReadFlag(kSectionPreferences, "Auto Start Chart Gen", value);
}

int CVxRegistry::SetAutoStartChartGen(int value) {
  return SetRegistryBool(kSectionPreferences, "Auto Start Chart Gen", &value);
}

int CVxRegistry::GetAutoStartInterface(int* value) {
  *value = 0;
  return ReadFlag(kSectionPreferences, "Auto Start Interface", value);
}

int CVxRegistry::SetAutoStartInterface(int value) {
  return SetRegistryBool(kSectionPreferences, "Auto Start Interface", &value);
}

// Unlike the getters above, this one sets no default. The caller should initialise value, or use
// it only when the result is nonzero, as MovetoIni does.
int CVxRegistry::GetAutoStartWebcast(int* value) {
  return ReadFlag(kSectionPreferences, "Auto Start Webcast", value);
}

int CVxRegistry::SetAutoStartWebcast(int value) {
  return SetRegistryBool(kSectionPreferences, "Auto Start Webcast", &value);
}

int CVxRegistry::GetAutoStartWebcastPda(int* value) {
  return ReadFlag(kSectionPreferences, "Auto Start Webcast Pda", value);
}

int CVxRegistry::SetAutoStartWebcastPda(int value) {
  return SetRegistryBool(kSectionPreferences, "Auto Start Webcast Pda", &value);
}

// The stored name is "Automatic Time", not the name of the method. Changing the text to match
// would cut the setting off from values already saved.
int CVxRegistry::GetAutomaticTiming(int* value) {
  return ReadFlag(kSectionPreferences, "Automatic Time", value);
}

int CVxRegistry::SetAutomaticTiming(int value) {
  return SetRegistryBool(kSectionPreferences, "Automatic Time", &value);
}

// Starts from 0, so the option counts as off until a value has been stored.
int CVxRegistry::GetBackupExternally(int* value) {
  *value = 0;
  return ReadFlag(kSectionPreferences, "Backup Externally", value);
}

int CVxRegistry::SetBackupExternally(int value) {
  return SetRegistryBool(kSectionPreferences, "Backup Externally", &value);
}

// Sets no default. The stored name is much longer than the method name and is the one that matters
// for saved settings.
int CVxRegistry::GetChangeTeamClears(int* value) {
  return ReadFlag(kSectionPreferences, "Change Active Team Clears Players", value);
}

int CVxRegistry::SetChangeTeamClears(int value) {
  return SetRegistryBool(kSectionPreferences, "Change Active Team Clears Players", &value);
}

int CVxRegistry::GetEnableHttpServer(int* value) {
  return ReadFlag(kSectionPreferences, "Enable Http Server", value);
}

int CVxRegistry::SetEnableHttpServer(int value) {
  return SetRegistryBool(kSectionPreferences, "Enable Http Server", &value);
}

// Puts 0 in value ahead of the read, whereas GetEnableHttpServer leaves the starting value to its
// caller.
int CVxRegistry::GetEnableTriggering(int* value) {
  *value = 0;
  return ReadFlag(kSectionPreferences, "Enable Triggering", value);
}

int CVxRegistry::SetEnableTriggering(int value) {
  return SetRegistryBool(kSectionPreferences, "Enable Triggering", &value);
}

// The three package flags for game file, reports and XML set no default, so a caller that wants
// one has to place it in value before the call.
int CVxRegistry::GetExportPackageGameFile(int* value) {
  return ReadFlag(kSectionPreferences, "Export Package Game File", value);
}

int CVxRegistry::SetExportPackageGameFile(int value) {
  return SetRegistryBool(kSectionPreferences, "Export Package Game File", &value);
}

int CVxRegistry::GetExportPackageReports(int* value) {
  return ReadFlag(kSectionPreferences, "Export Package Reports", value);
}

int CVxRegistry::SetExportPackageReports(int value) {
  return SetRegistryBool(kSectionPreferences, "Export Package Reports", &value);
}

int CVxRegistry::GetExportPackageXml(int* value) {
  return ReadFlag(kSectionPreferences, "Export Package Xml", value);
}

int CVxRegistry::SetExportPackageXml(int value) {
  return SetRegistryBool(kSectionPreferences, "Export Package Xml", &value);
}

int CVxRegistry::GetOpenCompSort(int* value) {
  return ReadFlag(kSectionPreferences, "Open Competition Sort", value);
}

int CVxRegistry::SetOpenCompSort(int value) {
  return SetRegistryBool(kSectionPreferences, "Open Competition Sort", &value);
}

// Starts from 0, unlike the package XML flag above, which has no default of its own.
int CVxRegistry::GetOutputSeasonXml(int* value) {
  *value = 0;
  return ReadFlag(kSectionPreferences, "Output Season Xml", value);
}

int CVxRegistry::SetOutputSeasonXml(int value) {
  return SetRegistryBool(kSectionPreferences, "Output Season Xml", &value);
}

// The default here is 1, so the option counts as on until a 0 has been stored. A caller that
// ignores the result still gets a usable value.
int CVxRegistry::GetPopUpAutoEntry(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Pop Up Automatic ENTER", value);
}

int CVxRegistry::SetPopUpAutoEntry(int value) {
  return SetRegistryBool(kSectionPreferences, "Pop Up Automatic ENTER", &value);
}

int CVxRegistry::GetUsePopUpMenus(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Use Pop Ups", value);
}

int CVxRegistry::SetUsePopUpMenus(int value) {
  return SetRegistryBool(kSectionPreferences, "Use Pop Ups", &value);
}

// Starts from 1. A return of 0 with value 1 means that nothing was found, while a return of 1 with
// value 1 means that the option was stored as on.
int CVxRegistry::GetPromptToDownloadRoster(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Prompt Download Roster", value);
}

int CVxRegistry::SetPromptToDownloadRoster(int value) {
  return SetRegistryBool(kSectionPreferences, "Prompt Download Roster", &value);
}

// Starts from 1, as do the two getters that follow; the ones for disabled players and teams
// further down set no default.
int CVxRegistry::GetShowAllComps(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Show All Comps", value);
}

int CVxRegistry::SetShowAllComps(int value) {
  return SetRegistryBool(kSectionPreferences, "Show All Comps", &value);
}

int CVxRegistry::GetShowBothTeams(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Show Both Teams", value);
}

int CVxRegistry::SetShowBothTeams(int value) {
  return SetRegistryBool(kSectionPreferences, "Show Both Teams", &value);
}

int CVxRegistry::GetShowCompTotals(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Show Competition Totals", value);
}

int CVxRegistry::SetShowCompTotals(int value) {
  return SetRegistryBool(kSectionPreferences, "Show Competition Totals", &value);
}

// No default is set for disabled players or disabled teams, so both callers have to supply one.
int CVxRegistry::GetShowDisabledPlayers(int* value) {
  return ReadFlag(kSectionPreferences, "Show Disabled Players", value);
}

int CVxRegistry::SetShowDisabledPlayers(int value) {
  return SetRegistryBool(kSectionPreferences, "Show Disabled Players", &value);
}

int CVxRegistry::GetShowDisabledTeams(int* value) {
  return ReadFlag(kSectionPreferences, "Show Disabled Teams", value);
}

int CVxRegistry::SetShowDisabledTeams(int value) {
  return SetRegistryBool(kSectionPreferences, "Show Disabled Teams", &value);
}

// The getters for the dialog bars all start from 1, so a bar counts as shown until a 0 has been
// stored for it.
int CVxRegistry::GetShowdlgbarFieldCourt(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Show Field or Court Dlg Bar", value);
}

int CVxRegistry::SetShowdlgbarFieldCourt(int value) {
  return SetRegistryBool(kSectionPreferences, "Show Field or Court Dlg Bar", &value);
}

int CVxRegistry::GetShowdlgbarGIP(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Show GIP Dlg Bar", value);
}

int CVxRegistry::SetShowdlgbarGIP(int value) {
  return SetRegistryBool(kSectionPreferences, "Show GIP Dlg Bar", &value);
}

int CVxRegistry::GetShowdlgbarRTDOutputs(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Show RTD Outputs Bar", value);
}

int CVxRegistry::SetShowdlgbarRTDOutputs(int value) {
  return SetRegistryBool(kSectionPreferences, "Show RTD Outputs Bar", &value);
}

int CVxRegistry::GetShowdlgbarScoreboard(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Show Scoreboard Dlg Bar", value);
}

int CVxRegistry::SetShowdlgbarScoreboard(int value) {
  return SetRegistryBool(kSectionPreferences, "Show Scoreboard Dlg Bar", &value);
}

int CVxRegistry::GetShowdlgbarTwitter(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Show Twitter Dlg Bar", value);
}

int CVxRegistry::SetShowdlgbarTwitter(int value) {
  return SetRegistryBool(kSectionPreferences, "Show Twitter Dlg Bar", &value);
}

// Starts from 0, unlike most of the display options around it.
int CVxRegistry::GetSortCompsMergeDlg(int* value) {
  *value = 0;
  return ReadFlag(kSectionPreferences, "Sort Comps Merge Dlg", value);
}

int CVxRegistry::SetSortCompsMergeDlg(int value) {
  return SetRegistryBool(kSectionPreferences, "Sort Comps Merge Dlg", &value);
}

int CVxRegistry::GetWordWrap(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Word Wrap", value);
}

int CVxRegistry::SetWordWrap(int value) {
  return SetRegistryBool(kSectionPreferences, "Word Wrap", &value);
}

// Starts from 1. The stored name is "Use Team Code", without the word for import that the method
// name has.
int CVxRegistry::GetUseTeamCodeImport(int* value) {
  *value = 1;
  return ReadFlag(kSectionPreferences, "Use Team Code", value);
}

int CVxRegistry::SetUseTeamCodeImport(int value) {
  return SetRegistryBool(kSectionPreferences, "Use Team Code", &value);
}

// The text getters from here on leave value to ReadText and set no default, apart from those that
// assign one first, such as GetExportPackageFilename.
int CVxRegistry::GetAppPath(std::string& value) {
  return ReadText(kSectionPreferences, "Application Path", value);
}

int CVxRegistry::SetAppPath(const std::string& value) {
  return SetRegistryString(kSectionPreferences, "Application Path", value);
}

int CVxRegistry::GetBAPointStreakUrlSeasonImportCSV(std::string& value) {
  return ReadText(kSectionPreferences, "Baseball PointStreak Season CSV URL", value);
}

int CVxRegistry::SetBAPointStreakUrlSeasonImportCSV(const std::string& value) {
  return SetRegistryString(kSectionPreferences, "Baseball PointStreak Season CSV URL", value);
}

int CVxRegistry::GetClientUrlListPath(std::string& value) {
  return ReadText(kSectionPreferences, "Client URL List", value);
}

int CVxRegistry::SetClientUrlListPath(const std::string& value) {
  return SetRegistryString(kSectionPreferences, "Client URL List", value);
}

int CVxRegistry::GetExportPackageFilename(std::string& value) {
  // Must come before the read, since an assignment after it would overwrite a stored name.
  value = "Pkg";
  return ReadText(kSectionPreferences, "Export Package Filename", value);
}

int CVxRegistry::SetExportPackageFilename(const std::string& value) {
  return SetRegistryString(kSectionPreferences, "Export Package Filename", value);
}

int CVxRegistry::GetExportPackageSelectedFileFormat(std::string& value) {
  return ReadText(kSectionPreferences, "Export Package File Format", value);
}

int CVxRegistry::SetExportPackageSelectedFileFormat(const std::string& value) {
  return SetRegistryString(kSectionPreferences, "Export Package File Format", value);
}

int CVxRegistry::GetInGamePrintOutsSelections(std::string& value) {
  return ReadText(kSectionPreferences, "InGame PO Selections", value);
}

int CVxRegistry::SetInGamePrintOutsSelections(const std::string& value) {
  return SetRegistryString(kSectionPreferences, "InGame PO Selections", value);
}

int CVxRegistry::GetLastBackupPath(std::string& value) {
  return ReadText(kSectionPreferences, "Last Backup Path", value);
}

int CVxRegistry::SetLastBackupPath(const std::string& value) {
  return SetRegistryString(kSectionPreferences, "Last Backup Path", value);
}

// The three port getters start from different numbers, 32221 for the clock, 32222 for the main
// port and 32223 here, so on defaults alone no two of them clash. A new default should avoid these
// three.
int CVxRegistry::GetChartGeneratorPort(uint32_t* value) {
  *value = 32223;
  return ReadNumber(kSectionPreferences, "Chart Generator Port", value);
}

int CVxRegistry::SetChartGeneratorPort(const uint32_t* value) {
  return SetRegistryDword(kSectionPreferences, "Chart Generator Port", value);
}

int CVxRegistry::GetClockPort(uint32_t* value) {
  *value = 32221;
  return ReadNumber(kSectionPreferences, "Clock Port", value);
}

int CVxRegistry::SetClockPort(const uint32_t* value) {
  return SetRegistryDword(kSectionPreferences, "Clock Port", value);
}

// The value is stored as "Main Port", so a search for the method name will not lead to the saved
// setting.
int CVxRegistry::GetVxtiPort(uint32_t* value) {
  *value = 32222;
  return ReadNumber(kSectionPreferences, "Main Port", value);
}

int CVxRegistry::SetVxtiPort(const uint32_t* value) {
  return SetRegistryDword(kSectionPreferences, "Main Port", value);
}

// Sets no default, because no competition number would be right for all callers; the result has to
// be checked before value is used.
int CVxRegistry::GetLastOpenCompetition(uint32_t* value) {
  return ReadNumber(kSectionPreferences, "Last Open Competition", value);
}

int CVxRegistry::SetLastOpenCompetition(const uint32_t* value) {
  return SetRegistryDword(kSectionPreferences, "Last Open Competition", value);
}

// Returns 0 on a miss although value then holds the usable default 1. The miss also stores that
// default, so a getter call can write. The program argument applies to the read; the write goes
// through SetVXTIMessageMode, which takes none.
int CVxRegistry::GetVXTIMessageMode(int* value, const std::string& program) {
  if (ReadFlag(kSectionPreferences, "VXTI Message Mode", value, program)) return 1;
  *value = 1;
  SetVXTIMessageMode(value);
  return 0;
}

int CVxRegistry::SetVXTIMessageMode(const int* value) {
  return SetRegistryBool(kSectionPreferences, "VXTI Message Mode", value);
}

// Follows the same pattern as GetVXTIMessageMode with default 0: a miss stores the default, then
// returns 0 with value already set.
int CVxRegistry::GetSilentMode(int* value) {
  if (ReadFlag(kSectionPreferences, "VXTI Silent Mode", value)) return 1;
  *value = 0;
  SetRegistryBool(kSectionPreferences, "VXTI Silent Mode", value);
  return 0;
}

// Passes program on to ReadText, while the setter below takes no such argument.
int CVxRegistry::GetDefaultSeason(std::string& value, const std::string& program) {
  return ReadText(kSectionPreferences, "User Default Season", value, program);
}

int CVxRegistry::SetDefaultSeason(const std::string& value) {
  return SetRegistryString(kSectionPreferences, "User Default Season", value);
}

int CVxRegistry::GetDeleteToDate(int* value) {
  return ReadFlag(kSectionPreferences, "Delete To Date", value);
}

// The separator is added after a miss too, so a default that the caller placed in value comes back
// in the same form as a stored folder. An empty value stays empty. The result still tells whether
// the setting was found.
int CVxRegistry::ReadFolder(const std::string& name, std::string& value) {
  int found = ReadText(kSectionPreferences, name, value);
  AddSeparator(value);
  return found;
}

// Changes the caller's string as well as the stored one, so after the call both end in a
// separator. That is why the folder setters take a non-const reference.
int CVxRegistry::WriteFolder(const std::string& name, std::string& value) {
  AddSeparator(value);
  return SetRegistryString(kSectionPreferences, name, value);
}

int CVxRegistry::GetExportCompFolder(std::string& value) {
  return ReadFolder("Export Competition Folder", value);
}

// The non-const parameter is also part of the FolderSetting type that MovetoIni uses, so making it
// const in one setter would break that list.
int CVxRegistry::SetExportCompFolder(std::string& value) {
  return WriteFolder("Export Competition Folder", value);
}

int CVxRegistry::GetExportTeamFolder(std::string& value) {
  return ReadFolder("Export Team Folder", value);
}

int CVxRegistry::SetExportTeamFolder(std::string& value) {
  return WriteFolder("Export Team Folder", value);
}

int CVxRegistry::GetImportCompFolder(std::string& value) {
  return ReadFolder("Import Competition Folder", value);
}

int CVxRegistry::SetImportCompFolder(std::string& value) {
  return WriteFolder("Import Competition Folder", value);
}

int CVxRegistry::GetImportTeamFolder(std::string& value) {
  return ReadFolder("Import Team Folder", value);
}

int CVxRegistry::SetImportTeamFolder(std::string& value) {
  return WriteFolder("Import Team Folder", value);
}

int CVxRegistry::GetExportPackagePath(std::string& value) {
  // The target folder serves as the default, so it has to be fetched before the read that may
  // replace it. No separator is added here, unlike in ReadFolder.
  PoGetTargetFolder(value, "");
  return ReadText(kSectionPreferences, "Export Package Path", value);
}

int CVxRegistry::SetExportPackagePath(const std::string& value) {
  return SetRegistryString(kSectionPreferences, "Export Package Path", value);
}

// Reader and writer must both use the id list helpers, since these two define the stored form
// between them.
int CVxRegistry::GetExportPackageSelectedReports(IdArray& ids) {
  return ReadIdList(kSectionPreferences, "Export Package Selected Reports", ids);
}

int CVxRegistry::SetExportPackageSelectedReports(const IdArray& ids) {
  return WriteIdList(kSectionPreferences, "Export Package Selected Reports", ids);
}

int CVxRegistry::GetIsGameOpen(std::string& value) {
  return ReadText(kSectionPreferences, "Is Game Open", value);
}

int CVxRegistry::SetIsGameOpen(const std::string& value) {
  int written = SetRegistryString(kSectionPreferences, "Is Game Open", value);
  // The callback comes after the write, so a handler that reads the setting sees the new value. It
  // is called even when the write reports failure, and a null pointer means that nobody is to be
  // told.
  if (m_pfnGameOpenChanged) m_pfnGameOpenChanged();
  return written;
}

// The program parameter gives this getter a type that MovetoIni cannot put in a list with the
// plain text getters.
int CVxRegistry::GetLastOpenSeason(std::string& value, const std::string& program) {
  return ReadText(kSectionPreferences, "Last Open Season", value, program);
}

int CVxRegistry::SetLastOpenSeason(const std::string& value) {
  return SetRegistryString(kSectionPreferences, "Last Open Season", value);
}

int CVxRegistry::GetShowJerseyOrder(int* value) {
  return ReadFlag(kSectionPreferences, "Show Roster in Jersey Order", value);
}

// Takes a pointer where most flag setters take the value, so callers have to pass an address.
int CVxRegistry::SetShowJerseyOrder(const int* value) {
  return SetRegistryBool(kSectionPreferences, "Show Roster in Jersey Order", value);
}

// Read and written as an int, not as a flag, so values other than 0 and 1 are possible. The
// default is 0.
int CVxRegistry::GetTextAlignment(int* value) {
  *value = 0;
  return ReadInt(kSectionPreferences, "Text Alignment", value);
}

int CVxRegistry::SetTextAlignment(const int* value) {
  return SetRegistryInt(kSectionPreferences, "Text Alignment", value);
}

// Each call writes the value back, so a first call stores the default 1 and a later one can find
// it. The result describes the state before that write.
int CVxRegistry::GetUseMessaging(int* value) {
  *value = 1;
  int found = ReadFlag(kSectionPreferences, "Use Messaging", value);
  // Has to follow the read, since writing first would replace a stored 0 with the default 1.
  SetUseMessaging(*value);
  return found;
}

int CVxRegistry::SetUseMessaging(int value) {
  return SetRegistryBool(kSectionPreferences, "Use Messaging", &value);
}

// Returns the option itself and not whether it was found, so a caller cannot tell a stored 0 from
// a missing setting. The page break option below works the same way.
int CVxRegistry::PoGetCombinedFileOption() {
  int value = 0;
  ReadFlag(kSectionPreferences, "Combined File", &value);
  return value;
}

// Drops the result of the write, so a failure is not reported to the caller.
void CVxRegistry::PoSetCombinedFileOption(int value) {
  SetRegistryBool(kSectionPreferences, "Combined File", &value);
}

int CVxRegistry::PoGetCombinedPageBreakOption() {
  int value = 0;
  ReadFlag(kSectionPreferences, "Combined PageBreaks", &value);
  return value;
}

void CVxRegistry::PoSetCombinedPageBreakOption(int value) {
  SetRegistryBool(kSectionPreferences, "Combined PageBreaks", &value);
}

// Back to the usual form: the result says whether the setting was found, and the option arrives
// through value without a default.
int CVxRegistry::PoGetShowEnhanced(int* value) {
  return ReadFlag(kSectionPreferences, "Show Enhanced", value);
}

int CVxRegistry::PoSetShowEnhanced(int value) {
  return SetRegistryBool(kSectionPreferences, "Show Enhanced", &value);
}

// Belongs to the settings section, not to the preferences like those above, and is read as an int
// because it holds a key.
int CVxRegistry::GetMRUSportKey(int* value) { return ReadInt(kSectionSettings, "MRUSport", value); }

int CVxRegistry::SetMRUSportKey(int value) {
  return SetRegistryInt(kSectionSettings, "MRUSport", &value);
}

int CVxRegistry::GetNetComputer(std::string& value) {
  return ReadText(kSectionSettings, "Remote Computer", value);
}

int CVxRegistry::SetNetComputer(const std::string& value) {
  return SetRegistryString(kSectionSettings, "Remote Computer", value);
}

// The key becomes a subsection and the value name stays fixed: key "North" reads "Remote Data
// Location" from the "North" subsection of the settings. MovetoIniNetDataLocations depends on this
// layout when it takes the subkey names as keys.
int CVxRegistry::GetNetDataLocation(const std::string& key, std::string& value) {
  return ReadText(std::string(kSectionSettings) + "\\" + key, "Remote Data Location", value);
}

// Has to build the same section path as the getter, or a location written for a key would not be
// found under it.
int CVxRegistry::SetNetDataLocation(const std::string& key, const std::string& value) {
  return SetRegistryString(std::string(kSectionSettings) + "\\" + key, "Remote Data Location",
                           value);
}
