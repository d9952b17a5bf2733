// The play table of a play-by-play page: every timed play of the period with
// its clock and, for goals, the running score (visitor first).
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/Period.h"
#include "platform/text/Text.h"
#include "soccer/reports/pbp/PbpPlayLine.h"
#include "soccer/reports/pbp/SocPoPbp.h"
#include "soccer/sport/game/PeriodNumbersNum.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

constexpr int kFontSize = 2;

}  // namespace

// Pages must be written in period order, because the goal totals carried from one call to the next
// give the running score. The heading rows are followed by the plays of each event in list order.
void CVXSocPoPbp::WritePlayTable(const CTavrixPeriod& period) {
  const std::string halfName = CVXSocPeriodNumbersNum(period.GetPeriodNum()).GetHalfName();
  Write(m_pGenerator->TableNew(0, "100%", 0, 0, 0));
  StartBareRow();
  AddTableHeading("", "LEFT", "10%", kFontSize);
  AddTableHeading("", "CENTER", "5%", kFontSize);
  AddTableHeading(halfName + " Period", "CENTER", "70%", kFontSize);
  AddTableHeading("Score", "CENTER", "10%", kFontSize);
  EndBareRow();
  StartBareRow();
  AddTableHeading("Clock", "LEFT", "10%", kFontSize);
  AddTableHeading("", "CENTER", "5%", kFontSize);
  AddTableHeading("Play By Play", "CENTER", "70%", kFontSize);
  AddTableHeading("(V-H)", "CENTER", "10%", kFontSize);
  EndBareRow();
  AddHorizontalRule(5, 1, 1, 0);
  for (const CTavrixEvent* event = period.GetHeadEvent(); event;
       event = dynamic_cast<const CTavrixEvent*>(event->GetNext()))
    WriteEventPlays(*event);
  Write(m_pGenerator->TableEnd());
}

void CVXSocPoPbp::WriteEventPlays(const CTavrixEvent& event) {
  for (auto* node = event.GetHeadChild(); node; node = node->GetNext()) {
    auto* play = dynamic_cast<CVXSocSegment*>(node);
    std::string text;
    // Line-ups and the ends of periods and of the game carry no clock.
    if (!play || !UVXSocPbpPlayLine::TakeTimedText(play->GetString(), text)) continue;
    StartBareRow();
    AddTextCell(FormatClock(play->GetTime()), "LEFT");
    // Visitor plays stand one column further right.
    if (play->GetTMID() == m_tmidVisitor) {
      // The empty cell and the one-column text fill the same two columns as the home team's single
      // cell of span 2, so the score lands in the fourth column for both sides.
      AddTextCell("", "CENTER");
      AddCell(Escape(text), "LEFT", 1, 1, "TOP", kFontSize, 0, "");
    } else {
      AddCell(Escape(text), "LEFT", 1, 2, "TOP", kFontSize, 0, "");
    }
    // Only a play with a valid scoring team changes the totals; others get an empty score cell
    // that keeps the row complete.
    if (play->GetScoringTeam().IsValid()) {
      const GIPRec flags = play->GetGIPRec();
      // The totals are raised before the score is printed, so the line includes its own goal: 0-1
      // becomes 1-1 on a visitor goal.
      m_nHomeGoals += flags.GetHome(GIPRec::kGoals);
      m_nVisitorGoals += flags.GetVisitor(GIPRec::kGoals);
      AddTextCell(platform::Format("(%d-%d)", m_nVisitorGoals, m_nHomeGoals), "CENTER");
    } else {
      AddTextCell("", "CENTER");
    }
    EndBareRow();
  }
}

// Minutes are not folded into hours: a goal at 6005 seconds on a clock counting up shows as
// 100:05.
std::string CVXSocPoPbp::FormatClock(const TTime& clock) { return clock.GetFormattedTime(':'); }
