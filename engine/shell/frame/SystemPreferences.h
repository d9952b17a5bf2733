// The "System Preferences" sheet of the configure command: the seasons page
// (built with the open game's season, "" when none), the tournaments page and
// the database utilities page, in that order, with OK and Cancel and no
// Apply. Closing the sheet makes the open game's season the open database
// again.
#pragma once

#include <QDialog>
#include <string>

class CTavrixPageSheet;

class CTavrixDlgSystemPreferences : public QDialog {
 public:
  static constexpr const char kCaption[] = "System Preferences";
  static constexpr const char kSheetName[] = "SystemPreferencesSheet";

  explicit CTavrixDlgSystemPreferences(QWidget* parent = nullptr);

  CTavrixPageSheet* GetSheet() const { return m_pSheet; }
  // The season the seasons page is built with.
  const std::string& GetSeason() const { return m_sSeason; }

 private:
  std::string m_sSeason;
  CTavrixPageSheet* m_pSheet;
};
