/*
 * Maps the stored message mode to two radio buttons and back. OnInitDialog loads and shows it;
 * OnOK reads the buttons, stores the mode and ends the dialog. For another program the settings
 * title, and during the store the ini path as well, point at that program; only for the running
 * program is the main frame told.
 */
#include "engine/liveoutputs/MessagingCtrl.h"

#include <filesystem>

#include "engine/foundation/settings/VxRegistry.h"
#include "engine/liveoutputs/LiveOutputFrame.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/DataRoot.h"
#include "platform/ui/Prompt.h"

CTavrixMessagingCtrl::CTavrixMessagingCtrl(ITavrixDialogControls& controls, int otherProgram,
                                           const std::string& programTitle)
    : m_controls(controls), m_bOtherProgram(otherProgram), m_strProgramTitle(programTitle) {
  if (!m_bOtherProgram) return;
  std::error_code ignored;
  // create_directory makes one level, so the data root must come before the title's folder; errors
  // are ignored.
  std::filesystem::create_directory(platform::GetDataRoot(), ignored);
  std::filesystem::create_directory(platform::GetDataRoot() / m_strProgramTitle, ignored);
}

CTavrixMessagingCtrl::~CTavrixMessagingCtrl() {
  if (m_bOtherProgram) CVxRegistry::SetRegistryAppTitle(nullptr);
}

void CTavrixMessagingCtrl::OnInitDialog() {
  if (m_bOtherProgram) CVxRegistry::SetRegistryAppTitle(m_strProgramTitle.c_str());
  int mode = 1;
  CVxRegistry().GetVXTIMessageMode(&mode, m_bOtherProgram ? m_strProgramTitle : std::string());
  m_nMode = mode ? 0 : 1;
  m_controls.SetCheck(kSameMachine, m_nMode == 0);
  m_controls.SetCheck(kDifferentMachine, m_nMode == 1);
}

void CTavrixMessagingCtrl::ReadControls() {
  // With neither button checked the mode from OnInitDialog stays.
  if (m_controls.GetCheck(kSameMachine)) m_nMode = 0;
  else if (m_controls.GetCheck(kDifferentMachine)) m_nMode = 1;
}

void CTavrixMessagingCtrl::OnOK() {
  ReadControls();
  const int mode = m_nMode == 0 ? 1 : 0;
  if (m_bOtherProgram) {
    CVxRegistry::SetRegistryAppTitle(m_strProgramTitle.c_str());
    // The ini path is shared by the whole process, so it is kept and put back once the setting is
    // written.
    const std::filesystem::path profile = platform::AppProfile::GetIniPath();
    platform::AppProfile::SetIniPath(platform::GetDataRoot() / m_strProgramTitle / (m_strProgramTitle + ".ini"));
    CVxRegistry().SetVXTIMessageMode(&mode);
    platform::AppProfile::SetIniPath(profile);
  } else {
    CVxRegistry().SetVXTIMessageMode(&mode);
    if (ITavrixLiveOutputFrame* frame = GTavrixLiveOutputFrame::Get()) frame->SetSameMachineMessageMode(mode, 1);
  }
  m_controls.EndDialog(platform::IDOK);
}

void CTavrixMessagingCtrl::OnCancel() { m_controls.EndDialog(platform::IDCANCEL); }
