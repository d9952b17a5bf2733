// The port the panel works on, kept as a port record in a file: loaded at
// start (a new port when the file is missing), saved whole after every
// change, replacing the file atomically. The output script lies beside it
// ("<record>.script").
#pragma once

#include <filesystem>
#include <string>

#include "comm/port/CommPortEx.h"

class CCommPanelRecord {
 public:
  explicit CCommPanelRecord(std::filesystem::path path) : m_path(std::move(path)) {}

  const std::filesystem::path& GetPath() const { return m_path; }
  // False with the reason when the file exists but holds no port record;
  // the port is then left new.
  bool Load(CVxCommPortEx& port, std::string& error) const;
  // Raises the file exception of a failed write; the old file stays.
  void Save(CVxCommPortEx& port) const;

  std::string LoadScript() const;
  void SaveScript(const std::string& script) const;

 private:
  std::filesystem::path ScriptPath() const;

  std::filesystem::path m_path;
};
