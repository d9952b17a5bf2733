// The running application, on which the engine asks its sport hooks. Every
// application registers itself while it exists; with none registered the hooks
// are not asked, which is what the engine's own hooks amount to.
#pragma once

class CTavrixApp;

class GTavrixAppClient {
 public:
  static CTavrixApp* GetApp() { return m_pApp; }
  static void SetApp(CTavrixApp* app) { m_pApp = app; }

 private:
  static inline CTavrixApp* m_pApp = nullptr;  // not owned
};
