// "Set Up Seasons included in Career Reports": every season with its print
// name and print order, each edit stored in the season's configuration file
// at once. Only "Close" ends it.
#pragma once

#include <QDialog>

#include "engine/admin/careers/CareerSeasonStore.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixButtonST;
class CTavrixListCareerSeasonId;

class CTavrixDlgCarSeasonSetup : public QDialog {
 public:
  static constexpr int IDD = 5133;
  static constexpr int kClose = 6601;
  static constexpr int kSeasonGrid = 6602;

  explicit CTavrixDlgCarSeasonSetup(QWidget* parent = nullptr);

  void accept() override {}
  void reject() override {}

 private:
  CTavrixCareerSeasonStore m_store;
  CTavrixListCareerSeasonId* m_pGrid;
  CTavrixButtonST* m_pClose;
  CQLDialogHeader::ImageList m_images;
  CQLDialogHeader m_banner;
};
