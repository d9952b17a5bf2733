/*
 * Puts four check lists on one page and moves their ticks to and from the settings under a
 * collection name. The lists share a single id array: showing hands the whole array to each list,
 * while saving joins the ticked ids of the four into one.
 */
#include "engine/reports/printouts/ui/DlgPOReports.h"

#include <QLabel>

#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/printouts/ui/POCheckLists.h"

namespace {

QListWidget* LabelledList(QWidget* page, int id, const char* caption, const QRect& place) {
  auto* label = new QLabel(caption, page);
  label->setGeometry(place.x(), place.y(), place.width(), 16);
  QListWidget* list = po_lists::NewReportList(page, id);
  // The list keeps the bottom edge of the rectangle and gives 18 pixels to the caption: {8, 6,
  // 236, 160} puts it at y 24 with height 142.
  list->setGeometry(place.adjusted(0, 18, 0, 0));
  return list;
}

}  // namespace

CTavrixDlgPOReports::CTavrixDlgPOReports(QWidget* parent) : CTavrixPOPage(parent) {
  m_pCumulative = LabelledList(this, kCumulative, "Cumulative Reports", {8, 6, 236, 160});
  m_pHighs = LabelledList(this, kHighs, "Game Highs Reports", {250, 6, 236, 160});
  m_pInGame = LabelledList(this, kInGame, "In Game Reports", {8, 176, 236, 150});
  m_pGameByGame = LabelledList(this, kGameByGame, "Game By Game Reports", {250, 176, 236, 150});
}

void CTavrixDlgPOReports::ShowCollection(const std::string& name) {
  CVxRegistry::IdArray ids;
  // An empty name skips the settings, so the lists get an empty array.
  if (!name.empty()) CVxRegistry().PoGetRepIdArray(ids, name);
  for (QListWidget* list : {m_pCumulative, m_pHighs, m_pInGame, m_pGameByGame}) po_lists::CheckIds(*list, ids);
}

void CTavrixDlgPOReports::SaveCollection(const std::string& name) {
  CVxRegistry::IdArray ids;
  for (QListWidget* list : {m_pGameByGame, m_pCumulative, m_pInGame, m_pHighs}) {
    const CVxRegistry::IdArray checked = po_lists::CheckedIds(*list);
    ids.insert(ids.end(), checked.begin(), checked.end());
  }
  CVxRegistry().PoSetRepIdArray(ids, name);
}
