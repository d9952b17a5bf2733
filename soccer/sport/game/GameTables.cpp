#include "soccer/sport/game/GameTables.h"

IVXSocGameTables& IVXSocGameTables::Get() {
  static IVXSocGameTables noOpenGame;
  return m_pTables ? *m_pTables : noOpenGame;
}
