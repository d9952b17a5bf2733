// One side of a file-mode port: the configured file path or URL, the login
// of its server, the read interval and the direction bits. The port embeds an
// input side and an output side and stores both with its settings.
#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/Object.h"

class CVxCommFileIO : public platform::CObject {
  VX_DECLARE_SERIAL(CVxCommFileIO)

 public:
  static constexpr uint32_t kDirectionIn = 0x1;
  static constexpr uint32_t kDirectionOut = 0x2;
  // The record version written; the password is stored sealed from it on.
  static constexpr uint32_t kRecordVersion = 3;

  CVxCommFileIO() = default;
  CVxCommFileIO(const CVxCommFileIO& other) : platform::CObject() { *this = other; }
  CVxCommFileIO& operator=(const CVxCommFileIO& other);
  // Paths ignoring case; the rest exactly.
  bool operator==(const CVxCommFileIO& other) const;

  void Serialize(platform::CArchive& archive) override;

  const std::string& GetPath() const { return m_sPath; }
  void SetPath(const std::string& path) { m_sPath = path; }
  const std::string& GetUserName() const { return m_sUserName; }
  void SetUserName(const std::string& user) { m_sUserName = user; }
  const std::string& GetPassword() const { return m_sPassword; }
  void SetPassword(const std::string& password) { m_sPassword = password; }
  uint32_t GetPollInterval() const { return m_dwPollInterval; }
  void SetPollInterval(uint32_t seconds) { m_dwPollInterval = seconds; }
  uint32_t GetDirection() const { return m_dwDirection; }
  void SetDirection(uint32_t direction) { m_dwDirection = direction; }

 private:
  std::string m_sPath;
  std::string m_sUserName;
  std::string m_sPassword;
  uint32_t m_dwPollInterval = 0;
  uint32_t m_dwDirection = 0;
};
