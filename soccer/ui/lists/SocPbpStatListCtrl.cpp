/*
 * Couples a base player list to two controllers: the roster controller fills the rows and the
 * statistics controller fills the figures. The constructor hands both to the base, and
 * InitializeList then gives the team and columns. After a play, UpdateStatsForPlay refreshes
 * single rows, while UpdateStats takes no play. Mouse input serves the same team: Ctrl + right
 * press opens the pop-up, and a left release selects the team.
 */
#include "soccer/ui/lists/SocPbpStatListCtrl.h"

#include <QMouseEvent>

#include "engine/foundation/types/PlrIDArray.h"
#include "platform/ui/qt/SlotGuard.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/ui/menu/PopupMenu.h"
#include "soccer/ui/lists/SocLiveEntry.h"
#include "soccer/ui/lists/SocPlayerStatsPopup.h"

CVXSocPbpStatListCtrl::CVXSocPbpStatListCtrl(QWidget* parent) : CTavrixPlayerList(parent) {
  SetRosterController(&m_rosterController);
  SetStatsController(&m_statsController);
}

void CVXSocPbpStatListCtrl::InitializeList(const TTmID& team, const CTavrixColumnArray* columns) {
  m_tmid = team;
  platform::RunGuarded([&] { CTavrixPlayerList::InitializeList(team, columns, kNameWidth); });
  m_bInitialized = 1;
}

void CVXSocPbpStatListCtrl::UpdateRoster() {
  platform::RunGuarded([this] { m_rosterController.PopulateList(); });
}

void CVXSocPbpStatListCtrl::UpdateStats() {
  platform::RunGuarded([this] { m_statsController.UpdateStats(); });
}

void CVXSocPbpStatListCtrl::UpdateStatsForPlay(const CVXSocSegment& play) {
  platform::RunGuarded([&] {
    m_statsController.UpdateStats(&play);
    TPlrIDArray players;
    // Ids that are not valid or belong to the other team are passed over.
    play.GetPlridArray(players);
    for (int index = 0; index < players.GetSize(); ++index)
      if (players.GetAt(index).IsValid() && players.GetAt(index).GetTeam() == m_statsController.GetTMID()) {
        m_statsController.UpdatePlayer(players.GetAt(index));
        break;
      }
    // Saves, goals against and penalty blocks go to the team's goalkeeper in
    // goal, who is no player of the play.
    m_statsController.UpdatePlayer(play.GetGoalkeeperInGoal(m_statsController.GetTMID()));
  });
}

void CVXSocPbpStatListCtrl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton || !(event->modifiers() & Qt::ControlModifier)) {
    CTavrixPlayerList::mousePressEvent(event);
    return;
  }
  // Negative below the last row, where there is no player to show.
  const int row = rowAt(event->position().toPoint().y());
  if (row < 0) return;
  const QPoint global = event->globalPosition().toPoint();
  platform::RunGuarded([&] {
    // The lines are only read, so the command that Track returns is dropped.
    IVXSocPopupMenu::Get().Track(this, global, CVXSocPlayerStatsPopup::BuildLines(m_tmid,
                                                                                GetPlayer(row)));
  });
}

void CVXSocPbpStatListCtrl::mouseReleaseEvent(QMouseEvent* event) {
  // Only the left button selects, so the right click of the pop-up leaves the active team alone.
  if (event->button() == Qt::LeftButton) platform::RunGuarded([this] { UVXSocLiveEntry::SelectTeam(m_tmid); });
  CTavrixPlayerList::mouseReleaseEvent(event);
}
