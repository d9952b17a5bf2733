#include "engine/liveoutputs/WebCastClients.h"

#include "engine/database/activecomp/WebCastClient.h"

CTavrixWebCastClients::CTavrixWebCastClients() {
  GTavrixWebCast::m_pWebCast = &m_webCast;
  GTavrixWebCast::m_pWebCastPda = &m_webCastPda;
}

CTavrixWebCastClients::~CTavrixWebCastClients() {
  if (GTavrixWebCast::m_pWebCast == &m_webCast) GTavrixWebCast::m_pWebCast = nullptr;
  if (GTavrixWebCast::m_pWebCastPda == &m_webCastPda) GTavrixWebCast::m_pWebCastPda = nullptr;
}
