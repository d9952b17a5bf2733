// The interchange season, opened, with a definition file of the test's own
// under the data root and the prompt recorder keeping every message.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/interchange/compformat/FFItem.h"
#include "engine/interchange/compformat/testing/FFDefinitions.h"
#include "engine/interchange/testing/InterchangeSeason.h"

namespace compformat_testing {

using interchange_testing::kSeason;

class CompFormatTest : public interchange_testing::InterchangeSeasonTest {
 protected:
  CompFormatTest() { CTavrixFFItem::SetSport("SO"); }

  std::string Write(const Definition& definition, const std::string& name = "fixture.ffc") const {
    return WriteDefinition(m_root.Path() / name, definition);
  }
  // A definition of the root and one further item with the keys.
  std::string WriteItem(const ItemKeys& keys) const {
    return Write({{{"sItem", "ROOT"}, {"sSport", "SO"}, {"nItemNum", "1"}}, keys});
  }
  std::vector<std::string> Messages() const { return m_prompt->Texts(); }
};

}  // namespace compformat_testing
