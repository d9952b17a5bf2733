// The tips of a statistics grid's column headers: each column's tooltip text
// from its definition, or its heading when the definition has none. The tips
// are set on the first initialisation only and stay on their header sections,
// so they follow the sections when columns are resized or scrolled.
#pragma once

#include <string>

class CTavrixColumnArray;
class QTableWidget;

class CTavrixToolTipController {
 public:
  void SetList(QTableWidget* list) { m_pList = list; }
  QTableWidget* GetList() const { return m_pList; }
  // Adds the tips of the columns on the first call; later calls add nothing.
  void InitializeToolTips(const CTavrixColumnArray& columns);
  // 1 when the column exists and got the tip.
  int AddHeaderToolTip(int column, const std::string& text);
  // The tip shown over the header at x in the header's coordinates; "" for none.
  std::string TipAt(int x) const;

 private:
  QTableWidget* m_pList = nullptr;
  int m_bCreated = 0;
};
