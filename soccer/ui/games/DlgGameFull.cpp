/*
 * Adapts the engine's game dialog to soccer. Each override runs the engine's version first and
 * then adjusts the soccer fields, except for saving, where the fields must be in the record before
 * the engine's version runs.
 */
#include "soccer/ui/games/DlgGameFull.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/admin/games/GameTextLimits.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "platform/text/Text.h"
#include "soccer/sport/tables/SocCompRec.h"

namespace {

// Referees 4 to 7 have no soccer column.
constexpr int kSocReferees = 3;

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

void CVXSocDlgGameFull::OnInitDialog() {
  CTavrixDlgGameFull::OnInitDialog();
  m_pStadiumLabel->setText("Arena");
  m_pPeriodsLabel->setText("Num of OTs");
  m_pNeutral->setText("Neutral Field");
  for (int referee = kSocReferees; referee < kRefereeCount; ++referee) {
    m_pRefereeLabels[referee]->hide();
    m_pReferees[referee]->hide();
  }
  EnableControls(0);
  ShowSeasonAndStartingGame();
  // A new game starts without overtimes.
  if (m_game.m_nMode != CTavrixGameFull::kModeEdit) m_pPeriods->setText("0");
  // Notes are shown only when the competition table has a NOTES column.
  m_pGameNotes->setVisible(GetCompetitionColumnSizes().count("NOTES") != 0);
}

void CVXSocDlgGameFull::LimitTextLength() {
  CTavrixDlgGameFull::LimitTextLength();
  const std::map<std::string, int32_t> sizes = GetCompetitionColumnSizes();
  constexpr int kTextFallback = 25;
  m_pStadium->setMaxLength(ColumnTextLimit(sizes, "ARENA", kTextFallback));
  // The width of REFEREE1 serves all three referee fields.
  const int referees = ColumnTextLimit(sizes, "REFEREE1", kTextFallback);
  for (int referee = 0; referee < kSocReferees; ++referee) m_pReferees[referee]->setMaxLength(referees);
  // With no column sizes at all the limit is 10 characters.
  m_pTicketsSold->setMaxLength(sizes.empty() ? 10 : NumberTextLimit(ColumnTextLimit(sizes, "TICKETSSOLD", 0)));
}

void CVXSocDlgGameFull::ResetFields(eFieldSet fields) {
  CTavrixDlgGameFull::ResetFields(fields);
  // The former value is restored instead of false, so a reset inside a larger update does not end
  // that update early.
  const bool wasUpdating = m_bUpdating;
  m_bUpdating = true;
  if (fields == eFieldsSelectedGame) LoadSelectedGame();
  else m_pPeriods->setText("0");
  m_bUpdating = wasUpdating;
}

void CVXSocDlgGameFull::LoadSelectedGame() {
  const std::optional<uint32_t> compId = SelectedGame();
  // With no game selected, or one that cannot be read, the fields stay as the engine's reset left
  // them.
  if (!compId) return;
  CVXSocCompRec game(*compId);
  if (!game.GetRecord()) return;
  const std::string* referees[kSocReferees] = {&game.m_sReferee1, &game.m_sReferee2, &game.m_sReferee3};
  for (int referee = 0; referee < kSocReferees; ++referee) m_pReferees[referee]->setText(Q(*referees[referee]));
  m_pPeriods->setText(Q(platform::Format("%d", game.GetNumPeriods())));
  m_pStadium->setText(Q(game.m_sArena));
  SetCurSelByItemData(m_pTournament, game.m_dwTournID);
}

void CVXSocDlgGameFull::OnButtonSaveGame() {
  CVXSocCompRec& record = SocRecord();
  record.m_sArena = Text(m_pStadium);
  record.m_sReferee1 = Text(m_pReferees[0]);
  record.m_sReferee2 = Text(m_pReferees[1]);
  record.m_sReferee3 = Text(m_pReferees[2]);
  const int tournament = m_pTournament->currentIndex();
  // No selection has index -1 and is stored as tournament 0.
  record.m_dwTournID = tournament >= 0 ? GetItemData(m_pTournament, tournament) : 0;
  CTavrixDlgGameFull::OnButtonSaveGame();
}

// The cast to a reference throws std::bad_cast if the record is not a soccer one.
CVXSocCompRec& CVXSocDlgGameFull::SocRecord() { return dynamic_cast<CVXSocCompRec&>(*m_game.m_pCompRec); }
