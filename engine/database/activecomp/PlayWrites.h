// The database writes of one play in one transaction of the open game, for
// the scope of the object (see CTavrixDBActiveComp::BeginPlayWrites).
#pragma once

#include "engine/database/activecomp/ActiveCompClient.h"

class CTavrixPlayWrites {
 public:
  CTavrixPlayWrites() : m_bBegun(GTavrixActiveCompClient::GetActiveComp()->BeginPlayWrites()) {}
  CTavrixPlayWrites(const CTavrixPlayWrites&) = delete;
  CTavrixPlayWrites& operator=(const CTavrixPlayWrites&) = delete;
  ~CTavrixPlayWrites() {
    if (m_bBegun) GTavrixActiveCompClient::GetActiveComp()->EndPlayWrites();
  }

 private:
  int m_bBegun;
};
