// The messages of the Ventora message centre and their XML form, the same for
// the message store "VxMessages.xml" and for the service's reply:
//   <MESSAGES>
//     <MESSAGE ID="17" DATE="2024-05-01" FROM="Ventora" HIDDEN="0">
//       <SUBJECT>...</SUBJECT><TEXT>...</TEXT>
//     </MESSAGE>
//   </MESSAGES>
// The document is read without network access and without loading or
// expanding external entities.
#pragma once

#include <string>
#include <vector>

struct SQelSyncMessage {
  std::string m_strId;
  std::string m_strDate;
  std::string m_strFrom;
  std::string m_strSubject;
  std::string m_strText;
  int m_bHidden = 0;

  bool operator==(const SQelSyncMessage&) const = default;
};

using QelSyncMessages = std::vector<SQelSyncMessage>;

// Replaces the array with the messages of the document; 0, with the array
// empty, when the text is no well-formed MESSAGES document.
int ParseQelSyncMessages(const std::string& text, QelSyncMessages& messages);
// The document of the messages in UTF-8, with its XML declaration.
std::string RenderQelSyncMessages(const QelSyncMessages& messages);
