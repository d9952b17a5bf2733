/*
 * Stands in for the user during an import by taking prepared answers from two queues, one for
 * Resolve questions and one for Import Into. Team and player questions draw on the same Resolve
 * queue, so answers must be queued in the order the import will ask, whichever kind comes first.
 * Each question is recorded in m_calls before its answer is taken, so questions that find an empty
 * script are recorded as well.
 */
#include "engine/interchange/testing/ScriptedImportChooser.h"

#include "platform/ui/Prompt.h"

CTavrixScriptedImportChooser::CTavrixScriptedImportChooser() : m_pPrevious(Install(this)) {}

// Puts back the chooser that Install() returned at construction; nested choosers must therefore be
// destroyed in reverse order.
CTavrixScriptedImportChooser::~CTavrixScriptedImportChooser() { Install(m_pPrevious); }

void CTavrixScriptedImportChooser::Answer(eResolveImport choice, uint32_t selected) {
  // The button is derived from the choice, so a scripted answer cannot pair IDOK with a cancelled
  // choice.
  const int result = choice == eResolveImportCancelled ? platform::IDCANCEL : platform::IDOK;
  m_resolveScript.push_back({result, choice, selected});
}

void CTavrixScriptedImportChooser::AnswerCancel() { Answer(eResolveImportCancelled); }

void CTavrixScriptedImportChooser::AnswerImportInto(uint32_t compId) { m_importIntoScript.push_back(compId); }

STavrixResolveAnswer CTavrixScriptedImportChooser::NextResolveAnswer() {
  if (m_resolveScript.empty()) return STavrixResolveAnswer();
  const STavrixResolveAnswer answer = m_resolveScript.front();
  m_resolveScript.pop_front();
  return answer;
}

STavrixResolveAnswer CTavrixScriptedImportChooser::ResolveTeam(const std::vector<CTavrixDBTeamRec>& candidates,
                                                               const std::string& item, int type) {
  SCall call{kTeam, item, type, {}, {}, 0};
  for (const CTavrixDBTeamRec& team : candidates) {
    call.m_aCandidateIds.push_back(team.m_ulTmID);
    call.m_aCandidateTexts.push_back(JoinResolveItem(team.m_sLocation, team.m_sNickname, team.m_sAbbrev));
  }
  m_calls.push_back(std::move(call));
  return NextResolveAnswer();
}

STavrixResolveAnswer CTavrixScriptedImportChooser::ResolvePlayer(const std::vector<CTavrixDBPlayerRec>& candidates,
                                                                 const std::string& item) {
  // Player questions come without a type, so 1 is recorded for each of them.
  SCall call{kPlayer, item, 1, {}, {}, 0};
  for (const CTavrixDBPlayerRec& player : candidates) {
    call.m_aCandidateIds.push_back(player.GetAutoNumber());
    call.m_aCandidateTexts.push_back(JoinResolveItem(player.m_sNumber, player.m_sFirstName, player.m_sLastName));
  }
  m_calls.push_back(std::move(call));
  return NextResolveAnswer();
}

uint32_t CTavrixScriptedImportChooser::ChooseImportInto(const CTavrixDBCompRec& imported,
                                                        const std::vector<CTavrixDBCompRec>& candidates) {
  SCall call{kImportInto, {}, 0, {}, {}, imported.GetAutoNumber()};
  for (const CTavrixDBCompRec& game : candidates) call.m_aCandidateIds.push_back(game.GetAutoNumber());
  m_calls.push_back(std::move(call));
  // 0 means no game was chosen, the same result as queuing 0 with AnswerImportInto().
  if (m_importIntoScript.empty()) return 0;
  const uint32_t chosen = m_importIntoScript.front();
  m_importIntoScript.pop_front();
  return chosen;
}
