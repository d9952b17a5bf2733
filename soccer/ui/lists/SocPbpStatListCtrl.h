// The play-by-play statistics list of one soccer team: its players and a
// "Totals" row with their statistics of the open game, kept current after
// each play. A click makes the list's team active; Ctrl + right click
// shows the row's statistics in a pop-up.
#pragma once

#include "engine/playbyplay/ui/lists/PlayerList.h"
#include "soccer/sport/mediator/SocMediatorPanes.h"
#include "soccer/ui/lists/SocListControllers.h"

class CVXSocPbpStatListCtrl : public CTavrixPlayerList, public IVXSocPbpStatList {
 public:
  static constexpr int kNameWidth = 80;

  explicit CVXSocPbpStatListCtrl(QWidget* parent = nullptr);

  void InitializeList(const TTmID& team, const CTavrixColumnArray* columns);
  int IsInitialized() const { return m_bInitialized; }
  void SetTMID(const TTmID& team) { m_tmid = team; }
  const TTmID& GetTMID() const { return m_tmid; }
  void UpdateRoster() override;
  void UpdateStats() override;

  // IVXSocPbpStatList.
  void UpdateStatsForPlay(const CVXSocSegment& play) override;
  void Refresh() override { UpdateStats(); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  CVXSocStatsController m_statsController;
  CVXSocRosterController m_rosterController;
  TTmID m_tmid;
  int m_bInitialized = 0;
};
