// The one stand-in dialog for windows a later part of the program brings:
// "<name> is not available yet." and a Close button. The program installs it
// as the engine's stand-in with InstallNotAvailableDialog.
#pragma once

#include <QDialog>
#include <string>

class CTavrixDlgNotAvailable : public QDialog {
 public:
  static constexpr const char kTextName[] = "NotAvailableText";
  static constexpr const char kCloseName[] = "2";

  CTavrixDlgNotAvailable(const std::string& name, QWidget* parent = nullptr);
};

// Makes the dialog the engine's stand-in (GTavrixNotAvailable); its result is
// IDCANCEL after Close.
void InstallNotAvailableDialog();
