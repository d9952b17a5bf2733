// The box-score statistics grid: the list control over the grid's logic
// (CTavrixStatisticsGrid), with the add-player box (6020) and button (6019)
// below the team totals row while players are left out and editing is
// allowed, the colours of the cells, and the keys and clicks that step cells.
#pragma once

#include <functional>
#include <memory>

#include "engine/playbyplay/lists/StatisticsGrid.h"
#include "engine/playbyplay/ui/lists/ToolTipController.h"
#include "engine/ui/lists/ListCtrl.h"

class CTavrixStaticPlayer;
class QComboBox;
class QPushButton;

class CTavrixStatisticsList : public CTavrixListCtrl {
 public:
  explicit CTavrixStatisticsList(QWidget* parent = nullptr);
  ~CTavrixStatisticsList() override;

  CTavrixStatisticsGrid& GetGrid() { return *m_pGrid; }
  CTavrixColumnArray& GetColumnArray() { return m_pGrid->GetColumnArray(); }
  void SetPlayerStatic(CTavrixStaticPlayer* label) { m_pPlayerStatic = label; }
  void SetCareer(int career) { m_pGrid->SetCareer(career); }
  void SetView(ITavrixEditableView* view) { m_pGrid->SetView(view); }
  void SetStatsTable(const std::string& table) override;

  void InitializeList(const CTavrixColumnArray* columns, int showAll);
  void InitializeList(const TTmID& team, int count, const CTavrixColumnArray* columns, int showAll);
  void UpdateStatsList();
  // Refills for the newly selected period unless the game is entered by totals.
  void ChangeStatsPeriod();
  int IncrementStat(int n) override;
  int DecrementStat() override;
  int IsCellSelectable(int row, int column) const { return m_pGrid->IsCellSelectable(row, column); }
  int AddPlayer(const TPlrID& player) { return m_pGrid->AddPlayer(player); }
  // The add-player button: the selected player of the box gets a row.
  void OnAddPlayer();
  const CTavrixToolTipController& GetToolTips() const { return m_toolTips; }

  int SetItemColors(int row, int column, QColor& text, QColor& background) override;
  int IsEditable() override { return m_pGrid->IsEditable(GetSelectedRow(), GetSelectedColumn()); }
  int SetEditCell(const std::string& value) override;
  void UpdateSelectedPlayer(int row) override;
  void MoveUp() override { Step(-1, 0); }
  void MoveDown() override { Step(1, 0); }
  void MoveLeft() override { Step(0, -1); }
  void MoveRight() override { Step(0, 1); }

 protected:
  // For a grid logic of its own (the career list), made over this list.
  using GridFactory = std::function<std::unique_ptr<CTavrixStatisticsGrid>(ITavrixListCells&)>;
  CTavrixStatisticsList(const GridFactory& makeGrid, QWidget* parent);

  void OnChar(char character) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // Moves to the nearest selectable cell in the direction, if any.
  void Step(int rows, int columns);
  void PlaceAddPlayerControls();

  std::unique_ptr<CTavrixStatisticsGrid> m_pGrid;
  CTavrixStaticPlayer* m_pPlayerStatic = nullptr;
  QComboBox* m_pAddPlayerCombo = nullptr;
  QPushButton* m_pAddPlayerButton = nullptr;
  int m_nInitCount = 0;
  CTavrixToolTipController m_toolTips;
};
