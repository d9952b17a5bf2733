// The player cell: a jersey number resolved against the open game's
// players of the cell's team, the player's name in a label to its right,
// "/" or "?" for the team's own pseudo-player, and a right-click menu that
// says whether a change of the active team clears the numbers.
#pragma once

#include "engine/foundation/types/PlrID.h"
#include "engine/playbyplay/ui/PlayEntryEdit.h"

class CTavrixPlayEntryPlayer : public CTavrixPlayEntryEdit {
 public:
  // The answer of GetPlayerID for a number that could not be resolved.
  static constexpr uint32_t kUnresolved = 0xFFFFFFFF;

  using CTavrixPlayEntryEdit::CTavrixPlayEntryEdit;
  using CTavrixPlayEntryEdit::SwitchState;

  // 0 when hidden, the player, or kUnresolved (resolving first when asked).
  virtual TPlrID GetPlayerID(int resolve);
  // Resolves the typed number (asking the scorer when needed): 1 when done.
  virtual int ResolvePlayer();
  // Re-reads the typed number for the cell's team.
  virtual void ShowCurrentPlayer();

  void SetRowRect(const QRect& row, int width, int gap, float position, int inset) override;
  int ShowPlayer(const TPlrID& player, int check) override;
  void EmptyItem() override;
  void SetEditMode(int edit) override;
  void SetFindMode(int find) override;
  void SetOffense(int offense) override;
  void SetTeam(const TTmID& team) override;
  int ShowItem(int showCommand) override;
  void SwitchState(int32_t play, int32_t subPlay) override;

  void AddHideNamePlay(int32_t play, int32_t subPlay) { m_arrHideNamePlays.Add(play, subPlay); }
  void SetNameWindow(CTavrixPlayEntryStatic* name) { m_pNameWindow = name; }
  CTavrixPlayEntryStatic* GetNameWindow() const { return m_pNameWindow; }
  const TPlrID& GetResolvedPlayer() const { return m_plrID; }

  int m_bShowName = 1;
  TPlrID m_plrID;
  UPlayTypeArray m_arrHideNamePlays;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void OnEditChanged() override;
  void SetName(const std::string& text);
  // The cell's team's pseudo-player put in with "/" or "?".
  void PutTeamPlayer();

  CTavrixPlayEntryStatic* m_pNameWindow = nullptr;  // not owned
};
