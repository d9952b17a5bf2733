// The player-selection dialog of live entry: it picks one of several
// players wearing a jersey, or, for a jersey nobody wears, any player of
// the team or a new player added with that jersey.
#pragma once

#include <string>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "engine/playbyplay/entry/SelectPlayer.h"

class QWidget;

class CTavrixDlgSelectPlayer : public ITavrixSelectPlayer {
 public:
  explicit CTavrixDlgSelectPlayer(QWidget* parent = nullptr) : m_pParent(parent) {}

  int DoGetPlayer(const TPlrIDArray& players, const std::string& prompt, TPlrID& chosen) override;
  // A jersey empty after trimming answers 0 without a dialog.
  int DoAddOrSelectPlayer(CTavrixDBPlayerRec& preset, const std::string& prompt, TPlrID& chosen) override;

  // Trimmed; one character gets a blank in front, more are cut to two.
  static std::string TrimJersey(const std::string& jersey);

 private:
  // Runs the dialog over the entries; with `added` it offers "&Add New",
  // which stores that record. 1 with the player chosen or added.
  int Run(const std::vector<CTavrixDBPlayerRec>& entries, const std::string& caption, const std::string& message,
          const char* separator, CTavrixDBPlayerRec* added, TPlrID& chosen);

  QWidget* m_pParent;
};
