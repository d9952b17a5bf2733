/*
 * Remembers the column a list is sorted by, its direction and which columns hold numbers.
 * OnColumnClick sets the column and direction, and Before reads them to pick one of the four
 * comparisons, which keep no state. Each descending comparison mirrors its ascending partner, so
 * equal cells give 0 in both.
 */
#include "engine/ui/controls/ListSortRules.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/text/Text.h"

namespace {

// The copy supplies the terminator strtoll needs and a string_view does not promise.
long long ReadNumber(std::string_view text) { return std::strtoll(std::string(text).c_str(), nullptr, 10); }

}  // namespace

void CTavrixListSortRules::AddNumericColumn(int column) {
  if (!IsNumericColumn(column)) m_naNumericColumns.push_back(column);
}

int CTavrixListSortRules::RemoveNumericColumn(int column) {
  auto found = std::find(m_naNumericColumns.begin(), m_naNumericColumns.end(), column);
  if (found == m_naNumericColumns.end()) return 0;
  m_naNumericColumns.erase(found);
  return 1;
}

int CTavrixListSortRules::IsNumericColumn(int column) const {
  return std::find(m_naNumericColumns.begin(), m_naNumericColumns.end(), column) != m_naNumericColumns.end();
}

int CTavrixListSortRules::OnColumnClick(int column) {
  if (!m_bSortable) return 0;
  // Must run before m_nSortColumn is overwritten, or each click would look like a repeated one.
  m_bAscending = column != m_nSortColumn ? 1 : !m_bAscending;
  m_nSortColumn = column;
  return 1;
}

// Equal cells give false whichever comes first, the strict order that std::sort requires.
bool CTavrixListSortRules::Before(std::string_view a, std::string_view b) const {
  if (IsNumericColumn(m_nSortColumn)) return (m_bAscending ? CompareIntAsc(a, b) : CompareIntDsc(a, b)) < 0;
  return (m_bAscending ? CompareStringAsc(a, b) : CompareStringDsc(a, b)) < 0;
}

int CTavrixListSortRules::CompareIntAsc(std::string_view a, std::string_view b) {
  const long long left = ReadNumber(a), right = ReadNumber(b);
  // Compared rather than subtracted, since a difference could overflow.
  if (left == right) return 0;
  return left > right ? 1 : -1;
}

int CTavrixListSortRules::CompareIntDsc(std::string_view a, std::string_view b) {
  const long long left = ReadNumber(a), right = ReadNumber(b);
  if (left == right) return 0;
  return left < right ? 1 : -1;
}

int CTavrixListSortRules::CompareStringAsc(std::string_view a, std::string_view b) {
  return platform::CompareNoCase(a, b);
}

int CTavrixListSortRules::CompareStringDsc(std::string_view a, std::string_view b) {
  return platform::CompareNoCase(b, a);
}
