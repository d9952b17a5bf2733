// The player selection by jersey of live entry, "Select Appropriate Player":
// one of several players wearing a typed jersey, or, for a jersey nobody
// wears, any player of the team or a new player added with it. A thin window
// over CTavrixSelectPlayer, made for each question; the program installs one
// object of this class as live entry's selection dialog.
#pragma once

#include <string>

#include "engine/playbyplay/entry/SelectPlayer.h"

class QWidget;

class CTavrixDlgSelectPlayer : public ITavrixSelectPlayer {
 public:
  static constexpr int IDD = 5015;
  static constexpr int kPlayerList = 6077;
  static constexpr int kMessage = 6078;
  static constexpr int kAddNew = 6076;

  explicit CTavrixDlgSelectPlayer(QWidget* parent = nullptr) : m_pParent(parent) {}

  TPlrID DoGetPlayer(const TPlrIDArray& ids, const std::string& caption, const std::string& message) override;
  TPlrID DoAddOrSelectPlayer(CTavrixDBPlayerRec& player, const std::string& caption) override;

 private:
  QWidget* m_pParent;
};
