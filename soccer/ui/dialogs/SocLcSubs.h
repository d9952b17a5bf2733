// One team's grid of the substitution dialog: eleven rows of position,
// jersey and player. A typed jersey (in the jersey editor, or digits typed
// on the jersey column) finds its player; a chosen player fills the jersey.
// Row 0 is the goalkeeper's and keeps "G".
#pragma once

#include <string>

#include "engine/foundation/types/TmID.h"
#include "engine/ui/grid/QLGridListCtrl.h"
#include "soccer/sport/mediator/SocLineup.h"
#include "soccer/sport/substitution/SocSubsRoster.h"
#include "soccer/sport/substitution/SocSubstitution.h"

class CVXSocLcSubs : public CQLGridListCtrl {
 public:
  enum EColumn { kPositionColumn = 0, kJerseyColumn = 1, kPlayerColumn = 2 };
  // Editing allowed, a click starts editing at once, Return starts editing;
  // the variant without editing.
  static constexpr uint32_t kEditableFlags = 0x610;
  static constexpr uint32_t kReadOnlyFlags = 0x600;

  explicit CVXSocLcSubs(QWidget* parent = nullptr);

  // The columns, the flags (read-only for a non-zero variant) and the
  // team's roster.
  void InitializeTeam(const TTmID& team, int variant);
  const TTmID& GetTeam() const { return m_team; }
  // Replaces every row.
  void SetRows(const CVXSocSubstitution::Rows& rows);
  // The rows as the mediator takes them: player (item data), position
  // (column 0) and jersey.
  SVXSocLineupRows GetLineupRows() const;

  void BeginSubItemEdit(int row, int column) override;
  void EndSubItemEdit(int row, int column, const char* text, const SSubItemEditEnd& end) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OpenPositionEditor(int row);
  void OpenJerseyEditor(int row);
  void OpenPlayerEditor(int row);
  // The row shows the jersey and the player it belongs to (none when none).
  void ShowJersey(int row, const std::string& jersey);
  void ShowPlayer(int row, const TPlrID& player, const std::string& name);

  TTmID m_team;
  CVXSocSubsRoster m_roster;
  std::string m_sJerseyBeforeEdit;
  int m_bEditing = 0;
};
