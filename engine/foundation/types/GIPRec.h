// The game-in-progress record: the per-sport counters of the game-in-progress
// bar. The base holds nothing; each sport derives its record and writes its
// counters.
#pragma once

#include "platform/archive/Archive.h"

class ITavrixGIPRec : public platform::CObject {
  VX_DECLARE_SERIAL(ITavrixGIPRec)

 public:
  ITavrixGIPRec() = default;
  ITavrixGIPRec(const ITavrixGIPRec&) = default;
  // Copies nothing in the base.
  virtual ITavrixGIPRec& operator=(const ITavrixGIPRec&) { return *this; }

  virtual bool IsNull() const { return true; }
  // Records of the same run-time class are equal in the base.
  virtual bool operator==(const ITavrixGIPRec& other) const {
    return GetRuntimeClass() == other.GetRuntimeClass();
  }
  virtual bool operator!=(const ITavrixGIPRec& other) const { return !(*this == other); }
};
