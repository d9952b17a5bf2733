// A soccer season entered live, as the scorer enters it: two teams of 18
// players and `games` play-by-play games between them, each entered through
// the soccer mediator over the real play-by-play editor (a memory tree, no
// panes, no keypad), its file saved after every play. A game's script is two
// line-ups of 11, `playsPerHalf` plays a half (shots, saves, blocked shots,
// corner kicks, fouls, offsides, goals with assists, cards, substitutions),
// the start of period 2 (which closes period 1) with the players then on the
// field as its starters, and the end of the game, the clock increasing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchSeason.h"

namespace bench_support {

class LiveSeason {
 public:
  // What each entry of a game costs, in the order entered.
  struct SEntryCosts {
    std::vector<double> millis;     // wall-clock milliseconds
    std::vector<double> cpuMillis;  // milliseconds of the thread's CPU
    std::vector<uintmax_t> fileBytes;  // the play-by-play file's size after it
  };

  LiveSeason(const std::string& season, int games, int playsPerHalf = 100);
  ~LiveSeason();
  LiveSeason(const LiveSeason&) = delete;
  LiveSeason& operator=(const LiveSeason&) = delete;

  int Games() const { return static_cast<int>(m_games.size()); }
  // Games entered so far (EnterNextGame enters them in order).
  int GamesEntered() const { return m_nEntered; }

  // Opens game `game` (0-based) as the program does: the open game loads
  // its play-by-play file into the document and the mediator restores it.
  void OpenGame(int game);
  // Opens game `game` for a play-by-play view the caller makes (its
  // mediator then restores the game).
  void OpenGameForView(int game);
  // The statistics rebuild of the open game (RebuildComp).
  void RebuildOpenGame();
  // Opens the next game not yet entered and enters its script, adding the
  // milliseconds of each entry (AddSegment or AddPeriod) to `millis`. Stops
  // the process when the mediator refuses a play.
  void EnterNextGame(std::vector<double>& millis);
  // The same, adding the costs of each entry to `costs`.
  void EnterNextGame(SEntryCosts& costs);
  // Enters every game not yet entered.
  void EnterAllGames();
  // Nodes of the open game's document below its root.
  int NodesOfOpenGame();
  // The folder of the season's database and play-by-play files.
  std::filesystem::path Folder() const;

 private:
  struct Live;

  // Runs a step with the change posts and message boxes of the step alone
  // kept, the win/loss question of a complete game answered No; stops the
  // process on any other message.
  void Run(const std::function<void()>& step);

  BenchRoot m_root;
  std::unique_ptr<Live> m_live;
  std::string m_sSeason;
  std::vector<uint32_t> m_games;
  int m_nPlaysPerHalf;
  int m_nEntered = 0;
};

}  // namespace bench_support
