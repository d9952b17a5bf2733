// The rows of a game-detail grid without any window: the open game's rows of
// one soccer table with the texts of their cells, which cell may be edited,
// the entries of a cell's editor and what its end changes, and the writes.
// A row deleted from the grid is deleted from its table at once; every other
// change stays in memory until SaveRows. The grid window only shows the
// texts and opens the editors described here.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"

struct SDetailColumn {
  const char* m_szHeading;
  int m_nWidth;  // pixels
};

// One entry of a drop-down and the value it stands for.
struct SDetailChoice {
  std::string m_sText;
  uint32_t m_value;
};

// The editor a cell opens: none, an edit box holding the cell's text, or a
// drop-down list of entries with one preselected (-1: none, the cell's
// text is shown instead).
struct SDetailEditor {
  enum EKind { kNone, kEdit, kDropDown };
  EKind m_kind = kNone;
  std::string m_sText;
  std::vector<SDetailChoice> m_choices;
  int m_nSelected = -1;
};

class CVXSocDetailRows {
 public:
  static constexpr const char* kNone = "  -- None --  ";

  explicit CVXSocDetailRows(int editable) : m_bEditable(editable) {}
  virtual ~CVXSocDetailRows() = default;
  CVXSocDetailRows(const CVXSocDetailRows&) = delete;
  CVXSocDetailRows& operator=(const CVXSocDetailRows&) = delete;

  // The grid's option word and columns.
  virtual uint32_t GetOptions() const = 0;
  virtual const std::vector<SDetailColumn>& GetColumns() const = 0;

  // The open game's teams, their abbreviations and active rosters (jersey
  // order, pseudo-player included), then the rows.
  void Initialize();
  virtual void LoadRows() = 0;
  // Appends a new empty row; its index.
  virtual int AddRow() = 0;
  // Deletes the row, and its table row when it is stored; 1 when deleted.
  virtual int DeleteRow(int row) = 0;
  // Adds, rewrites or deletes every row's table row as its data says; 1.
  virtual int SaveRows() = 0;

  int IsEditable() const { return m_bEditable; }
  int GetRowCount() const { return static_cast<int>(m_cells.size()); }
  const std::string& GetText(int row, int column) const { return m_cells[row][column]; }
  virtual int CanEditCell(int row, int column) const = 0;

  // The editor of the cell, none when it may not be edited or another edit
  // is open; an opened editor keeps its entries until EndEdit.
  SDetailEditor BeginEdit(int row, int column);
  // The editor ended with its text and the index of its chosen entry, or
  // with no text when it was abandoned. A drop-down without a chosen entry
  // changes nothing.
  void EndEdit(int row, int column, const std::string* text, int selected);

  const std::string& GetHomeAbbr() const { return m_sHomeAbbr; }
  const std::string& GetVisitorAbbr() const { return m_sVisitorAbbr; }

 protected:
  // The column's editor kind and entries; the preselection is made by the base.
  virtual void OpenEditor(int row, int column, SDetailEditor& editor) const = 0;
  // A drop-down's chosen entry (with its value) or an edit box's text.
  virtual void TakeEdit(int row, int column, const std::string& text, uint32_t value) = 0;

  // A team chosen in the team column: when it differs from the column's text
  // the column shows it and the player columns read kNone; true then.
  bool ChangeTeam(int row, int teamColumn, const std::string& team, std::initializer_list<int> playerColumns);
  // The column's text equals one of the game's abbreviations.
  int HasTeam(int row, int column) const;
  // The abbreviation of the player's team: the home team's, else the visitor's.
  std::string TeamText(const TPlrID& player) const;
  // The jersey, a blank and the last name; kNone for no valid player.
  static std::string PlayerText(const TPlrID& player);
  // kNone, the visitor and the home abbreviation.
  std::vector<SDetailChoice> TeamChoices() const;
  // kNone and the players of the team the column's text names; nothing
  // when it names neither team.
  std::vector<SDetailChoice> PlayerChoices(int row, int teamColumn) const;
  // The periods "1", "2", "OT 1", "OT 2" (values 1 to 4), and a period's text.
  static std::vector<SDetailChoice> PeriodChoices();
  static std::string PeriodText(int32_t period);

  std::vector<std::vector<std::string>> m_cells;

 private:
  int m_bEditable;
  int m_bEditing = 0;
  SDetailEditor::EKind m_openKind = SDetailEditor::kNone;
  std::vector<SDetailChoice> m_openChoices;
  TTmID m_tmidHome;
  TTmID m_tmidVisitor;
  std::string m_sHomeAbbr;
  std::string m_sVisitorAbbr;
  std::vector<CTavrixDBPlayerRec> m_homePlayers;
  std::vector<CTavrixDBPlayerRec> m_visitorPlayers;
};
