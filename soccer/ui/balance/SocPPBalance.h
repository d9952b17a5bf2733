// The balance sheet: a modal dialog "Balance" with one read-only page per
// team of the open game, home first, each showing its checks as two numbers
// with a pass or fail mark between them. Nothing is written, so OK and
// Cancel do the same.
#pragma once

#include <QDialog>
#include <QWidget>
#include <cstdint>

#include "soccer/sport/balance/SocBalance.h"

// One team's page; its title is the team's abbreviation.
class CVXSocPPBalance : public QWidget {
 public:
  CVXSocPPBalance(const SVXSocBalanceGame& game, uint32_t team, QWidget* parent = nullptr);

  const QString& GetTitle() const { return m_title; }

 private:
  QString m_title;
};

class CVXSocBalanceSheet : public QDialog {
 public:
  // The pages of the game's home and visiting teams.
  CVXSocBalanceSheet(const SVXSocBalanceGame& game, uint32_t home, uint32_t visitor, QWidget* parent = nullptr);
};

// Shows the balance of the open game (also when none is open); the dialog's
// result.
int RunBalanceDialog(QWidget* parent);
