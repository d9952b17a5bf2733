// The dialog in which the user picks the player of a single-player report: a
// list of the players under the prompt, OK and Cancel.
#pragma once

#include <string>
#include <vector>

#include "engine/reports/print/ReportPlayerChooser.h"

class QWidget;

class CTavrixDlgSelectReportPlayer : public ITavrixReportPlayerChooser {
 public:
  explicit CTavrixDlgSelectReportPlayer(QWidget* parent = nullptr) : m_pParent(parent) {}

  // OK without a chosen player, or Cancel, gives id 0.
  TPlrID SelectPlayer(const std::vector<CTavrixDBPlayerRec>& players, const std::string& prompt) override;

  // Installs one dialog, and the wait cursor the reports show, for the life
  // of the program.
  static void Install();

 private:
  QWidget* m_pParent;
};
