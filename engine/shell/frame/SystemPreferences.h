// The "System Preferences" sheet of the configure command: the seasons page
// (built with the open season's name), the tournaments page and the database
// utilities page, in that order, with OK and Cancel and no Apply. The pages
// come with season administration; each stands in as "<page> is not
// available yet.".
#pragma once

#include <QDialog>
#include <string>

class CTavrixPageSheet;

class CTavrixDlgSystemPreferences : public QDialog {
 public:
  static constexpr const char kCaption[] = "System Preferences";
  static constexpr const char kSheetName[] = "SystemPreferencesSheet";

  CTavrixDlgSystemPreferences(const std::string& openSeason, QWidget* parent = nullptr);

  CTavrixPageSheet* GetSheet() const { return m_pSheet; }
  // The season the seasons page is built with.
  const std::string& GetSeason() const { return m_sSeason; }

 private:
  CTavrixPageSheet* m_pSheet;
  std::string m_sSeason;
};
