#include "soccer/sport/play/PlayGameData.h"

IVXSocPlayGameData& IVXSocPlayGameData::Get() {
  static IVXSocPlayGameData noOpenGame;
  return m_pGameData ? *m_pGameData : noOpenGame;
}
