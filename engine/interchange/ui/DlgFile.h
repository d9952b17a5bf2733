// The engine's file dialog: the platform's file dialog run between saving
// and restoring the working directory, because the engine finds its own
// files (the format definitions) relative to it and a file dialog may move
// it as the user browses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

class QWidget;

class CTavrixDlgFile {
 public:
  // The filter as "Text (*.txt)|*.txt|All Files (*.*)|*.*||"; flags are the
  // platform's OFN_ flags.
  CTavrixDlgFile(int openFileDialog, const std::string& defaultExt = {}, const std::string& fileName = {},
                 uint32_t flags = 0, const std::string& filter = {}, QWidget* parent = nullptr);
  // Makes the remembered directory current again, whatever the user did.
  virtual ~CTavrixDlgFile();
  CTavrixDlgFile(const CTavrixDlgFile&) = delete;
  CTavrixDlgFile& operator=(const CTavrixDlgFile&) = delete;

  // The folder the dialog starts in; empty: the dialog's own choice.
  void SetInitialDir(const std::string& folder) { m_sInitialDir = folder; }
  // platform::IDOK with the chosen path, or platform::IDCANCEL.
  virtual int DoModal();
  std::string GetPathName() const { return m_sPathName; }

 protected:
  // 1 when the current directory was read (at construction) or made
  // current again (at destruction).
  int SaveCurrentWorkingDirectory();
  int RestoreCurrentWorkingDirectory();

  QWidget* m_pParent;
  std::string m_sInitialDir;

 private:
  int m_bOpenFileDialog;
  std::string m_sDefaultExt;
  std::string m_sFileName;
  uint32_t m_ulFlags;
  std::string m_sFilter;
  std::string m_sPathName;
  std::filesystem::path m_savedDirectory;
};
