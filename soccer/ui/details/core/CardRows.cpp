/*
 * Maps card records to the cells of the cards grid and back. RowTexts turns a loaded or new card
 * into texts, CanEditCell and OpenEditor settle what a cell offers, and TakeEdit writes the
 * outcome to both the record and the cell. The team shown for a loaded card is derived from its
 * player, so choosing another team clears the player.
 */
#include "soccer/ui/details/core/CardRows.h"

#include "engine/foundation/types/Time.h"
#include "platform/text/Text.h"

namespace {

constexpr const char* kYellow = "Yellow";
constexpr const char* kRed = "Red";

}  // namespace

const std::vector<SDetailColumn>& CVXSocCardRows::GetColumns() const {
  static const std::vector<SDetailColumn> columns{{"#", 25},      {"Type", 75},   {"Team", 75},         {"Player", 125},
                                                  {"Period", 75}, {"Time", 75}, {"Description", 150}};
  return columns;
}

int CVXSocCardRows::CanEditCell(int row, int column) const {
  if (!IsEditable() || column < kType || column > kDescription) return 0;
  // Type and player stay locked until the team cell names one of the two teams. HasTeam reads the
  // row's cells, so the row must be in range, which BeginEdit checks first.
  if (column == kType || column == kPlayer) return HasTeam(row, kTeam);
  return 1;
}

void CVXSocCardRows::LoadRecords(std::vector<CVXSocDbCardRec>& records) const {
  CVXSocDbCardRec::GetArray(records, open_game::OpenCompID(), TPlrID());
}

CVXSocDbCardRec CVXSocCardRows::NewRecord() const {
  CVXSocDbCardRec card;
  card.m_sCardTime = "00:00";
  return card;
}

std::vector<std::string> CVXSocCardRows::RowTexts(const CVXSocDbCardRec& card, int number) const {
  // The order must match EColumn, since cells are read by column index. Every card type except
  // yellow reads as red.
  return {platform::Format("%d", number),
          card.m_nCardType == CVXSocDbCardRec::CARD_YELLOW ? kYellow : kRed,
          TeamText(card.m_PlrID),
          PlayerText(card.m_PlrID),
          PeriodText(card.m_nPeriod),
          card.m_sCardTime,
          card.m_sCardDesc};
}

void CVXSocCardRows::OpenEditor(int row, int column, SDetailEditor& editor) const {
  editor.m_kind = SDetailEditor::kDropDown;
  switch (column) {
    case kType:
      editor.m_choices = {{kYellow, CVXSocDbCardRec::CARD_YELLOW}, {kRed, CVXSocDbCardRec::CARD_RED}};
      break;
    case kTeam:
      editor.m_choices = TeamChoices();
      break;
    case kPlayer:
      editor.m_choices = PlayerChoices(row, kTeam);
      break;
    case kPeriod:
      editor.m_choices = PeriodChoices();
      break;
    default:
      editor.m_kind = SDetailEditor::kEdit;
  }
}

void CVXSocCardRows::TakeEdit(int row, int column, const std::string& text, uint32_t value) {
  CVXSocDbCardRec& card = RecordAt(row);
  std::vector<std::string>& cells = m_cells[row];
  switch (column) {
    case kType:
      card.m_nCardType = text == kYellow ? CVXSocDbCardRec::CARD_YELLOW : CVXSocDbCardRec::CARD_RED;
      break;
    case kTeam:
      // Choosing the team already shown returns false and keeps the player. ChangeTeam has set the
      // cells itself, so the assignment at the end is skipped.
      if (ChangeTeam(row, kTeam, text, {kPlayer})) card.m_PlrID = TPlrID();
      return;
    case kPlayer:
      card.m_PlrID = TPlrID(value);
      break;
    case kPeriod:
      card.m_nPeriod = static_cast<int32_t>(value);
      break;
    case kTime:
      // The cell takes the time as TTime formats it, not as typed, so grid and record hold the
      // same text.
      card.m_sCardTime = TTime(text, 0).GetFormattedTime(':');
      cells[kTime] = card.m_sCardTime;
      return;
    case kDescription:
      card.m_sCardDesc = text;
      break;
    default:
      return;
  }
  cells[column] = text;
}
