/*
 * Keeps the player messages in the open season's database and turns players and messages into list
 * entries. The entries carry ids: a player id leads to that player's messages, and a message id is
 * what loading, saving and deleting take. Nothing is held between calls; each database function
 * opens its own recordset, so a row may have gone since its id was listed, and the functions that
 * take a message id test for that first.
 */
#include "engine/admin/notes/PlayerNotes.h"

#include <vector>

#include "engine/database/records/DBSeasonRecordset.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "platform/text/Text.h"

namespace {

using record_fields::GetLong;
using record_fields::GetText;

constexpr char kTable[] = "PLR_MESSAGES";
// The position here is also the index into the message lines and the line limits, so the order
// must stay.
constexpr const char* kLineFields[] = {"LINE1", "LINE2", "LINE3", "LINE4"};

// The rows of one player or one message, in ID order, opened as asked.
void OpenRows(CTavrixDBRecordset& recordset, const char* key, uint32_t value, int type) {
  // The key is put into the SQL as it stands and must be a column name. Rows that are to be edited
  // or deleted need a dynaset, as a snapshot is for reading. FindCurrMsgNum relies on the ID order
  // to find the last message.
  recordset.Open(type, platform::Format("SELECT * FROM %s WHERE %s = %u ORDER BY ID", kTable, key, value), 0);
}

}  // namespace

ListEntries CTavrixPlayerNotes::GetPlayerEntries(uint32_t teamId) {
  std::vector<CTavrixDBPlayerRec> players;
  CTavrixDBPlayerRec::GetArray(players, TTmID(teamId), 1, nullptr, 0);
  ListEntries entries;
  for (const CTavrixDBPlayerRec& player : players) {
    // Compared before the blanks are trimmed, on the number as it is stored. The other players
    // keep the order GetArray gave them.
    if (player.m_sNumber == TJerseyNumber::kTeamJersey) continue;
    entries.push_back({platform::Format("%s\t%s, %s", platform::TrimLeft(player.m_sNumber).c_str(),
                                        player.m_sLastName.c_str(), player.m_sFirstName.c_str()),
                       player.GetAutoNumber()});
  }
  return entries;
}

std::string CTavrixPlayerNotes::MessageEntryText(int32_t msgNum, const std::string& description) {
  std::string text = platform::Format("Message%d", msgNum);
  // The description is appended and not used as a format, so a percent sign in it stays plain
  // text.
  if (!description.empty()) text += "\t" + description;
  return text;
}

ListEntries CTavrixPlayerNotes::GetMessageEntries(uint32_t playerId) {
  ListEntries entries;
  CTavrixDBSeasonRecordset rows;
  OpenRows(rows, "PLRID", playerId, platform::dbOpenSnapshot);
  for (; !rows.IsEOF(); rows.MoveNext())
    entries.push_back({MessageEntryText(GetLong(rows, "MSGNUM"), GetText(rows, "MSGDESCR")),
                       static_cast<uint32_t>(GetLong(rows, "ID"))});
  return entries;
}

int32_t CTavrixPlayerNotes::FindCurrMsgNum(uint32_t playerId) {
  int32_t last = 0;
  CTavrixDBSeasonRecordset rows;
  OpenRows(rows, "PLRID", playerId, platform::dbOpenSnapshot);
  // Takes the last row's number, not the highest: rows numbered 1, 5, 2 in ID order give 2. After
  // the last message is deleted, its number is given out again.
  for (; !rows.IsEOF(); rows.MoveNext()) last = GetLong(rows, "MSGNUM");
  return last;
}

SMessageTextLimits CTavrixPlayerNotes::LimitTextLength() {
  SMessageTextLimits limits;
  CTavrixDBSeasonRecordset rows;
  // Just the column definitions are used, so the table may be empty.
  rows.Open(platform::dbOpenSnapshot, platform::Format("SELECT * FROM %s", kTable), platform::dbReadOnly);
  platform::CDaoFieldInfo info;
  rows.GetFieldInfo("MSGDESCR", info);
  limits.m_nDescription = info.m_lSize;
  for (int i = 0; i < 4; ++i) {
    rows.GetFieldInfo(kLineFields[i], info);
    limits.m_nLine[i] = info.m_lSize;
  }
  return limits;
}

bool CTavrixPlayerNotes::LoadMessage(uint32_t id, SPlayerMessage& message) {
  CTavrixDBSeasonRecordset row;
  OpenRows(row, "ID", id, platform::dbOpenSnapshot);
  // On false the caller's message is left untouched.
  if (row.IsEOF()) return false;
  message.m_ulID = id;
  message.m_lMsgNum = GetLong(row, "MSGNUM");
  message.m_sDescription = GetText(row, "MSGDESCR");
  for (int i = 0; i < 4; ++i) message.m_lines[i] = GetText(row, kLineFields[i]);
  return true;
}

uint32_t CTavrixPlayerNotes::AddMessage(uint32_t playerId) {
  const int32_t number = FindCurrMsgNum(playerId) + 1;
  CTavrixDBSeasonRecordset rows;
  rows.Open(platform::dbOpenDynaset, kTable, 0);
  rows.AddNew();
  rows.SetFieldValue("MSGNUM", platform::COleVariant(number));
  rows.SetFieldValue("PLRID", platform::COleVariant(playerId));
  rows.SetFieldValue("LINE1", "Add New Message");
  // The id has to be read between AddNew and Update: DAO assigns it when the new record is begun,
  // and after Update the new row is not the current one.
  const uint32_t id = static_cast<uint32_t>(GetLong(rows, "ID"));
  rows.Update();
  return id;
}

bool CTavrixPlayerNotes::SaveMessage(uint32_t id, const std::string& description, const MessageLines& lines,
                                     int limit, int alignment) {
  CTavrixDBSeasonRecordset row;
  OpenRows(row, "ID", id, platform::dbOpenDynaset);
  if (row.IsEOF()) return false;
  row.Edit();
  row.SetFieldValue("MSGDESCR", platform::COleVariant(description));
  // One limit serves all four lines, and an empty line is stored as that many blanks. The
  // description above is stored without padding.
  for (int i = 0; i < 4; ++i) row.SetFieldValue(kLineFields[i], PadStringWithSpaces(lines[i], limit, alignment));
  row.Update();
  return true;
}

bool CTavrixPlayerNotes::DeleteMessage(uint32_t id) {
  CTavrixDBSeasonRecordset row;
  OpenRows(row, "ID", id, platform::dbOpenDynaset);
  if (row.IsEOF()) return false;
  row.Delete();
  return true;
}

std::string CTavrixPlayerNotes::PadStringWithSpaces(const std::string& text, int limit, int alignment) {
  // Trimming first lets a stored line be saved again with another alignment without its old
  // padding adding up.
  std::string padded = platform::Trim(text);
  const int free = limit - static_cast<int>(padded.size());
  // A text that fills or exceeds the limit comes back trimmed but uncut.
  if (free <= 0) return padded;
  switch (alignment) {
    case kAlignCenter:
      // For "ABC" and a limit of 26, 23 blanks are free; 23 / 2 gives 11 on either side, 25
      // characters in all.
      for (int i = 0; i < free / 2; ++i) padded = " " + padded + " ";
      return padded;
    case kAlignRight:
      return std::string(free, ' ') + padded;
    default:
      return padded + std::string(free, ' ');
  }
}
