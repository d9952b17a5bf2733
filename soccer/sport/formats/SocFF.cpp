#include "soccer/sport/formats/SocFF.h"

#include <array>

namespace {

struct BuiltInFormat {
  const char* key;
  const char* name;
  const char* extension;
};

constexpr std::array<BuiltInFormat, 5> kBuiltIn = {{
    {"", "Tavrix", "ros"},
    {"txt", "Tavrix", "txt"},
    {"xml", "SC XML", "xml"},
    {"txt2", "MaxPreps", "txt"},
    {"pack", "Tavrix Pbp", "pbx"},
}};

}  // namespace

CVXSocFF::CVXSocFF(const std::string& key) : m_sDefinitionPath(key) {
  for (const BuiltInFormat& format : kBuiltIn) {
    if (key != format.key) continue;
    m_sDefinitionPath.clear();
    m_sFormatName = format.name;
    m_sFileExt = format.extension;
    return;
  }
}
