// The folder picker of the export, import, backup and print-out dialogs: a
// tree of the file system's folders under an optional root, with an optional
// status line. Controls: "title", "folderTree", "status", "okButton",
// "cancelButton".
#pragma once

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <string>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

class CFolderDialog : public QDialog {
 public:
  // Browse flags, with the Windows numbers.
  enum EFlags : uint32_t {
    BIF_RETURNONLYFSDIRS = 0x0001,  // every folder of the tree is a file-system folder
    BIF_STATUSTEXT = 0x0004,        // a status line under the title
  };

  explicit CFolderDialog(const std::string& title = {}, const std::string& initialFolder = {},
                         QWidget* parent = nullptr, uint32_t flags = BIF_RETURNONLYFSDIRS);
  // Returns to the working directory saved at construction.
  ~CFolderDialog() override;

  // IDOK with the chosen folder stored, -1 when the chosen folder no longer
  // exists, IDCANCEL when cancelled.
  int DoModal();
  // The folder chosen by the last DoModal that returned IDOK; empty otherwise.
  const std::string& GetFolderPath() const { return m_sFolderPath; }

  // The folder selected when the dialog opens.
  void SetSelectedFolder(const std::string& path) { m_sInitialFolder = path; }
  // Shows only the folders under `path`; an empty path shows the whole file
  // system. 1 on success, 0 when the path is not a folder.
  int SetRootFolder(const std::string& path);
  // 1 with the root's path when a root is set, else 0.
  int GetRootFolder(std::string& path) const;

  void EnableOK(int enable);
  void SetSelection(const std::string& path);
  void SetStatusText(const std::string& text);
  void SetOKText(const std::string& text);
  void SetExpanded(const std::string& path);

  int SaveCurrentWorkingDirectory();
  int RestoreCurrentWorkingDirectory();

 protected:
  // Selects the initial folder when one is set.
  virtual void OnInitialized();
  // Shows the selected folder as the status text when the flags ask for it.
  virtual void OnSelChanged(const std::string& path);

 private:
  std::string SelectedPath() const;

  uint32_t m_nFlags;
  std::string m_sInitialFolder;
  std::string m_sFolderPath;
  std::string m_sRootFolder;
  std::filesystem::path m_savedWorkingDirectory;

  QFileSystemModel* m_pModel = nullptr;
  QTreeView* m_pTree = nullptr;
  QLabel* m_pStatus = nullptr;
  QPushButton* m_pOk = nullptr;
};
