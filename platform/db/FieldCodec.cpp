/*
 * Converts between stored values and variants, guided by the field's DAO type. Reading is lenient:
 * a value that does not suit the declared type falls back to a variant of its own storage type.
 * Writing is strict: the variant is first converted to the field's type, and a failed conversion
 * raises an error. Where no field type is known, the value's or the variant's own tag decides.
 */
#include "platform/db/FieldCodec.h"

#include <cmath>

#include "platform/db/DaoError.h"
#include "platform/db/DaoTypes.h"
#include "platform/db/JetValue.h"
#include "platform/text/Text.h"

namespace platform {
namespace {

// The variant converted to `type`, or the conversion error.
COleVariant Converted(const COleVariant& value, VARTYPE type) {
  // The conversion works on a copy, so the caller's variant keeps its type.
  COleVariant copy = value;
  if (!copy.TryChangeType(type)) ThrowDaoError(kDaoConversion);
  return copy;
}

COleVariant NaturalVariant(const DbValue& value) {
  switch (value.type) {
    case DbValue::Type::Null: return COleVariant::Null();
    case DbValue::Type::Integer:
      // Integers beyond 32 bits become doubles: 3000000000 is returned as 3000000000.0. Doubles
      // hold whole numbers exactly up to 2^53.
      if (value.integer >= INT32_MIN && value.integer <= INT32_MAX) return COleVariant(static_cast<int32_t>(value.integer));
      return COleVariant(static_cast<double>(value.integer));
    case DbValue::Type::Real: return COleVariant(value.real);
    default: return COleVariant(value.text);
  }
}

// Both bounds are included, and a value that is not a number does not fit. The callers rely on
// this to dereference the number and to cast it without leaving the target type's range; the cast
// drops a fraction, so 2.7 is read as 2.
bool Fits(const DbValue& value, double low, double high) {
  const std::optional<double> number = jet::ToNumber(value);
  return number && *number >= low && *number <= high;
}

}  // namespace

// Each `break` leads to the natural variant at the end. A 300 stored in a dbByte field fails the
// range test and is returned as a 32-bit 300, not cut to a byte.
COleVariant FieldCodec::ToVariant(const DbValue& value, int16_t daoType) {
  if (value.IsNull()) return COleVariant::Null();
  switch (daoType) {
    case dbBoolean:
      if (const auto truth = jet::ToNumber(value)) return COleVariant(*truth != 0.0);
      break;
    case dbByte:
      if (Fits(value, 0, UINT8_MAX)) return COleVariant(static_cast<uint8_t>(*jet::ToNumber(value)));
      break;
    case dbInteger:
      if (Fits(value, INT16_MIN, INT16_MAX)) return COleVariant(static_cast<int16_t>(*jet::ToNumber(value)));
      break;
    case dbLong:
      if (Fits(value, INT32_MIN, INT32_MAX)) return COleVariant(static_cast<int32_t>(*jet::ToNumber(value)));
      break;
    case dbSingle:
      if (const auto number = jet::ToNumber(value)) return COleVariant(static_cast<float>(*number));
      break;
    case dbDouble:
      if (const auto number = jet::ToNumber(value)) return COleVariant(*number);
      break;
    case dbCurrency:
      if (const auto number = jet::ToNumber(value)) {
        // Currency counts ten-thousandths: 12.345 becomes 123450. Rounding is needed because the
        // product may fall just below the whole number and a plain cast would lose a unit.
        return COleVariant::Currency(static_cast<int64_t>(std::llround(*number * 10000.0)));
      }
      break;
    case dbDate:
      if (const auto date = jet::ToOleDate(value)) return COleVariant::Date(*date);
      break;
    case dbText:
    case dbMemo:
    case dbGUID: return COleVariant(jet::ToText(value));
    default: break;
  }
  return NaturalVariant(value);
}

DbValue FieldCodec::FromVariant(const COleVariant& value, int16_t daoType, int32_t size) {
  // Null and empty variants are stored as null for every field type; whether the field requires a
  // value is not tested here.
  if (value.vt == VT_NULL || value.vt == VT_EMPTY) return DbValue();
  switch (daoType) {
    case dbBoolean: return jet::Bool(Converted(value, VT_BOOL).GetBool());
    case dbByte: return DbValue::Integer(Converted(value, VT_UI1).GetUI1());
    case dbInteger: return DbValue::Integer(Converted(value, VT_I2).GetI2());
    case dbLong: return DbValue::Integer(Converted(value, VT_I4).GetI4());
    case dbSingle: return DbValue::Real(Converted(value, VT_R4).GetR4());
    case dbDouble: return DbValue::Real(Converted(value, VT_R8).GetR8());
    // The inverse of the scaling on reading: 123450 is stored as 12.345.
    case dbCurrency: return DbValue::Real(static_cast<double>(Converted(value, VT_CY).GetCurrency()) / 10000.0);
    case dbDate: return jet::DateValue(Converted(value, VT_DATE).GetDate());
    case dbText: {
      std::string text = Converted(value, VT_BSTR).GetText();
      // The limit is in characters as CharacterCount counts them, and a text of exactly `size`
      // characters is accepted. Only dbText is checked against `size`.
      if (CharacterCount(text) > static_cast<size_t>(size)) ThrowDaoError(kDaoFieldTooSmall);
      return DbValue::Text(std::move(text));
    }
    case dbMemo:
    case dbGUID: return DbValue::Text(Converted(value, VT_BSTR).GetText());
    case dbBinary:
    case dbLongBinary: return DbValue::Blob(Converted(value, VT_BSTR).GetText());
    default: return Natural(value);
  }
}

// The variant's own tag picks the storage type, and all the integer kinds listed widen into 64
// bits without loss. Other kinds must convert to text, or the conversion error is raised.
DbValue FieldCodec::Natural(const COleVariant& value) {
  switch (value.vt) {
    case VT_NULL:
    case VT_EMPTY: return DbValue();
    case VT_BOOL: return jet::Bool(value.GetBool());
    case VT_I2: return DbValue::Integer(value.GetI2());
    case VT_I4: return DbValue::Integer(value.GetI4());
    case VT_UI1: return DbValue::Integer(value.GetUI1());
    case VT_UI4: return DbValue::Integer(value.GetUI4());
    case VT_R4: return DbValue::Real(value.GetR4());
    case VT_R8: return DbValue::Real(value.GetR8());
    case VT_CY: return DbValue::Real(static_cast<double>(value.GetCurrency()) / 10000.0);
    case VT_DATE: return jet::DateValue(value.GetDate());
    default: return DbValue::Text(Converted(value, VT_BSTR).GetText());
  }
}

int16_t FieldCodec::TypeOfValue(const DbValue& value) {
  switch (value.type) {
    case DbValue::Type::Integer:
      // The same 32-bit limit as in NaturalVariant, so type and variant agree: 2147483647 gives
      // dbLong, 2147483648 gives dbDouble.
      return value.integer >= INT32_MIN && value.integer <= INT32_MAX ? dbLong : dbDouble;
    case DbValue::Type::Real: return dbDouble;
    case DbValue::Type::Blob: return dbLongBinary;
    // Null also ends here, so a null value types its column as text.
    default: return dbText;
  }
}

}  // namespace platform
