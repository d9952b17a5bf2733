/*
 * Carries the user names and passwords of both file sides between a dialog and a working port; the
 * caller's port is touched only by the final WriteBack in Apply.
 */
#include "comm/dialogs/FtpSettings.h"

CVxCommFtpSettings::CVxCommFtpSettings(CVxCommPort* caller) : m_working(caller) {}

CVxCommFtpSettings::SFields CVxCommFtpSettings::LoadFields() const {
  const CVxCommFileIO& in = m_working.Get().GetFileIn();
  const CVxCommFileIO& out = m_working.Get().GetFileOut();
  return {in.GetUserName(), in.GetPassword(), out.GetUserName(), out.GetPassword()};
}

void CVxCommFtpSettings::Apply(const SFields& fields) {
  m_working.Get().SetupFtpIn(fields.m_sInUser, fields.m_sInPassword);
  m_working.Get().SetupFtpOut(fields.m_sOutUser, fields.m_sOutPassword);
  m_working.WriteBack();
}
