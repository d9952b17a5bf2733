/*
 * Lays out a fixed-size dialog with two radio buttons and passes its events to m_ctrl, which
 * reaches the controls through m_controls by their ids. OK and Cancel arrive at the accept and
 * reject overrides. Neither override calls QDialog's own version, so whether the dialog closes is
 * up to the controller.
 */
#include "engine/liveoutputs/ui/DlgMessaging.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/Prompt.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// The parent owns the label. Only the horizontal alignment is passed in, as the text is always set
// at the top.
QLabel* Static(QWidget* parent, const char* text, int x, int y, int width, int height, Qt::Alignment alignment) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setGeometry(x, y, width, height);
  label->setWordWrap(true);
  label->setAlignment(alignment | Qt::AlignTop);
  return label;
}

}  // namespace

CTavrixDlgMessaging::CTavrixDlgMessaging(QWidget* parent, int otherProgram, const std::string& programTitle)
    : QDialog(parent), m_ctrl(m_controls, otherProgram, programTitle) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Tavrix/VXTI Messaging");
  // The template's 237 x 156 dialog units.
  setFixedSize(356, 276);
  Static(this,
         "This dialog will set how the Tavrix program and the \nCorvalen Scoring and Timing Interface (VXTI) program\n "
         "will communicate with each other.",
         12, 10, 332, 56, Qt::AlignHCenter);
  Static(this,
         "The default value is 'Same Machine'.  This means the two programs will be running on the same machine "
         "concurrently.",
         12, 72, 332, 54, Qt::AlignLeft);
  Static(this,
         "Otherwise, if the Tavrix and VXTI programs run on DIFFERENT computers, then choose 'Different Machine'",
         12, 128, 332, 40, Qt::AlignLeft);
  // The id becomes the button's object name, under which it can be found later.
  Named(new QRadioButton("Same Machine (Windows Messages)", this), CTavrixMessagingCtrl::kSameMachine)
      ->setGeometry(30, 172, 300, 22);
  Named(new QRadioButton("Different Machine (IP Network Messages)", this), CTavrixMessagingCtrl::kDifferentMachine)
      ->setGeometry(30, 198, 300, 22);
  auto* ok = Named(new QPushButton("OK", this), platform::IDOK);
  ok->setGeometry(96, 236, 80, 26);
  ok->setDefault(true);
  Named(new QPushButton("Cancel", this), platform::IDCANCEL)->setGeometry(184, 236, 80, 26);
  // The slot is named through QDialog, but accept is virtual, so the override below runs. The same
  // holds for reject.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(findChild<QPushButton*>(QString::number(platform::IDCANCEL)), &QPushButton::clicked, this, &QDialog::reject);
  // Comes last because the controller needs the controls to exist under their ids.
  platform::RunGuarded([this] { m_ctrl.OnInitDialog(); });
}

void CTavrixDlgMessaging::accept() {
  platform::RunGuarded([this] { m_ctrl.OnOK(); });
}

void CTavrixDlgMessaging::reject() { m_ctrl.OnCancel(); }
