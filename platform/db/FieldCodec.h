// Turns stored values into the variants the engine reads, by the field's DAO
// type, and variants the engine writes into stored values: booleans as -1/0,
// dates as "YYYY-MM-DD HH:MM:SS" text (a time alone on 1899-12-30), currency
// as a real. Writing refuses what the field cannot hold.
#pragma once

#include "platform/db/DbValue.h"
#include "platform/variant/Variant.h"

namespace platform {

class FieldCodec {
 public:
  static COleVariant ToVariant(const DbValue& value, int16_t daoType);
  // Raises 3421 for a value the type cannot take and 3163 for a text longer
  // than the field's size.
  static DbValue FromVariant(const COleVariant& value, int16_t daoType, int32_t size);
  // The DAO type an untyped column takes from a value of it.
  static int16_t TypeOfValue(const DbValue& value);
  // A variant as a stored value of no particular field type (for parameters).
  static DbValue Natural(const COleVariant& value);
};

}  // namespace platform
