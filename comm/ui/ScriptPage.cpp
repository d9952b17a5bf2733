/*
 * Edits the script text held in m_sScript, which has to be set before the page is first activated
 * and is written back by OnOK.
 */
#include "comm/ui/ScriptPage.h"

#include <QVBoxLayout>

#include "comm/ui/ScriptEdit.h"
#include "platform/ui/qt/NamedControl.h"

CVxCommPPTransScript::CVxCommPPTransScript() : CVxCommPPDllBase(kTemplate) {
  setWindowTitle(tr("Output Script"));
  m_editor = Named(new CTWScriptEdit(this), kEditor);
  comm_dialogs::SetUpVbScript(m_editor->Scanner());
  (new QVBoxLayout(this))->addWidget(m_editor);
}

void CVxCommPPTransScript::OnSetActive() {
  // Loading again on a later visit would discard typed text.
  if (m_bShown) return;
  m_bShown = true;
  m_editor->SetScriptText(m_sScript);
}

bool CVxCommPPTransScript::OnOK() {
  m_sScript = m_editor->GetScriptText();
  return true;
}
