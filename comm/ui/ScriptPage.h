// Page 4012 "Output Script": one script editor (5115) set up for VBScript,
// exchanging its text with the page's script text.
#pragma once

#include <string>

#include "comm/ui/PPDllBase.h"

class CTWScriptEdit;

class CVxCommPPTransScript : public CVxCommPPDllBase {
 public:
  static constexpr int kTemplate = 4012;
  static constexpr int kEditor = 5115;

  CVxCommPPTransScript();
  void OnSetActive() override;
  bool OnOK() override;

  std::string m_sScript;

 private:
  CTWScriptEdit* m_editor;
  bool m_bShown = false;
};
