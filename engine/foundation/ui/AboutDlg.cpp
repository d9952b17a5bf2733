/*
 * Keeps the About texts as strings first and puts them into controls later. The constructor stores
 * default contact data and creates the controls, the setters change only the strings, and
 * InitDialog copies them over when the dialog is first shown. Setters therefore have to be called
 * before that show. The agreement file is read at that same moment, and the System button opens a
 * second modal dialog in the same colours.
 */
#include "engine/foundation/ui/AboutDlg.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/foundation/ui/AboutSystemDlg.h"
#include "platform/ui/qt/DialogUnits.h"
#include "engine/foundation/ui/StaticLink.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// The maker's contact data.
constexpr const char* kMakerName = "Corvalen";
// The length has to fit m_asAddress, into which these lines are copied.
constexpr std::array<const char*, 4> kMakerAddress = {"Corvalen Sports Statistics",
                                                      "100 Stadium Way", "Suite 4",
                                                      "Springfield"};
constexpr const char* kMakerPhone = "(555) 010-0100";
constexpr const char* kMakerFax = "(555) 010-0101";
constexpr const char* kMakerEmail = "support@corvalen.example";
constexpr const char* kMakerWebSite = "www.corvalen.example";
constexpr const char* kAgreementFileName = "QelLicense.txt";

const QPoint kLogoAt(55, 20);

// The agreement file's default place: the current folder.
std::string DefaultAgreementPath() {
  // The error_code form does not throw. On failure the folder is empty and the result is the bare
  // file name, which is still looked up in the current folder.
  std::error_code error;
  return (std::filesystem::current_path(error) / kAgreementFileName).string();
}

QWidget* Named(QWidget* control, int id) {
  control->setObjectName(QString::number(id));
  return control;
}

// Returns the concrete label type, so plain labels and links can be assigned to their members
// without a cast. Plain text format shows characters such as '<' as typed instead of reading them
// as markup.
template <class TLabel>
TLabel* AddCentredLabel(TLabel* label, int id, QRect where) {
  Named(label, id)->setGeometry(where);
  label->setAlignment(Qt::AlignCenter);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

CQelAboutDlg::CQelAboutDlg(QWidget* parent)
    : CQelAboutDialogBase(parent, kLogoAt),
      m_sOrganizationName(kMakerName),
      m_sWebSite(kMakerWebSite),
      m_sFax(kMakerFax),
      m_sPhone(kMakerPhone),
      m_sEmail(kMakerEmail),
      m_sWebLink(kMakerWebSite),
      m_sEmailLink(std::string("mailto:") + kMakerEmail),
      m_sAgreement(DefaultAgreementPath()) {
  std::copy(kMakerAddress.begin(), kMakerAddress.end(), m_asAddress.begin());
  CreateControls();
}

void CQelAboutDlg::FillForProgram(const std::string& title, const std::string& version) {
  m_sOrganizationName = title;
  std::copy(kMakerAddress.begin(), kMakerAddress.end(), m_asAddress.begin());
  // With prefix 0 the empty number leaves the label blank instead of showing "Phone: " alone.
  SetPhone("", 0);
  m_sFax = kMakerPhone;
  m_sEmail = kMakerEmail;
  SetWebSite(kMakerWebSite, 0);
  // The setter adds "mailto:" itself, so it gets the bare address.
  SetEmailLink(kMakerEmail);
  m_sWebLink = kMakerWebSite;
  m_asVersion = {"", title, "Version " + version, "", ""};
}

// Changes just the visible text; the target opened by the link is m_sWebLink and is set
// separately.
void CQelAboutDlg::SetWebSite(const std::string& webSite, int prefix) {
  m_sWebSite = webSite;
  m_bPrefixWebSite = prefix;
}

void CQelAboutDlg::SetPhone(const std::string& phone, int prefix) {
  m_sPhone = phone;
  m_bPrefixPhone = prefix;
}

// Nothing is opened here, so a path that cannot be read shows up only later, as an empty agreement
// box.
void CQelAboutDlg::SetAgreement(const std::string& agreement, int isFile) {
  m_sAgreement = agreement;
  m_bAgreementIsFile = isFile;
}

void CQelAboutDlg::CreateControls() {
  const UDialogUnits units(*this);
  // The size is fixed because the controls below have fixed rectangles and no layout that could
  // adapt them.
  setFixedSize(units.Size(400, 190));

  auto* done = new QPushButton("Done", this);
  Named(done, IDC_DONE)->setGeometry(units.Rect(20, 160, 50, 14));
  done->setDefault(true);
  connect(done, &QPushButton::clicked, this, &QDialog::accept);

  auto* system = new QPushButton("System", this);
  Named(system, IDC_SYSTEM)->setGeometry(units.Rect(78, 160, 50, 14));
  // Push buttons in a dialog are auto-default, so System would take the Enter key when focused.
  // Turning that off leaves Enter to Done.
  system->setAutoDefault(false);
  platform::ConnectGuarded(system, &QPushButton::clicked, this, [this] { ShowSystemInfo(); });

  m_pAddress = AddReadOnlyEdit(IDC_ADDRESS, units.Rect(20, 61, 108, 40));
  m_pVersion = AddReadOnlyEdit(IDC_VERSION, units.Rect(158, 20, 165, 40));
  m_pFax = AddCentredLabel(new QLabel(this), IDC_FAX, units.Rect(20, 100, 108, 9));
  m_pPhone = AddCentredLabel(new QLabel(this), IDC_PHONE, units.Rect(20, 109, 108, 9));
  m_pEmail = AddCentredLabel(new CStaticLink(this), IDC_EMAIL, units.Rect(20, 120, 108, 9));
  m_pWeb = AddCentredLabel(new CStaticLink(this), IDC_WEB, units.Rect(20, 130, 108, 9));

  // Made without AddReadOnlyEdit because it needs a scroll bar. It is not read-only, so SetColors
  // leaves its colours alone.
  m_pAgreement = new QPlainTextEdit(this);
  Named(m_pAgreement, IDC_AGREEMENT)->setGeometry(units.Rect(138, 65, 251, 120));
  m_pAgreement->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

std::string CQelAboutDlg::AgreementText() const {
  if (!m_bAgreementIsFile) return m_sAgreement;
  std::ifstream in(m_sAgreement);
  // A file that cannot be opened gives an empty text, and the dialog still appears.
  if (!in) return {};
  std::ostringstream read;
  read << in.rdbuf();
  const std::string content = platform::EnsureUtf8(read.str());
  // Every line read ends in CR LF, and so does the empty read at the end of the file.
  platform::StringArray lines = platform::Split(content, '\n');
  // Adds the empty last line that content without a final newline lacks: "a\nb" splits into two
  // pieces and becomes "a\r\nb\r\n\r\n".
  if (!content.empty() && content.back() != '\n') lines.push_back("");
  std::string text;
  for (std::string& line : lines) {
    // Splitting at '\n' can leave the '\r' of a CR LF file on the piece; kept, it would end the
    // line in "\r\r\n".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text += line + "\r\n";
  }
  return text;
}

// Copies the stored strings into the controls. Any non-zero prefix value puts the caption in
// front, so a web site "x" shows as "Web Site: x" or just "x", while the link target stays the
// same.
void CQelAboutDlg::InitDialog() {
  SetEditText(*m_pAgreement, AgreementText());
  SetEditText(*m_pAddress,
                             platform::Join({m_asAddress.begin(), m_asAddress.end()}, "\r\n"));
  m_pWeb->SetLink(m_sWebLink);
  m_pWeb->setText(QString::fromStdString(m_bPrefixWebSite ? "Web Site: " + m_sWebSite : m_sWebSite));
  m_pPhone->setText(QString::fromStdString(m_bPrefixPhone ? "Phone: " + m_sPhone : m_sPhone));
  m_pFax->setText(QString::fromStdString("Fax: " + m_sFax));
  m_pEmail->setText(QString::fromStdString(m_sEmail));
  m_pEmail->SetLink(m_sEmailLink);
  SetEditText(*m_pVersion,
                             platform::Join({m_asVersion.begin(), m_asVersion.end()}, "\r\n"));
  // The caption uses the organization name, which FillForProgram has replaced by the program's
  // title.
  setWindowTitle(QString::fromStdString(platform::Format("About %s", m_sOrganizationName.c_str())));
}

void CQelAboutDlg::ShowSystemInfo() {
  CQelAboutSystemDlg system(this);
  // The new dialog starts with the application's colours, so this dialog's colours are handed over
  // before it is shown.
  system.SetColors(GetBackgroundColor(), GetTextColor());
  platform::RunModalDialog(system);
}
