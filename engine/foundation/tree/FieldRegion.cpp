/*
 * Hands the stored tuple to the installed play entry bar when a click falls inside the region.
 */
#include "engine/foundation/tree/FieldRegion.h"

#include "engine/foundation/tree/PlayEntryBar.h"

void ITavrixFieldRegion::SetPosTuple(const TPlayTuple& tuple) { m_tuple = tuple; }

int ITavrixFieldRegion::OnClick(const Point& point) {
  if (!IsInRegion(point)) return 0;
  if (ITavrixPlayEntryBar* bar = GetDialog()) bar->SwitchState(m_tuple);
  return 1;
}
