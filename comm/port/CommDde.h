// The DDE side of a port: the server and topic of the conversation, the
// items it watches, and the width and justification of each item's line,
// stored with the port's settings; while connected, the data block of one
// line per item (STX, the lines each ending in LF, ETX) that advise data
// keeps current. All DDE ports of the process share one callback and one
// registry of connected ports.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/archive/Object.h"

class CQlCommDDE : public platform::CObject {
  VX_DECLARE_SERIAL(CQlCommDDE)

 public:
  enum Justification : int32_t { kLeft = 0, kCenter = 1, kRight = 2 };
  static constexpr uint32_t kRecordVersion = 1;
  // Notifications of the shared callback, with the window system's numbers.
  static constexpr uint32_t XTYP_ADVDATA = 0x4010;
  static constexpr uint32_t XTYP_DISCONNECT = 0x00C2;
  static constexpr uint32_t DDE_FACK = 0x8000;

  CQlCommDDE() = default;
  CQlCommDDE(const CQlCommDDE& other) : platform::CObject() { *this = other; }
  ~CQlCommDDE() override;
  // The settings only: a copy never shares the conversation.
  CQlCommDDE& operator=(const CQlCommDDE& other);
  // Every configured member equal.
  bool operator==(const CQlCommDDE& other) const;

  void Serialize(platform::CArchive& archive) override;

  const std::string& GetServer() const { return m_sServer; }
  void SetServer(const std::string& server) { m_sServer = server; }
  const std::string& GetTopic() const { return m_sTopic; }
  void SetTopic(const std::string& topic) { m_sTopic = topic; }
  const std::string& GetFieldLength() const { return m_sFieldLength; }
  void SetFieldLength(const std::string& length) { m_sFieldLength = length; }
  int32_t GetJustification() const { return m_nJustification; }
  void SetJustification(int32_t justification) { m_nJustification = justification; }
  const std::vector<std::string>& GetItems() const { return m_items; }
  void SetItems(std::vector<std::string> items) { m_items = std::move(items); }

  // Connects, registers, builds the block and starts the advise links. A
  // failure after the conversation opened leaves it open and registered.
  int Connect();
  // Ends the advise links and leaves the registry (other ports keep theirs).
  void StopLinks();
  int Disconnect();
  // The current block, copied under the lock the callback rewrites it under.
  std::string CopyBlock() const;
  uint64_t GetUnmatchedUpdates() const { return m_nUnmatched; }

  // The field length as a number: the C conversion's reading, with anything
  // outside 0 to the largest int counting as 0.
  static int FieldWidth(const std::string& text);
  // An item's line from its text data, without the LF.
  static std::string ValueText(const char* data, int width, int32_t justification);
  // The callback every DDE client calls; DDE_FACK when a block changed.
  static uint32_t DdeCallback(uint32_t type, const std::string& topic, const std::string& item, const char* data);

 private:
  // Replaces the item's line; false when the port does not watch the item.
  bool Update(const std::string& item, const char* data);
  void Unregister();

  std::string m_sFieldLength = "0";
  int32_t m_nJustification = kLeft;
  std::vector<std::string> m_items;
  std::string m_sTopic;
  std::string m_sServer;

  uint32_t m_dwConversation = 0;
  mutable std::mutex m_blockLock;
  std::string m_sBlock;
  std::atomic<uint64_t> m_nUnmatched{0};
};
