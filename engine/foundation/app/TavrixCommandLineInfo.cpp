/*
 * Sets the shared white-branding flag that the application reads; isFlag is not tested, so a bare
 * argument counts too.
 */
#include "engine/foundation/app/TavrixCommandLineInfo.h"

#include <cstring>

#include "engine/foundation/naming/NameGenerator.h"

void CTavrixCommandLineInfo::ParseParam(const char* param, int isFlag, int isLast) {
  if (std::strcmp(param, "wb") == 0) GTavrixNameGenerator::m_bWhiteBranding = 1;
  platform::CCommandLineInfo::ParseParam(param, isFlag, isLast);
}
