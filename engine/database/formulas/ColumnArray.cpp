// Building the column definitions, looking them up, their properties and
// the dependants of calculated columns.
#include "engine/database/formulas/ColumnArray.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <new>

#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/text/Text.h"

namespace {

// The cast matters because isalpha is undefined for negative char values.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The functions of the database that a formula may call.
bool IsFunctionName(const std::string& word) {
  static constexpr std::array<const char*, 10> kFunctions = {"sum", "min",   "max",  "avg", "count",
                                                             "first", "last", "cstr", "int", "iif"};
  // Compares the whole word without regard to case, so SUM is a function and SUMMARY is not. An
  // empty word matches nothing, which GetNthVariable relies on.
  return std::any_of(kFunctions.begin(), kFunctions.end(),
                     [&](const char* function) { return platform::EqualsNoCase(word, function); });
}

// Searches from the front for an exact, case-sensitive match, so the first of several equal
// columns wins. The -1 for no match can go straight into the index forms, where Column turns it
// into the property's missing value.
template <typename Columns, typename Member>
int FindColumn(const Columns& columns, Member member, const std::string& text) {
  const auto found = std::find_if(columns.begin(), columns.end(),
                                  [&](const auto& column) { return column.*member == text; });
  return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

}  // namespace

int CTavrixColumnArray::AddColumn(const std::string& header, const std::string& statsField, uint32_t bitMask,
                                  const std::string& toolTip, eSQLAggregate sqlType, int32_t width,
                                  const std::string& formula, int32_t decimals, ITavrixWindow* window) {
  COLUMNINFO column;
  column.strHeader = header;
  column.strToolTip = toolTip;
  column.strStatsField = statsField;
  column.nWidth = width;
  column.pWnd = window;
  column.strFormula = formula;
  column.nDecimal = decimals;
  column.dwBitMask = bitMask;
  column.eSQLType = sqlType;
  return AddColumn(column);
}

int CTavrixColumnArray::AddColumn(const COLUMNINFO& column) {
  try {
    // push_back leaves the array as it was when it throws, so a failed append loses no column. A
    // successful one may move the columns, which ends the life of pointers obtained from Column.
    m_aColumns.push_back(column);
    return 1;
  } catch (const std::bad_alloc&) {
    ShowExceptionMessage(platform::CMemoryException());
    return 0;
  }
}

int CTavrixColumnArray::SetColumnHeader(int column, const std::string& header) {
  COLUMNINFO* info = Column(column);
  if (!info) return 0;
  // The property forms that find a column by header know it by the new text from here on.
  info->strHeader = header;
  return 1;
}

int CTavrixColumnArray::GetColFromHeader(const std::string& header) const {
  return FindColumn(m_aColumns, &COLUMNINFO::strHeader, header);
}

int CTavrixColumnArray::GetColFromStat(const std::string& statsField) const {
  return FindColumn(m_aColumns, &COLUMNINFO::strStatsField, statsField);
}

int CTavrixColumnArray::GetColFromFormula(const std::string& formula) const {
  return FindColumn(m_aColumns, &COLUMNINFO::strFormula, formula);
}

std::string CTavrixColumnArray::GetHeader(int column) const { return Member(column, &COLUMNINFO::strHeader, {}); }

std::string CTavrixColumnArray::GetHeader(const std::string& statsField) const {
  return GetHeader(GetColFromStat(statsField));
}

std::string CTavrixColumnArray::GetToolTip(int column) const { return Member(column, &COLUMNINFO::strToolTip, {}); }

std::string CTavrixColumnArray::GetToolTip(const std::string& statsField) const {
  return GetToolTip(GetColFromStat(statsField));
}

std::string CTavrixColumnArray::GetStatsField(int column) const {
  return Member(column, &COLUMNINFO::strStatsField, {});
}

std::string CTavrixColumnArray::GetStatsField(const std::string& header) const {
  return GetStatsField(GetColFromHeader(header));
}

std::string CTavrixColumnArray::GetFormula(int column) const {
  // A missing column must differ from a column without a formula, whose text is empty.
  return Member(column, &COLUMNINFO::strFormula, std::string(1, '\xFF'));
}

std::string CTavrixColumnArray::GetFormula(const std::string& header) const {
  return GetFormula(GetColFromHeader(header));
}

// The -1 for a missing column reaches FormatStat as a width, which is why that method tests the
// sign before fitting.
int CTavrixColumnArray::GetWidth(int column) const { return Member(column, &COLUMNINFO::nWidth, -1); }

int CTavrixColumnArray::GetWidth(const std::string& header) const { return GetWidth(GetColFromHeader(header)); }

int CTavrixColumnArray::GetDecimal(int column) const { return Member(column, &COLUMNINFO::nDecimal, -1); }

int CTavrixColumnArray::GetDecimal(const std::string& header) const {
  return GetDecimal(GetColFromHeader(header));
}

int CTavrixColumnArray::GetBitMask(int column) const {
  // For a missing column this becomes -1, which has every bit set. A caller that tests single bits
  // has to rule out -1 first.
  return static_cast<int>(Member(column, &COLUMNINFO::dwBitMask, UINT32_MAX));
}

int CTavrixColumnArray::GetBitMask(const std::string& header) const {
  return GetBitMask(GetColFromHeader(header));
}

int CTavrixColumnArray::GetJust(int column) const {
  const COLUMNINFO* info = Column(column);
  if (!info) return -1;
  // Right wins when both bits are set: a mask of 0x5 gives 1. The left bit is not tested, as left
  // is the answer when neither of the others is set.
  if (info->dwBitMask & kRightJustify) return kRightJustify;
  if (info->dwBitMask & kCenter) return kCenter;
  return kLeftJustify;
}

int CTavrixColumnArray::GetJust(const std::string& header) const { return GetJust(GetColFromHeader(header)); }

int CTavrixColumnArray::AllowNegative(int column) const { return Flag(column, kAllowNegative, -1); }

int CTavrixColumnArray::AllowNegative(const std::string& header) const {
  return AllowNegative(GetColFromHeader(header));
}

int CTavrixColumnArray::GetColumnType(int column) const {
  // A mask may carry several type bits, and the order here decides. 0x2080 has the stat and time
  // bits and answers 0x2000, yet IsTimeColumn still gives 1 for it, so FormatValue can show such a
  // statistic as a time.
  static constexpr std::array<uint32_t, 8> kTypeOrder = {kStatColumn,       kTextColumn,       kJerseyColumn,
                                                         kNameColumn,       kColumnType65536,  kColumnType131072,
                                                         kTimeColumn,       kStartedColumn};
  const COLUMNINFO* info = Column(column);
  if (!info) return -1;
  for (uint32_t type : kTypeOrder) {
    if (info->dwBitMask & type) return static_cast<int>(type);
  }
  return kCalculatedColumn;
}

int CTavrixColumnArray::GetColumnType(const std::string& header) const {
  return GetColumnType(GetColFromHeader(header));
}

ITavrixWindow* CTavrixColumnArray::GetCWnd(int column) const { return Member(column, &COLUMNINFO::pWnd, nullptr); }

ITavrixWindow* CTavrixColumnArray::GetCWnd(const std::string& header) const {
  return GetCWnd(GetColFromHeader(header));
}

eSQLAggregate CTavrixColumnArray::GetSQLType(int column) const {
  return Member(column, &COLUMNINFO::eSQLType, SQL_NONE);
}

int CTavrixColumnArray::IsTimeColumn(int column) const { return Flag(column, kTimeColumn, -1); }

int CTavrixColumnArray::IsEditable(int column, int rowKind) const {
  switch (rowKind) {
    case 1: return Flag(column, kEditablePlayer, 0);
    case 2: return Flag(column, kEditableSummary2, 0);
    case 3: return Flag(column, kEditableSummary3, 0);
    default: return 0;
  }
}

int CTavrixColumnArray::IsSelectable(int column, int rowKind) const {
  switch (rowKind) {
    // Flag answers 1 when at least one of the bits is set, so an editable cell is selectable
    // without a selectable bit of its own.
    case 1: return Flag(column, kEditablePlayer | kSelectablePlayer, 0);
    case 2: return Flag(column, kEditableSummary2 | kSelectableSummary2, 0);
    case 3: return Flag(column, kEditableSummary3 | kSelectableSummary3, 0);
    default: return 0;
  }
}

void CTavrixColumnArray::UpdateDependencies() {
  for (int i = 0; i < GetSize(); ++i) {
    // This reference stays valid through the loop because AddDependency changes only a column's
    // dependants and never the number of columns.
    const std::string& formula = m_aColumns[i].strFormula;
    size_t at = 0;
    while (at < formula.size()) {
      if (!IsLetter(formula[at])) {
        ++at;
        continue;
      }
      // A word starts at a letter and runs to the next blank, bracket or operator, so digits and
      // underscores inside it belong to it. With no such character left, find_first_of gives npos
      // and min cuts it to the end of the formula.
      const size_t end = std::min(formula.find_first_of(" ()+-*/", at), formula.size());
      const int used = GetColFromStat(formula.substr(at, end - at));
      // Words that are no column's field, such as function names or unknown statistics, are
      // skipped. If column 0 has the field GOALS and column 3 the formula GOALS+SHOTS, column 0
      // gets dependant 3.
      if (used != -1) AddDependency(used, i);
      at = end;
    }
  }
}

// Stores an index rather than a pointer, so the entry survives a growing array. The search for an
// existing entry lets UpdateDependencies run repeatedly, and a formula name the same field twice,
// without duplicates.
void CTavrixColumnArray::AddDependency(int column, int dependant) {
  COLUMNINFO* info = Column(column);
  if (!info || !Column(dependant) || column == dependant) return;
  std::vector<int32_t>& dependents = info->aDependents;
  if (std::find(dependents.begin(), dependents.end(), dependant) == dependents.end()) {
    dependents.push_back(dependant);
  }
}

void CTavrixColumnArray::GetDependents(int column, std::vector<int32_t>& dependents) const {
  const COLUMNINFO* info = Column(column);
  // Replaces whatever the caller's vector held.
  dependents = info ? info->aDependents : std::vector<int32_t>();
}

void CTavrixColumnArray::GetDependents(const std::string& header, std::vector<int32_t>& dependents) const {
  GetDependents(GetColFromHeader(header), dependents);
}

std::string CTavrixColumnArray::GetNthVariable(int column, int n) const {
  // Also covers a bad index, for which GetColumnType gives -1, so the direct access to m_aColumns
  // below stays in range.
  if (GetColumnType(column) != kCalculatedColumn) return {};
  std::string word;
  for (char c : m_aColumns[column].strFormula) {
    if (IsLetter(c) || c == '_') {
      word += c;
    } else if (IsFunctionName(word)) {
      word.clear();
    } else if (!(word.empty() && c == '(')) {
      return n == 0 ? word : std::string();
    }
  }
  return {};
}

const CTavrixColumnArray::COLUMNINFO* CTavrixColumnArray::Column(int column) const {
  return column >= 0 && column < GetSize() ? &m_aColumns[column] : nullptr;
}

CTavrixColumnArray::COLUMNINFO* CTavrixColumnArray::Column(int column) {
  return column >= 0 && column < GetSize() ? &m_aColumns[column] : nullptr;
}

// The value for a missing column is the caller's choice: AllowNegative and IsTimeColumn pass -1,
// which is non-zero, so their results have to be compared with 1 rather than tested for truth.
int CTavrixColumnArray::Flag(int column, uint32_t bits, int missing) const {
  const COLUMNINFO* info = Column(column);
  if (!info) return missing;
  return (info->dwBitMask & bits) != 0 ? 1 : 0;
}
