/*
 * Searches the stored pairs one by one, so an empty list answers 0 even for (0, 0).
 */
#include "engine/playbyplay/entry/PlayTypeArray.h"

int UPlayTypeArray::FindMatch(int32_t play, int32_t subPlay) const {
  for (const TPlayTuple& tuple : m_tuples)
    if (tuple.Matches(play, subPlay)) return 1;
  return 0;
}

int UPlayTypeArray::FindSame(int32_t play, int32_t subPlay) const {
  for (const TPlayTuple& tuple : m_tuples)
    if (tuple == TPlayTuple(play, subPlay)) return 1;
  return 0;
}
