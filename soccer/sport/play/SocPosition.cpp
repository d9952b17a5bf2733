// The position codes of line-up and substitution plays: the sub-type a
// position text gives and the text a sub-type stands for.
#include "platform/text/Text.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

struct SPosition {
  const char* m_sText;
  int32_t m_nSubType;
};
constexpr SPosition kPositions[] = {{"F", SOC_SUB_POS_FORWARD},
                                    {"MF", SOC_SUB_POS_MIDFIELDER},
                                    {"D", SOC_SUB_POS_DEFENDER},
                                    {"G", SOC_SUB_POS_GOALKEEPER}};

}  // namespace

int32_t CVXSocSegment::GetPositionSubType(const std::string& position) {
  if (position.empty()) return SOC_SUB_POS_NONE;
  for (const SPosition& known : kPositions)
    if (platform::EqualsNoCase(position, known.m_sText)) return known.m_nSubType;
  return SOC_SUB_NONE;
}

std::string CVXSocSegment::GetPositionCode(int32_t subPlayType) {
  for (const SPosition& known : kPositions)
    if (known.m_nSubType == subPlayType) return known.m_sText;
  return {};
}
