/*
 * Runs the platform's file dialog from the settings given at construction and keeps the chosen
 * path. The working directory is saved in the constructor and restored in the destructor, so it is
 * the object's lifetime, not DoModal, that brackets it.
 */
#include "engine/interchange/ui/DlgFile.h"

#include <optional>
#include <system_error>

#include "platform/ui/FileDialog.h"
#include "platform/ui/Prompt.h"

CTavrixDlgFile::CTavrixDlgFile(int openFileDialog, const std::string& defaultExt, const std::string& fileName,
                               uint32_t flags, const std::string& filter, QWidget* parent)
    : m_pParent(parent),
      m_bOpenFileDialog(openFileDialog),
      m_sDefaultExt(defaultExt),
      m_sFileName(fileName),
      m_ulFlags(flags),
      m_sFilter(filter) {
  SaveCurrentWorkingDirectory();
}

CTavrixDlgFile::~CTavrixDlgFile() { RestoreCurrentWorkingDirectory(); }

int CTavrixDlgFile::DoModal() {
  platform::SFileDialog request;
  request.m_bOpen = m_bOpenFileDialog != 0;
  request.m_sDefaultExt = m_sDefaultExt;
  request.m_sFileName = m_sFileName;
  request.m_sFilter = m_sFilter;
  request.m_sFolder = m_sInitialDir;
  request.m_ulFlags = m_ulFlags;
  const std::optional<std::string> path = platform::RunFileDialog(request);
  // On Cancel, m_sPathName keeps its earlier value.
  if (!path) return platform::IDCANCEL;
  m_sPathName = *path;
  return platform::IDOK;
}

int CTavrixDlgFile::SaveCurrentWorkingDirectory() {
  std::error_code error;
  // On failure this overload sets the error and yields an empty path, which
  // RestoreCurrentWorkingDirectory takes as nothing to restore.
  m_savedDirectory = std::filesystem::current_path(error);
  return error ? 0 : 1;
}

int CTavrixDlgFile::RestoreCurrentWorkingDirectory() {
  if (m_savedDirectory.empty()) return 0;
  std::error_code error;
  std::filesystem::current_path(m_savedDirectory, error);
  return error ? 0 : 1;
}
