// What the PIN authorisation dialog does, without its widgets: it asks for a
// request token, opens Twitter's authorise page on Authorize, and exchanges
// the typed PIN for the access token on OK.
#pragma once

#include <string>

class CTavrixTwitter;

class ITavrixTwitterAuthorizeView {
 public:
  virtual ~ITavrixTwitterAuthorizeView() = default;
  virtual std::string GetPin() const = 0;
  virtual void SetPin(const std::string& pin) = 0;
  virtual void FocusPin() = 0;
  // Authorize, the PIN field and OK.
  virtual void EnableControls(bool enable) = 0;
};

class CTavrixTwitterAuthorizeCtrl {
 public:
  static constexpr char kInvalidPin[] = "Invalid authorization pin. Please use the pin given in the webpage.";

  CTavrixTwitterAuthorizeCtrl(ITavrixTwitterAuthorizeView& view, CTavrixTwitter* twitter)
      : m_view(view), m_pTwitter(twitter) {}

  void OnInitDialog();
  // Opens the authorise page in the browser.
  void OnAuthorize() const;
  // True when the access token was obtained and the dialog may close.
  bool OnOK();
  const std::string& GetAuthorizeAddress() const { return m_sAddress; }

 private:
  ITavrixTwitterAuthorizeView& m_view;
  CTavrixTwitter* m_pTwitter;
  std::string m_sAddress;
};
