// A play type and its sub-type (or the two coordinates of a field point), in
// which 0 matches anything.
#pragma once

#include <cstdint>

#include "platform/archive/Archive.h"

class TPlayTuple : public platform::CObject {
  VX_DECLARE_SERIAL(TPlayTuple)

 public:
  TPlayTuple() = default;
  TPlayTuple(int32_t play, int32_t subPlay) : m_play(play), m_subPlay(subPlay) {}
  TPlayTuple(const TPlayTuple&) = default;
  TPlayTuple& operator=(const TPlayTuple&) = default;

  // Play, then sub-play, as 32-bit integers.
  void Serialize(platform::CArchive& archive) override;

  int32_t GetPlay() const { return m_play; }
  void SetPlay(int32_t play) { m_play = play; }
  int32_t GetSubPlay() const { return m_subPlay; }
  void SetSubPlay(int32_t subPlay) { m_subPlay = subPlay; }
  int32_t GetResult() const { return m_subPlay; }
  void SetResult(int32_t result) { m_subPlay = result; }
  int32_t GetX() const { return m_play; }
  void SetX(int32_t x) { m_play = x; }
  int32_t GetY() const { return m_subPlay; }
  void SetY(int32_t y) { m_subPlay = y; }

  void Zero() { m_play = m_subPlay = 0; }
  bool IsNull() const { return m_play == 0 && m_subPlay == 0; }
  bool operator==(const TPlayTuple& other) const {
    return m_play == other.m_play && m_subPlay == other.m_subPlay;
  }
  bool operator!=(const TPlayTuple& other) const { return !(*this == other); }

  // Plays equal or either 0, and sub-plays equal or either 0.
  bool Matches(int32_t play, int32_t subPlay) const;
  bool Matches(const TPlayTuple& other) const { return Matches(other.m_play, other.m_subPlay); }
  bool IsSimilar(const TPlayTuple& other) const { return Matches(other); }

 private:
  int32_t m_play = 0;
  int32_t m_subPlay = 0;
};
