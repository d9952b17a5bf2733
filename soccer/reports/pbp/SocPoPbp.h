// The play-by-play report: the open game's play-by-play tree as one page per
// period, each in its own frame (no user titles, logo or credit line): the
// title block, the starting line-ups, the timed plays with their clock and
// the running score, the score at the end of the period, the team statistics
// through it, and links to every period's page; the last page also carries
// the penalty shootout.
#pragma once

#include <string>
#include <vector>

#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/Time.h"
#include "engine/foundation/types/TmID.h"
#include "soccer/reports/SocPrintOut.h"

class CTavrixDBPlayerRec;
class CTavrixEvent;
class CTavrixPbpDoc;
class CTavrixPeriod;

class CVXSocPoPbp : public CVXSocPrintOut {
 public:
  // The document is borrowed; without one the report writes no page.
  CVXSocPoPbp(CTavrixPbpDoc* document, int reportID);

  // 1 when every page was written; else 0 after an error box. Pages written
  // before a page that could not be opened stay.
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPoPbp() override;

 private:
  int WritePages();
  std::string GetPageFileName(const CTavrixPeriod& period);
  void WriteTitleBlock();
  void WriteStarters(const CTavrixPeriod& period);
  void WriteTeamStarters(const CTavrixPeriod& period, const TTmID& team);
  void WritePlayTable(const CTavrixPeriod& period);
  void WriteEventPlays(const CTavrixEvent& event);
  static std::string FormatClock(const TTime& clock);
  void WritePeriodEnd(const CTavrixPeriod& period, bool lastPeriod);
  void WriteEndOfPeriodLine(const CTavrixPeriod& period);
  void WritePeriodBox(const CTavrixPeriod& period);
  void WritePeriodLinks();
  void WriteShootout();
  void WriteShootoutKicks();
  // The roster row of a player; empty fields when it has none.
  static CTavrixDBPlayerRec ReadPlayer(const TPlrID& player);

  CTavrixPbpDoc* m_pPbpDoc;  // borrowed
  int m_nHomeGoals = 0;
  int m_nVisitorGoals = 0;
  std::string m_strVisitorAbbr;
  std::string m_strHomeAbbr;
  // The page file of each period number; index 0 stays empty.
  std::vector<std::string> m_arPageFiles;
};
