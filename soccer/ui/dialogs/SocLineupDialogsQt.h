// The soccer mediator's line-up dialogs as the program shows them: the
// substitution dialog and the delete-period dialog, modal over the parent.
#pragma once

#include "soccer/sport/mediator/SocLineupDialogs.h"

class CVXSocPlaybyPlayMediator;
class QWidget;

class CVXSocLineupDialogs : public IVXSocLineupDialogs {
 public:
  explicit CVXSocLineupDialogs(CVXSocPlaybyPlayMediator& mediator, QWidget* parent = nullptr)
      : m_mediator(mediator), m_pParent(parent) {}

  int RunSubstitutionDialog(CTavrixPeriod* period, const TTmID& team, CVXSocSegment* play) override;
  int RunInsertSubstitutionDialog(CTavrixPeriod* period, CVXSocSegment* placeholder) override;
  int GetLineupChanged() const override { return m_bLineupChanged; }
  // Asks about the period selected in the play-by-play tree, the one the
  // mediator deletes.
  eDeletePeriodChoice AskDeletePeriod() override;

 private:
  CVXSocPlaybyPlayMediator& m_mediator;
  QWidget* m_pParent;
  int m_bLineupChanged = 0;
};
