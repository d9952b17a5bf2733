// The OLE variant that database fields hand out: one value of one of the OLE
// types, with the OLE conversion rules between them. Text is UTF-8, currency
// counts ten-thousandths, a date is an OLE date (days since 1899-12-30, the
// fraction the time of day; see OleDateTime.h).
//
// Conversion failures: ChangeType throws COleException carrying
// DISP_E_TYPEMISMATCH (text that is not a number, a date or a boolean as a
// whole, such as "12abc"; null to anything but null) or DISP_E_OVERFLOW (a
// value outside the target's range), and leaves the variant unchanged.
// TryChangeType does the same conversion and answers false instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

using VARTYPE = uint16_t;

constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_NULL = 1;
constexpr VARTYPE VT_I2 = 2;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_R4 = 4;
constexpr VARTYPE VT_R8 = 5;
constexpr VARTYPE VT_CY = 6;
constexpr VARTYPE VT_DATE = 7;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_BOOL = 11;
constexpr VARTYPE VT_UI1 = 17;
constexpr VARTYPE VT_UI4 = 19;

constexpr int16_t VARIANT_TRUE = -1;
constexpr int16_t VARIANT_FALSE = 0;

constexpr int32_t DISP_E_TYPEMISMATCH = static_cast<int32_t>(0x80020005);
constexpr int32_t DISP_E_OVERFLOW = static_cast<int32_t>(0x8002000A);
constexpr int32_t DISP_E_BADVARTYPE = static_cast<int32_t>(0x80020008);

class COleVariant;

// The variant's type, readable by anyone (v.vt == VT_I4, switch (v.vt)) and
// changed only by the variant itself, so type and value always agree.
class VarTypeField {
 public:
  constexpr operator VARTYPE() const { return m_value; }

 private:
  friend class COleVariant;
  constexpr VarTypeField() = default;
  constexpr explicit VarTypeField(VARTYPE value) : m_value(value) {}
  VarTypeField(const VarTypeField&) = default;
  VarTypeField& operator=(const VarTypeField&) = default;
  VARTYPE m_value = VT_EMPTY;
};

class COleVariant {
 public:
  COleVariant() = default;
  COleVariant(int16_t value);
  COleVariant(int32_t value);
  COleVariant(float value);
  COleVariant(double value);
  COleVariant(bool value);
  COleVariant(uint8_t value);
  COleVariant(uint32_t value);
  COleVariant(const char* text);
  COleVariant(std::string text);
  COleVariant(std::string_view text);

  // The types whose stored form is shared with another C++ type.
  static COleVariant Null();
  static COleVariant Currency(int64_t tenThousandths);
  static COleVariant Date(double oleDate);

  COleVariant(const COleVariant&) = default;
  COleVariant(COleVariant&&) noexcept = default;
  COleVariant& operator=(const COleVariant&) = default;
  COleVariant& operator=(COleVariant&&) noexcept = default;
  virtual ~COleVariant() = default;

  VarTypeField vt;

  // The stored value; each throws COleException (DISP_E_TYPEMISMATCH) when
  // the variant holds another type. GetBool is true for any non-zero value.
  int16_t GetI2() const;
  int32_t GetI4() const;
  float GetR4() const;
  double GetR8() const;
  int64_t GetCurrency() const;
  double GetDate() const;
  const std::string& GetText() const;
  bool GetBool() const;
  uint8_t GetUI1() const;
  uint32_t GetUI4() const;

  // Converts the value in place to the given type (see the top of this file).
  void ChangeType(VARTYPE type);
  bool TryChangeType(VARTYPE type) noexcept;

  void Clear();

  // Same type and same value (text compared exactly).
  bool operator==(const COleVariant& other) const;
  bool operator!=(const COleVariant& other) const { return !(*this == other); }

 private:
  void Require(VARTYPE type) const;
  // Converts in place; 0 or the error code, the variant unchanged on error.
  int32_t Convert(VARTYPE type) noexcept;

  union {
    int16_t m_i2;
    int32_t m_i4;
    float m_r4;
    double m_r8;
    int64_t m_cy;
    double m_date;
    int16_t m_bool;
    uint8_t m_ui1;
    uint32_t m_ui4;
  } m_value{};
  std::string m_text;
};

}  // namespace platform
