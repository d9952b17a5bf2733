/*
 * Shows the notes of one game in a modal dialog and stores them on OK. DoModal fills the edit from
 * m_compRec before the dialog runs, and accept copies the text to m_sNotes and back into the
 * record. The edit's enabled state links the two: it is disabled when there is no valid game or no
 * notes were read, and accept then writes nothing.
 */
#include "engine/admin/games/ui/DlgGameNotes.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "engine/database/teams/OutdatedSeason.h"
#include "engine/foundation/types/CompID.h"
#include "platform/error/Exception.h"
#include "platform/ui/qt/DialogButtons.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

CTavrixDlgGameNotes::CTavrixDlgGameNotes(QWidget* parent) : QDialog(parent), m_pNotes(new QPlainTextEdit(this)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Game Notes");
  m_pNotes->setObjectName(QString::number(kNotes));
  // The filter sees a key before the edit does; otherwise the edit would take plain Enter as a
  // line break.
  m_pNotes->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pNotes);
  layout->addWidget(new QLabel("Note: To force a new line press  Ctrl + Enter", this));
  layout->addWidget(platform::MakeOkCancelButtons(this));
  resize(420, 300);
}

int CTavrixDlgGameNotes::DoModal() {
  platform::RunGuarded([this] { OnInitDialog(); });
  return platform::RunModalDialog(*this);
}

void CTavrixDlgGameNotes::OnInitDialog() {
  if (!TCompID(m_compRec.GetAutoNumber()).IsValid()) {
    m_pNotes->setEnabled(false);
    return;
  }
  int read = 0;
  try {
    read = m_compRec.GetGameNotes(m_sNotes);
  } catch (const platform::CException&) {
    read = 0;  // a season without the column: updated below
  }
  if (read) {
    m_pNotes->setPlainText(QString::fromStdString(m_sNotes));
    return;
  }
  outdated_season::Report(1, 1);
  m_pNotes->setEnabled(false);
}

void CTavrixDlgGameNotes::accept() {
  platform::RunGuarded([this] {
    // A disabled edit holds no loaded notes, so writing its empty text could replace what the
    // record has.
    if (TCompID(m_compRec.GetAutoNumber()).IsValid() && m_pNotes->isEnabled()) {
      m_sNotes = m_pNotes->toPlainText().toStdString();
      m_compRec.SetGameNotes(m_sNotes);
    }
  });
  QDialog::accept();
}

bool CTavrixDlgGameNotes::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pNotes && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Ctrl+Enter breaks the line; plain Enter is the dialog's OK.
      if (key->modifiers().testFlag(Qt::ControlModifier)) {
        m_pNotes->insertPlainText("\n");
      } else {
        accept();
      }
      // True ends the event here, so the edit adds no second line break.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
