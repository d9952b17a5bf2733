// Asks for one line of text in a modal dialog: a prompt, an edit field, OK
// and Cancel. Without cancel allowed the Cancel button is hidden and Escape
// or closing the window does nothing: only OK ends the dialog.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class CXQelDlgGetString : public QDialog {
 public:
  static constexpr int IDD = 5014;
  static constexpr int IDC_PROMPT = 6075;
  static constexpr int IDC_EDIT = 6074;

  explicit CXQelDlgGetString(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption) { m_strCaption = caption; }
  void SetPrompt(const std::string& prompt) { m_strPrompt = prompt; }
  void SetEditText(const std::string& text) { m_strText = text; }

  // The typed text after OK, "" otherwise.
  std::string DoGetString(const std::string& caption, const std::string& prompt, const std::string& text);
  // TRUE after OK, with the typed text in `text`; FALSE leaves `text` as it was.
  int DoGetString2(const std::string& caption, const std::string& prompt, std::string& text, int cancelAllowed);

  void reject() override;

 private:
  int Run();
  void FitPrompt();

  QLabel* m_pPrompt;
  QLineEdit* m_pEdit;
  QPushButton* m_pCancel;
  std::string m_strText;
  std::string m_strPrompt;
  std::string m_strCaption;
  int m_bCancelAllowed = 1;
};

// Makes the dialog the one that answers core code's text questions
// (platform::AskText) while somebody can answer.
void InstallGetStringDialog();
