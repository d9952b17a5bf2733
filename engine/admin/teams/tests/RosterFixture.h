// A season with two teams and their games, the open game in all its roles,
// and a roster editor made on demand, as the roster tests share them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/admin/teams/RosterEditor.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"

namespace roster_testing {

class RosterTest : public activecomp_testing::ActiveCompTest {
 protected:
  RosterTest() {
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    CVxRegistry().SetLastOpenSeason(kSeason);
  }
  ~RosterTest() override {
    m_editor.reset();
    platform::AppProfile::SetIniPath({});
  }

  // An editor opened on the team (the last opened season).
  CTavrixRosterEditor& OpenEditor(uint32_t team = 0, uint32_t player = 0) {
    m_editor = std::make_unique<CTavrixRosterEditor>(platform::StringArray{"F", "MF", "D", "G"}, "", team, player);
    m_editor->Open();
    return *m_editor;
  }

  // The listed players' texts in list order.
  std::vector<std::string> Listed() const {
    std::vector<std::string> texts;
    for (const SListEntry& entry : m_editor->GetPlayers()) texts.push_back(entry.m_sText);
    return texts;
  }

  // Selects the one player, then types the fields as given.
  SRosterFields Select(uint32_t plrid) {
    m_editor->SelectPlayers(m_editor->GetFields(), {plrid});
    return m_editor->GetFields();
  }

  // A statistics row of the player in the game.
  void AddStats(uint32_t compId, uint32_t plrid) const {
    RunSql(SeasonFile(kSeason),
           platform::Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM) VALUES (%u, %u, 0);", plrid, compId));
  }

  std::unique_ptr<CTavrixRosterEditor> m_editor;
};

}  // namespace roster_testing
