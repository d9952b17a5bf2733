/*
 * Edits the login names and passwords for the two sides of a port. The constructor builds both
 * boxes with one helper and then fills them from m_settings; OK passes the four texts back through
 * the same object and closes the dialog. Cancel closes it without calling Apply.
 */
#include "comm/ui/DlgFTPConfig.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "comm/dialogs/PortConfigIds.h"
#include "platform/ui/qt/NamedControl.h"

using namespace port_config_ids;

CVxCommDlgFTPConfig::CVxCommDlgFTPConfig(CVxCommPort* port, QWidget* parent)
    : CVxCommDlgDllBase(kFtpTemplate, parent), m_settings(port) {
  setWindowTitle(tr("Internet Settings"));
  auto* layout = new QVBoxLayout(this);
  // The last two arguments are references to the member pointers, so each call also sets the
  // fields that the loading below and OnOK use.
  const auto side = [&](const char* title, int userId, int passwordId, QLineEdit*& user, QLineEdit*& password) {
    auto* box = new QGroupBox(tr(title), this);
    auto* form = new QFormLayout(box);
    user = Named(new QLineEdit(box), userId);
    password = Named(new QLineEdit(box), passwordId);
    // Masks the display only; text() still returns what was typed.
    password->setEchoMode(QLineEdit::Password);
    user->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    form->addRow(tr("User &Name:"), user);
    form->addRow(tr("&Password:"), password);
    layout->addWidget(box);
  };
  side("Input", kFtpInUser, kFtpInPassword, m_pInUser, m_pInPassword);
  side("Output", kFtpOutUser, kFtpOutPassword, m_pOutUser, m_pOutPassword);
  layout->addWidget(MakeButtons(false));
  const CVxCommFtpSettings::SFields fields = m_settings.LoadFields();
  m_pInUser->setText(QString::fromStdString(fields.m_sInUser));
  m_pInPassword->setText(QString::fromStdString(fields.m_sInPassword));
  m_pOutUser->setText(QString::fromStdString(fields.m_sOutUser));
  m_pOutPassword->setText(QString::fromStdString(fields.m_sOutPassword));
}

void CVxCommDlgFTPConfig::OnOK() {
  // The values are matched by position: input user, input password, output user, output password.
  // Swapping two would compile and store them in the wrong place.
  m_settings.Apply({m_pInUser->text().toStdString(), m_pInPassword->text().toStdString(),
                    m_pOutUser->text().toStdString(), m_pOutPassword->text().toStdString()});
  accept();
}
