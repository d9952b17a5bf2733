// "Build Webcast Links": the season whose webcast games get a page of links,
// written as "IndexWebCastLinks.html" in the working folder and opened. The
// chosen season is the program's open season while the dialog is open; the
// open game's season is opened again when it goes.
#pragma once

#include <QDialog>
#include <string>

#include "engine/reports/print/Print.h"
#include "engine/ui/dialogs/DialogHeader.h"

class QComboBox;
class QPushButton;

class CTavrixDlgWebCastBuildLinks : public QDialog, public CTavrixPrint {
 public:
  static constexpr int kSeasonList = 6480;
  static constexpr int kBuild = 6479;
  static constexpr const char* kPageFile = "IndexWebCastLinks.html";

  // Makes the frame's "&Build Index..." open this dialog.
  static void Install();

  explicit CTavrixDlgWebCastBuildLinks(QWidget* parent = nullptr);
  ~CTavrixDlgWebCastBuildLinks() override;

  // The season to select at opening instead of the last opened one.
  void SetSeason(const std::string& season) { m_strSeason = season; }
  const std::string& GetSeason() const { return m_strSeason; }

  void OnSelchangeComboSeason();
  void OnBtnBuild();
  // Writes the page of the chosen season.
  void BuildListWebCastLinks();

 protected:
  // The lists and the banner, at the first show.
  void showEvent(QShowEvent* event) override;

 private:
  void OnInitDialog();

  QComboBox* m_pSeasons;
  QPushButton* m_pBuild;
  CQLDialogHeader m_header;
  CQLDialogHeader::ImageList m_images;
  std::string m_strSeason;
  bool m_bInitialized = false;
};
