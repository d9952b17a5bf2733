/*
 * Moves a transaction's values into the controls of three sheet pages and back. The first
 * activation with a transaction calls the page's ReadTrans, and OnOK stores the controls, parsing
 * numbers through ReadInt first. The pages share the transaction by pointer and do not own it, so
 * it must outlive them. A false from OnOK means that a number was refused and nothing was stored.
 */
#include "comm/ui/TransPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "comm/dialogs/TransPages.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/NamedControl.h"

namespace {

// The number in the field, or a message naming it and false.
bool ReadInt(QLineEdit* field, const char* name, int& value) {
  // toInt sets value to 0 when it fails, so callers must go by the result. " 12 " gives 12; an
  // empty field, "1.5" or a number beyond int is refused.
  bool ok = false;
  value = field->text().trimmed().toInt(&ok);
  if (ok) return true;
  platform::ShowMessage(std::string("Please enter an integer for ") + name + ".", {},
                        platform::MB_OK | platform::MB_ICONWARNING);
  field->setFocus();
  return false;
}

}  // namespace

void CVxCommPPTransPage::OnSetActive() {
  // Later activations skip the read, which would overwrite what the user has typed but not yet
  // stored.
  if (m_bRead || m_pTrans == nullptr) return;
  m_bRead = true;
  ReadTrans();
}

CVxCommPPTransGeneral::CVxCommPPTransGeneral(CVxCommRxTrans* trans) : CVxCommPPTransPage(4000, trans) {
  setWindowTitle(tr("General"));
  auto* layout = new QVBoxLayout(this);
  m_enabled = Named(new QCheckBox(tr("&Enable/Disable Transmission"), this), 5001);
  auto* label = new QLabel(tr("Transmission &Description:"), this);
  m_description = Named(new QLineEdit(this), 5002);
  label->setBuddy(m_description);
  layout->addWidget(m_enabled);
  layout->addWidget(label);
  layout->addWidget(m_description);
  layout->addStretch();
}

void CVxCommPPTransGeneral::ReadTrans() {
  m_enabled->setChecked(m_pTrans->GetEnabled() != 0);
  m_description->setText(QString::fromStdString(m_pTrans->GetDescription()));
}

bool CVxCommPPTransGeneral::OnOK() {
  m_pTrans->SetEnabled(m_enabled->isChecked() ? 1 : 0);
  m_pTrans->SetDescription(m_description->text().toStdString());
  return true;
}

CVxCommPPTransCapSRtd::CVxCommPPTransCapSRtd(CVxCommRxTrans* trans) : CVxCommPPTransPage(4005, trans) {
  setWindowTitle(tr("Standard RTD Capture"));
  auto* layout = new QFormLayout(this);
  m_frame = Named(new QLineEdit(QStringLiteral("0"), this), 5062);
  layout->addRow(tr("&Frame Number:"), m_frame);
}

void CVxCommPPTransCapSRtd::ReadTrans() { m_frame->setText(QString::number(m_pTrans->GetFrameNumber())); }

bool CVxCommPPTransCapSRtd::OnOK() {
  int frame = 0;
  // Parsed before anything is set, so a refused entry leaves the frame number as it was.
  if (!ReadInt(m_frame, "the frame number", frame)) return false;
  m_pTrans->SetFrameNumber(frame);
  return true;
}

CVxCommPPTransCapERtd::CVxCommPPTransCapERtd(CVxCommRxTrans* trans) : CVxCommPPTransPage(4006, trans) {
  setWindowTitle(tr("Enhanced RTD Capture"));
  auto* layout = new QFormLayout(this);
  m_command = Named(new QComboBox(this), 5063);
  for (const std::string& item : comm_dialogs::ErtdCommandItems()) m_command->addItem(QString::fromStdString(item));
  // Adding to an empty combo box selects its first item; -1 undoes that until ReadTrans picks the
  // real one.
  m_command->setCurrentIndex(-1);
  layout->addRow(tr("Enhanced RTD &Command:"), m_command);
  m_signLabel = Named(new QLabel(tr("&Sign Number:"), this), 5077);
  m_sign = Named(new QLineEdit(QStringLiteral("0"), this), 5076);
  m_signLabel->setBuddy(m_sign);
  layout->addRow(m_signLabel, m_sign);
  layout->addRow(new QLabel(tr("(Zero means not used)"), this));
  // Connected last, when both sign controls that ShowSign uses exist.
  connect(m_command, &QComboBox::currentIndexChanged, this, [this] { ShowSign(); });
}

void CVxCommPPTransCapERtd::ReadTrans() {
  m_command->setCurrentIndex(comm_dialogs::ErtdCommandIndex(m_pTrans->GetErtdCommand()));
  m_sign->setText(QString::number(m_pTrans->GetErtdSign()));
  // Needed although the index change is connected: an unchanged index emits no signal, and the
  // sign was filled in after it.
  ShowSign();
}

void CVxCommPPTransCapERtd::ShowSign() {
  const bool signless = comm_dialogs::IsSignless(m_command->currentIndex());
  if (signless) m_sign->setText(QStringLiteral("0"));
  m_sign->setEnabled(!signless);
  m_signLabel->setEnabled(!signless);
}

bool CVxCommPPTransCapERtd::OnOK() {
  int sign = 0;
  // A signless type's disabled field holds "0", so it parses and stores 0. Parsing before both
  // setters keeps a command from being stored without its sign.
  if (!ReadInt(m_sign, "the sign number", sign)) return false;
  m_pTrans->SetErtdCommand(comm_dialogs::ErtdCommandOfIndex(m_command->currentIndex()));
  m_pTrans->SetErtdSign(sign);
  return true;
}
