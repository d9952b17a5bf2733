/*
 * Loads the root settings of a format definition and gathers the players of both sides for one
 * transfer. The constructor names the section and reads it at once, which also sets the sport
 * shared by all items. SetOrgPlayer then fills the home and visiting lists record by record, and
 * the getters read from them. SetCommonKey depends on the shared competition having been set
 * before.
 */
#include "engine/interchange/compformat/FFFormatItem.h"

#include "platform/ui/Prompt.h"

CTavrixFFFormatItem::CTavrixFFFormatItem(int32_t itemNum, const std::string& fileName) {
  m_eItemType = eItemFormat;
  m_nSeqNum = itemNum;
  m_sFileName = fileName;
  m_sSecName = platform::Format("ITEM %4.4d", itemNum);
  InitFormatItem();
}

// The base assignment copies only the item kind, so the numbers and names are copied one by one
// here. The target keeps its own players and starters.
CTavrixFFFormatItem& CTavrixFFFormatItem::operator=(const CTavrixFFFormatItem& other) {
  CTavrixFFItem::operator=(other);
  m_nSeqNum = other.m_nSeqNum;
  m_nItemNum = other.m_nItemNum;
  m_nSecNum = other.m_nSecNum;
  m_nRecStyleNum = other.m_nRecStyleNum;
  m_nExpFunNum = other.m_nExpFunNum;
  m_sFileName = other.m_sFileName;
  m_sSecName = other.m_sSecName;
  m_nTotalPeriodNum = other.m_nTotalPeriodNum;
  m_nOverPeriodNum = other.m_nOverPeriodNum;
  return *this;
}

bool CTavrixFFFormatItem::InitFormatItem() {
  if (!HasKey("sItem")) {
    platform::ShowMessage("Unable to find the item: sItem");
    return false;
  }
  const std::string sport = ReadText("sSport");
  if (sport.empty()) {
    platform::ShowMessage("Unable to find the item: sSport.");
    return false;
  }
  // The sport is static in the base class, so loading a format changes it for every item,
  // including the "VB" case in FieldWrite.
  SetSport(sport);
  m_nSecNum = ReadInt("nSecNum");
  m_nRecStyleNum = ReadInt("nRecStyleNum");
  m_nItemNum = ReadInt("nItemNum");
  m_nExpFunNum = ReadInt("nExpFunNum");
  return true;
}

int32_t CTavrixFFFormatItem::GetPlayerNum(int home) const {
  return static_cast<int32_t>((home ? m_aHomePlayers : m_aVisitPlayers).size());
}

// The pointer refers into the vector, so a later SetOrgPlayer for the same side may leave it
// dangling.
const CTavrixDBPlayerRec* CTavrixFFFormatItem::GetPlayer(size_t index, int home) const {
  const std::vector<CTavrixDBPlayerRec>& players = home ? m_aHomePlayers : m_aVisitPlayers;
  return index < players.size() ? &players[index] : nullptr;
}

void CTavrixFFFormatItem::SetCommonKey() {
  SetVisitTmID(GetCompID().GetVisitorTeam());
  SetHomeTmID(GetCompID().GetHomeTeam());
}

int CTavrixFFFormatItem::SetOrgPlayer(int section, int record, const CTavrixImportExportFileSections& store,
                                      const std::string& side) {
  const auto data = [&](const char* column) { return store.GetSectionData(section, column, record); };
  CTavrixDBPlayerRec player(store.GetMasterValue(section, record));
  player.m_lTmID = platform::AtoI(data("TMID"));
  player.m_sFirstName = data("FIRSTNAME");
  player.m_sLastName = data("LASTNAME");
  player.m_sHeight = data("HEIGHT");
  player.m_sHometown = data("HOMETOWN");
  player.m_sMiscLine1 = data("MISCLINE1");
  player.m_sMiscLine2 = data("MISCLINE2");
  player.m_sMiscLine3 = data("MISCLINE3");
  player.m_sMiscLine4 = data("MISCLINE4");
  player.m_sNumber = data("NUMBER");
  player.m_sPosition = data("POSITION");
  player.m_sTeamCode = data("TEAMCODE");
  player.m_sWeight = data("WEIGHT");
  player.m_sYear = data("YEAR");
  // One or two blanks count as no position, as a blank-filled column would give them.
  const bool hasPosition = !player.m_sPosition.empty() && player.m_sPosition != " " && player.m_sPosition != "  ";
  // For another side the player is built and then dropped, and the result is still 1. Repeated
  // calls for one record append the player again, as nothing looks for duplicates.
  if (side == "HOME" || side == "VISITOR") {
    const bool home = side == "HOME";
    (home ? m_aHomePlayers : m_aVisitPlayers).push_back(player);
    if (hasPosition) (home ? m_aHomePositionPlayers : m_aVisitPositionPlayers).push_back(player);
  }
  return 1;
}
