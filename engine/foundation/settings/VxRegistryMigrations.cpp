// The one-time moves of settings that earlier editions kept in the registry:
// the previous generation's key over the current one, and the registry key
// into the profile INI file on a first run. Each setting is read with its
// getter in registry mode and written with its setter only when it was found.
#include <initializer_list>
#include <utility>

#include "engine/foundation/settings/VxRegistry.h"

using platform::RegistryKey;
using platform::StringArray;

namespace {

// Registry mode for the life of the object.
class RegistryMode {
 public:
  // Sets the flag on construction so that the destructor can clear it on whichever path leaves the
  // scope. The store must outlive this object, which holds a reference to it.
  explicit RegistryMode(CVxRegistry& store) : m_store(store) { m_store.SetRegistryFlag(1); }
  // Writes 0 rather than the value found at construction, so of two nested objects the inner one
  // already ends registry mode for both.
  ~RegistryMode() { m_store.SetRegistryFlag(0); }
  // A copy would clear the flag in its own destructor while the first object still needs it.
  RegistryMode(const RegistryMode&) = delete;
  RegistryMode& operator=(const RegistryMode&) = delete;

 private:
  CVxRegistry& m_store;
};

using FlagSetting = std::pair<int (CVxRegistry::*)(int*), int (CVxRegistry::*)(int)>;
using FolderSetting =
    std::pair<int (CVxRegistry::*)(std::string&), int (CVxRegistry::*)(std::string&)>;

}  // namespace

// Does nothing unless the subkey path contains "Orin". The older path is the same path with each
// "Orin" replaced by "Pell", so "X\Orin\Y" is looked up as "X\Pell\Y".
void CVxRegistry::DoOrinUpdate() {
  std::string current = GetRegistrySubKey();
  if (current.find("Orin") == std::string::npos) return;
  std::string previous = current;
  platform::ReplaceAll(previous, "Orin", "Pell");
  // With no list and no filter this asks whether the older key has at least one subkey. An older
  // key that holds values but no subkeys is therefore not moved.
  if (EnumerateKeys(previous, nullptr, nullptr))
    MoveKey(RegistryKey::LocalMachine(), RegistryKey::LocalMachine(), previous, current);
}

// Returns 1 however many settings were found. The getters and setters run while the RegistryMode
// object lives, so a new setting has to be moved inside this method or one it calls.
int CVxRegistry::MovetoIni() {
  RegistryMode mode(*this);
  std::string text;
  int value = 0;
  uint32_t number = 0;
  // Each pair must name the getter and setter of the same setting. The types of all flag pairs are
  // alike, so a mixed-up pair would still compile and store one setting's value under another's
  // name.
  auto moveFlags = [&](std::initializer_list<FlagSetting> settings) {
    for (auto [get, set] : settings)
      if ((this->*get)(&value)) (this->*set)(value);
  };

  if (GetAppPath(text)) SetAppPath(text);
  moveFlags({{&CVxRegistry::GetAutomaticTiming, &CVxRegistry::SetAutomaticTiming},
             {&CVxRegistry::GetAutoStartChartGen, &CVxRegistry::SetAutoStartChartGen},
             {&CVxRegistry::GetAutoStartInterface, &CVxRegistry::SetAutoStartInterface},
             {&CVxRegistry::GetAutoStartWebcast, &CVxRegistry::SetAutoStartWebcast},
             {&CVxRegistry::GetAutoStartWebcastPda, &CVxRegistry::SetAutoStartWebcastPda}});
  MovetoIniBtnColors();
  if (GetBtnFlat(&value)) SetBtnFlat(value);
  moveFlags({{&CVxRegistry::GetChangeTeamClears, &CVxRegistry::SetChangeTeamClears}});
  // This getter takes a second parameter and its setter a pointer, so the pair does not fit
  // FlagSetting. On a miss the getter itself stores 1 and returns 0, which means that a write
  // happens here even when nothing was found.
  if (GetVXTIMessageMode(&value)) SetVXTIMessageMode(&value);
  moveFlags({{&CVxRegistry::GetEnableHttpServer, &CVxRegistry::SetEnableHttpServer}});
  // The first element spells out FolderSetting so that the loop can deduce the type of its list;
  // the other pairs convert to it. The setters take text by non-const reference and may append a
  // separator to it.
  for (auto [get, set] :
       {FolderSetting{&CVxRegistry::GetExportCompFolder, &CVxRegistry::SetExportCompFolder},
        {&CVxRegistry::GetExportTeamFolder, &CVxRegistry::SetExportTeamFolder},
        {&CVxRegistry::GetImportCompFolder, &CVxRegistry::SetImportCompFolder},
        {&CVxRegistry::GetImportTeamFolder, &CVxRegistry::SetImportTeamFolder}})
    if ((this->*get)(text)) (this->*set)(text);
  // SetIsGameOpen also runs the game-open callback if one is set, so this move can notify the rest
  // of the program.
  if (GetIsGameOpen(text)) SetIsGameOpen(text);
  if (GetLastOpenCompetition(&number)) SetLastOpenCompetition(&number);
  if (GetLastOpenSeason(text)) SetLastOpenSeason(text);
  if (GetMRUSportKey(&value)) SetMRUSportKey(value);
  if (GetNetComputer(text)) SetNetComputer(text);
  moveFlags({{&CVxRegistry::GetOpenCompSort, &CVxRegistry::SetOpenCompSort},
             {&CVxRegistry::GetPopUpAutoEntry, &CVxRegistry::SetPopUpAutoEntry},
             {&CVxRegistry::GetShowAllComps, &CVxRegistry::SetShowAllComps},
             {&CVxRegistry::GetShowBothTeams, &CVxRegistry::SetShowBothTeams},
             {&CVxRegistry::GetShowCompTotals, &CVxRegistry::SetShowCompTotals},
             {&CVxRegistry::GetShowDisabledPlayers, &CVxRegistry::SetShowDisabledPlayers},
             {&CVxRegistry::GetShowDisabledTeams, &CVxRegistry::SetShowDisabledTeams},
             {&CVxRegistry::GetShowdlgbarFieldCourt, &CVxRegistry::SetShowdlgbarFieldCourt},
             {&CVxRegistry::GetShowdlgbarGIP, &CVxRegistry::SetShowdlgbarGIP}});
  // Called directly because the setter takes a pointer, which moveFlags cannot pass; the same
  // holds for the text alignment below.
  if (GetShowJerseyOrder(&value)) SetShowJerseyOrder(&value);
  moveFlags({{&CVxRegistry::GetSortCompsMergeDlg, &CVxRegistry::SetSortCompsMergeDlg}});
  if (GetTextAlignment(&value)) SetTextAlignment(&value);
  moveFlags({{&CVxRegistry::GetUsePopUpMenus, &CVxRegistry::SetUsePopUpMenus},
             {&CVxRegistry::GetUseTeamCodeImport, &CVxRegistry::SetUseTeamCodeImport},
             {&CVxRegistry::GetWordWrap, &CVxRegistry::SetWordWrap}});
  MovetoIniPoCollections();
  return 1;
}

// Tries four indexes for each of four getter and setter pairs, so up to 16 colours are moved. The
// functions are called without an object, hence the plain function pointers.
void CVxRegistry::MovetoIniBtnColors() {
  using Get = uint32_t (*)(uint8_t, uint32_t*);
  using Set = uint32_t (*)(uint8_t, const uint32_t*);
  for (auto [get, set] : {std::pair<Get, Set>{&GetBtnColor, &SetBtnColor},
                          {&GetBtnColorGTM, &SetBtnColorGTM},
                          {&GetBtnColorHTM, &SetBtnColorHTM},
                          {&GetBtnColorSpecial, &SetBtnColorSpecial}}) {
    for (uint8_t index : {0, 2, 1, 3}) {
      uint32_t colour = 0;
      // Here 0 means success, the reverse of the int getters in MovetoIni, where nonzero means
      // found. Testing it like those would write the colours that were not read.
      if (get(index, &colour) == 0) set(index, &colour);
    }
  }
}

// The list of names is written before the settings of the collections in it. If no names can be
// read, the method ends without touching the list.
void CVxRegistry::MovetoIniPoCollections() {
  std::string current;
  int showEnhanced = 0;
  if (PoGetCurrentCollection(current)) PoSetCurrentCollection(current);
  if (PoGetShowEnhanced(&showEnhanced)) PoSetShowEnhanced(showEnhanced);
  // Runs before the names are fetched, so this pass takes place even when the early return below
  // is taken.
  MovetoIniPoCollection("");
  StringArray names;
  if (!PoGetAllCollectionNames(names)) return;
  PoSetCollectionNamesIni(names);
  for (const std::string& name : names) MovetoIniPoCollection(name);
}

// The three lambdas share number, text and ids across their calls and pass name to getter and
// setter alike, so a value stays with its collection. A setter runs only after its own getter
// reported success.
void CVxRegistry::MovetoIniPoCollection(const std::string& name) {
  uint32_t number = 0;
  std::string text;
  IdArray ids;
  auto moveNumber = [&](int (CVxRegistry::*get)(uint32_t*, const std::string&),
                        int (CVxRegistry::*set)(const uint32_t*, const std::string&)) {
    if ((this->*get)(&number, name)) (this->*set)(&number, name);
  };
  auto moveText = [&](int (CVxRegistry::*get)(std::string&, const std::string&),
                      int (CVxRegistry::*set)(const std::string&, const std::string&)) {
    if ((this->*get)(text, name)) (this->*set)(text, name);
  };
  auto moveIds = [&](int (CVxRegistry::*get)(IdArray&, const std::string&),
                     int (CVxRegistry::*set)(const IdArray&, const std::string&)) {
    if ((this->*get)(ids, name)) (this->*set)(ids, name);
  };

  moveNumber(&CVxRegistry::PoGetConfMinPitched, &CVxRegistry::PoSetConfMinPitched);
  moveNumber(&CVxRegistry::PoGetConfMinPlayed, &CVxRegistry::PoSetConfMinPlayed);
  moveIds(&CVxRegistry::PoGetConfRepIdArray, &CVxRegistry::PoSetConfRepIdArray);
  moveNumber(&CVxRegistry::PoGetConfSortByTotal, &CVxRegistry::PoSetConfSortByTotal);
  moveText(&CVxRegistry::PoGetPeriodSelect, &CVxRegistry::PoSetPeriodSelect);
  moveIds(&CVxRegistry::PoGetRepIdArray, &CVxRegistry::PoSetRepIdArray);
  moveNumber(&CVxRegistry::PoGetSelComp, &CVxRegistry::PoSetSelComp);
  moveIds(&CVxRegistry::PoGetSelCompIdArray, &CVxRegistry::PoSetSelCompIdArray);
  moveNumber(&CVxRegistry::PoGetSelCompType, &CVxRegistry::PoSetSelCompType);
  moveNumber(&CVxRegistry::PoGetSelConf, &CVxRegistry::PoSetSelConf);
  moveText(&CVxRegistry::PoGetSelPeriodsArray, &CVxRegistry::PoSetSelPeriodsArray);
  // The variable still holds what an earlier setting left in it, and without this reset the group
  // getter would be handed that value.
  number = 1;  // a stored group 1 to 3 is read
  moveNumber(&CVxRegistry::PoGetSelReportGroup, &CVxRegistry::PoSetSelReportGroup);
  moveText(&CVxRegistry::PoGetSelSeason, &CVxRegistry::PoSetSelSeason);
  moveNumber(&CVxRegistry::PoGetSelTeam, &CVxRegistry::PoSetSelTeam);
  // This getter fills an int and its setter takes the value itself, so neither fits moveNumber.
  int showName = 0;
  if (PoGetShowReportName(&showName, name)) PoSetShowReportName(showName, name);
  moveText(&CVxRegistry::PoGetTargetFolder, &CVxRegistry::PoSetTargetFolder);
  StringArray titles;
  if (PoGetTitles(titles, name)) PoSetTitles(titles, name);
  moveNumber(&CVxRegistry::PoGetWebLinkLevel, &CVxRegistry::PoSetWebLinkLevel);
  moveText(&CVxRegistry::PoGetWebLogo, &CVxRegistry::PoSetWebLogo);
}

// The subkeys of the settings section serve as the keys for GetNetDataLocation. A subkey without a
// stored location is skipped.
void CVxRegistry::MovetoIniNetDataLocations() {
  RegistryMode mode(*this);
  StringArray names;
  // The result can be ignored because the list is emptied first: a failed enumeration leaves no
  // names and the loop does not run.
  EnumerateKeysWithAppName(kSectionSettings, &names, nullptr);
  for (const std::string& name : names) {
    std::string location;
    if (GetNetDataLocation(name, location)) SetNetDataLocation(name, location);
  }
}

// Works from the INI list of collection names, which MovetoIniPoCollections writes, so that move
// has to come first. It also needs m_arrReportTypes to be filled, since an empty array moves
// nothing.
void CVxRegistry::MovetoIniPoCollectionsReportTypes() {
  StringArray collections;
  if (!PoGetCollectionNamesIni(collections)) return;
  for (const std::string& collection : collections) {
    for (const PoCollectionReportTypes& types : m_arrReportTypes) {
      for (const std::string& report : types.m_saReportNames) {
        // The id is padded to five digits: id 42 and report "Box" give "00042_Box". An id with
        // more digits keeps them all.
        std::string name = platform::Format("%05d_%s", types.m_nReportId, report.c_str());
        std::string text;
        if (PoGetConfSubReport(text, name, collection)) PoSetConfSubReport(text, name, collection);
      }
    }
  }
}
