// Registers the career report pages with the program's resources when the
// module is linked into a program.
#include "soccer/resources/career/CareerResources.h"

#include <iterator>

#include "CareerPagesText.h"
#include "engine/interchange/XmlProgramResources.h"

namespace {

const bool g_registered = [] {
  static constexpr const char* kTexts[] = {vxsoc_career_text::kPage0, vxsoc_career_text::kPage1,
                                           vxsoc_career_text::kPage2, vxsoc_career_text::kPage3,
                                           vxsoc_career_text::kPage4};
  static_assert(std::size(kTexts) == std::size(kVXSocCareerResources));
  for (size_t i = 0; i < std::size(kTexts); ++i)
    GTavrixProgramResources::Add(kVXSocCareerResources[i].id, kVXSocCareerResources[i].type, kTexts[i]);
  return true;
}();

}  // namespace
