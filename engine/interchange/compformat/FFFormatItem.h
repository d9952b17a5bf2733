// The root item of a competition format definition ("ITEM 0000"): the
// format's counts and sport, the period numbers, and the players of the
// competition being transferred, taken from a native section store.
#pragma once

#include <string>
#include <vector>

#include "engine/interchange/ImportExportFileSections.h"
#include "engine/interchange/compformat/FFItem.h"

class CTavrixFFFormatItem : public CTavrixFFItem {
 public:
  // Reads the root's keys at once (InitFormatItem; its result is ignored).
  CTavrixFFFormatItem(int32_t itemNum, const std::string& fileName);
  CTavrixFFFormatItem(const CTavrixFFFormatItem& other) = default;
  CTavrixFFFormatItem& operator=(const CTavrixFFFormatItem& other);

  // False, after saying which, when "sItem" or "sSport" is missing; the
  // counts then stay 0 and the shared sport as it was.
  virtual bool InitFormatItem();
  virtual int32_t GetItemNum() const { return m_nItemNum; }
  virtual int32_t GetSecNum() const { return m_nSecNum; }
  virtual int32_t GetRecStyleNum() const { return m_nRecStyleNum; }
  virtual int32_t GetExpFunNum() const { return m_nExpFunNum; }
  virtual std::string GetGameType() const { return m_sGameType; }
  virtual int32_t GetOverPeriodNum() const { return m_nOverPeriodNum; }
  virtual int32_t GetTotalPeriodNum() const { return m_nTotalPeriodNum; }
  virtual int32_t GetPlayerNum(int home) const;
  // The shared teams become the shared competition's teams.
  virtual void SetCommonKey();
  virtual void SetOverPeriodNum(int32_t periods) { m_nOverPeriodNum = periods; }
  virtual void SetPeriodTotal(int32_t periods) { m_nTotalPeriodNum = periods; }
  // Appends the player of the store's record to the side's players ("HOME"
  // or "VISITOR"), and to its players with a position when it has one.
  virtual int SetOrgPlayer(int section, int record, const CTavrixImportExportFileSections& store,
                           const std::string& side);

  int32_t GetStandardPeriodNum() const { return m_nStandardPeriodNum; }
  void SetStandardPeriodNum(int32_t periods) { m_nStandardPeriodNum = periods; }
  void SetStarterPLRID(uint32_t plrid) { m_aStarters.push_back(plrid); }
  uint32_t GetStarterPLRID(size_t index) const { return index < m_aStarters.size() ? m_aStarters[index] : 0; }
  // The player at the index of the home (non-zero) or visiting players; null
  // past the end.
  const CTavrixDBPlayerRec* GetPlayer(size_t index, int home) const;
  const std::vector<CTavrixDBPlayerRec>& GetPositionPlayers(int home) const {
    return home ? m_aHomePositionPlayers : m_aVisitPositionPlayers;
  }

 private:
  int32_t m_nItemNum = 0;
  int32_t m_nSecNum = 0;
  int32_t m_nRecStyleNum = 0;
  int32_t m_nStandardPeriodNum = 0;
  int32_t m_nTotalPeriodNum = 2;
  int32_t m_nOverPeriodNum = 0;
  std::string m_sGameType = "H";
  std::vector<uint32_t> m_aStarters;
  std::vector<CTavrixDBPlayerRec> m_aVisitPlayers;
  std::vector<CTavrixDBPlayerRec> m_aHomePlayers;
  std::vector<CTavrixDBPlayerRec> m_aVisitPositionPlayers;
  std::vector<CTavrixDBPlayerRec> m_aHomePositionPlayers;
};
