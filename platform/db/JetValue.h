// Jet's rules for values in expressions, shared by the SQL functions the
// layer registers and by the criteria that recordsets evaluate themselves:
// numbers read from text, text made from numbers, the arithmetic and text
// operators, comparison without regard to case, and Like patterns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/DbValue.h"

namespace platform::jet {

// Jet's true and false.
constexpr int64_t kTrue = -1;
constexpr int64_t kFalse = 0;

// A number, or a text that is a number as a whole (blanks around allowed).
std::optional<double> ToNumber(const DbValue& value);
// The same, but a text that is no number raises the type mismatch error.
double RequireNumber(const DbValue& value);
// A number as Jet writes it: whole numbers without decimals, others with up
// to 15 significant digits.
std::string NumberText(double number);
// Any value as text; null gives "".
std::string ToText(const DbValue& value);
// An integer result where the real is whole and fits, else the real.
DbValue NumberValue(double number);

// The operators. A null operand gives null. `+` joins two texts and adds
// otherwise; `&` joins the text of both and treats null as "" unless both are
// null; `/` divides as reals; `\` and Mod round to whole numbers first. A
// division by zero gives null.
DbValue Add(const DbValue& a, const DbValue& b);
DbValue Subtract(const DbValue& a, const DbValue& b);
DbValue Multiply(const DbValue& a, const DbValue& b);
DbValue Divide(const DbValue& a, const DbValue& b);
DbValue IntegerDivide(const DbValue& a, const DbValue& b);
DbValue Modulo(const DbValue& a, const DbValue& b);
DbValue Power(const DbValue& a, const DbValue& b);
DbValue Concat(const DbValue& a, const DbValue& b);
DbValue Negate(const DbValue& a);

// Orders two non-null values: numbers as numbers, text without regard to
// case, a text that is a number against a number as a number.
int Compare(const DbValue& a, const DbValue& b);
// The truth of a value; empty for null.
std::optional<bool> Truth(const DbValue& value);
DbValue Bool(bool value);

// Jet's Like: * any run, ? one character, # one digit, [abc], [a-z] and
// [!a-z] one character of (or not of) a set; letters match without case.
bool Like(std::string_view text, std::string_view pattern);

// The code points of a UTF-8 text (a stray byte stands for itself) and back.
std::u32string CodePoints(std::string_view text);
std::string Utf8(std::u32string_view codePoints);

// Rounds halves to the even neighbour, as Jet's conversions do.
double RoundHalfEven(double number);

// An OLE date from a stored date text, or from a number.
std::optional<double> ToOleDate(const DbValue& value);
// A stored date value from an OLE date.
DbValue DateValue(double oleDate);

}  // namespace platform::jet
