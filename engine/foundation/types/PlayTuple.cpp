/*
 * Archives a play pair and matches pairs with 0 as a wildcard on either side.
 */
#include "engine/foundation/types/PlayTuple.h"

VX_IMPLEMENT_SERIAL(TPlayTuple, platform::CObject, platform::VERSIONABLE_SCHEMA | 5);

namespace {

// Matching is not transitive: 3 matches 0 and 0 matches 4, but 3 does not match 4.
bool Match(int32_t a, int32_t b) { return a == b || a == 0 || b == 0; }

}  // namespace

void TPlayTuple::Serialize(platform::CArchive& archive) {
  if (archive.IsStoring()) {
    archive << m_play << m_subPlay;
  } else {
    archive.GetObjectSchema();  // every stored schema reads the same way
    archive >> m_play >> m_subPlay;
  }
}

bool TPlayTuple::Matches(int32_t play, int32_t subPlay) const {
  return Match(m_play, play) && Match(m_subPlay, subPlay);
}
