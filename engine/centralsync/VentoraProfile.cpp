#include "engine/centralsync/VentoraProfile.h"

CTavrixVentoraProfile::CTavrixVentoraProfile(uint32_t profileId) : m_dwProfileId(profileId) {}

int CTavrixVentoraProfile::IsValid() const { return m_dwProfileId != 0 ? 1 : 0; }
