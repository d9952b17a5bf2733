/*
 * Edits one set of sync options: the sync type with its length or offset, a byte range and a row
 * of individual bytes. The constructor builds the controls and fills them from the working copy
 * m_options, and WriteTextDesc puts a readable form beside each byte value. OnOK sends all the
 * text to m_options at once; a refusal keeps the dialog open and moves the focus to the field at
 * fault.
 */
#include "comm/ui/DlgSyncOpt.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/ui/Prompt.h"
#include "platform/ui/qt/NamedControl.h"

namespace {

constexpr int kStartRadio = 5033, kEndRadio = 5034, kSyncRadio = 5035;
constexpr int kEndLength = 5036, kOffset = 5037, kRangeFirst = 5038, kRangeLast = 5039;
// The byte edits count up from 5040 and their texts from 5050, so more than ten shown bytes would
// make the ids collide.
constexpr int kFirstByte = 5040, kFirstByteText = 5050, kRangeFirstText = 5060, kRangeLastText = 5061;
constexpr const char* kCaption = "Edit Sync Options Parameters";

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The sync object is dereferenced at once, so the pointer must not be null.
CVxCommDlgSyncOpt::CVxCommDlgSyncOpt(CVxCommRxSync* sync, int startConfigured, int endConfigured, QWidget* parent)
    : CVxCommDlgDllBase(kTemplate, parent), m_options(*sync, startConfigured, endConfigured) {
  setWindowTitle(tr(kCaption));
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  auto* typeBox = new QGroupBox(tr("Sync Type"), this);
  auto* typeGrid = new QGridLayout(typeBox);
  m_type = new QButtonGroup(this);
  auto* start = Named(new QRadioButton(tr("&Start Char"), typeBox), kStartRadio);
  auto* end = Named(new QRadioButton(tr("&End Char --- Length (Optional):"), typeBox), kEndRadio);
  auto* offset = Named(new QRadioButton(tr("S&ync --- Offset:"), typeBox), kSyncRadio);
  // The button ids are the sync type values themselves, so checkedId gives the type to store and
  // button finds the one to check, with no table between.
  m_type->addButton(start, CVxCommRxSync::kStartChar);
  m_type->addButton(end, CVxCommRxSync::kEndChar);
  m_type->addButton(offset, CVxCommRxSync::kSyncOffset);
  m_endLength = Edit(kEndLength);
  // Digits or nothing, as the length is optional. The offset below gets no validator, so a minus
  // sign can be typed there.
  m_endLength->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_endLength));
  m_offset = Edit(kOffset);
  typeGrid->addWidget(start, 0, 0);
  typeGrid->addWidget(end, 1, 0);
  typeGrid->addWidget(m_endLength, 1, 1);
  typeGrid->addWidget(offset, 2, 0);
  typeGrid->addWidget(m_offset, 2, 1);

  auto* values = new QGridLayout;
  auto* rangeLabel = new QLabel(tr("&Range"), this);
  values->addWidget(rangeLabel, 0, 0);
  for (int i = 0; i < 2; ++i) {
    m_range[i] = Edit(i == 0 ? kRangeFirst : kRangeLast);
    m_rangeTexts[i] = Named(new QLabel(this), i == 0 ? kRangeFirstText : kRangeLastText);
    m_rangeTexts[i]->setFont(fixed);
    // Fires on Enter or when the edit loses the focus, not on each key, so the text beside it
    // catches up once the value is complete.
    connect(m_range[i], &QLineEdit::editingFinished, this, [this] { WriteTextDesc(); });
  }
  rangeLabel->setBuddy(m_range[0]);
  values->addWidget(m_range[0], 0, 1);
  values->addWidget(m_rangeTexts[0], 0, 2);
  values->addWidget(new QLabel(tr("to"), this), 0, 3, Qt::AlignCenter);
  values->addWidget(m_range[1], 0, 4);
  values->addWidget(m_rangeTexts[1], 0, 5);
  auto* bytesLabel = new QLabel(tr("&Individual Bytes"), this);
  values->addWidget(bytesLabel, 1, 0);
  for (int i = 0; i < CVxCommSyncOptions::kShownBytes; ++i) {
    m_bytes[i] = Edit(kFirstByte + i);
    m_byteTexts[i] = Named(new QLabel(this), kFirstByteText + i);
    m_byteTexts[i]->setFont(fixed);
    connect(m_bytes[i], &QLineEdit::editingFinished, this, [this] { WriteTextDesc(); });
    // Two columns of five, each edit with its text.
    values->addWidget(m_bytes[i], 1 + i % 5, 1 + 3 * (i / 5));
    // Fills downwards: byte 7 goes to row 3, with its edit in column 4 and its text in column 5.
    // Row 0 belongs to the range.
    values->addWidget(m_byteTexts[i], 1 + i % 5, 2 + 3 * (i / 5));
  }
  bytesLabel->setBuddy(m_bytes[0]);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(typeBox);
  layout->addLayout(values);
  layout->addWidget(MakeButtons());

  // The working copy fills the controls.
  const CVxCommSyncOptions::SFields fields = m_options.Fields();
  // A type without a button leaves all three unchecked; OnOK then falls back to the sync offset.
  if (QAbstractButton* chosen = m_type->button(fields.m_nType)) chosen->setChecked(true);
  m_endLength->setText(Text(fields.m_sEndLength));
  m_offset->setText(Text(fields.m_sOffset));
  m_range[0]->setText(Text(fields.m_sRangeFirst));
  m_range[1]->setText(Text(fields.m_sRangeLast));
  for (int i = 0; i < CVxCommSyncOptions::kShownBytes; ++i) m_bytes[i]->setText(Text(fields.m_bytes[i]));
  // Needed because setText does not emit editingFinished.
  WriteTextDesc();
  // The sync offset choice has no such condition and stays enabled, so one type can still be
  // chosen when both others are barred.
  start->setEnabled(m_options.IsStartChoiceEnabled());
  end->setEnabled(m_options.IsEndChoiceEnabled());
  m_endLength->setEnabled(m_options.IsEndChoiceEnabled());
}

QLineEdit* CVxCommDlgSyncOpt::Edit(int id) {
  auto* edit = Named(new QLineEdit(this), id);
  // Wide enough for a sign and six digits in the current font, plus 12 pixels for the border.
  edit->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-000000")) + 12);
  return edit;
}

// Rewrites every text from its edit, whichever one changed, and leaves the edits alone, so it can
// be called at any time once they are built.
void CVxCommDlgSyncOpt::WriteTextDesc() {
  for (int i = 0; i < 2; ++i)
    m_rangeTexts[i]->setText(Text(CVxCommSyncOptions::ByteText(m_range[i]->text().toStdString())));
  for (int i = 0; i < CVxCommSyncOptions::kShownBytes; ++i)
    m_byteTexts[i]->setText(Text(CVxCommSyncOptions::ByteText(m_bytes[i]->text().toStdString())));
}

void CVxCommDlgSyncOpt::OnOK() {
  CVxCommSyncOptions::SFields fields;
  // checkedId is -1 when no button is checked.
  fields.m_nType = m_type->checkedId() < 0 ? CVxCommRxSync::kSyncOffset : m_type->checkedId();
  fields.m_sEndLength = m_endLength->text().toStdString();
  fields.m_sOffset = m_offset->text().toStdString();
  fields.m_sRangeFirst = m_range[0]->text().toStdString();
  fields.m_sRangeLast = m_range[1]->text().toStdString();
  for (int i = 0; i < CVxCommSyncOptions::kShownBytes; ++i) fields.m_bytes[i] = m_bytes[i]->text().toStdString();
  // An empty answer means the fields were accepted.
  const std::string refused = m_options.Apply(fields);
  if (refused.empty()) {
    accept();
    return;
  }
  platform::ShowMessage(refused, kCaption, platform::MB_OK | platform::MB_ICONWARNING);
  QLineEdit* field[] = {m_endLength, m_offset, m_range[0], m_range[1]};
  const int index = m_options.GetRefusedField();
  // Refused fields are numbered in the order of this array, with the bytes following from 4: index
  // 3 is the end of the range, index 6 is m_bytes[2].
  QLineEdit* focus = index < 4 ? field[index] : m_bytes[static_cast<size_t>(index - 4)];
  focus->setFocus();
  // With the text selected, the next key typed replaces the refused value.
  focus->selectAll();
}
