/*
 * Connects the two clients to the GTavrixWebCast statics, through which other code reaches them
 * and can trigger the final upload offer without knowing the client classes.
 */
#include "engine/liveoutputs/WebCastClients.h"

#include "engine/database/activecomp/WebCastClient.h"

namespace {

void OfferFinalUpload(CTavrixWebCast& webCast) { webCast.ShouldDoFinalUpdateCompOver(); }

}  // namespace

CTavrixWebCastClients::CTavrixWebCastClients() {
  GTavrixWebCast::m_pWebCast = &m_webCast;
  GTavrixWebCast::m_pWebCastPda = &m_webCastPda;
  GTavrixWebCast::m_pfnFinalUpdateOffer = OfferFinalUpload;
  // Only an installed client takes the play-by-play.
  GTavrixWebCast::SetPbpClients(m_webCast.IsInstalled() ? &m_webCast : nullptr,
                                m_webCastPda.IsInstalled() ? &m_webCastPda : nullptr);
}

CTavrixWebCastClients::~CTavrixWebCastClients() {
  // Comparing one pointer is enough, because the constructor always sets the whole group together.
  if (GTavrixWebCast::m_pWebCast != &m_webCast) return;
  GTavrixWebCast::m_pWebCast = nullptr;
  GTavrixWebCast::m_pWebCastPda = nullptr;
  GTavrixWebCast::m_pfnFinalUpdateOffer = nullptr;
  GTavrixWebCast::SetPbpClients(nullptr, nullptr);
}
