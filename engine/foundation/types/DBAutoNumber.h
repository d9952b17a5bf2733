// The base of the identifiers that carry a database auto-number key and know
// the table and key column they belong to.
#pragma once

#include <cstdint>
#include <string>

class IDBAutoNumber {
 public:
  constexpr IDBAutoNumber() = default;
  constexpr IDBAutoNumber(uint32_t value) : m_value(value) {}
  IDBAutoNumber(const IDBAutoNumber&) = default;
  IDBAutoNumber& operator=(const IDBAutoNumber&) = default;
  virtual ~IDBAutoNumber() = default;

  virtual std::string GetDBField() const = 0;
  virtual std::string GetDBTable() const = 0;
  // Neither 0 (none) nor 0xFFFFFFFF (-1).
  virtual bool IsValid() const;
  virtual void Reset() { m_value = 0; }

  uint32_t GetValue() const { return m_value; }
  // The value as unsigned decimal text, also when it is not valid.
  std::string GetString() const;

 protected:
  void SetValue(uint32_t value) { m_value = value; }
  bool operator==(const IDBAutoNumber& other) const { return m_value == other.m_value; }
  bool operator!=(const IDBAutoNumber& other) const { return m_value != other.m_value; }

 private:
  uint32_t m_value = 0;
};
