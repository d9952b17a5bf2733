#include "soccer/sport/game/GameTables.h"

namespace {

// The answers while no game is open.
class CNoOpenGame : public IVXSocGameTables {
 public:
  int SetStatusAndSaveRecord(int32_t) override { return 0; }
  void ClearInGame() override {}
  void SetOpenPeriod(int) override {}
  bool HasPeriodScore(int) override { return false; }
  void AddPeriodScore(int) override {}
  void DeletePeriodScore(int) override {}
  int32_t GetNumPeriods() override { return 0; }
  void SetNumPeriods(int32_t) override {}
};

}  // namespace

IVXSocGameTables& IVXSocGameTables::Get() {
  static CNoOpenGame noOpenGame;
  return m_pTables ? *m_pTables : noOpenGame;
}
