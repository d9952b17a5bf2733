// A game-clock time in whole seconds; -1 (not valid) when unset.
#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/Archive.h"

class TTime : public platform::CObject {
  VX_DECLARE_SERIAL(TTime)

 public:
  TTime() = default;
  explicit TTime(int32_t seconds) : m_seconds(seconds) {}
  TTime(int32_t minutes, int32_t seconds) : m_seconds(minutes * 60 + seconds) {}
  // Clock text such as "12:05" or "1205"; a maximum of 1 or more caps the time.
  TTime(const std::string& text, int32_t maximum);
  TTime(const TTime&) = default;
  TTime& operator=(const TTime&) = default;

  // The seconds as one 32-bit integer.
  void Serialize(platform::CArchive& archive) override;

  int32_t GetTotalSeconds() const { return m_seconds; }
  operator int32_t() const { return m_seconds; }
  // Both truncate toward zero: the seconds keep the sign of the time.
  int32_t GetMinutes() const { return m_seconds / 60; }
  int32_t GetSeconds() const { return m_seconds % 60; }
  bool IsValid() const { return m_seconds >= 0; }

  // "12:05"; with the separator ' the text is 12'05".
  std::string GetFormattedTime(char separator) const;
  // Minutes and seconds run together: 725 gives "1205".
  std::string GetTimeString() const;

  TTime operator+(const TTime& other) const { return TTime(m_seconds + other.m_seconds); }
  TTime operator-(const TTime& other) const { return TTime(m_seconds - other.m_seconds); }
  TTime& operator++() {
    ++m_seconds;
    return *this;
  }
  TTime& operator--() {
    --m_seconds;
    return *this;
  }
  bool operator==(const TTime& other) const { return m_seconds == other.m_seconds; }
  bool operator!=(const TTime& other) const { return m_seconds != other.m_seconds; }
  bool operator<(const TTime& other) const { return m_seconds < other.m_seconds; }
  bool operator>(const TTime& other) const { return m_seconds > other.m_seconds; }

 private:
  int32_t m_seconds = -1;
};
