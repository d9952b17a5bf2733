// The process's access to the live-entry mediator, which registers itself
// while it exists.
#pragma once

class CTavrixPlaybyPlayMediator;

class GTavrixPlaybyPlayMediatorClient {
 public:
  GTavrixPlaybyPlayMediatorClient() = default;
  GTavrixPlaybyPlayMediatorClient(const GTavrixPlaybyPlayMediatorClient&) = default;
  GTavrixPlaybyPlayMediatorClient& operator=(const GTavrixPlaybyPlayMediatorClient&) = default;
  virtual ~GTavrixPlaybyPlayMediatorClient() = default;

  // Null when no mediator exists.
  static CTavrixPlaybyPlayMediator* GetMediator() { return m_pMediator; }

 protected:
  friend class CTavrixPlaybyPlayMediator;
  static void SetMediator(CTavrixPlaybyPlayMediator* mediator) { m_pMediator = mediator; }

  static inline CTavrixPlaybyPlayMediator* m_pMediator = nullptr;  // not owned
};
