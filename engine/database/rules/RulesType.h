// One rule of a rules file: its name and value, -1 when the file lacks it.
#pragma once

#include <cstdint>
#include <string>

struct SRulesType {
  std::string m_sName;
  int32_t m_nValue = 0;
};
