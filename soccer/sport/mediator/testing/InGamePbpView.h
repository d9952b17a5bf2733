// A play-by-play view for tests that answers the in-game players from the
// recording in-game lists of the soccer mediator's fixture, the goalkeeper
// last.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "platform/text/Text.h"
#include "soccer/sport/mediator/SocMediatorPanes.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace soc_mediator_testing {

// Each answer is parsed from the id text a list last showed, so it follows the lists as they stand
// at the call. The view holds only references: the mediator and both lists must outlive it.
class InGamePbpView : public IVXSocPbpView {
 public:
  InGamePbpView(const CVXSocPlaybyPlayMediator& mediator, const RecordingInGameList& home,
                const RecordingInGameList& visitor)
      : m_mediator(mediator), m_home(home), m_visitor(visitor) {}
  void SetActiveTeam(const TTmID&) override {}
  void DrawShot(const CVXSocShot&) override { ++m_nShotsDrawn; }
  TTmID GetTopTeam() const override { return TTmID(); }
  void RefreshField() override {}
  int GetInGamePlayers(const TTmID& team, std::vector<CTavrixDBPlayerRec>& players) override {
    players.clear();
    // Any team but the home team reads the visitor list. After a clear the text is empty, so the
    // result is 0.
    std::istringstream ids(team == GActiveTeam::m_tmidH ? m_home.m_sShown : m_visitor.m_sShown);
    std::vector<CTavrixDBPlayerRec> keeper;
    for (uint32_t id = 0; ids >> id;) {
      CTavrixDBPlayerRec player(id);
      // An id whose record cannot be read is left out of the count too.
      if (!player.GetRecord()) continue;
      // A player without a position text counts as a field player.
      const bool goalkeeper = platform::CompareNoCase(m_mediator.GetPlayerPosition(TPlrID(id)), "G") == 0;
      (goalkeeper ? keeper : players).push_back(player);
    }
    // With "12 14 15" shown and 12 in goal, the order becomes 14, 15, 12 and 3 is returned.
    players.insert(players.end(), keeper.begin(), keeper.end());
    return static_cast<int>(players.size());
  }
  void SelectTeam(const TTmID&) override {}

  int m_nShotsDrawn = 0;

 private:
  const CVXSocPlaybyPlayMediator& m_mediator;
  const RecordingInGameList& m_home;
  const RecordingInGameList& m_visitor;
};

}  // namespace soc_mediator_testing
