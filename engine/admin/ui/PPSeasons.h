// The "Seasons" page of System Preferences: the season list (6008), the
// selected season's entry mode (6010) and Add (6005), Edit (6006), Delete
// (6007) and Update (6179). Every time the page is shown the list is filled
// again and the three season buttons are disabled until a selection.
#pragma once

#include <QWidget>
#include <string>

#include "engine/admin/SeasonsPage.h"

class QLabel;
class QListWidget;
class QPushButton;
class CTavrixButtonST;

class CTavrixPPSeasons : public QWidget {
 public:
  static constexpr char kNoSelection[] = "No season selected";

  // The open game's season, "" when none: it cannot be deleted.
  explicit CTavrixPPSeasons(const std::string& currentSeason, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Refill();
  void EnableSeasonButtons(bool edit, bool remove);
  std::string SelectedSeason() const;
  void OnSelchangeListSeasons();
  void OnButtonAdd();
  void OnButtonEdit();
  void OnButtonDelete();
  void OnButtonUpdate();
  int RunEditDialog(int edit, const std::string& season, const std::string& current);

  CTavrixSeasonsPage m_page;
  QListWidget* m_pList;
  QLabel* m_pEntryMode;
  QPushButton* m_pAdd;
  QPushButton* m_pEdit;
  QPushButton* m_pDelete;
  CTavrixButtonST* m_pUpdate;
};
