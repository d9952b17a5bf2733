// A column's value in a statistics record as the statistics grids show it.
#include "engine/database/formulas/Calculator.h"
#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/stats/StatRecord.h"
#include "engine/foundation/values/OleVariant.h"
#include "platform/text/Text.h"
#include "platform/variant/OleDateTime.h"

std::string CTavrixColumnArray::FormatStat(CTavrixStatRecord& record, int column, int fit, int width) const {
  if (width == 0) width = GetWidth(column);
  std::string text = FormatValue(record, column, width);
  // A negative width, as an unknown column gives, must not reach the cast, which would turn it
  // into a huge size. Only right-justified columns pass false; centred ones are treated like left
  // ones.
  if (fit && width >= 0) text = platform::FitToWidth(text, static_cast<size_t>(width), GetJust(column) != 1);
  return text;
}

std::string CTavrixColumnArray::FormatStat(CTavrixStatRecord& record, const std::string& statsField, int fit,
                                           int width) const {
  return FormatStat(record, GetColFromStat(statsField), fit, width);
}

std::string CTavrixColumnArray::FormatFormula(CTavrixStatRecord& record, const std::string& formula, int fit,
                                              int width) const {
  return FormatStat(record, GetColFromFormula(formula), fit, width);
}

std::string CTavrixColumnArray::FormatValue(CTavrixStatRecord& record, int column, int width) const {
  switch (GetColumnType(column)) {
    case kJerseyColumn:
    case kNameColumn:
      return std::string(width > 0 ? static_cast<size_t>(width) : 0, ' ');
    case kTextColumn: {
      platform::COleVariant value = record.GetStatValue(GetStatsField(column));
      return value.TryChangeType(platform::VT_BSTR) ? value.GetText() : std::string();
    }
    case kCalculatedColumn: {
      // With 0 for forceRead the record is read again only when the formula brings in a name it
      // lacks, so drawing many cells from one record need not read it each time.
      const double value = UTavrixCalculator().ParseFormula(GetFormula(column), record, 0);
      const int decimals = GetDecimal(column);
      if (decimals < 1) return platform::Format("%*d", width, CTavrixOleVariant(value).GetValueAsInt());
      return platform::Format("%*.*f", width, decimals, value);
    }
    default: {
      const CTavrixOleVariant value(record.GetStatValue(GetStatsField(column)));
      if (value.vt == platform::VT_DATE) {
        // Minutes and seconds take five characters, so a narrower column shows the seconds alone.
        return platform::COleDateTime(value.GetDate()).Format(width > 4 ? "%M:%S" : "%S");
      }
      const int32_t number = value.GetValueAsInt();
      // 125 seconds give " 2:05". The width is not used here; only fitting in FormatStat applies
      // it.
      if (IsTimeColumn(column) == 1) return platform::Format("%2d:%2.2d", number / 60, number % 60);
      return platform::Format("%*d", width, number);
    }
  }
}
