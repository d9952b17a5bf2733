// Access to the play entry bar, which registers itself here.
#pragma once

class ITavrixPlayEntryBar;

class GTavrixPlayDialogClient {
 public:
  virtual ~GTavrixPlayDialogClient() = default;

  static ITavrixPlayEntryBar* GetDialog() { return m_pDialog; }
  static void SetDialog(ITavrixPlayEntryBar* dialog) { m_pDialog = dialog; }

 private:
  static inline ITavrixPlayEntryBar* m_pDialog = nullptr;
};
