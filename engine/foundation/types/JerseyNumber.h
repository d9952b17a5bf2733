// A jersey as typed: up to two characters, or "TM" for the pseudo-player that
// carries a team's own statistics. Jerseys compare by their comparison form,
// byte by byte, so "07" equals "7" and "10" sorts before "9".
#pragma once

#include <compare>
#include <string>

class TJerseyNumber : public std::string {
 public:
  static constexpr const char* kTeamJersey = "TM";

  TJerseyNumber() = default;
  TJerseyNumber(const std::string& text) : std::string(text) {}
  TJerseyNumber(const char* text) : std::string(text) {}
  TJerseyNumber(const TJerseyNumber&) = default;
  TJerseyNumber& operator=(const TJerseyNumber&) = default;
  virtual ~TJerseyNumber() = default;

  // The text trimmed, without the zeros in front of its first digit 1 to 9.
  std::string StripTrivialChars() const;
  // "TM", or a text of one or two characters holding a digit.
  bool IsValid() const;
  bool IsTeamJersey() const { return StripTrivialChars() == kTeamJersey; }

  friend bool operator==(const TJerseyNumber& a, const TJerseyNumber& b) {
    return a.StripTrivialChars() == b.StripTrivialChars();
  }
  friend std::strong_ordering operator<=>(const TJerseyNumber& a, const TJerseyNumber& b) {
    return a.StripTrivialChars() <=> b.StripTrivialChars();
  }
};
