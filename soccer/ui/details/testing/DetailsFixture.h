// An open season with an open game of two teams (home "XYZ", visitor "ABC"),
// two players each, for the game-detail rows and dialogs; helpers that read
// the soccer tables directly and list the change codes posted.
#pragma once

#include <string>
#include <vector>

#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "platform/text/Text.h"

namespace details_testing {

class DetailsTest : public competitions_testing::CompetitionsTest {
 protected:
  DetailsTest()
      : m_homeScorer(AddPlayer(m_home, "7", "Oneil").GetAutoNumber()),
        m_homeKeeper(AddPlayer(m_home, "1", "Berg").GetAutoNumber()),
        m_visitorScorer(AddPlayer(m_visitor, "9", "Diaz").GetAutoNumber()),
        m_visitorBack(AddPlayer(m_visitor, "4", "Lund").GetAutoNumber()),
        m_comp(AddGame(CS_INCOMPLETE).GetAutoNumber()),
        m_previousHome(GActiveTeam::m_tmidH),
        m_previousVisitor(GActiveTeam::m_tmidV) {
    m_game.m_season = kSeason;
    m_game.m_comp = TCompID(m_comp);
    InstallOpenGame();
    GActiveTeam::m_tmidH = TTmID(m_home);
    GActiveTeam::m_tmidV = TTmID(m_visitor);
    m_prompt->Clear();
  }
  ~DetailsTest() override {
    GActiveTeam::m_tmidH = m_previousHome;
    GActiveTeam::m_tmidV = m_previousVisitor;
  }

  // The wParam of every message posted so far.
  std::vector<uintptr_t> PostedCodes() const {
    std::vector<uintptr_t> codes;
    for (const platform::PromptRecorder::Posted& posted : m_prompt->m_posted) codes.push_back(posted.wParam);
    return codes;
  }
  // Rows of the open game written directly.
  void StoreCard(uint32_t player, int period, const char* time, int type = 0) const {
    Sql(platform::Format("INSERT INTO CARDS (COMPID, PLRID, PERIOD, CARDTIME, CARDTYPE, CARDDESC) "
                         "VALUES (%u, %u, %d, '%s', %d, '');",
                         m_comp, player, period, time, type));
  }
  void StoreGoal(uint32_t scorer, uint32_t assist, int period, const char* time) const {
    Sql(platform::Format("INSERT INTO GOALS (COMPID, PLRID, ASST1ID, ASST2ID, PERIOD, GOALTIME, GOALDESC) "
                         "VALUES (%u, %u, %u, 0, %d, '%s', '');",
                         m_comp, scorer, assist, period, time));
  }
  std::vector<std::string> Rows(const std::string& sql) const { return SeasonFixture::Rows(SeasonFile(kSeason), sql); }
  void Sql(const std::string& sql) const { RunSql(SeasonFile(kSeason), sql); }

  const uint32_t m_homeScorer;
  const uint32_t m_homeKeeper;
  const uint32_t m_visitorScorer;
  const uint32_t m_visitorBack;
  const uint32_t m_comp;

 private:
  TTmID m_previousHome;
  TTmID m_previousVisitor;
};

}  // namespace details_testing
