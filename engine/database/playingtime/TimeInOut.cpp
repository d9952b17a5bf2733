#include "engine/database/playingtime/TimeInOut.h"

UTimeInOut::~UTimeInOut() {
  // Each link is destroyed with its next already taken, so no destructor nests.
  std::unique_ptr<UTimeInOut> next = std::move(m_pNext);
  while (next) next = std::move(next->m_pNext);
}

TTime UTimeInOut::GetTotalTime() const {
  int32_t total = 0;
  for (const UTimeInOut* stint = this; stint; stint = stint->GetNext()) {
    const int32_t difference = stint->GetTimeDifference().GetTotalSeconds();
    if (difference < 0) return TTime(-1);
    total += difference;
  }
  return TTime(total);
}

UTimeInOut* UTimeInOut::GetLast() {
  UTimeInOut* stint = this;
  while (stint->GetNext()) stint = stint->GetNext();
  return stint;
}
