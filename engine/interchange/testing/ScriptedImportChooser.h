// A chooser for tests: installed for its life, it keeps every question an
// import asks and answers from a script; once the script is used up a Resolve
// question is cancelled and Import Into answers none.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/interchange/ImportChooser.h"

class CTavrixScriptedImportChooser : public ITavrixImportChooser {
 public:
  enum eKind { kTeam, kPlayer, kImportInto };
  struct SCall {
    eKind m_eKind;
    std::string m_sItem;                        // the file's item; empty for Import Into
    int m_nType = 0;                            // the team question's type
    std::vector<uint32_t> m_aCandidateIds;      // TMIDs, PLRIDs or COMPIDs, in the order offered
    std::vector<std::string> m_aCandidateTexts; // each candidate as a Resolve item; empty for Import Into
    uint32_t m_ulImported = 0;                  // Import Into: the imported game's COMPID
  };

  CTavrixScriptedImportChooser();
  ~CTavrixScriptedImportChooser() override;
  CTavrixScriptedImportChooser(const CTavrixScriptedImportChooser&) = delete;
  CTavrixScriptedImportChooser& operator=(const CTavrixScriptedImportChooser&) = delete;

  // The next Resolve question (team or player) answers this.
  void Answer(eResolveImport choice, uint32_t selected = 0);
  void AnswerCancel();
  // The next Import Into question answers this COMPID.
  void AnswerImportInto(uint32_t compId);

  STavrixResolveAnswer ResolveTeam(const std::vector<CTavrixDBTeamRec>& candidates, const std::string& item,
                                   int type) override;
  STavrixResolveAnswer ResolvePlayer(const std::vector<CTavrixDBPlayerRec>& candidates,
                                     const std::string& item) override;
  uint32_t ChooseImportInto(const CTavrixDBCompRec& imported, const std::vector<CTavrixDBCompRec>& candidates) override;

  std::vector<SCall> m_calls;

 private:
  STavrixResolveAnswer NextResolveAnswer();

  ITavrixImportChooser* m_pPrevious;
  std::deque<STavrixResolveAnswer> m_resolveScript;
  std::deque<uint32_t> m_importIntoScript;
};
