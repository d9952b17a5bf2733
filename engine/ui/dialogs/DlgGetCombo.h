// Asks the user to pick one of a list of choices in a modal dialog: the
// choices are listed sorted in a combo box with an edit field, the one listed
// last in the caller's order selected at the start. Answers the choice's place
// in the caller's list; typed text that is no entry counts as no choice.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;

class CXQelDlgGetCombo : public QDialog {
 public:
  static constexpr int IDD = 5168;
  static constexpr int IDC_COMBO = 6810;
  static constexpr int IDC_PROMPT = 6813;

  CXQelDlgGetCombo(const std::string& caption, const std::string& prompt, const std::vector<std::string>& choices,
                   QWidget* parent = nullptr);

  void SetPrompt(const std::string& prompt) { m_strPrompt = prompt; }
  // The chosen entry's place among the choices; -1 for none or after Cancel.
  int DoGetSelectedIndex();
  // The chosen entry's text; "" for none or after Cancel.
  std::string DoGetString();

 private:
  void Run();
  void TakeChoice();

  QComboBox* m_pCombo;
  QLabel* m_pPrompt;
  std::string m_strPrompt;
  std::vector<std::string> m_saChoices;
  std::string m_strChosen;
  std::string m_strCaption;
  int m_nChosen = -1;
};
