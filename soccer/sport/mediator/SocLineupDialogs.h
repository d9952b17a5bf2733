// The dialogs the soccer mediator opens for line-ups, substitutions and
// deleting a period. The soccer dialogs implement it; without it nothing is
// shown and every question is cancelled.
#pragma once

#include "engine/foundation/types/TmID.h"

class CTavrixPeriod;
class CVXSocSegment;

class IVXSocLineupDialogs {
 public:
  enum eDeletePeriodChoice { kCancel = 0, kMoveToPrevious = 1, kMoveToNext = 2, kDeletePlays = 3 };

  virtual ~IVXSocLineupDialogs() = default;
  // The substitution dialog for the play's period and team, showing the
  // play; on OK it applies the line-ups through the mediator. IDOK or IDCANCEL.
  virtual int RunSubstitutionDialog(CTavrixPeriod* period, const TTmID& team, CVXSocSegment* play) = 0;
  // The dialog for substitutions inserted before a play, with the
  // placeholder play; on OK it calls ApplySubstitutionsFromDialog with the
  // insert switch. IDOK or IDCANCEL.
  virtual int RunInsertSubstitutionDialog(CTavrixPeriod* period, CVXSocSegment* placeholder) = 0;
  // After RunInsertSubstitutionDialog: the scorer changed a line-up.
  virtual int GetLineupChanged() const = 0;
  // What becomes of the plays of a period that is deleted.
  virtual eDeletePeriodChoice AskDeletePeriod() = 0;
};
