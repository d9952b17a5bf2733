/*
 * Lays out the form for one quick display item and runs it modally. The caller enters through
 * DoModalNew or DoModalEdit, which tell m_ctrl what is being edited before DoModal has it fill the
 * controls. The controller follows changes of the format and of the first field, and decides what
 * OK and Cancel do.
 */
#include "engine/liveoutputs/ui/DlgQuickDisplayItemCfg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

using Cfg = CTavrixQdItemCfgCtrl;

constexpr int kLabelWidth = 110;

// The label sits 3 pixels lower than the given y, so that it lines up with the 24 pixel high field
// beside it. Id 0 leaves it unnamed.
void Label(QWidget* parent, const char* text, int x, int y, int id = 0) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(x, y + 3, kLabelWidth, 20);
  if (id) Named(label, id);
}

// A limit of 0 keeps Qt's own maximum length. The digits pattern also matches an empty text, so a
// numeric field can be left blank and whoever reads it must expect that.
QLineEdit* Edit(QWidget* parent, int id, int x, int y, int width, int limit, bool digits = false) {
  auto* edit = Named(new QLineEdit(parent), id);
  edit->setGeometry(x, y, width, 24);
  if (limit) edit->setMaxLength(limit);
  if (digits) edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
  return edit;
}

QComboBox* Combo(QWidget* parent, int id, int x, int y, int width, bool editable) {
  auto* combo = Named(new QComboBox(parent), id);
  combo->setGeometry(x, y, width, 24);
  combo->setEditable(editable);
  // Text typed into the box stays in its edit field. Enter does not add it to the list of choices.
  if (editable) combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

}  // namespace

CTavrixDlgQuickDisplayItemCfg::CTavrixDlgQuickDisplayItemCfg(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Configure Quick Display Item");
  // The template's 292 x 290 dialog units.
  setFixedSize(438, 472);
  Label(this, "Item Name", 14, 12);
  Edit(this, Cfg::kName, 124, 12, 180, 32);
  Named(new QCheckBox("Show on toolbar", this), Cfg::kShowOnToolbar)->setGeometry(314, 14, 120, 20);

  auto* rtd = new QGroupBox("Enhanced RTD Parameters:", this);
  rtd->setGeometry(8, 44, 422, 196);
  Label(rtd, "Sign Number", 10, 22);
  // Two digits at most, so the sign number runs from 0 to 99.
  Edit(rtd, Cfg::kSign, 120, 22, 50, 2, true);
  Label(rtd, "Offset", 215, 22);
  Edit(rtd, Cfg::kOffset, 320, 22, 70, 5, true);
  Label(rtd, "Display Mode", 10, 52);
  // The entries are in the order of their leading digits, so the index of an entry equals its mode
  // number. Keep that when adding one.
  Combo(rtd, Cfg::kDisplayMode, 120, 52, 180, false)->addItems({"0 - Continuous", "1 - Single Step", "2 - Selected Frame"});
  Label(rtd, "Times To Display", 10, 82);
  Edit(rtd, Cfg::kTimes, 120, 82, 70, 5, true);
  Label(rtd, "Frame Number", 215, 82);
  Edit(rtd, Cfg::kFrame, 320, 82, 70, 4, true);
  Label(rtd, "Drive Letter", 10, 112);
  QLineEdit* drive = Edit(rtd, Cfg::kDrive, 120, 112, 30, 1);
  // textEdited fires for the user's typing but not for setText, so writing the upper-case text
  // back does not call this again.
  connect(drive, &QLineEdit::textEdited, drive, [drive](const QString& text) { drive->setText(text.toUpper()); });
  Label(rtd, "Library Name", 10, 142);
  Edit(rtd, Cfg::kLibrary, 120, 142, 250, 32);
  Label(rtd, "Sequence Name", 10, 170);
  Edit(rtd, Cfg::kSequence, 120, 168, 250, 32);

  auto* request = new QGroupBox("Request Parameters", this);
  request->setGeometry(8, 248, 422, 180);
  // Named, unlike most captions here, so that it can be reached by id.
  Label(request, "VXTI Port Name", 10, 22, Cfg::kPortLabel);
  Combo(request, Cfg::kPort, 120, 22, 180, false);
  Label(request, "Format", 10, 52);
  QComboBox* format = Combo(request, Cfg::kFormat, 120, 52, 180, false);
  const std::pair<int, int> fields[] = {{Cfg::kField1, Cfg::kField1Label},
                                        {Cfg::kField2, Cfg::kField2Label},
                                        {Cfg::kField3, Cfg::kField3Label}};
  int y = 82;
  for (const auto& [field, label] : fields) {
    // The number comes from the position: y is 82, 106 and 130, which gives 1, 2 and 3. A new row
    // height or start has to be changed here too.
    Label(request, platform::Format("Field %d", (y - 82) / 24 + 1).c_str(), 10, y, label);
    Combo(request, field, 120, y, 250, true);
    y += 24;
  }
  // The loop leaves y at 154, the next free row. This field is a plain edit without a length
  // limit, not a list.
  Label(request, "Field 4", 10, y, Cfg::kField4Label);
  Edit(request, Cfg::kField4, 120, y, 250, 0);

  auto* ok = Named(new QPushButton("OK", this), platform::IDOK);
  ok->setGeometry(262, 438, 80, 26);
  ok->setDefault(true);
  auto* cancel = Named(new QPushButton("Cancel", this), platform::IDCANCEL);
  cancel->setGeometry(350, 438, 80, 26);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Connected in the constructor, before DoModal fills the boxes, so index changes made by the
  // controller itself also trigger these handlers.
  platform::ConnectGuarded(format, &QComboBox::currentIndexChanged, this, [this] { m_ctrl.OnFormatChanged(); });
  platform::ConnectGuarded(findChild<QComboBox*>(QString::number(Cfg::kField1)), &QComboBox::currentIndexChanged, this,
                           [this] { m_ctrl.OnField1Changed(); });
}

// The mode has to be set first, because DoModal initialises the controls from it.
int CTavrixDlgQuickDisplayItemCfg::DoModalNew() {
  m_ctrl.SetNewItem();
  return DoModal();
}

int CTavrixDlgQuickDisplayItemCfg::DoModalEdit(const CTavrixQuickDisplayItem& item) {
  m_ctrl.SetEditItem(item);
  return DoModal();
}

int CTavrixDlgQuickDisplayItemCfg::DoModal() {
  platform::RunGuarded([this] { m_ctrl.OnInitDialog(); });
  // A result that is already set means the controller ended the dialog during initialisation, so
  // it is returned without showing the window.
  if (m_controls.GetResult()) return m_controls.GetResult();
  return platform::RunModalDialog(*this);
}

// Does not call QDialog::accept, so the dialog stays open unless the controller ends it.
void CTavrixDlgQuickDisplayItemCfg::accept() {
  platform::RunGuarded([this] { m_ctrl.OnOK(); });
}

void CTavrixDlgQuickDisplayItemCfg::reject() {
  platform::RunGuarded([this] { m_ctrl.OnCancel(); });
}
