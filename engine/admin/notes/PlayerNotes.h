// The player messages of a season (PLR_MESSAGES) without their window: the
// players and messages as list entries, one message read, added, stored and
// deleted, the text limits the table declares, and the padding of stored
// lines to the limit by the alignment.
#pragma once

#include <cstdint>
#include <string>

#include "engine/admin/notes/WordWrap.h"
#include "engine/foundation/types/ListEntry.h"

struct SPlayerMessage {
  uint32_t m_ulID = 0;
  int32_t m_lMsgNum = 0;
  std::string m_sDescription;
  MessageLines m_lines;
};

struct SMessageTextLimits {
  int m_nDescription = 50;
  int m_nLine[4] = {26, 26, 26, 26};
};

enum EMessageAlignment { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

class CTavrixPlayerNotes {
 public:
  // The team's active players but its pseudo-player: "jersey\tLAST, FIRST",
  // the jersey without leading blanks, each with its player id.
  static ListEntries GetPlayerEntries(uint32_t teamId);
  // The player's messages in ID order: "Message<n>", then a tab and the
  // description when it has one; each with the message's id.
  static ListEntries GetMessageEntries(uint32_t playerId);
  static std::string MessageEntryText(int32_t msgNum, const std::string& description);
  // The MSGNUM of the player's last message in ID order; 0 when none.
  static int32_t FindCurrMsgNum(uint32_t playerId);
  // The sizes of MSGDESCR and LINE1 to LINE4 in the open season.
  static SMessageTextLimits LimitTextLength();

  // Reads a message; false when its row is gone.
  static bool LoadMessage(uint32_t id, SPlayerMessage& message);
  // A new message, numbered after the player's last, whose line 1 reads
  // "Add New Message"; its id.
  static uint32_t AddMessage(uint32_t playerId);
  // Stores the description and the lines, each padded to `limit` by the
  // alignment; false, writing nothing, when the row is gone.
  static bool SaveMessage(uint32_t id, const std::string& description, const MessageLines& lines, int limit,
                          int alignment);
  // False when the row is gone.
  static bool DeleteMessage(uint32_t id);

  // The text without blanks around it, filled with blanks to the limit:
  // centred (an odd number of blanks left leaves it one short), on the right
  // or, for any other alignment, on the left.
  static std::string PadStringWithSpaces(const std::string& text, int limit, int alignment);
};
