/*
 * Runs the modal editor for one rules file at a time. Picking a file in the list loads it through
 * m_config, ShowValues copies the stored rules into m_values and the controls, and
 * ExchangeFromControls brings edits back before a comparison or a save. The enabled state of the
 * Save button doubles as the flag that a file is loaded, so AskSave and OnSelectRulesFile both
 * test it. Switching files, the Close button and the close box pass through AskSave, while Enter
 * and Escape go round it.
 */
#include "soccer/ui/rules/SocDlgRulesCfg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// Caps both lengths at 99. The number of periods has no such cap in the field, so 100 can be typed
// there and is refused only when saved.
constexpr int kLengthDigits = 2;

QPushButton* AddButton(QWidget* parent, const char* text, int id) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::number(id));
  // Enter belongs to the dialog, never to the focused button.
  button->setAutoDefault(false);
  return button;
}

// The pattern accepts empty text as well as digits, so a field can be cleared while typing;
// whether its text is a usable number is decided later, in ExchangeFromControls. The validator is
// a child of the field and is deleted with it.
QLineEdit* AddDigitsField(QWidget* parent, int id) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::number(id));
  field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
  return field;
}

std::string Text(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace

CVXSocDlgRulesCfg::CVXSocDlgRulesCfg(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Rules Configuration");
  auto* layout = new QVBoxLayout(this);

  auto* group = new QGroupBox("Select Rules File", this);
  auto* groupLayout = new QVBoxLayout(group);
  m_pRulesFiles = new QComboBox(group);
  m_pRulesFiles->setObjectName(QString::number(IDC_SELECT_RULES_FILE));
  groupLayout->addWidget(m_pRulesFiles);
  layout->addWidget(group);

  auto* fields = new QGridLayout;
  m_pNumPeriods = AddDigitsField(this, IDC_NUMBER_OF_PERIODS);
  m_pPeriodLength = AddDigitsField(this, IDC_PERIOD_LENGTH);
  m_pOvertimeLength = AddDigitsField(this, IDC_OVERTIME_LENGTH);
  const std::pair<const char*, QLineEdit*> rows[] = {{"Number of Periods", m_pNumPeriods},
                                                     {"Period Length", m_pPeriodLength},
                                                     {"Overtime Length", m_pOvertimeLength}};
  int row = 0;
  for (const auto& [label, field] : rows) {
    fields->addWidget(new QLabel(label, this), row, 0);
    // The label and its field share a row; the increment comes with the second call, so "Period
    // Length" and its field both land in row 1.
    fields->addWidget(field, row++, 1);
  }
  layout->addLayout(fields);

  auto* direction = new QHBoxLayout;
  m_pCountUp = new QRadioButton("Count Up", this);
  m_pCountUp->setObjectName(QString::number(IDC_COUNT_UP));
  m_pCountDown = new QRadioButton("Count Down", this);
  m_pCountDown->setObjectName(QString::number(IDC_COUNT_DOWN));
  direction->addWidget(m_pCountUp);
  direction->addWidget(m_pCountDown);
  layout->addLayout(direction);

  auto* buttons = new QHBoxLayout;
  m_pSave = AddButton(this, "&Save", IDC_SAVE);
  m_pReset = AddButton(this, "&Reset", IDC_RESET);
  QPushButton* close = AddButton(this, "&Close", IDC_CLOSE);
  QPushButton* ok = AddButton(this, "OK", platform::IDOK);
  QPushButton* cancel = AddButton(this, "Cancel", platform::IDCANCEL);
  // Hidden but connected, so a click sent to either by its control number still ends the dialog
  // the standard way.
  ok->hide();
  cancel->hide();
  for (QPushButton* button : {m_pSave, m_pReset, close}) buttons->addWidget(button);
  layout->addLayout(buttons);

  // This signal also fires when code changes the index, which is why FillRulesFiles blocks it and
  // OnSelectRulesFile ignores an index of -1.
  platform::ConnectGuarded(m_pRulesFiles, &QComboBox::currentIndexChanged, this, [this] { OnSelectRulesFile(); });
  platform::ConnectGuarded(m_pSave, &QPushButton::clicked, this, [this] { OnSaveButton(); });
  platform::ConnectGuarded(m_pReset, &QPushButton::clicked, this, [this] { OnReset(); });
  platform::ConnectGuarded(close, &QPushButton::clicked, this, [this] { OnCloseButton(); });
  connect(ok, &QPushButton::clicked, this, &CVXSocDlgRulesCfg::accept);
  connect(cancel, &QPushButton::clicked, this, &CVXSocDlgRulesCfg::reject);

  platform::RunGuarded([this] { OnInitDialog(); });
}

int CVXSocDlgRulesCfg::DoModal() {
  return platform::RunModalDialog(*this) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

// Before a file is chosen m_values is all zeros, so the disabled controls show 0 in each field and
// Count Down.
void CVXSocDlgRulesCfg::OnInitDialog() {
  platform::CWaitCursor wait;
  FillRulesFiles();
  m_pPeriodLength->setMaxLength(kLengthDigits);
  m_pOvertimeLength->setMaxLength(kLengthDigits);
  ShowFields();
  EnableControls(false);
}

void CVXSocDlgRulesCfg::FillRulesFiles() {
  // Adding the first item to an empty combo box makes it current; unblocked, that would load a
  // file nobody chose.
  QSignalBlocker quiet(m_pRulesFiles);
  m_pRulesFiles->clear();
  const auto& files = m_config.FillRulesFiles();
  for (size_t index = 0; index < files.size(); ++index) {
    m_pRulesFiles->addItem(QString::fromStdString(files[index].GetDisplayName()),
                           static_cast<int>(index));
  }
  m_pRulesFiles->model()->sort(0);
  // With no item current, picking even the first file is a change of index and so reaches
  // OnSelectRulesFile.
  m_pRulesFiles->setCurrentIndex(-1);
}

void CVXSocDlgRulesCfg::OnSelectRulesFile() {
  if (m_pRulesFiles->currentIndex() < 0) return;
  platform::CWaitCursor wait;
  // The first choice has no edits to lose and only enables the controls. A later one asks first,
  // and Cancel leaves the loaded file's values in the fields.
  if (!m_pSave->isEnabled()) {
    EnableControls(true);
  } else if (!AskSave()) {
    return;
  }
  // Must follow AskSave: a Yes there writes the edit into the file m_config still holds. After a
  // failed load the controls are disabled, so the next choice asks nothing.
  if (!m_config.LoadSelectedFile(m_pRulesFiles->currentText().toStdString())) {
    EnableControls(false);
    return;
  }
  ShowValues();
}

void CVXSocDlgRulesCfg::ShowValues() {
  m_values = m_config.GetStoredValues();
  ShowFields();
}

void CVXSocDlgRulesCfg::ShowFields() {
  // The two radio buttons exclude each other, so checking one clears the other. Only 1 means up;
  // any other value shows as Count Down and is read back as 0.
  m_pCountUp->setChecked(m_values.m_nCountUpOrDown == 1);
  m_pCountDown->setChecked(m_values.m_nCountUpOrDown != 1);
  m_pNumPeriods->setText(QString::number(m_values.m_nNumPeriods));
  m_pPeriodLength->setText(QString::number(m_values.m_nPeriodLength));
  m_pOvertimeLength->setText(QString::number(m_values.m_nOvertimeLength));
}

bool CVXSocDlgRulesCfg::ExchangeFromControls() {
  // Filled apart from m_values, so a field that cannot be read leaves the earlier values whole.
  // Reading stops at the first such field.
  SSocRulesValues values;
  if (!ReadUnsignedField(Text(m_pNumPeriods), values.m_nNumPeriods) ||
      !ReadUnsignedField(Text(m_pPeriodLength), values.m_nPeriodLength) ||
      !ReadUnsignedField(Text(m_pOvertimeLength), values.m_nOvertimeLength))
    return false;
  values.m_nCountUpOrDown = m_pCountUp->isChecked() ? 1 : 0;
  m_values = values;
  return true;
}

int CVXSocDlgRulesCfg::HasChanges() {
  if (!ExchangeFromControls()) return 0;
  return m_config.HasChanges(m_values);
}

bool CVXSocDlgRulesCfg::AskSave() {
  // HasChanges also refreshes m_values from the controls, and SaveValues below writes exactly
  // those values.
  if (!m_pSave->isEnabled() || !HasChanges()) return true;
  const platform::MessageAnswer answer =
      platform::ShowMessage("Do you want to save changes to rules file?", {},
                            platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  if (answer == platform::IDCANCEL) return false;
  if (answer == platform::IDYES) {
    platform::CWaitCursor wait;
    // The outcome of the save does not hold the caller back: after a refused save the switch or
    // the close still goes on.
    SaveValues();
  }
  return true;
}

void CVXSocDlgRulesCfg::SaveValues() {
  // A read-only file puts its stored values back into the controls; after any other outcome the
  // edits stay in the fields.
  if (m_config.SaveValues(m_values, m_pRulesFiles->currentText().toStdString()) ==
      CVXSocRulesConfig::kReadOnly)
    ShowValues();
}

void CVXSocDlgRulesCfg::OnSaveButton() {
  platform::CWaitCursor wait;
  if (ExchangeFromControls()) SaveValues();
}

void CVXSocDlgRulesCfg::OnReset() {
  platform::CWaitCursor wait;
  ShowValues();
}

void CVXSocDlgRulesCfg::OnCloseButton() {
  // Calling done directly skips the accept override, which would read the fields a second time.
  if (AskSave()) done(QDialog::Accepted);
}

void CVXSocDlgRulesCfg::accept() {
  platform::RunGuarded([this] {
    // An unreadable field keeps the dialog open.
    if (ExchangeFromControls()) QDialog::accept();
  });
}

void CVXSocDlgRulesCfg::closeEvent(QCloseEvent* event) {
  bool goOn = true;
  platform::RunGuarded([&] { goOn = AskSave(); });
  if (goOn) {
    // The base class rejects a visible dialog, so DoModal answers IDCANCEL here even when the
    // edits were just saved.
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

void CVXSocDlgRulesCfg::keyPressEvent(QKeyEvent* event) {
  // No button is a default one, so the base class would find nothing to press on Enter. Escape is
  // left to it and becomes reject.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CVXSocDlgRulesCfg::EnableControls(bool enable) {
  // The file list and Close are left out so that they respond before any file is loaded.
  for (QWidget* control :
       std::initializer_list<QWidget*>{m_pNumPeriods, m_pPeriodLength, m_pOvertimeLength,
                                       m_pCountUp, m_pCountDown, m_pSave, m_pReset})
    control->setEnabled(enable);
}

void RunRulesConfigDialog(QWidget* parent) { CVXSocDlgRulesCfg(parent).DoModal(); }
