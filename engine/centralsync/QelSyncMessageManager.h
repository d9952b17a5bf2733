// The Ventora message centre's messages: the store "VxMessages.xml" in the
// common data folder and the service's latest reply. The start page's worker
// requests and merges; the user-interface thread loads the reply and reads
// the messages. Every operation holds the manager's lock, so the two threads
// may call it at any time.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "engine/centralsync/QelSyncMessageXml.h"

class CTavrixQelSyncMessageManager {
 public:
  static constexpr const char kServiceUnavailable[] = "Error: the Ventora message service is not available.";

  CTavrixQelSyncMessageManager() = default;
  virtual ~CTavrixQelSyncMessageManager() = default;
  CTavrixQelSyncMessageManager(const CTavrixQelSyncMessageManager&) = delete;
  CTavrixQelSyncMessageManager& operator=(const CTavrixQelSyncMessageManager&) = delete;

  // Loads the store; a missing store is created empty. 0 when the store
  // cannot be read as messages (it then reads as empty) or not be created.
  virtual int OpenMessageStore();
  int IsStoreOpen() const;
  // The service's reply, or a text containing "Error:". The service has no
  // message command yet: always kServiceUnavailable.
  virtual std::string RequestMessages();
  // Takes a reply as the response document; 0, with no response, when it is
  // no messages document.
  virtual int LoadResponseXml(const std::string& text);
  // Appends the response's messages whose ID the store does not hold, then
  // replaces the store file atomically; the response is used up. 0 when the
  // file cannot be written (the store then keeps the new messages in memory).
  virtual int MergeNewMessages();
  // 1 when no stored message is visible (also when there is none).
  virtual int AreAllHidden() const;

  // The stored messages in store order, the hidden ones only when asked.
  QelSyncMessages GetMessages(int includeHidden) const;

  // "VxMessages.xml" in the common data folder.
  static std::filesystem::path GetStorePath();

 private:
  int SaveStore() const;  // with the lock held

  mutable std::mutex m_mutex;
  int m_bStoreOpen = 0;
  QelSyncMessages m_messages;
  QelSyncMessages m_response;
};
