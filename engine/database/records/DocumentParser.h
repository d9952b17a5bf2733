// What a sport program implements to walk a play-by-play document.
#pragma once

class CTavrixPbpDoc;

namespace platform {
class CObject;
}

class ITavrixDocumentParser {
 public:
  explicit ITavrixDocumentParser(CTavrixPbpDoc* document = nullptr) : m_pDocument(document) {}
  virtual ~ITavrixDocumentParser() = default;

  // Walks the document (the parser's own when null), passing the option on
  // to every object; non-zero when any object was handled.
  virtual int ParseDocument(int option, CTavrixPbpDoc* document) = 0;
  // Handles one tree object; non-zero when it did.
  virtual int ParseObject(int option, platform::CObject* object) = 0;

 protected:
  CTavrixPbpDoc* m_pDocument;  // not owned
};
