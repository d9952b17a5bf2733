// The settings store: one typed Get/Set pair per setting of the program, over
// the application profile (normally the profile INI file) or, while settings
// move out of the legacy registry key, over that key. Numbers and flags are
// kept as the unsigned 32-bit value formatted "%f" ("1.000000"). Getters take
// an out-parameter preset to the default and report whether a value was found;
// in INI mode flag, integer and text reads always report found. Store objects
// hold no settings of their own and are made wherever a setting is needed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive/Object.h"
#include "platform/settings/RegistryKey.h"
#include "platform/text/Text.h"

// The reports of one report group, whose conference report settings a sport
// program moves out of the registry.
struct PoCollectionReportTypes {
  platform::StringArray m_saReportNames;
  int32_t m_nReportId = 0;
};

class CVxRegistry : public platform::CObject {
 public:
  using IdArray = std::vector<uint32_t>;

  static constexpr char kSectionPreferences[] = "Preferences";
  static constexpr char kSectionSettings[] = "Settings";
  static constexpr char kSectionPoCollections[] = "PoCollections";

  // One key below the program's registry key, opened (and made when missing)
  // for the life of the holder.
  class CRegKey {
   public:
    explicit CRegKey(const platform::RegistryKey& root = platform::RegistryKey::LocalMachine(),
                     const char* part1 = nullptr, const char* part2 = nullptr,
                     const char* part3 = nullptr, const char* part4 = nullptr,
                     const char* part5 = nullptr);
    CRegKey(const CRegKey&) = delete;
    CRegKey& operator=(const CRegKey&) = delete;
    operator const platform::RegistryKey&() const { return m_hKey; }
    void Close() { m_hKey.Close(); }

    platform::RegistryKey m_hKey;  // not open when opening failed or after Close
  };

  CVxRegistry() = default;
  ~CVxRegistry() override = default;

  void SetRegistryFlag(int fromRegistry) { m_bGetFromRegistry = fromRegistry; }
  // Not copied: the text must stay alive while it is in force; null gives
  // back the program's own title.
  static void SetRegistryAppTitle(const char* title) { m_lpszAppTitle = title; }
  static std::string GetRegistryCompany() { return "Corvalen"; }
  static std::string GetRegistrySubKeyMfc();  // "Corvalen\" + title
  static std::string GetRegistrySubKey();     // "Software\Corvalen\" + title
  static std::string GetRegistryVersion() { return "Vx.xx"; }

  // Reads from an open key: TRUE only when the value exists with the type.
  static int GetRegistryBool(const platform::RegistryKey& key, const std::string& name, int* value);
  static int GetRegistryInt(const platform::RegistryKey& key, const std::string& name, int* value);
  static int GetRegistryDword(const platform::RegistryKey& key, const std::string& name,
                              uint32_t* value);
  static int GetRegistryString(const platform::RegistryKey& key, const std::string& name,
                               std::string& value);
  // The text and its terminator must fit the buffer of `size` bytes.
  static int GetRegistryString(const platform::RegistryKey& key, const std::string& name,
                               char* buffer, uint32_t size);
  static int GetRegistryBinary(const platform::RegistryKey& key, const std::string& name,
                               uint8_t* buffer, uint32_t size);

  // Writes to the application profile, whatever the mode; non-zero on success.
  static int SetRegistryDword(const std::string& section, const std::string& name,
                              const uint32_t* value);
  static int SetRegistryBool(const std::string& section, const std::string& name, const int* value);
  static int SetRegistryInt(const std::string& section, const std::string& name, const int* value);
  static int SetRegistryString(const std::string& section, const std::string& name,
                               const std::string& value);
  static int SetRegistryBinary(const std::string& section, const std::string& name,
                               const uint8_t* data, uint32_t size);

  // INI reads; `program` names another program whose own INI file
  // (<data root>/<program>/<program>.ini) is read first, "" for none.
  static int GetIniBool(const std::string& section, const std::string& name, int* value,
                        const std::string& program);
  static int GetIniInt(const std::string& section, const std::string& name, int* value,
                       const std::string& program);
  static int GetIniDword(const std::string& section, const std::string& name, uint32_t* value,
                         const std::string& program);
  static int GetIniString(const std::string& section, const std::string& name, std::string& value,
                          const std::string& program);

  // Numbered arrays; item names are the prefix and the 1-based number "%5.5d".
  // The readers take the values of the key in order whatever their names,
  // skipping those longer than the lengths given.
  static int GetBinaryArray(const platform::RegistryKey& key, uint8_t* data, uint16_t count,
                            uint16_t itemSize, uint32_t nameSize);
  static int GetDwordArray(const platform::RegistryKey& key, uint32_t* data, uint16_t count,
                           uint32_t nameSize);
  static int GetStringArray(const platform::RegistryKey& key, platform::StringArray& texts,
                            uint32_t nameSize, uint32_t valueSize);
  static int SetBinaryArray(const std::string& section, const uint8_t* data, uint16_t count,
                            uint16_t itemSize, const std::string& prefix);
  static int SetDwordArray(const std::string& section, const uint32_t* data, uint16_t count,
                           const std::string& prefix);
  static int SetStringArray(const std::string& section, const platform::StringArray& texts,
                            const std::string& prefix);

  // Sub-keys of a key, optionally only those whose upper-cased name contains
  // the upper-cased filter. Without an array: TRUE at the first such key.
  static int EnumerateKeys(const platform::RegistryKey& key, platform::StringArray* names,
                           const std::string* filter);
  static int EnumerateKeys(const std::string& path, platform::StringArray* names,
                           const std::string* filter);
  static int EnumerateKeysWithAppName(const std::string& subKey, platform::StringArray* names,
                                      const std::string* filter);
  // Copies a key tree over another; a Win32 status, 0 on success.
  int32_t CopyKey(const platform::RegistryKey& srcRoot, const platform::RegistryKey& dstRoot,
                  const std::string& src, const std::string& dst);
  // CopyKey, then drops the source's last name from the report collection
  // list; the source key stays.
  int32_t MoveKey(const platform::RegistryKey& srcRoot, const platform::RegistryKey& dstRoot,
                  const std::string& src, const std::string& dst);
  // Drops the first collection name equal to `name` (case counts) from the
  // list; nothing is deleted from the registry. TRUE.
  static int DeleteRegistryKey(const std::string& parent, const std::string& name,
                               const platform::RegistryKey& root);

  // Section "Preferences".
  int GetAllowRemoteStatsEntry(int* value);
  int SetAllowRemoteStatsEntry(int value);
  int GetAppPath(std::string& value);
  int SetAppPath(const std::string& value);
  int GetAutoStartChartGen(int* value);
  int SetAutoStartChartGen(int value);
  int GetAutoStartInterface(int* value);
  int SetAutoStartInterface(int value);
  int GetAutoStartWebcast(int* value);
  int SetAutoStartWebcast(int value);
  int GetAutoStartWebcastPda(int* value);
  int SetAutoStartWebcastPda(int value);
  int GetAutomaticTiming(int* value);
  int SetAutomaticTiming(int value);
  int GetBAPointStreakUrlSeasonImportCSV(std::string& value);
  int SetBAPointStreakUrlSeasonImportCSV(const std::string& value);
  int GetBackupExternally(int* value);
  int SetBackupExternally(int value);
  // Colours: 0 when found (written), 3 when not (failed) or the index is above 3.
  static uint32_t GetBtnColor(uint8_t index, uint32_t* colour);
  static uint32_t SetBtnColor(uint8_t index, const uint32_t* colour);
  static uint32_t GetBtnColorHTM(uint8_t index, uint32_t* colour);
  static uint32_t SetBtnColorHTM(uint8_t index, const uint32_t* colour);
  static uint32_t GetBtnColorGTM(uint8_t index, uint32_t* colour);
  static uint32_t SetBtnColorGTM(uint8_t index, const uint32_t* colour);
  static uint32_t GetBtnColorSpecial(uint8_t index, uint32_t* colour);
  static uint32_t SetBtnColorSpecial(uint8_t index, const uint32_t* colour);
  static int GetBtnFlat(int* value);
  static int SetBtnFlat(int value);
  int GetChangeTeamClears(int* value);
  int SetChangeTeamClears(int value);
  int GetChartGeneratorPort(uint32_t* value);
  int SetChartGeneratorPort(const uint32_t* value);
  // The file of the client address list of the central service.
  int GetClientUrlListPath(std::string& value);
  int SetClientUrlListPath(const std::string& value);
  int GetClockPort(uint32_t* value);
  int SetClockPort(const uint32_t* value);
  int GetVxtiPort(uint32_t* value);
  int SetVxtiPort(const uint32_t* value);
  // Absent: 1 is stored and FALSE returned.
  int GetVXTIMessageMode(int* value, const std::string& program = {});
  int SetVXTIMessageMode(const int* value);
  // Absent: 0 is stored and FALSE returned.
  int GetSilentMode(int* value);
  int GetDefaultSeason(std::string& value, const std::string& program = {});
  int SetDefaultSeason(const std::string& value);
  int GetDeleteToDate(int* value);
  int GetEnableHttpServer(int* value);
  int SetEnableHttpServer(int value);
  int GetEnableTriggering(int* value);
  int SetEnableTriggering(int value);
  // Folders end in the path separator; the setters add it to the caller's text.
  int GetExportCompFolder(std::string& value);
  int SetExportCompFolder(std::string& value);
  int GetExportTeamFolder(std::string& value);
  int SetExportTeamFolder(std::string& value);
  int GetImportCompFolder(std::string& value);
  int SetImportCompFolder(std::string& value);
  int GetImportTeamFolder(std::string& value);
  int SetImportTeamFolder(std::string& value);
  int GetExportPackageFilename(std::string& value);
  int SetExportPackageFilename(const std::string& value);
  int GetExportPackagePath(std::string& value);
  int SetExportPackagePath(const std::string& value);
  int GetExportPackageGameFile(int* value);
  int SetExportPackageGameFile(int value);
  int GetExportPackageReports(int* value);
  int SetExportPackageReports(int value);
  int GetExportPackageXml(int* value);
  int SetExportPackageXml(int value);
  int GetExportPackageSelectedFileFormat(std::string& value);
  int SetExportPackageSelectedFileFormat(const std::string& value);
  int GetExportPackageSelectedReports(IdArray& ids);
  int SetExportPackageSelectedReports(const IdArray& ids);
  int GetInGamePrintOutsSelections(std::string& value);
  int SetInGamePrintOutsSelections(const std::string& value);
  int GetIsGameOpen(std::string& value);
  // Writes the text, then lets the main window announce the change.
  int SetIsGameOpen(const std::string& value);
  int GetLastBackupPath(std::string& value);
  int SetLastBackupPath(const std::string& value);
  int GetLastOpenCompetition(uint32_t* value);
  int SetLastOpenCompetition(const uint32_t* value);
  int GetLastOpenSeason(std::string& value, const std::string& program = {});
  int SetLastOpenSeason(const std::string& value);
  int GetOpenCompSort(int* value);
  int SetOpenCompSort(int value);
  int GetOutputSeasonXml(int* value);
  int SetOutputSeasonXml(int value);
  int GetPopUpAutoEntry(int* value);
  int SetPopUpAutoEntry(int value);
  int GetUsePopUpMenus(int* value);
  int SetUsePopUpMenus(int value);
  int GetPromptToDownloadRoster(int* value);
  int SetPromptToDownloadRoster(int value);
  int GetShowAllComps(int* value);
  int SetShowAllComps(int value);
  int GetShowBothTeams(int* value);
  int SetShowBothTeams(int value);
  int GetShowCompTotals(int* value);
  int SetShowCompTotals(int value);
  int GetShowDisabledPlayers(int* value);
  int SetShowDisabledPlayers(int value);
  int GetShowDisabledTeams(int* value);
  int SetShowDisabledTeams(int value);
  int GetShowJerseyOrder(int* value);
  int SetShowJerseyOrder(const int* value);
  int GetShowdlgbarFieldCourt(int* value);
  int SetShowdlgbarFieldCourt(int value);
  int GetShowdlgbarGIP(int* value);
  int SetShowdlgbarGIP(int value);
  int GetShowdlgbarRTDOutputs(int* value);
  int SetShowdlgbarRTDOutputs(int value);
  int GetShowdlgbarScoreboard(int* value);
  int SetShowdlgbarScoreboard(int value);
  int GetShowdlgbarTwitter(int* value);
  int SetShowdlgbarTwitter(int value);
  int GetSortCompsMergeDlg(int* value);
  int SetSortCompsMergeDlg(int value);
  int GetTextAlignment(int* value);
  int SetTextAlignment(const int* value);
  int GetWordWrap(int* value);
  int SetWordWrap(int value);
  // Writes the value read (or the default 1) back on every read.
  int GetUseMessaging(int* value);
  int SetUseMessaging(int value);
  int GetUseTeamCodeImport(int* value);
  int SetUseTeamCodeImport(int value);
  int PoGetCombinedFileOption();
  void PoSetCombinedFileOption(int value);
  int PoGetCombinedPageBreakOption();
  void PoSetCombinedPageBreakOption(int value);
  int PoGetShowEnhanced(int* value);
  int PoSetShowEnhanced(int value);

  // Section "Settings" and its sub-sections.
  int GetMRUSportKey(int* value);
  int SetMRUSportKey(int value);
  int GetNetComputer(std::string& value);
  int SetNetComputer(const std::string& value);
  int GetNetDataLocation(const std::string& key, std::string& value);
  int SetNetDataLocation(const std::string& key, const std::string& value);

  // The choices of a report collection; "" is the section "PoCollections" itself.
  int PoGetCurrentCollection(std::string& value);
  int PoSetCurrentCollection(const std::string& value);
  int PoGetCombinedOutputOption(int* value, const std::string& collection);
  int PoSetCombinedOutputOption(int value, const std::string& collection);
  int PoGetForcePageBreakOption(int* value, const std::string& collection);
  int PoSetForcePageBreakOption(int value, const std::string& collection);
  int PoGetImageEnabled(int& value, const std::string& collection);
  int PoSetImageEnabled(const int& value, const std::string& collection);
  int PoGetImageFilePath(std::string& value, const std::string& collection);
  int PoSetImageFilePath(const std::string& value, const std::string& collection);
  int PoGetShowReportName(int* value, const std::string& collection);
  int PoSetShowReportName(int value, const std::string& collection);
  int PoGetTargetFolder(std::string& value, const std::string& collection);
  int PoSetTargetFolder(const std::string& value, const std::string& collection);
  // Appends Title1 to Title3; a title that is absent appends a blank and gives FALSE.
  int PoGetTitles(platform::StringArray& titles, const std::string& collection);
  // Writes the first three entries, a blank for each one missing.
  int PoSetTitles(const platform::StringArray& titles, const std::string& collection);
  int PoGetWebLinkLevel(uint32_t* value, const std::string& collection);
  int PoSetWebLinkLevel(const uint32_t* value, const std::string& collection);
  int PoGetWebLogo(std::string& value, const std::string& collection);
  int PoSetWebLogo(const std::string& value, const std::string& collection);
  int PoGetRepIdArray(IdArray& ids, const std::string& collection);
  int PoSetRepIdArray(const IdArray& ids, const std::string& collection);
  int PoGetConfRepIdArray(IdArray& ids, const std::string& collection);
  int PoSetConfRepIdArray(const IdArray& ids, const std::string& collection);
  int PoGetSelCompIdArray(std::string& ids, const std::string& collection);
  int PoGetSelCompIdArray(IdArray& ids, const std::string& collection);
  int PoSetSelCompIdArray(const IdArray& ids, const std::string& collection);
  int PoGetSelComp(uint32_t* value, const std::string& collection);
  int PoSetSelComp(const uint32_t* value, const std::string& collection);
  int PoGetSelCompType(uint32_t* value, const std::string& collection);
  int PoSetSelCompType(const uint32_t* value, const std::string& collection);
  int PoGetSelConf(uint32_t* value, const std::string& collection);
  int PoSetSelConf(const uint32_t* value, const std::string& collection);
  int PoGetSelTeam(uint32_t* value, const std::string& collection);
  int PoSetSelTeam(const uint32_t* value, const std::string& collection);
  int PoGetSelSeason(std::string& value, const std::string& collection);
  int PoSetSelSeason(const std::string& value, const std::string& collection);
  // The group is 1, 2 or 3: another preset gives FALSE at once, an absent
  // value gives 1 and FALSE; the setter refuses other numbers.
  int PoGetSelReportGroup(uint32_t* group, const std::string& collection);
  int PoSetSelReportGroup(const uint32_t* group, const std::string& collection);
  int PoGetSelPeriodsArray(std::string& value, const std::string& collection);
  int PoSetSelPeriodsArray(const std::string& value, const std::string& collection);
  int PoGetPeriodSelect(std::string& value, const std::string& collection);
  int PoSetPeriodSelect(const std::string& value, const std::string& collection);
  int PoGetConfMinPitched(uint32_t* value, const std::string& collection);
  int PoSetConfMinPitched(const uint32_t* value, const std::string& collection);
  int PoGetConfMinPlayed(uint32_t* value, const std::string& collection);
  int PoSetConfMinPlayed(const uint32_t* value, const std::string& collection);
  int PoGetConfSortByTotal(uint32_t* value, const std::string& collection);
  int PoSetConfSortByTotal(const uint32_t* value, const std::string& collection);
  int PoGetConfSubReport(std::string& value, const std::string& name,
                         const std::string& collection);
  int PoSetConfSubReport(const std::string& value, const std::string& name,
                         const std::string& collection);
  int PoDeleteConfSubReport(const std::string& name, const std::string& collection);

  // Report collections.
  static int PoGetCollectionNamesIni(platform::StringArray& names);
  static int PoSetCollectionNamesIni(const platform::StringArray& names);
  int PoDoesCollectionExist(const std::string& name);
  // 0 after its message for a name that is blank, holds a comma, or cannot
  // be part of a section name ("[", "]", "\\", line breaks).
  static int PoCheckCollectionName(const std::string& name);
  int POAddNewCollection(const std::string& name);
  int PODeleteCollection(const std::string& name);
  std::string POBuildSubKey(const std::string& name);
  int PoGetAllCollectionNames(platform::StringArray& names);

  // The one-time migrations out of the registry.
  void DoOrinUpdate();
  virtual int MovetoIni();
  void MovetoIniNetDataLocations();

  // When not null, the application title used in the registry key.
  static inline const char* m_lpszAppTitle = nullptr;
  // Installed by the main window, which announces "Is Game Open" changes to
  // every top-level window; null while there is no main window.
  static inline void (*m_pfnGameOpenChanged)() = nullptr;

 protected:
  void MovetoIniBtnColors();
  void MovetoIniPoCollections();
  void MovetoIniPoCollection(const std::string& name);
  void MovetoIniPoCollectionsReportTypes();
  void SetPoCollectionsReportTypes(const platform::StringArray& names, int group);

  static inline int m_bGetFromRegistry = 0;
  std::vector<PoCollectionReportTypes> m_arrReportTypes;

 private:
  // Typed reads from the profile, or from the registry key in registry mode.
  static int ReadFlag(const std::string& section, const std::string& name, int* value,
                      const std::string& program = {});
  static int ReadInt(const std::string& section, const std::string& name, int* value);
  static int ReadNumber(const std::string& section, const std::string& name, uint32_t* value);
  static int ReadText(const std::string& section, const std::string& name, std::string& value,
                      const std::string& program = {});
  static int ReadIdList(const std::string& section, const std::string& name, IdArray& ids);
  static int WriteIdList(const std::string& section, const std::string& name, const IdArray& ids);
  static int ReadFolder(const std::string& name, std::string& value);
  static int WriteFolder(const std::string& name, std::string& value);
  // The program's key with the section below it, opened as registry-mode reads open it.
  static platform::RegistryKey OpenSection(const std::string& section);
  // A colour of the family named by the suffix ("", " HTM", " GTM", " Special").
  static uint32_t ReadColour(const char* suffix, uint32_t (*preset)(uint8_t, uint32_t*),
                             uint8_t index, uint32_t* colour);
  static uint32_t WriteColour(const char* suffix, uint8_t index, const uint32_t* colour);
  static int RemoveCollectionName(const std::string& name);
};
