/*
 * Lets the user edit five lengths, taking them from the dialog's public members and putting them
 * back only when all five pass the check. The field table, the array of edits and Members() are
 * matched purely by index, so the three must keep the same order. The caller sets the members
 * before showing the dialog; showing it fills the edits, and OK runs OnOK, which either stops at
 * the first bad field or stores the values and closes.
 */
#include "engine/admin/utilities/ui/DlgDataLengths.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/admin/utilities/DataLengths.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/DialogButtons.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

struct SField {
  const char* m_id;
  const char* m_label;
};

// Row n labels edit n, which holds the value of Members()[n]. Moving a row here without moving its
// pointer there would store one length under another's name.
constexpr SField kFields[] = {{"6072", "Player &First Name Length:"},
                              {"6073", "Player &Last Name Length:"},
                              {"6071", "Team &Nickname Length:"},
                              {"6070", "&Short Team Name:"},
                              {"6069", "&Team City/School/Location Length:"}};

}  // namespace

CTavrixDlgDataLengths::CTavrixDlgDataLengths(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Data Lengths");
  auto* form = new QFormLayout;
  for (size_t index = 0; index < m_edits.size(); ++index) {
    m_edits[index] = new QLineEdit(this);
    m_edits[index]->setObjectName(kFields[index].m_id);
    auto* label = new QLabel(kFields[index].m_label, this);
    label->setBuddy(m_edits[index]);
    form->addRow(label, m_edits[index]);
  }
  QDialogButtonBox* buttons = platform::MakeOkCancelButtons(this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // OK checks the fields before the dialog may close.
  disconnect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  platform::ConnectGuarded(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
}

std::array<int*, 5> CTavrixDlgDataLengths::Members() {
  return {&m_nPlayerFirstNameLength, &m_nPlayerLastNameLength, &m_nTeamNicknameLength, &m_nShortTeamNameLength,
          &m_nTeamLocationLength};
}

// Filling on show, not in the constructor, lets the caller set the members after constructing the
// dialog.
void CTavrixDlgDataLengths::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  OnInitDialog();
}

void CTavrixDlgDataLengths::OnInitDialog() {
  const std::array<int*, 5> members = Members();
  for (size_t index = 0; index < m_edits.size(); ++index) m_edits[index]->setText(QString::number(*members[index]));
}

void CTavrixDlgDataLengths::OnOK() {
  // Values are collected here first, so a refusal at the fourth field leaves the members as they
  // were, even though three fields have already passed.
  std::array<int, 5> values{};
  for (size_t index = 0; index < m_edits.size(); ++index) {
    const std::string message = UTavrixDataLengths::Check(m_edits[index]->text().toStdString(), values[index]);
    if (!message.empty()) {
      platform::ShowMessage(message, {}, platform::MB_OK | platform::MB_ICONWARNING);
      m_edits[index]->setFocus();
      m_edits[index]->selectAll();
      return;
    }
  }
  const std::array<int*, 5> members = Members();
  for (size_t index = 0; index < m_edits.size(); ++index) *members[index] = values[index];
  accept();
}
