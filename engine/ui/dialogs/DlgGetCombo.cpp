/*
 * Runs a modal pick from a list. The constructor lays out the widgets and keeps the texts and
 * choices; Run copies them into the widgets anew for each showing. Both public getters show the
 * dialog through Run and then read the result members, so calling one after the other asks the
 * user twice. Run clears those members first and TakeChoice fills them just before OK closes the
 * dialog, so leaving by Escape answers -1 or an empty string.
 */
#include "engine/ui/dialogs/DlgGetCombo.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/qt/DialogUnits.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/ModalDialog.h"

CXQelDlgGetCombo::CXQelDlgGetCombo(const std::string& caption, const std::string& prompt,
                                   const std::vector<std::string>& choices, QWidget* parent)
    : QDialog(parent),
      m_pCombo(new QComboBox(this)),
      m_pPrompt(new QLabel(this)),
      m_strPrompt(prompt),
      m_saChoices(choices),
      m_strCaption(caption) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Dialog");
  const UDialogUnits units(*this);
  setFixedSize(units.Size(187, 44));
  m_pPrompt->setObjectName(QString::number(IDC_PROMPT));
  m_pPrompt->setGeometry(units.Rect(7, 7, 120, 8));
  m_pCombo->setObjectName(QString::number(IDC_COMBO));
  m_pCombo->setEditable(true);
  m_pCombo->setInsertPolicy(QComboBox::NoInsert);
  m_pCombo->setGeometry(units.Rect(7, 19, 120, 14));
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->setDefault(true);
  ok->setGeometry(units.Rect(134, 7, 46, 14));
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("2");
  cancel->setGeometry(units.Rect(134, 24, 46, 14));
  // Hidden, so the dialog offers OK alone; Escape still rejects it through QDialog.
  cancel->hide();
  QObject::connect(ok, &QPushButton::clicked, this, [this] {
    TakeChoice();
    accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void CXQelDlgGetCombo::Run() {
  m_pPrompt->setText(QString::fromStdString(m_strPrompt));
  m_pCombo->clear();
  for (size_t position = 0; position < m_saChoices.size(); ++position) {
    // Sorted without case, a new entry after the equal ones.
    const std::string& choice = m_saChoices[position];
    int at = 0;
    while (at < m_pCombo->count() &&
           platform::CompareNoCase(m_pCombo->itemText(at).toStdString(), choice) <= 0)
      ++at;
    // The row differs from the caller's place, so the place travels as item data. With {"b", "a"},
    // "b" goes to row 0 with data 0, then "a" takes row 0 with data 1.
    m_pCombo->insertItem(at, QString::fromStdString(choice), static_cast<int>(position));
    m_pCombo->setCurrentIndex(at);
  }
  setWindowTitle(QString::fromStdString(m_strCaption));
  m_strChosen.clear();
  m_nChosen = -1;
  platform::RunModalDialog(*this);
}

void CXQelDlgGetCombo::TakeChoice() {
  // Looks up the field's text because typing can leave the current index on an old entry.
  // MatchFixedString alone would ignore case.
  const int selected = m_pCombo->findText(m_pCombo->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
  if (selected < 0) return;
  m_strChosen = m_pCombo->itemText(selected).toStdString();
  m_nChosen = m_pCombo->itemData(selected).toInt();
}

int CXQelDlgGetCombo::DoGetSelectedIndex() {
  Run();
  return m_nChosen;
}

std::string CXQelDlgGetCombo::DoGetString() {
  Run();
  return m_strChosen;
}
