// One play of the play-by-play tree, a leaf under an event: its players in
// slot order (player 0 the main actor, player 1 the second player), the play
// tuple (play type and sub-play type, codes of the sport), the field point
// and the time of day at which it was entered. A sport derives its own play
// class and writes its fields after this class's in the archive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/foundation/tree/TavrixEditableObject.h"
#include "engine/foundation/types/PlayTuple.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/foundation/types/Time.h"
#include "engine/foundation/types/TmID.h"
#include "platform/text/Text.h"

class CTavrixSegment : public ITavrixEditableObject {
  VX_DECLARE_SERIAL(CTavrixSegment)
 public:
  // Name formats of LoadPlayerNameArray (other values give the first name).
  enum eDispNameFormat {
    kLastCommaFirst = 2,    // "Last, First"
    kLastCommaInitial = 3,  // "Last,F."
    kFirstOnly = 4,         // "First"
    kFirstSpaceLast = 5,    // "First Last"
    kInitialDotLast = 6,    // "F.Last"
  };

  CTavrixSegment();
  // The players copied from `players` (none when null).
  CTavrixSegment(const TPlrIDArray* players, const TPlayTuple& play);
  // Player 0 is the team's pseudo-player.
  CTavrixSegment(const TTmID& team, const TPlayTuple& play);
  // Everything, the engine node's handle and flags included; no links.
  CTavrixSegment(const CTavrixSegment& other);
  ~CTavrixSegment() override;

  CTavrixSegment* Clone() const override;
  // "A Play".
  std::string GetString() const override;
  int HasChildren() const override { return 0; }
  // Exactly the same class; play type, sub-play type, x and y equal or either
  // 0; the same entry time; the other's players similar to this play's.
  int IsSimilar(const IQelLibEditableObject* other) const override;
  // With a play (this class or derived) the play assignment and equality;
  // with any other object assignment changes nothing and equality is false.
  using ITavrixEditableObject::operator=;
  IQelLibEditableObject& operator=(const IQelLibEditableObject& other) override;
  int operator==(const IQelLibEditableObject& other) const override;
  // The parent event's period number, 0 without one.
  int GetPeriodNum() const override;
  // GetTMID for an object of exactly this class, else 0.
  uint32_t GetRawTeamID() const override;

  virtual TPlayTuple GetCoordinates() const { return *m_pCoordinates; }
  virtual int32_t GetPlayHours() const { return m_nPlayHours; }
  virtual int32_t GetPlayMinutes() const { return m_nPlayMinutes; }
  virtual int32_t GetPlaySeconds() const { return m_nPlaySeconds; }
  // Null: engine plays have no sub-plays.
  virtual CTavrixSegment* GetFirstChild() const { return nullptr; }
  // 0 seconds in the engine.
  virtual TTime GetGameTime() const { return TTime(0); }
  virtual int GetMaxPlayerArraySize() const { return 2; }
  // The other team of GetTMID when PossessionChanged, else GetTMID.
  virtual TTmID GetNextActiveTeam() const;
  // An empty id outside the array.
  virtual TPlrID GetPlayer(int index) const;
  virtual TPlayTuple GetPlayTuple() const { return *m_pPlayTuple; }
  // 0 when the play has no players; else copies them into `players`, 1.
  virtual int GetPlridArray(TPlrIDArray& players) const;
  virtual TPlrID GetSubIn() const { return TPlrID(); }
  virtual TPlrID GetSubOut() const { return TPlrID(); }
  // The team of player 0 when it is a valid id, else that of player 1.
  virtual TTmID GetTMID() const;
  virtual int IsContinuing() const { return 0; }
  // An ordinary substitution: one player in, one out.
  virtual int IsNormalSub() const { return 0; }
  virtual int IsNullPlay() const { return 0; }
  // Neither player 0 nor player 1 is a valid id.
  virtual int NeedsPlayer() const;
  // Copies play tuple, coordinates, entry time and players.
  virtual CTavrixSegment& operator=(const CTavrixSegment& other);
  // Same class, play tuple, coordinates, players and entry time.
  virtual bool operator==(const CTavrixSegment& other) const;
  virtual int PossessionChanged() const { return 0; }
  // The setters of play type, sub-play type, coordinates and players refresh
  // the editor's text of a shown play; the others do not.
  virtual void SetCoordinates(int32_t x, int32_t y);
  virtual void SetPlayHours(int32_t hours) { m_nPlayHours = hours; }
  virtual void SetPlayMinutes(int32_t minutes) { m_nPlayMinutes = minutes; }
  virtual void SetPlaySeconds(int32_t seconds) { m_nPlaySeconds = seconds; }
  // Fills the array up with empty ids to index + 1 entries and sets the
  // entry: 1, or 0 (nothing changed) for a negative index.
  virtual int SetPlayer(int index, const TPlrID& player);
  virtual void SetPlayTuple(const TPlayTuple& play) { *m_pPlayTuple = play; }
  virtual void SetPlayType(int32_t playType);
  // Replaces the players: 1.
  virtual int SetPlridArray(const TPlrIDArray& players);
  virtual void SetSubPlayType(int32_t subPlayType);
  // Appends one text per player: "NOT ENTER" for an id that is not valid,
  // else the name in the format, after the jersey and a blank when asked.
  virtual void LoadPlayerNameArray(platform::StringArray& names, int format, int withJersey) const;

  int32_t GetPlayType() const { return m_pPlayTuple->GetPlay(); }
  int32_t GetSubPlayType() const { return m_pPlayTuple->GetSubPlay(); }
  bool HasPlayer(const TPlrID& player) const { return m_pPlayers->Member(player); }
  // Appends empty ids until the array holds `count` entries.
  void FillPlayerArray(int count);
  // Adds n to / sets a column of the player's statistics row of the open
  // game's open period: 1, or 0 when it could not be written.
  int AddToStat(const TPlrID& player, const std::string& column, int32_t n);
  int SetStat(const TPlrID& player, const std::string& column, int32_t n);

 protected:
  // The engine node's class reference, then the tree node's (both always).
  void SerializeHeader(platform::CArchive& archive) override;
  // The player array, the play tuple and the coordinates, each as an object.
  void SerializeFields(platform::CArchive& archive) override;

 private:
  // Never null. Loading replaces them by the objects read, which may be of
  // derived classes.
  std::unique_ptr<TPlrIDArray> m_pPlayers;
  std::unique_ptr<TPlayTuple> m_pPlayTuple;
  std::unique_ptr<TPlayTuple> m_pCoordinates;
  int32_t m_nPlayHours = 0;
  int32_t m_nPlayMinutes = 0;
  int32_t m_nPlaySeconds = 0;
};
