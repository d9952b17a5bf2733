/*
 * Chooses the soccer view for an entry mode and the dialog template that goes with it, leaving
 * other modes to the engine's factory. Both switches must group the modes alike, or a view would
 * meet the wrong template.
 */
#include "soccer/ui/frame/SocViewFactory.h"

#include "soccer/ui/box/SocViewBox.h"
#include "soccer/ui/pbp/SocViewPbp.h"

std::unique_ptr<CTavrixView> CVXSocViewFactory::NewView(eEntryMode mode) {
  switch (mode) {
    case EM_BOX_GAME_TOTALS:
    case EM_BOX_BY_PERIOD:
      return std::make_unique<CVXSocViewBox>();
    case EM_PLAY_BY_PLAY:
      return std::make_unique<CVXSocViewPbp>();
    default:
      return CTavrixViewFactory::NewView(mode);
  }
}

int CVXSocViewFactory::GetWndResource(eEntryMode mode) {
  switch (mode) {
    case EM_BOX_GAME_TOTALS:
    case EM_BOX_BY_PERIOD:
      return kBoxTemplate;
    case EM_PLAY_BY_PLAY:
      return kPbpTemplate;
    default:
      return CTavrixViewFactory::GetWndResource(mode);
  }
}
