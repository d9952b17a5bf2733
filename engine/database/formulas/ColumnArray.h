// The ordered column definitions from which the engine builds its statistics
// grids, statistics queries and report columns: for each column a header, a
// tooltip, the statistic field it shows, width and decimals, a formula for
// calculated columns, the aggregate used to fetch it, a bit mask of display
// and editing properties, an optional window, and the columns whose formulas
// use its field. Out-of-range indexes and unknown texts answer with fixed
// values rather than errors.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/database/query/SQLAggregate.h"
#include "platform/archive/Object.h"

class CTavrixStatRecord;
class ITavrixWindow;

class CTavrixColumnArray : public platform::CObject {
 public:
  // Bits of a column's bit mask.
  enum : int32_t {
    kRightJustify = 0x1,
    kLeftJustify = 0x2,
    kCenter = 0x4,
    kAllowNegative = 0x8,
    kSelectablePlayer = 0x10,
    kSelectableSummary3 = 0x20,
    kSelectableSummary2 = 0x40,
    kTimeColumn = 0x80,
    kEditablePlayer = 0x100,
    kEditableSummary3 = 0x200,
    kEditableSummary2 = 0x400,
    kJerseyColumn = 0x800,
    kNameColumn = 0x1000,
    kStatColumn = 0x2000,
    kTextColumn = 0x4000,
    kCalculatedColumn = 0x8000,
    kColumnType65536 = 0x10000,
    kColumnType131072 = 0x20000,
    kStartedColumn = 0x40000,
  };

  struct COLUMNINFO {
    std::string strHeader;
    std::string strToolTip;
    // The database field (or result name) the column shows.
    std::string strStatsField;
    int32_t nWidth = 0;
    // Not owned; may be null.
    ITavrixWindow* pWnd = nullptr;
    // Expression of a calculated column; empty otherwise.
    std::string strFormula;
    // Digits after the decimal point; below 1 a whole number.
    int32_t nDecimal = 0;
    uint32_t dwBitMask = 0;
    eSQLAggregate eSQLType = SQL_NONE;
    // Columns whose formulas use this column's statistics field.
    std::vector<int32_t> aDependents;
  };

  CTavrixColumnArray() = default;
  CTavrixColumnArray(const CTavrixColumnArray&) = default;
  CTavrixColumnArray& operator=(const CTavrixColumnArray&) = default;

  // Appends a column with no dependants; 1, or 0 (after saying why) when
  // memory runs out.
  int AddColumn(const std::string& header, const std::string& statsField, uint32_t bitMask,
                const std::string& toolTip = {}, eSQLAggregate sqlType = SQL_NONE, int32_t width = 0,
                const std::string& formula = {}, int32_t decimals = 0, ITavrixWindow* window = nullptr);
  int AddColumn(const COLUMNINFO& column);
  void RemoveAllColumns() { m_aColumns.clear(); }
  int GetSize() const { return static_cast<int>(m_aColumns.size()); }
  int SetColumnHeader(int column, const std::string& header);

  // Exact look-ups; the first matching column, or -1.
  int GetColFromHeader(const std::string& header) const;
  int GetColFromStat(const std::string& statsField) const;
  int GetColFromFormula(const std::string& formula) const;

  // Properties by index; the text forms find the column by header, except
  // GetHeader and GetToolTip, which find it by statistics field.
  std::string GetHeader(int column) const;
  std::string GetHeader(const std::string& statsField) const;
  std::string GetToolTip(int column) const;
  std::string GetToolTip(const std::string& statsField) const;
  std::string GetStatsField(int column) const;
  std::string GetStatsField(const std::string& header) const;
  // No such column: a text of the one byte 255.
  std::string GetFormula(int column) const;
  std::string GetFormula(const std::string& header) const;
  int GetWidth(int column) const;
  int GetWidth(const std::string& header) const;
  int GetDecimal(int column) const;
  int GetDecimal(const std::string& header) const;
  int GetBitMask(int column) const;
  int GetBitMask(const std::string& header) const;
  // 1 right, 4 centred, else 2 left.
  int GetJust(int column) const;
  int GetJust(const std::string& header) const;
  int AllowNegative(int column) const;
  int AllowNegative(const std::string& header) const;
  // The first type bit set, in the order stat, text, jersey, name, 65536,
  // 131072, time, started; a column with none of them is calculated.
  int GetColumnType(int column) const;
  int GetColumnType(const std::string& header) const;
  ITavrixWindow* GetCWnd(int column) const;
  ITavrixWindow* GetCWnd(const std::string& header) const;
  eSQLAggregate GetSQLType(int column) const;
  int IsTimeColumn(int column) const;
  // Row kinds of the statistics lists: 1 a player, 2 and 3 the summaries.
  int IsEditable(int column, int rowKind) const;
  int IsSelectable(int column, int rowKind) const;

  // Makes every calculated column a dependant of the columns whose
  // statistics fields its formula names. It only adds.
  void UpdateDependencies();
  // Ignored for an index outside the columns, a column of its own, or a
  // dependant already there.
  void AddDependency(int column, int dependant);
  // The column's dependants in the order added; none for no such column.
  void GetDependents(int column, std::vector<int32_t>& dependents) const;
  void GetDependents(const std::string& header, std::vector<int32_t>& dependents) const;
  // The statistic that an edit of a calculated cell changes: the first name
  // of its formula that is not a function and that some other character
  // follows; "" for other columns and for any n but 0.
  std::string GetNthVariable(int column, int n) const;

  // The column's value in the record as text at the width (the column's
  // width for 0); with `fit` cut or padded to exactly the width.
  std::string FormatStat(CTavrixStatRecord& record, int column, int fit, int width) const;
  std::string FormatStat(CTavrixStatRecord& record, const std::string& statsField, int fit, int width) const;
  std::string FormatFormula(CTavrixStatRecord& record, const std::string& formula, int fit, int width) const;

 private:
  const COLUMNINFO* Column(int column) const;
  COLUMNINFO* Column(int column);
  // The member of the column, or `missing` for no such column.
  template <typename T>
  T Member(int column, T COLUMNINFO::*member, std::type_identity_t<T> missing) const {
    const COLUMNINFO* info = Column(column);
    return info ? info->*member : missing;
  }
  // The bits of the mask as 0 or 1, or `missing` for no such column.
  int Flag(int column, uint32_t bits, int missing) const;
  std::string FormatValue(CTavrixStatRecord& record, int column, int width) const;

  std::vector<COLUMNINFO> m_aColumns;
};
