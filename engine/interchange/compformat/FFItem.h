// One item of a competition format definition (a "*.ffc" file in the INI
// layout, one section "ITEM nnnn" per item): the state every item kind
// shares, the values shared by all items of one transfer, the queries built
// from the item's query keys and the writers of its bytes. The derived
// classes are the root, sections, record styles, fields and bit items.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/database/query/RecordSet.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/TmID.h"
#include "platform/archive/Object.h"
#include "platform/text/Text.h"

enum eItemType : int32_t {
  eItemNone = 0,
  eItemFormat = 1,
  eItemSec = 2,
  eItemStaSec = 3,
  eItemRecStyle = 4,
  eItemStaRec = 5,
  eItemField = 6,
  eItemStaField = 7,
  eItemBit = 8,
};

enum eTableType : int32_t {
  eTableNo = 0,
  eTableRosters = 1,
  eTableSeason = 2,
  eTableVisitorTeams = 4,
  eTableHomeTeams = 5,
  eTableCompetitions = 6,
  eTablePeriods = 7,
  eTablePeriodTotals = 8,
};

enum eDataType : int32_t { eDataInt = 0, eDataStr = 1, eDataBool = 2 };

// The parts of one item query.
struct RecordData {
  platform::StringArray m_aField;
  platform::StringArray m_aAggregate;  // one word per column
  platform::StringArray m_aTable;
  platform::StringArray m_aDBPath;  // one per known table
  platform::StringArray m_aWhere;
  platform::StringArray m_aJoin;  // four words per join
  platform::StringArray m_aEquation;
  platform::StringArray m_aEquationName;
};

using CByteArray = std::vector<uint8_t>;

struct SFFHeaderText;

class CTavrixFFItem : public platform::CObject {
 public:
  CTavrixFFItem() = default;
  // Copies only the item kind.
  CTavrixFFItem(const CTavrixFFItem& other);
  CTavrixFFItem& operator=(const CTavrixFFItem& other);
  ~CTavrixFFItem() override = default;

  int32_t GetSeqNum() const { return m_nSeqNum; }
  int32_t GetSecOrderNum() const { return m_nSecOrderNum; }
  int32_t GetRecOrderNum() const { return m_nRecOrderNum; }
  int32_t GetFieldOrderNum() const { return m_nFieldOrderNum; }
  int32_t GetNightGame() const { return m_nNightGame; }
  void SetNightGame(int32_t night) { m_nNightGame = night; }
  std::string GetNeutualGame() const { return m_sNeutualGame; }
  void SetNeutualGame(const std::string& text) { m_sNeutualGame = text; }
  eDataType GetCompDataType() const { return m_eCompDataType; }
  eDataType GetDsDataType() const { return m_eDsDataType; }
  eItemType GetItemType() const { return m_eItemType; }
  void SetItemType(eItemType type) { m_eItemType = type; }
  virtual eTableType GetTableType() const { return m_eTableType; }
  const std::string& GetSecName() const { return m_sSecName; }
  const std::string& GetFileName() const { return m_sFileName; }
  const std::string& GetSeason() const { return m_sSeason; }

  // The values shared by every item of one transfer.
  static TCompID GetCompID() { return m_CompID; }
  static void SetCompID(const TCompID& comp) { m_CompID = comp; }
  static TTmID GetHomeTmID() { return m_HTMID; }
  static void SetHomeTmID(const TTmID& team) { m_HTMID = team; }
  static TTmID GetVisitTmID() { return m_VTMID; }
  static void SetVisitTmID(const TTmID& team) { m_VTMID = team; }
  static std::string GetSport() { return m_sSport; }
  static void SetSport(const std::string& sport) { m_sSport = sport; }
  static char GetGameType() { return m_cGameType; }
  static void SetGameType(char type) { m_cGameType = type; }
  virtual int32_t GetEntryMode() { return m_nEntryMode; }
  virtual void SetEntryMode(int32_t mode) { m_nEntryMode = mode; }

  // Direct adders: one numbered key added to the item's own record set.
  virtual int AddField(int n);
  virtual int AddTable(int n);
  virtual int AddWhereCriteria(int n);
  virtual int AddOrderByField(int n);
  // Record-data builders: one key collected into the data (n below 1 reads
  // the key without a number, except for equations).
  virtual int SaveField(int n, RecordData& data);
  virtual int SaveTable(int n, RecordData& data);
  virtual int SaveTableJoin(int n, RecordData& data);
  virtual int SaveWhereCriteria(int n, int32_t recNum, RecordData& data, CTavrixRecordSet* section);
  virtual int SaveEquation(int n, RecordData& data);
  // Record-data adders.
  virtual int AddField(const RecordData& data, CTavrixRecordSet& recordSet);
  virtual int AddTable(const RecordData& data, CTavrixRecordSet& recordSet);
  virtual int AddTableJoin(const RecordData& data, CTavrixRecordSet& recordSet);
  virtual int AddWhereCriteria(const RecordData& data, CTavrixRecordSet& recordSet);
  // Text adders.
  virtual int AddField(const std::string& column, const std::string& aggregate, CTavrixRecordSet& recordSet);
  virtual int AddTable(const std::string& tables, CTavrixRecordSet& recordSet);
  virtual int AddWhereCriteria(const std::string& criteria, CTavrixRecordSet& recordSet);
  // Opens the query of the item's record data at the index as a snapshot;
  // 0 for an index past the list.
  virtual int BuildRecordSet(int index, CTavrixRecordSet& recordSet);
  // Opens the data's columns, tables and criteria as a forward-only snapshot.
  virtual void BuildRecordSet(const RecordData& data, CTavrixRecordSet& recordSet);

  // Writes the value by the item's conversion; 0 for another pair of types.
  int FieldWrite(CByteArray& bytes, const std::string& value, int32_t length) const;
  // The value as `count` byte characters, lowest first.
  static void IntToStringReverse(int32_t value, int32_t count, std::string& text);
  // Applies conversion words; 0 at the first unknown word.
  int SetCustom(const std::string& words);

  static int RemoveRecordData(RecordData& data);
  // Splits at the separator: every token trimmed, adjacent separators give an
  // empty token, a separator at the end gives none, an empty text one empty
  // token. Returns the count.
  static int ParseString(platform::StringArray& list, const std::string& text, char separator);
  // Splits at any character of the set; the whole text is the only token
  // when the text or the set is empty.
  static int ParseString(platform::StringArray& list, const std::string& text, const std::string& separators);
  // 1 when the text, trimmed and without one leading "!", has a non-zero
  // integer value or is "0".
  static int IsNumber(const std::string& text);
  static void EmptyCharArray(int32_t count, char* buffer);
  // Whether the text may reach SQL as a name: letters, digits and "_", with
  // at most one "." between a table and a column.
  static bool IsSqlName(const std::string& text);
  // Known tables of the season database and the path their queries use.
  static bool IsKnownTable(const std::string& table);
  std::string DBPath() const;

  // The item's keys: text cut to 255 characters ("" when missing), integer
  // (0 when missing), presence (a key with an empty value is missing).
  std::string ReadText(const std::string& key) const;
  int32_t ReadInt(const std::string& key) const;
  bool HasKey(const std::string& key) const { return !ReadText(key).empty(); }
  // The key's line in the definition, 0 when it is missing.
  int KeyLine(const std::string& key) const;

 protected:
  // Places the item: its number, its order numbers (the path words at the
  // indexes, -1 for none), its definition, season and section name.
  void Place(int32_t itemNum, const platform::StringArray& path, std::initializer_list<int> orderWords,
             const std::string& fileName, const std::string& season, const char* sectionFormat);
  // The keys sections and records share: "nStaNum", the lengths of header
  // and tail, the function counts, "nCompFieldLen", the header and tail.
  void ReadFrameKeys(int32_t& staNum, int32_t& headerLen, int32_t& tailLen, SFFHeaderText& header,
                     SFFHeaderText& tail);
  // Copies the numbers, counts and length that every item kind copies.
  void CopyNumbers(const CTavrixFFItem& other);
  // The item's own record set for the direct adders (not owned).
  void SetOwnRecordSet(CTavrixRecordSet* recordSet) { m_pRecordSet = recordSet; }
  // The rule "NumberOfPeriods" of the open season (default 2).
  static int32_t SeasonPeriods();
  // A numbered key ("KEY%d"), or the plain key for n below 1 when allowed.
  static std::string KeyName(const std::string& key, int n, bool plainBelowOne);

  int32_t m_nSeqNum = 0;
  int32_t m_nSecOrderNum = 0;
  int32_t m_nRecOrderNum = 0;
  int32_t m_nFieldOrderNum = 0;
  int32_t m_nExpFunNum = 0;
  int32_t m_nImpFunNum = 0;
  int32_t m_nCompFieldLen = 0;
  int32_t m_nNightGame = 0;
  std::string m_sNeutualGame;
  std::string m_sSecName;
  std::string m_sFileName;
  std::string m_sSeason;
  CTavrixRecordSet* m_pRecordSet = nullptr;
  eDataType m_eCompDataType = eDataInt;
  eDataType m_eDsDataType = eDataInt;
  eItemType m_eItemType = eItemNone;
  eTableType m_eTableType = eTableNo;
  std::vector<RecordData> m_aRecordData;
  std::vector<CTavrixDBPlayerRec> m_aPlayers1;
  std::vector<CTavrixDBPlayerRec> m_aPlayers2;

 private:
  static TCompID m_CompID;
  static TTmID m_HTMID;
  static TTmID m_VTMID;
  static std::string m_sSport;
  static char m_cGameType;
  static int32_t m_nEntryMode;
};

// Header and tail bytes as sections and record headers write them: the
// first `length` characters of the text, or `length` bytes of the first
// number of the byte form; a text shorter than the length is padded with 0.
struct SFFHeaderText {
  std::string m_sAscii;
  std::string m_sHex;
  int32_t m_bAscii = 0;
  int32_t m_bHex = 0;

  void Read(const CTavrixFFItem& item, const std::string& asciiKey, const std::string& hexKey);
  void WriteHeader(CByteArray& bytes, int32_t length) const;
  // The numbers of the byte form one byte each, then `pad` up to the length
  // (the character form is padded with `pad` too).
  void WriteTail(CByteArray& bytes, int32_t length, uint8_t asciiPad) const;
};
