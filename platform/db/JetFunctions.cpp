/*
 * Backs the jet_* names with C++ so that SQLite can evaluate Jet expressions. The scalar functions
 * are rows of one constant table; Register hands SQLite the address of a row as user data, and
 * CallScalar gets it back to learn what to run. CallScalar copies the SQLite values into DbValues,
 * settles Null arguments, runs the row's function and writes its result. Helpers report bad input
 * by throwing a DAO error, which CallScalar turns into Null. FIRST and LAST bypass the table and
 * keep their state in SQLite's per-group aggregate memory.
 */
#include "platform/db/JetFunctions.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <string>

#include "platform/db/DaoError.h"
#include "platform/db/JetFormat.h"
#include "platform/db/JetValue.h"
#include "platform/text/Text.h"
#include "platform/variant/OleDateTime.h"

namespace platform {
namespace {

using namespace jet;

// Must be at least the largest maxArgs in kScalars (jet_instr takes 4), because AnyNull indexes
// Args up to the count SQLite passes.
constexpr int kMaxArgs = 4;
using Args = std::array<DbValue, kMaxArgs>;

// SQLite keeps pointers to these entries, so they need static storage. The function receives count
// because slots of Args past it hold only default values.
struct Scalar {
  const char* name;
  int minArgs;
  int maxArgs;
  DbValue (*function)(const Args& args, int count);
  // A Null argument makes the result Null without calling the function.
  bool nullGivesNull = true;
  // False for functions that read the clock: SQLite may evaluate a deterministic call once and
  // reuse the result.
  bool deterministic = true;
};

// Looks only at the arguments passed, so an omitted optional argument never makes the result Null.
bool AnyNull(const Args& args, int count) {
  for (int i = 0; i < count; ++i) {
    if (args[static_cast<size_t>(i)].IsNull()) return true;
  }
  return false;
}

// Rounds before testing the range, so CByte of 255.4 gives 255 while 255.6 becomes 256 and
// overflows.
DbValue Whole(double number, double low, double high) {
  const double whole = RoundHalfEven(number);
  if (whole < low || whole > high) ThrowDaoError(kDaoOverflow);
  return DbValue::Integer(static_cast<int64_t>(whole));
}

// Works in code points so that lengths and positions count characters, not UTF-8 bytes: "é" is one
// character but two bytes.
std::u32string Chars(const DbValue& value) { return CodePoints(ToText(value)); }

// A length or position argument, its fraction cut off: 2.9 gives 2. Zero passes, so callers that
// need a position from 1 check that themselves.
size_t Count(const DbValue& value) {
  const double number = RequireNumber(value);
  if (number < 0) ThrowDaoError(kDaoOverflow);
  return static_cast<size_t>(number);
}

// Strips the space character only; tabs and line ends stay. Both loops stop where begin meets end,
// so a text of spaces becomes empty.
std::string TrimSpaces(const std::string& text, bool left, bool right) {
  size_t begin = 0;
  size_t end = text.size();
  while (left && begin < end && text[begin] == ' ') ++begin;
  while (right && end > begin && text[end - 1] == ' ') --end;
  return text.substr(begin, end - begin);
}

// For functions that need a date: a value ToOleDate can't convert raises an error here, so callers
// get a usable COleDateTime.
COleDateTime DateOf(const DbValue& value) {
  const std::optional<double> date = ToOleDate(value);
  if (!date) ThrowDaoError(kDaoTypeMismatch);
  return COleDateTime(*date);
}

// Val: the number at the start of a text, blanks anywhere ignored.
DbValue Val(const DbValue& value) {
  if (value.IsNumber()) return value;
  std::string text;
  for (char c : ToText(value)) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') text += c;
  }
  // Moves i past the longest prefix that reads as a number. "1 2.5abc" has become "12.5abc", and i
  // stops at 4, before the "a".
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  }
  // The exponent counts only if a digit follows it, so "5e" gives 5. strtod doesn't know the
  // letter d as an exponent, so it is rewritten: "3D2" is read as "3e2", 300.
  if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t j = i + 1;
    if (text[j] == '+' || text[j] == '-') ++j;
    if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      text[i] = 'e';
      i = j;
    }
  }
  // Passing only the scanned prefix keeps strtod from accepting forms such as "0x10" or "inf";
  // these give 0, as does a text without digits.
  return NumberValue(std::strtod(text.substr(0, i).c_str(), nullptr));
}

// Gives a position counted from 1, or 0 if the part isn't found. InStr(3, "abcabc", "A") searches
// "ABCABC" from index 2, finds index 3 and returns 4.
DbValue InStr(const Args& a, int count) {
  // InStr([start,] text, part [, compare]); compare 0 is exact, else without case.
  const bool hasStart = count >= 3;
  const size_t start = hasStart ? Count(a[0]) : 1;
  const DbValue& text = a[hasStart ? 1 : 0];
  const DbValue& part = a[hasStart ? 2 : 1];
  // Start 0 must be refused here, since start - 1 below is unsigned and would wrap.
  if (start < 1) ThrowDaoError(kDaoOverflow);
  const bool exact = count == 4 && RequireNumber(a[3]) == 0;
  std::u32string haystack = Chars(text);
  std::u32string needle = Chars(part);
  if (!exact) {
    // Only a to z are folded, one character for one, so positions still fit the original text.
    for (char32_t& c : haystack) c = (c >= 'a' && c <= 'z') ? c - 32 : c;
    for (char32_t& c : needle) c = (c >= 'a' && c <= 'z') ? c - 32 : c;
  }
  // A start just past the end is still searched, so an empty part is found there: InStr(4, "abc",
  // "") gives 4.
  if (start > haystack.size() + 1) return DbValue::Integer(0);
  const size_t at = haystack.find(needle, start - 1);
  return DbValue::Integer(at == std::u32string::npos ? 0 : static_cast<int64_t>(at + 1));
}

// Months and days out of range roll over into neighbouring years and months instead of failing.
DbValue DateSerial(const Args& a, int) {
  int year = static_cast<int>(RequireNumber(a[0]));
  int month = static_cast<int>(RequireNumber(a[1]));
  const double day = RequireNumber(a[2]);
  // Integer division truncates toward zero, so months below 1 need their own formula. Month 14
  // adds one year and becomes 2; month 0 takes one year off and becomes 12.
  year += (month - 1) >= 0 ? (month - 1) / 12 : (month - 12) / 12;
  month = ((month - 1) % 12 + 12) % 12 + 1;
  // Two-digit years: 0 to 29 become 2000 to 2029, 30 to 99 become 1930 to 1999.
  if (year >= 0 && year < 30) year += 2000;
  if (year >= 30 && year < 100) year += 1900;
  const COleDateTime first(year, month, 1, 0, 0, 0);
  if (first.GetStatus() != COleDateTime::valid) ThrowDaoError(kDaoOverflow);
  // Counting days from the first of the month makes day 0 the last day of the month before.
  return DateValue(first.m_dt + day - 1);
}

// The flags after the function are nullGivesNull, then deterministic. Concat, Nz and Format turn
// the first off because they have to see a Null themselves. Int rounds down and Fix toward zero:
// -2.5 gives -3 and -2.
constexpr Scalar kScalars[] = {
    {"jet_plus", 2, 2, [](const Args& a, int) { return Add(a[0], a[1]); }},
    {"jet_minus", 2, 2, [](const Args& a, int) { return Subtract(a[0], a[1]); }},
    {"jet_concat", 2, 2, [](const Args& a, int) { return Concat(a[0], a[1]); }, false},
    {"jet_idiv", 2, 2, [](const Args& a, int) { return IntegerDivide(a[0], a[1]); }},
    {"jet_mod", 2, 2, [](const Args& a, int) { return Modulo(a[0], a[1]); }},
    {"jet_pow", 2, 2, [](const Args& a, int) { return Power(a[0], a[1]); }},
    {"jet_like", 2, 2, [](const Args& a, int) { return Bool(Like(ToText(a[0]), ToText(a[1]))); }},
    {"jet_nz", 1, 2, [](const Args& a, int n) {
       if (!a[0].IsNull()) return a[0];
       return n == 2 ? a[1] : DbValue::Text("");
     }, false},
    {"jet_val", 1, 1, [](const Args& a, int) { return Val(a[0]); }},
    {"jet_cint", 1, 1, [](const Args& a, int) { return Whole(RequireNumber(a[0]), INT16_MIN, INT16_MAX); }},
    {"jet_clng", 1, 1, [](const Args& a, int) { return Whole(RequireNumber(a[0]), INT32_MIN, INT32_MAX); }},
    {"jet_cbyte", 1, 1, [](const Args& a, int) { return Whole(RequireNumber(a[0]), 0, 255); }},
    {"jet_cdbl", 1, 1, [](const Args& a, int) { return DbValue::Real(RequireNumber(a[0])); }},
    {"jet_csng", 1, 1, [](const Args& a, int) { return DbValue::Real(static_cast<float>(RequireNumber(a[0]))); }},
    {"jet_ccur", 1, 1, [](const Args& a, int) { return DbValue::Real(RoundHalfEven(RequireNumber(a[0]) * 10000.0) / 10000.0); }},
    {"jet_cbool", 1, 1, [](const Args& a, int) { return Bool(*Truth(a[0])); }},
    {"jet_cdate", 1, 1, [](const Args& a, int) { return DateValue(DateOf(a[0]).m_dt); }},
    {"jet_cstr", 1, 1, [](const Args& a, int) { return DbValue::Text(ToText(a[0])); }},
    {"jet_ucase", 1, 1, [](const Args& a, int) { return DbValue::Text(ToUpper(ToText(a[0]))); }},
    {"jet_lcase", 1, 1, [](const Args& a, int) { return DbValue::Text(ToLower(ToText(a[0]))); }},
    {"jet_len", 1, 1, [](const Args& a, int) { return DbValue::Integer(static_cast<int64_t>(Chars(a[0]).size())); }},
    {"jet_left", 2, 2, [](const Args& a, int) { return DbValue::Text(Utf8(std::u32string_view(Chars(a[0])).substr(0, Count(a[1])))); }},
    {"jet_right", 2, 2, [](const Args& a, int) {
       const std::u32string text = Chars(a[0]);
       // Capped at the text's length, as the unsigned subtraction below would otherwise wrap;
       // Right("abc", 5) gives the whole text.
       const size_t length = std::min(Count(a[1]), text.size());
       return DbValue::Text(Utf8(std::u32string_view(text).substr(text.size() - length)));
     }},
    {"jet_mid", 2, 3, [](const Args& a, int n) {
       const std::u32string text = Chars(a[0]);
       const size_t start = Count(a[1]);
       if (start < 1) ThrowDaoError(kDaoOverflow);
       // Needed because substr throws std::out_of_range for a start beyond the end, which is no
       // DAO error and would not become Null.
       if (start > text.size()) return DbValue::Text("");
       const size_t length = n == 3 ? Count(a[2]) : std::u32string::npos;
       return DbValue::Text(Utf8(std::u32string_view(text).substr(start - 1, length)));
     }},
    {"jet_instr", 2, 4, InStr},
    {"jet_trim", 1, 1, [](const Args& a, int) { return DbValue::Text(TrimSpaces(ToText(a[0]), true, true)); }},
    {"jet_ltrim", 1, 1, [](const Args& a, int) { return DbValue::Text(TrimSpaces(ToText(a[0]), true, false)); }},
    {"jet_rtrim", 1, 1, [](const Args& a, int) { return DbValue::Text(TrimSpaces(ToText(a[0]), false, true)); }},
    {"jet_int", 1, 1, [](const Args& a, int) { return NumberValue(std::floor(RequireNumber(a[0]))); }},
    {"jet_fix", 1, 1, [](const Args& a, int) { return NumberValue(std::trunc(RequireNumber(a[0]))); }},
    {"jet_sgn", 1, 1, [](const Args& a, int) {
       const double x = RequireNumber(a[0]);
       return DbValue::Integer(x > 0 ? 1 : (x < 0 ? -1 : 0));
     }},
    {"jet_sqr", 1, 1, [](const Args& a, int) {
       const double x = RequireNumber(a[0]);
       if (x < 0) ThrowDaoError(kDaoOverflow);
       return DbValue::Real(std::sqrt(x));
     }},
    {"jet_round", 1, 2, [](const Args& a, int n) {
       // Digits become a power of ten: Round(12.34, 1) scales to 123.4, rounds to 123 and divides
       // back to 12.3.
       const double scale = std::pow(10.0, n == 2 ? static_cast<double>(Count(a[1])) : 0.0);
       const double rounded = RoundHalfEven(RequireNumber(a[0]) * scale) / scale;
       // An integer argument goes through NumberValue; other arguments give a Real even when the
       // result is whole.
       return a[0].type == DbValue::Type::Integer ? NumberValue(rounded) : DbValue::Real(rounded);
     }},
    {"jet_format", 1, 2, [](const Args& a, int n) { return FormatValue(a[0], n == 2 ? ToText(a[1]) : std::string()); }, false},
    {"jet_str", 1, 1, [](const Args& a, int) {
       const double x = RequireNumber(a[0]);
       // The blank holds the place of the sign for zero and positive numbers: 5 gives " 5".
       return DbValue::Text((x >= 0 ? " " : "") + NumberText(x));
     }},
    {"jet_space", 1, 1, [](const Args& a, int) { return DbValue::Text(std::string(Count(a[0]), ' ')); }},
    {"jet_chr", 1, 1, [](const Args& a, int) { return DbValue::Text(Utf8(std::u32string(1, static_cast<char32_t>(Count(a[0]))))); }},
    {"jet_asc", 1, 1, [](const Args& a, int) {
       const std::u32string text = Chars(a[0]);
       if (text.empty()) ThrowDaoError(kDaoOverflow);
       return DbValue::Integer(static_cast<int64_t>(text[0]));
     }},
    {"jet_year", 1, 1, [](const Args& a, int) { return DbValue::Integer(DateOf(a[0]).GetYear()); }},
    {"jet_month", 1, 1, [](const Args& a, int) { return DbValue::Integer(DateOf(a[0]).GetMonth()); }},
    {"jet_day", 1, 1, [](const Args& a, int) { return DbValue::Integer(DateOf(a[0]).GetDay()); }},
    {"jet_hour", 1, 1, [](const Args& a, int) { return DbValue::Integer(DateOf(a[0]).GetHour()); }},
    {"jet_minute", 1, 1, [](const Args& a, int) { return DbValue::Integer(DateOf(a[0]).GetMinute()); }},
    {"jet_second", 1, 1, [](const Args& a, int) { return DbValue::Integer(DateOf(a[0]).GetSecond()); }},
    {"jet_weekday", 1, 1, [](const Args& a, int) { return DbValue::Integer(DateOf(a[0]).GetDayOfWeek()); }},
    {"jet_dateserial", 3, 3, DateSerial},
    {"jet_now", 0, 0, [](const Args&, int) { return DateValue(COleDateTime::GetCurrentTime().m_dt); }, true, false},
    {"jet_date", 0, 0, [](const Args&, int) { return DateValue(std::floor(COleDateTime::GetCurrentTime().m_dt)); }, true, false},
    {"jet_time", 0, 0, [](const Args&, int) {
       // Reads the clock once, so that midnight passing between two reads can't leave a whole day
       // in the result.
       const double now = COleDateTime::GetCurrentTime().m_dt;
       return DateValue(now - std::floor(now));
     }, true, false},
};

void CallScalar(sqlite3_context* context, int count, sqlite3_value** values) {
  const auto* scalar = static_cast<const Scalar*>(sqlite3_user_data(context));
  Args args;
  for (int i = 0; i < count && i < kMaxArgs; ++i) args[static_cast<size_t>(i)] = DbValue::FromValue(values[i]);
  // Tested before the call, so functions with this flag need no Null handling of their own.
  if (scalar->nullGivesNull && AnyNull(args, count)) {
    sqlite3_result_null(context);
    return;
  }
  try {
    scalar->function(args, count).SetResult(context);
  } catch (const CDaoException&) {
    sqlite3_result_null(context);
  }
}

// FIRST and LAST keep the value of the first or the last row of the group.
struct Kept {
  // A pointer because SQLite supplies this memory zero-filled and runs no constructor or
  // destructor on it. Null means that no row has been seen yet.
  DbValue* value;
};

template <bool kFirst>
void StepKeep(sqlite3_context* context, int, sqlite3_value** values) {
  auto* kept = static_cast<Kept*>(sqlite3_aggregate_context(context, sizeof(Kept)));
  if (!kept) {
    sqlite3_result_error_nomem(context);
    return;
  }
  // Tests the pointer, not the value, so a Null in the first row counts as the value of FIRST.
  if (!kept->value) {
    kept->value = new DbValue(DbValue::FromValue(values[0]));
  } else if (!kFirst) {
    *kept->value = DbValue::FromValue(values[0]);
  }
}

void FinalKeep(sqlite3_context* context) {
  // Size 0 asks for the existing block without allocating one; a group without rows has none and
  // gives Null.
  auto* kept = static_cast<Kept*>(sqlite3_aggregate_context(context, 0));
  if (!kept || !kept->value) {
    sqlite3_result_null(context);
    return;
  }
  kept->value->SetResult(context);
  // SQLite frees the Kept block itself but not the DbValue it points to.
  delete kept->value;
}

}  // namespace

void JetFunctions::Register(sqlite3* db) {
  for (const Scalar& scalar : kScalars) {
    const int flags = SQLITE_UTF8 | (scalar.deterministic ? SQLITE_DETERMINISTIC : 0);
    // Registers each allowed argument count separately, so SQLite itself rejects a call with any
    // other count. jet_instr is registered for 2, 3 and 4.
    for (int count = scalar.minArgs; count <= scalar.maxArgs; ++count) {
      sqlite3_create_function_v2(db, scalar.name, count, flags, const_cast<Scalar*>(&scalar), CallScalar,
                                 nullptr, nullptr, nullptr);
    }
  }
  sqlite3_create_function_v2(db, "jet_first", 1, SQLITE_UTF8, nullptr, nullptr, StepKeep<true>, FinalKeep, nullptr);
  sqlite3_create_function_v2(db, "jet_last", 1, SQLITE_UTF8, nullptr, nullptr, StepKeep<false>, FinalKeep, nullptr);
}

}  // namespace platform
