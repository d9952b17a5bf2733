// The modal starters and substitutions dialog: a banner, one grid per team
// (visitor left, home right) with the players on the field, and the clock
// of the substitutions. OK hands the rows to the soccer mediator and closes
// only when the mediator took them.
#pragma once

#include <QDialog>

#include "engine/foundation/types/TmID.h"
#include "engine/ui/dialogs/DialogHeader.h"
#include "soccer/sport/substitution/SocSubstitution.h"

class CTavrixPeriod;
class CVXSocLcSubs;
class CVXSocPlaybyPlayMediator;
class CVXSocSegment;
class QLabel;
class QLineEdit;
class QPushButton;

class CVXSocDlgSubstitution : public QDialog {
 public:
  static constexpr int IDD = 158;
  static constexpr int IDC_VISITOR_GRID = 1054;
  static constexpr int IDC_HOME_GRID = 1055;
  static constexpr int IDC_VISITOR_LABEL = 1056;
  static constexpr int IDC_HOME_LABEL = 1057;
  static constexpr int IDC_CLOCK = 1100;

  // The team is not used; the selected play (or none) is the one edited.
  CVXSocDlgSubstitution(CVXSocPlaybyPlayMediator& mediator, CTavrixPeriod* period, const TTmID& team,
                        CVXSocSegment* selected, QWidget* parent = nullptr);

  // Whether OK found a grid changed; read after the dialog closed.
  int GetChanged() const { return m_model.GetChanged(); }

 private:
  void OnInitDialog();
  void OnOK();

  CVXSocSubstitution m_model;
  CQLDialogHeader::ImageList m_images;
  CQLDialogHeader m_header;
  CVXSocLcSubs* m_pVisitorGrid;
  CVXSocLcSubs* m_pHomeGrid;
  QLabel* m_pVisitorLabel;
  QLabel* m_pHomeLabel;
  QLineEdit* m_pClock;
  QPushButton* m_pOK;
  QPushButton* m_pCancel;
};
