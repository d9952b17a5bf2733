/*
 * Joins a player list to its in-game controller and hands team and player changes on to it. Those
 * changes are dropped while no controller is attached, so SetInGameController has to come before
 * InitializeList for the rows to be filled.
 */
#include "engine/playbyplay/ui/lists/InGameList.h"

#include <QHeaderView>

#include "platform/ui/qt/SlotGuard.h"

void CTavrixInGameList::SetInGameController(CTavrixInGameController* controller) {
  m_pInGameController = controller;
  SetRosterController(controller);
  if (controller) controller->SetPlayerList(this);
}

void CTavrixInGameList::InitializeList(const TTmID& team) {
  SetTMID(team);
  SetIngameFont();
  // A list initialised again for another team keeps the column it has instead of gaining a second
  // one.
  if (columnCount() == 0) AddListColumn(0, "No", 2, 0);
  if (m_pInGameController) platform::RunGuarded([this] { m_pInGameController->PopulateList(); });
}

void CTavrixInGameList::SetTMID(const TTmID& team) {
  if (m_pInGameController) m_pInGameController->SetTMID(team);
}

void CTavrixInGameList::SetIngameFont() {
  QFont font("Arial");
  font.setPixelSize(24);
  font.setWeight(QFont::DemiBold);
  setFont(font);
  verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
  viewport()->update();
}

void CTavrixInGameList::ShowPlayers(const TPlrIDArray& players) {
  if (m_pInGameController) platform::RunGuarded([&] { m_pInGameController->ShowPlayers(players); });
}

void CTavrixInGameList::ClearPlayers() {
  if (m_pInGameController) platform::RunGuarded([this] { m_pInGameController->ClearPlayers(); });
}
