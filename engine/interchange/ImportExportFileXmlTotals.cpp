// Career totals: every season row written is added into m_mapXmlValues by
// prefix (a player's key, or "totals") and column header; the career
// elements are written from those values, rates through their formulas.
#include <algorithm>

#include "engine/database/query/RecordSet.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/text/Text.h"
#include "platform/xml/XmlUtility.h"

namespace {

constexpr char kFormatMinutes[] = "_FORMAT_MINUTES_";
constexpr char kFormatPenMinutes[] = "_FORMAT_PEN_MINUTES_";
constexpr char kFormatInningsPitched[] = "_FORMAT_IP_";

std::optional<std::string> Lookup(const std::map<std::string, std::string>& values, const std::string& key) {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

uint32_t WholeValue(const std::map<std::string, std::string>& values, const std::string& key) {
  // A key that was never added reads as 0, so a player without such a column gets "0:00" or "0.0"
  // instead of a failure.
  return static_cast<uint32_t>(platform::AtoI(Lookup(values, key).value_or("0")));
}

// The text constant a query gives the field: between the nearest pair of
// single quotes before the first "AS <field>" of its SQL.
std::string QueryLiteral(CTavrixRecordSet* recordset, const std::string& field) {
  if (!recordset || field.empty()) return "";
  const std::string sql = recordset->DebugSQLString();
  const size_t as = sql.find("AS " + field);
  if (as == std::string::npos) return "";
  const size_t close = sql.rfind('\'', as);
  // With the quote at position 0 there is no room for an opening one, and close - 1 below would
  // wrap round to npos and search the whole text.
  if (close == std::string::npos || close == 0) return "";
  const size_t open = sql.rfind('\'', close - 1);
  if (open == std::string::npos) return "";
  return sql.substr(open + 1, close - open - 1);
}

// True when the text holds more than blanks, '-', '.', ':' and '0'.
bool HoldsValue(const std::string& text) { return text.find_first_not_of(" -.:0") != std::string::npos; }

}  // namespace

// Called once for each season row, it keeps a running value per column. Prefix and header are
// joined without a separator, so "totals" and "pit.po" give the key "totalspit.po";
// CareerTotalText must build its keys the same way to find them.
int CTavrixImportExportFile::AddRecordToMap(CTavrixRecordSet* recordset, const CTavrixPOColumnArray* columns,
                                            const std::string& prefix) {
  if (!recordset || !columns) return 0;
  for (int i = 0; i < columns->GetSize(); ++i) {
    const eSQLAggregate aggregate = columns->GetSQLType(i);
    // Only sums, minima and maxima can be carried from season to season. Rates are left out here,
    // since adding them up would be meaningless; they are worked out from the totals at the end.
    if (aggregate != SQL_SUM && aggregate != SQL_MIN && aggregate != SQL_MAX) continue;
    const std::string key = prefix + columns->GetHeader(i);
    const std::optional<std::string> stored = Lookup(m_mapXmlValues, key);
    const double old = platform::AtoF(stored.value_or("0"));
    const double value = recordset->GetFieldValueAsDouble(columns->GetFieldName(i));
    double result = old + value;
    // A minimum starts from the first season's value, not from 0.
    if (aggregate == SQL_MIN) result = stored ? std::min(old, value) : value;
    if (aggregate == SQL_MAX) result = std::max(old, value);
    // The running value is kept as text with the column's decimals, and the next season starts
    // from that text: "12" and a season of 7 become "19".
    m_mapXmlValues[key] = platform::Format("%.*f", columns->GetDecimalsToShow(i), result);
  }
  return 1;
}

// Gives the career text of one column. With `forZeroTest` set the text only serves to tell whether
// the row holds anything: penalty minutes and innings pitched then skip their display form and go
// through Calculate, and a constant from the query is not looked up.
std::string CTavrixImportExportFile::CareerTotalText(CTavrixRecordSet* recordset,
                                                     const CTavrixPOColumnArray& columns, int index,
                                                     const std::string& prefix, int forZeroTest) const {
  const std::string formula = columns.GetFormula(index);
  const int decimals = columns.GetDecimalsToShow(index);
  const std::optional<std::string> value = Lookup(m_mapXmlValues, prefix + columns.GetHeader(index));
  switch (columns.GetSQLType(index)) {
    case SQL_NONE: {
      const bool minutes = formula == kFormatMinutes || (formula == kFormatPenMinutes && !forZeroTest);
      if (minutes) {
        const char* secondsHeader = formula == kFormatMinutes ? "total_seconds" : "total_pen_seconds";
        const uint32_t seconds = WholeValue(m_mapXmlValues, prefix + secondsHeader);
        // The division is whole and the rest is padded to two digits: 605 seconds give "10:05".
        return platform::Format("%u:%02u", seconds / 60, seconds % 60);
      }
      if (formula == kFormatInningsPitched && !forZeroTest) {
        // Innings are counted in outs, and the digit after the point is the outs left over, not a
        // decimal part: 20 outs give "6.2".
        const uint32_t outs = WholeValue(m_mapXmlValues, prefix + "pit.po");
        return platform::Format("%u.%u", outs / 3, outs % 3);
      }
      return platform::Format("%.*f", decimals, Calculate(formula, decimals, m_mapXmlValues, prefix));
    }
    case SQL_FIRST:
      // A value in the map wins over the query's constant. In the zero test a missing value stays
      // "", because a constant such as a label would otherwise make a row without figures look
      // filled.
      if (value || forZeroTest) return value.value_or("");
      return QueryLiteral(recordset, columns.GetFieldName(index));
    default:
      return value.value_or("");
  }
}

// Writes one career element in two passes: the first looks for a printable column with a value,
// the second sets the attributes. All the season rows must have gone through AddRecordToMap under
// the same prefix before.
int CTavrixImportExportFile::AddTotalsRecordToXml(platform::CXmlNode parent, CTavrixRecordSet* recordset,
                                                  const CTavrixPOColumnArray* columns, const std::string& element,
                                                  int create, const std::string& prefix) {
  if (!columns || !parent) return 0;
  bool anyValue = false;
  for (int i = 0; i < columns->GetSize() && !anyValue; ++i)
    anyValue = columns->GetIsPrintable(i) && HoldsValue(CareerTotalText(recordset, *columns, i, prefix, 1));
  // A row with nothing in it is no failure. The return stands before FindXmlTarget, so no empty
  // element is made for it.
  if (!anyValue) return 1;

  platform::CXmlNode target = FindXmlTarget(parent, element, create);
  if (!target) return 0;
  for (int i = 0; i < columns->GetSize(); ++i) {
    if (!columns->GetIsPrintable(i)) continue;
    platform::CQLMSXMLUtility::SetNamedAttributeValue(target, StripLeadingIdentifierFromHeading(columns->GetHeader(i)),
                                                      CareerTotalText(recordset, *columns, i, prefix, 0));
  }
  return 1;
}
