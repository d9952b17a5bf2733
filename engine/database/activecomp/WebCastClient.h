// The process's access to the two webcast clients that the main frame holds
// and publishes while it exists. Callers test the pointers for null.
#pragma once

class CTavrixWebCast;
namespace platform {
class CXmlDocument;
}
class CQelWebCastPda;
class ITavrixWebCastPbpClient;

class GTavrixWebCast {
 public:
  // Offers the final webcast upload of a completed game. The webcast client
  // installs it; until it does, nothing is offered.
  using FinalUpdateOffer = void (*)(CTavrixWebCast& webCast);

  // The published webcast client when its component is installed, else null
  // (defined with the clients, in the live outputs).
  static CTavrixWebCast* GetWebCast();
  // The published client whether its component is installed or not; null
  // while no main frame publishes one.
  static CTavrixWebCast* GetWebCastClient() { return m_pWebCast; }
  // The published client's live game document (CTavrixWebCast::GetXmlDoc,
  // after its own message when there is none); 0 without a client.
  static int GetXmlDoc(platform::CXmlDocument& document);
  static CQelWebCastPda* GetWebCastPda() { return m_pWebCastPda; }
  // The play-by-play side of the two clients, registered together with them
  // (tests register fakes).
  static ITavrixWebCastPbpClient* GetPbpClient() { return m_pPbpClient; }
  static ITavrixWebCastPbpClient* GetPdaPbpClient() { return m_pPdaPbpClient; }
  static void SetPbpClients(ITavrixWebCastPbpClient* webCast, ITavrixWebCastPbpClient* pda) {
    m_pPbpClient = webCast;
    m_pPdaPbpClient = pda;
  }
  // The registered webcast client's final-upload offer; nothing without one.
  static void ShouldDoFinalUpdateCompOver() {
    if (m_pWebCast && m_pfnFinalUpdateOffer) m_pfnFinalUpdateOffer(*m_pWebCast);
  }

 protected:
  friend class CTavrixMainFrame;
  friend class CTavrixWebCast;
  friend class CTavrixWebCastClients;

  GTavrixWebCast() = default;
  GTavrixWebCast(const GTavrixWebCast&) = default;
  GTavrixWebCast& operator=(const GTavrixWebCast&) = default;
  virtual ~GTavrixWebCast() = default;

  static inline CTavrixWebCast* m_pWebCast = nullptr;     // not owned
  static inline CQelWebCastPda* m_pWebCastPda = nullptr;  // not owned
  static inline FinalUpdateOffer m_pfnFinalUpdateOffer = nullptr;
  static inline ITavrixWebCastPbpClient* m_pPbpClient = nullptr;     // not owned
  static inline ITavrixWebCastPbpClient* m_pPdaPbpClient = nullptr;  // not owned
};
