// The roster editor's work without its window: the season and team chosen,
// the team's players as the list shows them, the player being edited (read
// straight from the database through the record factory), and every action
// of the editor: adding, saving, deleting and merging players, the sort
// order, the duplicate warning, the central league ids, the roster report,
// and what the open game must reload. The window shows the state it keeps
// and hands it the values typed into the fields before each action that
// takes them; an action whose typed values fail the field check stops.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/types/ListEntry.h"
#include "engine/foundation/types/TmID.h"
#include "platform/text/Text.h"

class CTavrixDBPlayerRec;

// The values of the player fields as the window shows them.
struct SRosterFields {
  std::string m_sNumber;
  std::string m_sFirstName;
  std::string m_sLastName;
  std::string m_sPosition;
  std::string m_sYear;
  std::string m_sHeight;
  std::string m_sWeight;
  std::string m_sHometown;
  std::string m_sPlrCode;
  std::string m_sTeamCode;
  std::array<std::string, 4> m_sMiscLines;
  std::string m_sBats;
  std::string m_sThrows;
  std::string m_sLeagueID;
  int m_bDisable = 0;
};

// The longest text each field takes: the season's column sizes.
struct SRosterLimits {
  int m_nNumber = 2;
  int m_nFirstName = 25;
  int m_nLastName = 25;
  int m_nPosition = 10;
  int m_nYear = 10;
  int m_nHeight = 8;
  int m_nWeight = 10;
  int m_nHometown = 40;
  int m_nPlrCode = 10;
  std::array<int, 4> m_nMiscLines{30, 30, 30, 30};
};

class CTavrixRosterEditor {
 public:
  // The control the window puts the focus on after an action.
  enum EFocus { kKeepFocus, kSeasonBox, kTeamBox, kJerseyField, kPlayerList };
  // What Close came to: whether the editor ends, and the team whose player
  // controls the active view reloads (0: both teams).
  struct SCloseResult {
    bool m_bClose = false;
    bool m_bUpdateView = false;
    uint32_t m_team = 0;
  };

  // positions: the names the Position box offers; none, or a first one that
  // is empty, gives the application's. season: the season to open first
  // (the first whose name begins with it), empty for the last opened one;
  // team and player: what to show first, 0 for none.
  CTavrixRosterEditor(const platform::StringArray& positions, const std::string& season, uint32_t team,
                      uint32_t player);
  // Makes the open game's season the open season again.
  ~CTavrixRosterEditor();
  CTavrixRosterEditor(const CTavrixRosterEditor&) = delete;
  CTavrixRosterEditor& operator=(const CTavrixRosterEditor&) = delete;

  // Lists the seasons, opens the first one, shows the first team and player.
  void Open();

  // The state the window shows.
  const platform::StringArray& GetSeasons() const { return m_seasons; }
  const std::string& GetSeason() const { return m_sSeason; }
  const ListEntries& GetTeams() const { return m_teams; }
  const TTmID& GetTeam() const { return m_team; }
  // The players, in the order of their texts.
  const ListEntries& GetPlayers() const { return m_players; }
  // The selected players' ids in list order.
  const std::vector<uint32_t>& GetSelection() const { return m_selection; }
  // The edit record's values; all empty while no player is current.
  SRosterFields GetFields() const;
  // The fields (and Save, Cancel, Delete) are enabled while a player is current.
  int IsPlayerCurrent() const;
  int IsSortEnabled() const { return m_selection.size() == 1; }
  int IsMergeEnabled() const { return m_selection.size() == 2; }
  int IsDeleteEnabled() const { return IsPlayerCurrent() || m_selection.size() >= 2; }
  // 0 jersey order, 1 name order.
  int GetNameOrder() const { return m_nSortFlag != 0; }
  int GetShowDisabled() const { return m_bShowDisabled; }
  int IsBaseball() const { return m_bBaseball; }
  const platform::StringArray& GetPositions() const { return m_positions; }
  const SRosterLimits& GetLimits() const { return m_limits; }
  // "Configure Rosters - Season S1 has 2 Teams".
  std::string GetCaption() const;
  // "40 Players Listed".
  std::string GetListedText() const;
  // The control to focus after the last action; asking clears it.
  EFocus TakeFocus();
  // The last typed values failed the field check, so the fields keep what
  // was typed; asking clears it.
  bool TakeFieldsRefused() { return std::exchange(m_bFieldsRefused, false); }

  // The user's actions, each with the values typed when it takes them.
  void ChooseSeason(const SRosterFields& typed, const std::string& season);
  void ChooseTeam(uint32_t team);
  void SelectPlayers(const SRosterFields& typed, const std::vector<uint32_t>& selected);
  void AddNew(const SRosterFields& typed);
  // The Save button and Enter: saves without asking when anything changed.
  void Save(const SRosterFields& typed);
  void Delete();
  void Merge();
  void SetNameOrder(int nameOrder);
  void SetShowDisabled(const SRosterFields& typed, int show);
  // The context menu over a player: 1 when it is offered (the player has a
  // central league id), the player then being the one current.
  int ContextMenu(const SRosterFields& typed, uint32_t plrid);
  void ClearLeagueId();
  void ClearAllLeagueIds();
  void PrintRoster(const SRosterFields& typed);
  SCloseResult Close(const SRosterFields& typed);

  // Operations the actions are made of.
  // Takes the typed values into the edit record, after the field check,
  // then saves the player when it changed. false when the check failed.
  bool TakeFields(const SRosterFields& typed);
  int ShouldSavePlayer() const;
  // 1 when written; asks first unless Save or Enter started it.
  int SavePlayer();
  int CheckForDuplicates(int showMessage) const;
  // FALSE with 0 when no player of the open game's teams changed; TRUE with
  // the team, or with 0 when players of both changed.
  int ShouldUpdateOpenGame(uint32_t& team) const;

 private:
  void ChooseSeason(const std::string& season);
  void ResetRecord();
  // The team's players, selecting those with the id (none for 0, and then
  // the edit record is reset).
  void ListPlayers(uint32_t selectPlrid);
  // Reads the player into the edit record.
  bool LoadPlayer(uint32_t plrid);
  void DeletePlayers(const std::vector<uint32_t>& plrids);
  // Deletes the edit record's player and marks the deletion for the
  // central synchronisation.
  void DeleteCurrentPlayer();
  void SetOpenGameUpdate();
  // The central synchronisation's marks of a saved and of a deleted player.
  void SetVentoraDirtyFlag() const;
  void SetVentoraDeleteFlag() const;
  void LimitTextLength();

  platform::StringArray m_positions;
  platform::StringArray m_seasons;
  std::string m_sSeason;
  ListEntries m_teams;
  TTmID m_team;
  uint32_t m_initialPlayer;
  ListEntries m_players;
  std::vector<uint32_t> m_selection;
  std::unique_ptr<CTavrixDBPlayerRec> m_pPlayer;
  int m_bDisable = 0;
  int m_bShowDisabled = 0;
  int m_nSortFlag = -1;
  int m_bBaseball = 0;
  int m_bSaving = 0;
  bool m_bFieldsRefused = false;
  uint32_t m_changedHome = 0;
  uint32_t m_changedVisitor = 0;
  SRosterLimits m_limits;
  EFocus m_eFocus = kKeepFocus;
};
