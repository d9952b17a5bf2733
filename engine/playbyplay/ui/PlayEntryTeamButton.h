// The team button of an entry cell shows the abbreviation of a team and
// toggles to the other team of the open game when clicked. The possession
// button also gives the cell its team, and the bar the team with possession.
#pragma once

#include <QPushButton>

#include "engine/playbyplay/entry/PlayEntryItem.h"

class CTavrixPlayEntryEdit;

class CTavrixPlayEntryTeamButton : public QPushButton, public ITavrixPlayEntryItem {
 public:
  explicit CTavrixPlayEntryTeamButton(QWidget* parent = nullptr);

  virtual void ShowTeam(const TTmID& team);
  virtual void ToggleTeam();
  const TTmID& GetTeam() const { return m_tmidTeam; }
  void SetEditItem(CTavrixPlayEntryEdit* cell) { m_pEditItem = cell; }

  void EmptyItem() override {}
  int EnableItem(int enable) override;
  int IsItemEnabled() const override { return isEnabled(); }
  void SetOffense(int offense) override;
  int ShowItem(int showCommand) override;
  void SwitchState(int32_t, int32_t) override {}

 protected:
  virtual void OnClicked();

  CTavrixPlayEntryEdit* m_pEditItem = nullptr;  // not owned
  TTmID m_tmidTeam;
};

class CTavrixPlayEntryPossessionButton : public CTavrixPlayEntryTeamButton {
 public:
  using CTavrixPlayEntryTeamButton::CTavrixPlayEntryTeamButton;

  // The team button's, then the linked cell's team.
  void ShowTeam(const TTmID& team) override;
  // The other team for the button and its cell, which re-reads its jersey;
  // the bar is told the team with possession.
  void ToggleTeam() override;
  // The item rule, then the team shown, leaving the cell alone.
  void SetTeam(const TTmID& team) override;

 protected:
  void OnClicked() override { ToggleTeam(); }
};
