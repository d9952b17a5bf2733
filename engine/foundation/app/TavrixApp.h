// The application base of every sport program. It owns the engine's share of
// start-up (single instance, settings, one-time migration, white branding),
// the help entry and the About box, and the row of sport hooks through which
// the engine reaches sport behaviour without knowing which sport runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/ListEntry.h"
#include "engine/foundation/types/TmID.h"
#include "platform/app/WinApp.h"
#include "platform/sys/FileLock.h"
#include "platform/text/Text.h"

class CTavrixColumnArray;
// The sport's file-format factory, which the data-interchange dialogs ask
// for their formats; defined with the file formats.
class CTavrixFFFactory;
class CTavrixPbpDoc;

class CTavrixApp : public platform::CWinApp {
 public:
  // The deployment's central synchronisation service: white branding falls
  // back to it when "rb.ini" names no service of its own, and a profile with
  // this address uses the client address list's service.
  static constexpr char kBuiltInSyncUrl[] = "https://sync.corvalen.com/TavrixSync/TavrixSync.dll?WebCast2";

  // Shows the About box of the program with the given title; the user-interface
  // program installs it.
  using AboutBoxShower = void (*)(const std::string& title);
  // Carries the user's rows of the system database over from the copy an
  // installer saved; defined with season maintenance.
  class CTavrixMDBUpdate;
  // Runs that refresh during start-up; the program installs it, since the
  // database modules build on this one. Database errors leave through it.
  using SystemDatabaseRefresh = void (*)();
  // Rebuilds a team's career rows of a season from its games; the program
  // installs the engine's, which lives in a database module above this one.
  using CareerStatsUpdater = int32_t (*)(const std::string& season, uint32_t team);
  // Runs the window in which a team's career rows of a season are typed by
  // hand; the program installs it, since windows build on this module.
  using CareerStatsManualRunner = void (*)(const std::string& season, uint32_t team);

  // The title is the program's title, which is also its application name.
  explicit CTavrixApp(std::string title);
  ~CTavrixApp() override;

  int InitInstance() override;
  // The help entry: opens the user's manual whatever the arguments.
  virtual void WinHelpA(uint32_t data, uint32_t command);

  void DoAbout();
  // The sport's file-format factory, held by the application from here on
  // (shared, so this layer needs no more than its name).
  void SetFactoryPtr(std::shared_ptr<CTavrixFFFactory> factory) { m_pFactory = std::move(factory); }
  CTavrixFFFactory* GetFactoryPtr() const { return m_pFactory.get(); }
  static void SetAboutBoxShower(AboutBoxShower shower);
  static void SetSystemDatabaseRefresh(SystemDatabaseRefresh refresh);
  static void SetCareerStatsUpdater(CareerStatsUpdater updater);
  static void SetCareerStatsManualRunner(CareerStatsManualRunner runner);
  void DebugCopyToClipboard(const std::string& text);
  // The program folder with a trailing separator; empty when the executable's
  // name has no folder.
  std::string GetExePath() const;

  // A menu command of the application's own command map; 1 when handled.
  virtual int OnCmdMsg(uint32_t command);

  // Sport hooks; the defaults are the engine's own behaviour.
  // The sport's entry modes for a selection list, each with its mode as item data.
  virtual int ListEntryModes(ListEntries& entries);
  virtual int LoadEntryModeStrings(platform::StringArray& names);
  virtual int GetRosterPositions(platform::StringArray& positions);
  virtual int ExportMaxPrepsCompetitionFile(const std::filesystem::path& path, TCompID compId,
                                            TTmID teamId);
  virtual int ExportTavrixCompetitionFile(const std::filesystem::path& path, TCompID compId);
  virtual int ExportTavrixPackedCompetitionFile(const std::filesystem::path& path,
                                                TCompID compId);
  // The open game as an XML game file (an empty path asks for one); defined
  // with the XML game export in the interchange, which builds on this module.
  virtual int ExportTavrixCompetitionFileXML(const std::filesystem::path& path, const std::string& season,
                                             TCompID compId);
  // The team career file of the season, written in the season's folder.
  virtual int ExportTavrixTeamCareerFile(const std::string& season, TTmID teamId);
  virtual int ExportTavrixTeamSeasonToDateFile(const std::filesystem::path& path, TTmID teamId,
                                               int first, int second);
  virtual int ExportTavrixTeamGameByGameToDateFile(const std::filesystem::path& path,
                                                   TTmID teamId);
  virtual int ExportTavrixConfSeasonToDateFile(const std::filesystem::path& path, uint32_t id,
                                               int option);
  virtual int DoDlgGameFull(int mode, const std::string& season, uint32_t compId,
                            platform::IMainWindow* parent);
  virtual void DoDlgLineupReports();
  // The installed updater's count of rows inserted; 0 when none is installed.
  virtual int32_t UpdateCareerStatsAuto(const std::string& season, uint32_t team);
  // Runs the installed manual career window for the team (the third value is
  // not used); 1 whatever the window does.
  virtual int UpdateCareerStatsManual(const std::string& season, uint32_t team, uint32_t unused);
  virtual void GetCareerColumnArray(CTavrixColumnArray& columns);
  virtual int Process3Xml(int kind, std::string& text);
  virtual int UpdateCompForfeitScores(int forfeitKind, int status,
                                      std::vector<uint32_t>& homeScores,
                                      std::vector<uint32_t>& visitorScores,
                                      const std::string& season);
  virtual void PrintSportSpecificSeasonReports();
  virtual void ConfigureSportSpecificGame(const std::string& season, uint32_t compId);
  virtual void AddNewSportSpecificGame(const std::string& season);
  virtual int ImportCompetitionFile(const std::filesystem::path& path);
  virtual int ImportCompetitionFileXML(const std::filesystem::path& path, int option);
  virtual int ImportSeasonFilesXML(const std::string& first, const std::string& second,
                                   const std::string& third, int option);
  virtual int GetGameSeasonStatsType();
  virtual void SetGameSeasonStatsType(int type);
  virtual std::string GetSeasonStatsTableName(const std::string& season);
  virtual int GetPrimaryFields(const std::string& table, platform::StringArray& fields);
  virtual int GroupAnalyzeOpenPBP(CTavrixPbpDoc* document);

 protected:
  // Points the profile at the profile INI; 1 when that file does not exist yet
  // (a first run), 0 when it does.
  int SetupIniWrite();
  // Carries the previous generation's registry settings over when the title
  // holds the current generation mark, then puts the profile on the registry.
  void SetRegistryKey(const char* company);
  // Drops the registry key: from here on the profile is the profile INI alone.
  void FreeRegistryKey();
  // SQLite has one file format: there is no database engine version to select.
  void UseAccess2000() {}
  void ViewHelpPdf(const std::string& fileName);

  // One-time migration of an old installation; 1 when the settings had to be
  // copied from the registry into the profile INI.
  int MoveFiles();
  void MoveIni();
  void MoveSeasonDb();
  void LoadWhiteBrandingIni();

 private:
  std::filesystem::path ProfileIniPath() const;

  platform::CFileLock m_instanceLock;  // held for the life of the process
  GTavrixAppClient::Registration m_registration;
  std::shared_ptr<CTavrixFFFactory> m_pFactory;
  static inline AboutBoxShower s_pfnAboutBoxShower = nullptr;
  static inline SystemDatabaseRefresh s_pfnSystemDatabaseRefresh = nullptr;
  static inline CareerStatsUpdater s_pfnCareerStatsUpdater = nullptr;
  static inline CareerStatsManualRunner s_pfnCareerStatsManualRunner = nullptr;
};
