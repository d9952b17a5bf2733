// The order of a list sorted by clicking its column headings: numbers in the
// columns registered as numeric, texts without case elsewhere; a column's
// first click sorts ascending and a repeated click reverses the direction.
#pragma once

#include <string_view>
#include <vector>

class CTavrixListSortRules {
 public:
  void AddNumericColumn(int column);
  // FALSE when the column was not registered.
  int RemoveNumericColumn(int column);
  void RemoveAllNumericColumns() { m_naNumericColumns.clear(); }
  int IsNumericColumn(int column) const;

  int SetSortable(int sortable) { return m_bSortable = sortable; }
  int IsSortable() const { return m_bSortable; }

  // A click on a column heading: FALSE when the list is not sortable; else
  // the column becomes the sort column with its new direction.
  int OnColumnClick(int column);
  int GetSortColumn() const { return m_nSortColumn; }
  int IsAscending() const { return m_bAscending; }

  // Whether the row with text `a` in the sort column goes before the row with
  // text `b`, in the sort column's kind and direction.
  bool Before(std::string_view a, std::string_view b) const;

  // Comparisons of two cell texts: 1 when a goes after b. Numbers read as
  // atol does (no number counts as 0) and are 0 when equal.
  static int CompareIntAsc(std::string_view a, std::string_view b);
  static int CompareIntDsc(std::string_view a, std::string_view b);
  static int CompareStringAsc(std::string_view a, std::string_view b);
  static int CompareStringDsc(std::string_view a, std::string_view b);

 private:
  int m_nSortColumn = 0;
  int m_bSortable = 1;
  int m_bAscending = 1;
  std::vector<int> m_naNumericColumns;
};
