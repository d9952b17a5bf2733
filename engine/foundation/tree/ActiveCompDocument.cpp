/*
 * Falls back on a static object without a document when no open game is installed, so that Get can
 * return a reference.
 */
#include "engine/foundation/tree/ActiveCompDocument.h"

#include "engine/foundation/opengame/OpenGameRolesClient.h"

namespace {

class CNoOpenGame : public ITavrixActiveCompDocument {
 public:
  IQelLibEditableObjectDocument* GetDocument() override { return nullptr; }
};

}  // namespace

ITavrixActiveCompDocument& ITavrixActiveCompDocument::Get() {
  static CNoOpenGame noOpenGame;
  return GTavrixOpenGameRoles::Get<ITavrixActiveCompDocument>(noOpenGame);
}
