// The DDE side of a port: the server and topic of the conversation, the
// items it watches, and the width and justification of each item's line.
// The port embeds one and stores it with its settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive/Object.h"

class CQlCommDDE : public platform::CObject {
  VX_DECLARE_SERIAL(CQlCommDDE)

 public:
  enum Justification : int32_t { kLeft = 0, kCenter = 1, kRight = 2 };
  static constexpr uint32_t kRecordVersion = 1;

  CQlCommDDE() = default;
  CQlCommDDE(const CQlCommDDE& other) : platform::CObject() { *this = other; }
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

 private:
  std::string m_sFieldLength = "0";
  int32_t m_nJustification = kLeft;
  std::vector<std::string> m_items;
  std::string m_sTopic;
  std::string m_sServer;
};
