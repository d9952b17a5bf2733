// "Authorize Tavrix" (5152): Authorize opens Twitter's authorise page in the
// browser; the PIN it shows is typed into the Pin field and OK exchanges it
// for the access token. A thin adapter over the authorisation controller.
#pragma once

#include <QDialog>

#include "engine/liveoutputs/twitter/TwitterAuthorizeCtrl.h"

class CTavrixButtonST;
class QLineEdit;
class QPushButton;

class CTavrixTwitterAuthorize : public QDialog, public ITavrixTwitterAuthorizeView {
 public:
  static constexpr int IDD = 5152;
  static constexpr int IDC_BUTTON_AUTHORIZE = 6734;
  static constexpr int IDC_EDIT_PIN = 6735;
  static constexpr int kPinLimit = 20;

  CTavrixTwitterAuthorize(CTavrixTwitter* twitter, QWidget* parent = nullptr);

  int DoModal();
  void accept() override;
  const CTavrixTwitterAuthorizeCtrl& Controller() const { return m_ctrl; }

  std::string GetPin() const override;
  void SetPin(const std::string& pin) override;
  void FocusPin() override;
  void EnableControls(bool enable) override;

 private:
  CTavrixButtonST* m_pAuthorize;
  QLineEdit* m_pPin;
  QPushButton* m_pOK;
  CTavrixTwitterAuthorizeCtrl m_ctrl;
};

// Makes the dialog the one CTavrixTwitter::TestConnection runs, over the
// active window.
void InstallTwitterAuthorizeDialog();
