/*
 * Edits a command through a column of text fields: the constructor fills them from m_fields, and
 * OK hands the typed texts back in the same order before the dialog closes.
 */
#include "comm/ui/DlgCommand.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/qt/NamedControl.h"

CVxCommDlgCommand::CVxCommDlgCommand(CVxCommCmd* command, QWidget* parent)
    : CVxCommDlgDllBase(kTemplate, parent), m_fields(*command) {
  setWindowTitle(tr("Command"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(tr("Enter &Command:"), this);
  layout->addWidget(label);
  const CVxCommCommandFields::Fields texts = m_fields.GetFields();
  for (size_t i = 0; i < m_edits.size(); ++i) {
    // Numbers run on from 5068, so the second field is 5069.
    m_edits[i] = Named(new QLineEdit(QString::fromStdString(texts[i]), this), kFirstEdit + static_cast<int>(i));
    m_edits[i]->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    layout->addWidget(m_edits[i]);
  }
  label->setBuddy(m_edits[0]);
  layout->addWidget(MakeButtons(false));
}

void CVxCommDlgCommand::OnOK() {
  CVxCommCommandFields::Fields typed;
  // Blank fields are copied too, so index i means the same field as in the constructor.
  for (size_t i = 0; i < m_edits.size(); ++i) typed[i] = m_edits[i]->text().toStdString();
  m_fields.Apply(typed);
  accept();
}
