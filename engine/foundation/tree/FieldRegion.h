// A region of the field picture that switches the play entry bar to its play
// and sub-play when clicked.
#pragma once

#include <cstdint>

#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/types/PlayTuple.h"

class ITavrixFieldRegion : public GTavrixPlayDialogClient {
 public:
  struct Point {
    int32_t x = 0, y = 0;
  };

  virtual void SetPosTuple(const TPlayTuple& tuple);
  // In the region: passes the tuple to the play entry bar (when there is one)
  // and returns 1; otherwise 0.
  virtual int OnClick(const Point& point);
  virtual int IsInRegion(const Point& point) = 0;

 private:
  TPlayTuple m_tuple;
};
