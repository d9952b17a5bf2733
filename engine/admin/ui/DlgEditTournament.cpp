/*
 * Asks for a tournament's name and hands it to CTavrixTournaments::Save, whose result becomes the
 * dialog's own.
 */
#include "engine/admin/ui/DlgEditTournament.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "engine/admin/Tournaments.h"
#include "platform/ui/qt/DialogButtons.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

// Mode 0 drops the name and id passed in; the id 0 then makes Save add a row instead of changing
// one.
CTavrixDlgEditTournament::CTavrixDlgEditTournament(int mode, const std::string& name, uint32_t tournId, QWidget* parent)
    : QDialog(parent),
      m_nMode(mode),
      m_sName(mode ? name : std::string()),
      m_tournID(mode ? tournId : 0),
      m_pName(new QLineEdit(QString::fromStdString(m_sName), this)) {
  setWindowTitle("Add/Edit Tournament Name");
  m_pName->setObjectName("6014");
  QDialogButtonBox* buttons = platform::MakeOkCancelButtons(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Tournament Name", this));
  layout->addWidget(m_pName);
  layout->addWidget(buttons);
  setMinimumWidth(320);
  platform::RunGuarded([this] { m_pName->setEnabled(CTavrixTournaments::IsNameEditable(m_tournID)); });
}

int CTavrixDlgEditTournament::DoModal() { return platform::RunModalDialog(*this); }

void CTavrixDlgEditTournament::accept() {
  // The dialog closes whatever the outcome, so the result starts at kNotSaved and the caller
  // learns of a save that never finished.
  int result = CTavrixTournaments::kNotSaved;
  platform::RunGuarded([this, &result] {
    m_sName = m_pName->text().toStdString();
    result = CTavrixTournaments::Save(m_tournID, m_sName);
  });
  done(result);
}
