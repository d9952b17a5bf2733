/*
 * Turns a competition's stored codes into the short texts shown for a game, without touching the
 * database tables itself.
 */
#include "engine/database/competitions/CompRec.h"

namespace {

const char* EntryModeWord(uint8_t mode) {
  switch (mode) {
    case EM_BOX_GAME_TOTALS:
      return "Box Tot";
    case EM_BOX_BY_PERIOD:
      return "Box Per";
    case EM_PLAY_BY_PLAY:
      return "Pbp";
    case EM_FULL_PLAY_BY_PLAY:
      return "Full Pbp";
    case EM_TWO_CLICK:
      return "Two Click";
    default:
      return "Unknown";
  }
}

const char* StatusWord(uint8_t status) {
  switch (status) {
    case CS_COMPLETE:
      return "Complete";
    case CS_INCOMPLETE:
      return "Incomplete";
    case CS_NOT_STARTED:
      return "Not Started";
    default:
      return "N/A";
  }
}

}  // namespace

// Builds one line with the visitor first, such as "* ABC at XYZ", then the date and optionally the
// time. The star marks a conference game. With details, two spaces and any forfeit mark come
// before the entry mode and status, as in "H fft Pbp Complete".
std::string CTavrixDBCompRec::GetString(int details, int withTime) const {
  std::string date = m_dtDate.Format("%m/%d/%Y");
  if (withTime) date += m_dtStartTime.Format(" %I:%M %p");

  std::string line = m_dwCompTypeID == kConferenceCompType ? "* " : "";
  line += TTmID(m_dwV_TMID).GetAbbr() + " at " + TTmID(m_dwH_TMID).GetAbbr() + " " + date;
  if (details) {
    line += "  ";
    if (m_nForfeit == FFT_HOME) line += "H fft ";
    if (m_nForfeit == FFT_VISITOR) line += "V fft ";
    line += std::string(EntryModeWord(m_byEntryMode)) + " " + StatusWord(m_byStatus);
  }
  return line;
}

std::string CTavrixDBCompRec::GetGameLocation(const TTmID& team) const {
  // Neutral is answered before the team is checked, so even a team outside the game gets "n".
  if (m_nLocation == LOC_NEUTRAL) return "n";
  const bool home = team.GetValue() == m_dwH_TMID;
  const bool visitor = team.GetValue() == m_dwV_TMID;
  if (!home && !visitor) return "";
  const bool atVisitorSite = m_nLocation == LOC_VISITOR;
  // At the visitor's site the roles turn round: the home team gets "a" and the visitor "h".
  return home != atVisitorSite ? "h" : "a";
}
