// The tips of a statistics grid's column headers: each column's tooltip text
// from its definition, or its heading when the definition has none. The tips
// are made on the first initialisation only and stay with their header
// sections by position, through later initialisations, resizing and
// scrolling.
#pragma once

#include <string>
#include <vector>

class CTavrixColumnArray;
class QTableWidget;

class CTavrixToolTipController {
 public:
  void SetList(QTableWidget* list) { m_pList = list; }
  QTableWidget* GetList() const { return m_pList; }
  // Makes the tips of the columns on the first call; later calls put the
  // first call's tips on the sections again.
  void InitializeToolTips(const CTavrixColumnArray& columns);
  // 1 when the column exists and got the tip.
  int AddHeaderToolTip(int column, const std::string& text);
  // The tip shown over the header at x in the header's coordinates; "" for none.
  std::string TipAt(int x) const;

 private:
  QTableWidget* m_pList = nullptr;
  int m_bCreated = 0;
  std::vector<std::string> m_tips;
};
