// The messaging dialog: whether this program and the interface program run
// on one machine (window messages) or on different machines (network
// messages). Thin over CTavrixMessagingCtrl.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "engine/liveoutputs/MessagingCtrl.h"
#include "engine/liveoutputs/ui/QtDialogControls.h"

class CTavrixDlgMessaging : public QDialog {
 public:
  static constexpr int IDD = 5074;

  // For another program its title names the settings the dialog edits.
  explicit CTavrixDlgMessaging(QWidget* parent = nullptr, int otherProgram = 0, const std::string& programTitle = {});

  void accept() override;
  void reject() override;

 private:
  CTavrixQtDialogControls m_controls{*this};
  CTavrixMessagingCtrl m_ctrl;
};
