// The print-outs' "Team Reports" page: the sport's team reports in four
// check lists (season, highs, in-game, game by game).
#pragma once

#include "engine/reports/printouts/ui/POPage.h"

class QListWidget;

class CTavrixDlgPOReports : public CTavrixPOPage {
 public:
  enum : int { kInGame = 6084, kCumulative = 6085, kGameByGame = 6086, kHighs = 6087 };

  explicit CTavrixDlgPOReports(QWidget* parent = nullptr);

  void ShowCollection(const std::string& name) override;
  // "Selected Report IDs": the ticked game-by-game, season, in-game, then highs reports.
  void SaveCollection(const std::string& name) override;

  QListWidget* GetInGameList() const { return m_pInGame; }
  QListWidget* GetCumulativeList() const { return m_pCumulative; }
  QListWidget* GetGameByGameList() const { return m_pGameByGame; }
  QListWidget* GetHighsList() const { return m_pHighs; }

 private:
  QListWidget* m_pCumulative;
  QListWidget* m_pHighs;
  QListWidget* m_pInGame;
  QListWidget* m_pGameByGame;
};
