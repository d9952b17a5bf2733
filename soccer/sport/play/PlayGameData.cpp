#include "soccer/sport/play/PlayGameData.h"

namespace {

// The answers while no game is open.
class CNoOpenGame : public IVXSocPlayGameData {
 public:
  int GetOpenPeriod() const override { return 0; }
  int AddCardRow(const SVXSocCardRow&, uint32_t&) override { return 0; }
  int DeleteCardRow(uint32_t) override { return 0; }
};

}  // namespace

IVXSocPlayGameData& IVXSocPlayGameData::Get() {
  static CNoOpenGame noOpenGame;
  return m_pGameData ? *m_pGameData : noOpenGame;
}
