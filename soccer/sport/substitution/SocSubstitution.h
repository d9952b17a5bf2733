// What the starters and substitutions dialog does, without its window: it
// works out from the play-by-play tree who is on the field at the chosen
// moment, gives each team's grid its eleven rows (the goalkeeper first),
// checks the rows the scorer leaves and hands them to the soccer mediator
// as a starting line-up or as substitutions.
#pragma once

#include <string>
#include <vector>

#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"
#include "soccer/sport/mediator/SocLineup.h"

class CTavrixEvent;
class CTavrixPeriod;
class CTavrixSegment;
class CVXSocPlaybyPlayMediator;
class CVXSocSegment;

class CVXSocSubstitution {
 public:
  static constexpr int kRows = 11;
  static constexpr const char* kGoalie = "G";
  static constexpr const char* kDuplicatePlayer = "Cannot have a player start at multiple positions.";
  static constexpr const char* kGoalieCount = "There must be exactly 1 goalie in the game for each team.";

  // What one row of a grid shows.
  struct SRow {
    std::string m_sPosition;
    std::string m_sJersey;
    std::string m_sPlayer;
    TPlrID m_player;
  };
  using Rows = std::vector<SRow>;

  // The period whose events are read and the play chosen for editing (or
  // none); the mediator takes the rows on OK.
  CVXSocSubstitution(CVXSocPlaybyPlayMediator& mediator, CTavrixPeriod* period, CVXSocSegment* selected);

  // Works out the mode, the clock and the players on the field.
  void Open();

  int IsStartersMode() const { return m_bStarters; }
  int IsEditing() const { return m_bEditing; }
  // "Starters" or "Substitutions".
  std::string GetTitle() const;
  // The selected play's clock as shown, else the game-in-progress bar's.
  const std::string& GetClockText() const { return m_sClock; }
  // Only substitutions of a selected play take their clock from the dialog.
  bool IsClockEnabled() const { return !m_bStarters && m_bEditing; }
  TTmID GetVisitor() const;
  TTmID GetHome() const;
  // The eleven rows of the team's grid.
  Rows GetRows(const TTmID& team) const;
  // Row 0 of a grid is the goalkeeper's, the others have no position yet.
  static Rows DefaultRows();

  // OK with the rows of both grids: checks them, notes whether either
  // changed and hands them to the mediator. 1 when the dialog may close;
  // else the user was told why.
  int Accept(const SVXSocLineupRows& visitor, const SVXSocLineupRows& home, const std::string& clockText);
  int GetChanged() const { return m_bChanged; }

 private:
  // The starting line-ups of the period, then its substitutions up to the
  // event of the selected play.
  void CollectPlayers();
  void ReadStarters(const CTavrixEvent& lineup);
  void ApplySubstitution(const CVXSocSegment& play);
  CVXSocLineup& TeamPlayers(const TTmID& team);
  void NoteReached(const CTavrixSegment* play);
  bool Differs(const SVXSocLineupRows& rows, const CVXSocLineup& shown) const;

  CVXSocPlaybyPlayMediator& m_mediator;
  CTavrixPeriod* m_pPeriod;
  CVXSocSegment* m_pSelected;
  CVXSocLineup m_home;
  CVXSocLineup m_visitor;
  std::string m_sClock;
  int m_bStarters = 1;
  int m_bEditing = 0;
  int m_bReached = 0;
  int m_bChanged = 0;
};
