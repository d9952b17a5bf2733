// "Select Rules File": asked when a season's rules file is missing. Lists the
// rules files of the program folder; OK copies the chosen one to the target
// path, Cancel leaves the season on the built-in defaults. Controls:
// "rulesList", "okButton", "cancelButton".
#pragma once

#include <QDialog>
#include <filesystem>
#include <vector>

#include "engine/foundation/files/RulesFileStruc.h"

class QListWidget;

class CTavrixDlgSelectRules : public QDialog {
 public:
  explicit CTavrixDlgSelectRules(std::filesystem::path target, QWidget* parent = nullptr);

  // IDOK when a rules file was chosen, IDCANCEL otherwise.
  int DoModal();

  // Makes the rules ask the user through this dialog, over the active window.
  static void Install();

  void accept() override;
  void reject() override;

 private:
  std::filesystem::path m_target;
  std::vector<CTavrixRulesFileStruc> m_files;
  QListWidget* m_pList = nullptr;
};
