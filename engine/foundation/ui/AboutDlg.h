// The About box of every sport program: title and version, the maker's
// contact block with e-mail and web links, the end-user agreement, and a
// button that opens the system-information dialog. Each control's
// objectName is its control id ("1" for Done).
#pragma once

#include <array>
#include <string>

#include "engine/foundation/ui/AboutDialogBase.h"

class CStaticLink;
class QLabel;
class QPlainTextEdit;

class CQelAboutDlg : public CQelAboutDialogBase {
 public:
  enum EControlId {
    IDC_DONE = 1,
    IDC_ADDRESS = 20003,
    IDC_VERSION = 20004,
    IDC_FAX = 20005,
    IDC_PHONE = 20006,
    IDC_EMAIL = 20007,
    IDC_WEB = 20008,
    IDC_AGREEMENT = 20009,
    IDC_SYSTEM = 20010,
  };

  explicit CQelAboutDlg(QWidget* parent = nullptr);

  // The About box of a program: caption "About " + title, version block with
  // the title and "Version " + version, and the maker's contact data.
  void FillForProgram(const std::string& title, const std::string& version);

  void SetOrganizationName(const std::string& name) { m_sOrganizationName = name; }
  void SetFaxText(const std::string& fax) { m_sFax = fax; }
  void SetEmailText(const std::string& email) { m_sEmail = email; }
  void SetWebSite(const std::string& webSite, int prefix);
  void SetPhone(const std::string& phone, int prefix);
  // The agreement is the path of a text file (isFile 1) or the text itself (0).
  void SetAgreement(const std::string& agreement, int isFile);
  void SetVersion(const std::array<std::string, 5>& lines) { m_asVersion = lines; }
  void SetWebLink(const std::string& target) { m_sWebLink = target; }
  // Stores "mailto:" + address.
  void SetEmailLink(const std::string& address) { m_sEmailLink = "mailto:" + address; }

 protected:
  void InitDialog() override;

 private:
  void CreateControls();
  std::string AgreementText() const;
  void ShowSystemInfo();

  std::string m_sOrganizationName;
  std::array<std::string, 4> m_asAddress;
  std::string m_sWebSite;
  std::string m_sFax;
  std::string m_sPhone;
  std::string m_sEmail;
  std::array<std::string, 5> m_asVersion;
  std::string m_sWebLink;
  std::string m_sEmailLink;
  std::string m_sAgreement;
  int m_bPrefixWebSite = 1;
  int m_bPrefixPhone = 1;
  int m_bAgreementIsFile = 1;

  QPlainTextEdit* m_pAddress = nullptr;
  QPlainTextEdit* m_pVersion = nullptr;
  QPlainTextEdit* m_pAgreement = nullptr;
  QLabel* m_pFax = nullptr;
  QLabel* m_pPhone = nullptr;
  CStaticLink* m_pEmail = nullptr;
  CStaticLink* m_pWeb = nullptr;
};
