/*
 * Defines the three team ids shared process-wide, each starting as 0.
 */
#include "engine/foundation/types/ActiveTeam.h"

TTmID GActiveTeam::m_tmidActive;
TTmID GActiveTeam::m_tmidH;
TTmID GActiveTeam::m_tmidV;
