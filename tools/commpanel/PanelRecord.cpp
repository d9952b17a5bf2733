/*
 * Moves a port and its script between memory and two neighbouring files, using the port's own
 * Serialize for both directions.
 */
#include "tools/commpanel/PanelRecord.h"

#include <system_error>

#include "platform/archive/Archive.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"

bool CCommPanelRecord::Load(CVxCommPortEx& port, std::string& error) const {
  std::error_code missing;
  // A missing file counts as success and leaves the port as the caller passed it.
  if (!std::filesystem::exists(m_path, missing)) return true;
  try {
    platform::CArchive archive(platform::ReadFileBytes(m_path));
    port.Serialize(archive);
    return true;
  } catch (const platform::CException& exception) {
    error = exception.GetErrorMessage();
  }
  // Serialize may have filled part of the port before it threw, so that state is thrown away.
  port = CVxCommPortEx();
  port.RemoveAllTrans();
  return false;
}

void CCommPanelRecord::Save(CVxCommPortEx& port) const {
  platform::CArchive archive;
  // The record is complete in memory before the file is touched.
  port.Serialize(archive);
  platform::ReplaceFileBytes(m_path, archive.GetBytes());
}

std::filesystem::path CCommPanelRecord::ScriptPath() const {
  std::filesystem::path path = m_path;
  // Appends to the whole name and keeps the extension: "a.port" gives "a.port.script".
  path += ".script";
  return path;
}

std::string CCommPanelRecord::LoadScript() const {
  std::error_code missing;
  if (!std::filesystem::exists(ScriptPath(), missing)) return {};
  const std::vector<uint8_t> bytes = platform::ReadFileBytes(ScriptPath());
  return std::string(bytes.begin(), bytes.end());
}

void CCommPanelRecord::SaveScript(const std::string& script) const {
  platform::ReplaceFileBytes(ScriptPath(), std::vector<uint8_t>(script.begin(), script.end()));
}
