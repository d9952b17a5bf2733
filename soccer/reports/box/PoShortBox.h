// The short box score of one game, "shbox_<COMPID>.html" (report 101): the
// game header and score by periods, the scoring summary, cards and shootout,
// one line each for the teams' shots and saves with the players who made
// them, the referees and the notes.
#pragma once

#include "soccer/reports/box/BoxBase.h"

class CVXSocPOShortBox : public CVXSocPOBoxBase {
 public:
  explicit CVXSocPOShortBox(int reportID);
  ~CVXSocPOShortBox() override;

 protected:
  void WriteBody() override;

 private:
  void WriteShotsAndSaves();
};
