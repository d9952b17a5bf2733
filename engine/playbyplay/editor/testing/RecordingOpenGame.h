// The open game of a test, recorded: a fresh data root that holds the folder
// of the season "Season" of the sport "VXSOC"; the game-data double, open on
// game kCompId of "Visitors" (team kVisitor, team player 102) at "Home Town"
// (team kHome, team player 101), with the document it holds and the game's
// file, empty as the open game makes it before the first save; a prompt
// recorder for the messages. The destructor forgets the season, and the
// double puts back the roles it replaced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/testing/GameDataDouble.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

class CRecordingOpenGame {
 public:
  static constexpr uint32_t kCompId = 31;
  static constexpr uint32_t kHome = 1, kVisitor = 2;

  CRecordingOpenGame() {
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    GTavrixNameGenerator::SetSeasonSources([] { return std::string("Season"); }, nullptr);
    std::filesystem::create_directories(GTavrixNameGenerator::GetSeasonPath("Season"));
    m_game.m_nOpenCompID = kCompId;
    m_game.m_competitions[kCompId] = {kVisitor, kHome};
    m_game.m_teams[kHome] = {"Home Town", "HOM", 101};
    m_game.m_teams[kVisitor] = {"Visitors", "VIS", 102};
    testing_support::WriteFile(PbpPath(), "");
  }
  ~CRecordingOpenGame() { GTavrixNameGenerator::SetSeasonSources(nullptr, nullptr); }
  CRecordingOpenGame(const CRecordingOpenGame&) = delete;
  CRecordingOpenGame& operator=(const CRecordingOpenGame&) = delete;

  static std::filesystem::path PbpPath() { return GTavrixNameGenerator::GetPbpFilePath(kCompId); }
  CTavrixCompetition* Root() { return m_document.GetCompetition(); }

  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
  CGameDataDouble m_game;
  CTavrixPbpDoc m_document;  // the recording open game's document
};
