// The frame's two webcast clients, published in GTavrixWebCast while they
// live: the construction publishes them, the destruction withdraws them
// (only while they are still the published ones).
#pragma once

#include "engine/liveoutputs/WebCastClientBase.h"

class CTavrixWebCastClients {
 public:
  CTavrixWebCastClients();
  ~CTavrixWebCastClients();
  CTavrixWebCastClients(const CTavrixWebCastClients&) = delete;
  CTavrixWebCastClients& operator=(const CTavrixWebCastClients&) = delete;

  CTavrixWebCast& WebCast() { return m_webCast; }
  CQelWebCastPda& WebCastPda() { return m_webCastPda; }

 private:
  CTavrixWebCast m_webCast;
  CQelWebCastPda m_webCastPda;
};
