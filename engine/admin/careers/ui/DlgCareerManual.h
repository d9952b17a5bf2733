// "Career Stats": a team's career rows of the open season typed by hand in
// the career statistics grid, each value stored at once. The window keeps the
// grid and "Done" fitted to its size; only "Done" ends it.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class CTavrixStatisticsListCareer;
class QPushButton;

class CTavrixDlgCareerManual : public QDialog {
 public:
  static constexpr int IDD = 5135;
  static constexpr int kDone = 6605;
  static constexpr int kCareerList = 6606;

  explicit CTavrixDlgCareerManual(QWidget* parent = nullptr);
  ~CTavrixDlgCareerManual() override;

  void SetTeamId(uint32_t team) { m_ulTeamId = team; }
  // Fills the grid and places the window beside the main window.
  void OnInitDialog();

  void accept() override {}
  void reject() override {}

  // Runs the window for the team of the open season: the application's runner.
  static void Run(const std::string& season, uint32_t team);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void GetColumnArray();

  QPushButton* m_pDone;
  CTavrixStatisticsListCareer* m_pList;
  uint32_t m_ulTeamId = 0;
  bool m_bInitialized = false;
};
