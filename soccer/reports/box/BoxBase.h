// The layer the box scores share: the export of one game's page and the
// sections both box scores write (scoring summary, cautions and ejections,
// shootout, game notes). A box score reads its game from the working set's
// "Competition" and writes "<key>_<COMPID>.html" into the report folder.
//
// Every database text a writer puts into the page is escaped where it is
// formatted.
#pragma once

#include <string>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "soccer/reports/SocPrintOut.h"
#include "soccer/sport/tables/SocDbCardRec.h"
#include "soccer/sport/tables/SocDbGoalRec.h"

class CVXSocPOBoxBase : public CVXSocPrintOut {
 public:
  explicit CVXSocPOBoxBase(int reportID);
  ~CVXSocPOBoxBase() override;

  // Writes the page: header, body, footer. 1 when it was written; 0, with no
  // message, when the base export fails or the file cannot be made.
  int ExportFile(int format, TTmID team) override;

 protected:
  // Reads the working set's game into the competition record, and its teams.
  virtual void LoadCompetition();
  virtual void WriteBody() = 0;

  // The game's goals in a table of their own; nothing without goals.
  void PrintScoringSummary();
  void PrintGoalsTable(const std::vector<CVXSocDbGoalRec>& goals);
  // The game's cards, four to a line; nothing without cards.
  void PrintCautionsAndEjections();
  void PrintCardList(const std::vector<CVXSocDbCardRec>& cards);
  // A row with the shootout line when the open season has a SHOOTOUT table.
  void PrintShootoutSection();
  // The game's notes, escaped, every line break (CR LF or LF) as "<BR>";
  // nothing without notes.
  void PrintGameNotes();

  // A text cell whose text may wrap.
  void AddWrappingTextCell(const std::string& text);
  // The player's record; an empty one when the id is not valid or the row is missing.
  static CTavrixDBPlayerRec Player(const TPlrID& player);
  // "Last, First", escaped.
  static std::string LastFirst(const TPlrID& player);
};
