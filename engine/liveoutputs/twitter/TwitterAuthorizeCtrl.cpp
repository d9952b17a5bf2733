/*
 * Runs the PIN sign-in: opening the dialog fetches the request token and the page address, and OK
 * trades the trimmed PIN for the access token.
 */
#include "engine/liveoutputs/twitter/TwitterAuthorizeCtrl.h"

#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "platform/text/Text.h"
#include "platform/ui/AddressOpener.h"
#include "platform/ui/Prompt.h"

void CTavrixTwitterAuthorizeCtrl::OnInitDialog() {
  if (!m_pTwitter) {
    m_view.EnableControls(false);
    return;
  }
  // A failed request leaves the address empty, which turns OnAuthorize into a no-op.
  if (!m_pTwitter->oAuthRequestToken(m_sAddress)) m_sAddress.clear();
  m_view.FocusPin();
}

void CTavrixTwitterAuthorizeCtrl::OnAuthorize() const {
  if (!m_sAddress.empty()) platform::OpenAddress(m_sAddress);
}

bool CTavrixTwitterAuthorizeCtrl::OnOK() {
  const std::string pin = platform::Trim(m_view.GetPin());
  if (pin.empty() || !m_pTwitter) {
    platform::ShowMessage(kInvalidPin);
    m_view.FocusPin();
    return false;
  }
  // The PIN must be set before the exchange, which sends it along.
  m_pTwitter->SetOAuthPin(pin);
  if (m_pTwitter->oAuthAccessToken()) return true;
  platform::ShowMessage(kInvalidPin);
  m_view.SetPin({});
  m_pTwitter->SetOAuthKey({});
  m_pTwitter->SetOAuthSecret({});
  m_view.FocusPin();
  return false;
}
