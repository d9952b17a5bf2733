// The players of one team on the field: the soccer form of the engine's
// player id list, built from starting line-ups and substitutions.
#pragma once

#include "engine/foundation/types/PlrIDArray.h"
#include "engine/foundation/types/TmID.h"

class CTavrixSegment;

class CVXSocPlrIDArray : public TPlrIDArray {
 public:
  static constexpr int kLineupSize = 11;

  explicit CVXSocPlrIDArray(int size = 0) : TPlrIDArray(size) {}
  explicit CVXSocPlrIDArray(const TPlrIDArray& other) : TPlrIDArray(other) {}
  CVXSocPlrIDArray(const CVXSocPlrIDArray& other) = default;

  TPlrIDArray& operator=(const TPlrIDArray& other) override {
    return TPlrIDArray::operator=(other);
  }
  bool operator==(const TPlrIDArray& other) const override {
    return TPlrIDArray::operator==(other);
  }
  using TPlrIDArray::operator!=;
  virtual CVXSocPlrIDArray& operator=(const CVXSocPlrIDArray& other);
  virtual bool operator==(const CVXSocPlrIDArray& other) const;
  virtual bool operator!=(const CVXSocPlrIDArray& other) const;

  // The play's player 0 joins a list that lacks him and is not a full
  // line-up, in the first empty entry or at the end: true when he joined.
  bool AppendStarter(const CTavrixSegment& play);
  // Exactly eleven entries, all valid ids.
  bool IsLineupFull() const;
  // The outgoing player's entry takes the incoming player: true when the
  // outgoing player was listed, else the list is unchanged.
  bool ApplySubstitutionPlay(const CTavrixSegment& play);
  // As above, but an incoming player whose outgoing one is not listed is
  // appended; always true.
  bool ReplaceOrAppend(const TPlrID& incoming, const TPlrID& outgoing);
  // The team of the first entry that is neither 0 nor -1; team 0 when none.
  TTmID GetLineupTeam() const;
  // Sets the open period's "INGAME" of the listed players to 1; a list of
  // more than eleven entries marks nobody.
  void MarkInGame() const;
  // Sets "INGAME" to 0 for the first eleven entries.
  void UnmarkInGame() const;

 private:
  void SetInGame(int count, int32_t value) const;
};
