/*
 * Asks for a line of text; captions and text live in members that Run copies into the widgets at
 * each showing. DoGetString wraps DoGetString2, which sets the members, runs the dialog and writes
 * the caller's string after OK alone. The cancel flag both shows the Cancel button and guards
 * reject(), which the button, Escape and closing the window go through. InstallGetStringDialog
 * sends core code's questions down the same path.
 */
#include "engine/ui/dialogs/DlgGetString.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/ui/qt/DialogUnits.h"
#include "platform/ui/TextQuestion.h"
#include "platform/ui/qt/ModalDialog.h"

CXQelDlgGetString::CXQelDlgGetString(QWidget* parent)
    : QDialog(parent),
      m_pPrompt(new QLabel("Prompt:", this)),
      m_pEdit(new QLineEdit(this)),
      m_pCancel(new QPushButton("Cancel", this)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Enter Text");
  const UDialogUnits units(*this);
  setFixedSize(units.Size(293, 46));
  m_pPrompt->setObjectName(QString::number(IDC_PROMPT));
  m_pPrompt->setWordWrap(true);
  m_pPrompt->setGeometry(units.Rect(7, 7, 225, 8));
  m_pEdit->setObjectName(QString::number(IDC_EDIT));
  m_pEdit->setGeometry(units.Rect(7, 19, 225, 14));
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->setDefault(true);
  ok->setGeometry(units.Rect(239, 7, 50, 14));
  m_pCancel->setObjectName("2");
  m_pCancel->setGeometry(units.Rect(239, 24, 50, 14));
  QObject::connect(ok, &QPushButton::clicked, this, [this] {
    m_strText = m_pEdit->text().toStdString();
    accept();
  });
  QObject::connect(m_pCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// A prompt longer than its line wraps; the edit field and the dialog's
// bottom move down by the lines it adds.
void CXQelDlgGetString::FitPrompt() {
  const UDialogUnits units(*this);
  const QRect line = units.Rect(7, 7, 225, 8);
  const int added = std::max(0, m_pPrompt->heightForWidth(line.width()) - line.height());
  m_pPrompt->setGeometry(line.adjusted(0, 0, 0, added));
  m_pEdit->setGeometry(units.Rect(7, 19, 225, 14).translated(0, added));
  setFixedSize(units.Size(293, 46) + QSize(0, added));
}

int CXQelDlgGetString::Run() {
  setWindowTitle(QString::fromStdString(m_strCaption));
  m_pPrompt->setText(QString::fromStdString(m_strPrompt));
  // Must follow setText, since it measures the label's current text.
  FitPrompt();
  m_pEdit->setText(QString::fromStdString(m_strText));
  // Selected, so that typing replaces the offered text.
  m_pEdit->selectAll();
  m_pEdit->setFocus();
  m_pCancel->setVisible(m_bCancelAllowed);
  return platform::RunModalDialog(*this) == QDialog::Accepted;
}

std::string CXQelDlgGetString::DoGetString(const std::string& caption, const std::string& prompt,
                                           const std::string& text) {
  // A copy, as DoGetString2 writes through its reference; after Cancel it is dropped and an empty
  // string returned.
  std::string result = text;
  return DoGetString2(caption, prompt, result, 1) ? result : std::string();
}

int CXQelDlgGetString::DoGetString2(const std::string& caption, const std::string& prompt, std::string& text,
                                    int cancelAllowed) {
  m_strCaption = caption;
  m_strPrompt = prompt;
  m_strText = text;
  m_bCancelAllowed = cancelAllowed;
  if (!Run()) return 0;
  text = m_strText;
  return 1;
}

void CXQelDlgGetString::reject() {
  // Swallowing the call keeps the dialog open, as QDialog's own key and close handling also ends
  // here.
  if (m_bCancelAllowed) QDialog::reject();
}

void InstallGetStringDialog() {
  platform::InstallTextDialog([](const platform::STextQuestion& question, std::string& text) {
    // A fresh dialog for each question; with no active window it has no parent.
    CXQelDlgGetString dialog(QApplication::activeWindow());
    return dialog.DoGetString2(question.m_sCaption, question.m_sPrompt, text, question.m_bCancelAllowed ? 1 : 0)
               ? platform::ETextAnswer::kOk
               : platform::ETextAnswer::kCancel;
  });
}
