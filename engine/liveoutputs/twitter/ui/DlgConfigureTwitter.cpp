/*
 * Builds the Twitter settings dialog from child widgets at fixed places and passes what the user
 * does to m_ctrl, which makes the decisions. Widget signals call the controller's handlers, and
 * the controller answers through the view overrides below, so a click can travel from widget to
 * controller and back to other widgets. The widgets and connections have to exist before
 * OnInitDialog runs. OK and Cancel go through accept and reject, and the controller can refuse the
 * OK.
 */
#include "engine/liveoutputs/twitter/ui/DlgConfigureTwitter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "engine/database/lists/ui/RecordLists.h"
#include "platform/ui/qt/DialogUnits.h"
#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "engine/liveoutputs/twitter/ui/TwitterIcons.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 71;
constexpr int kTemplateLimit = 350;
constexpr int kUserNameLimit = 30;
// Menu data of the title entry; it has to differ from every markup number, because PopUpDoMarkups
// knows the title by this value alone.
constexpr int kMarkupsTitle = -1;

QLabel* Text(QWidget* parent, const char* text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setGeometry(place);
  return label;
}

}  // namespace

CTavrixDlgConfigureTwitter::CTavrixDlgConfigureTwitter(CTavrixTwitterConfigCtrl::TwitterSource source, QWidget* parent)
    : QDialog(parent),
      m_pTemplates(Named(new QComboBox(this), IDC_COMBO_TEMPLATES)),
      m_pText(Named(new QLineEdit(this), IDC_EDIT_TEMPLATE_TEXT)),
      m_pEnabled(Named(new QCheckBox("Enabled", this), IDC_CHECK_ENABLED)),
      m_pDefault(Named(new CTavrixButtonST(this), IDC_BUTTON_DEFAULT)),
      m_pMarkups(Named(new QPushButton(">>", this), IDC_BUTTON_MARKUPS)),
      m_pSeasons(Named(new QComboBox(this), IDC_COMBO_SEASON)),
      m_pUserName(Named(new QLineEdit(this), IDC_EDIT_USERNAME)),
      m_pValidate(Named(new QPushButton("Validate Connection", this), IDC_BUTTON_VALIDATE)),
      m_pStatus(Named(new QLabel("Not Validated", this), IDC_STATIC_STATUS)),
      m_pProfiles(Named(new QComboBox(this), IDC_COMBO_PROFILES)),
      m_ctrl(*this, std::move(source)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Configure Twitter");
  const UDialogUnits units(*this);
  resize(units.Size(414, 200));
  auto* templates = new QGroupBox("Template", this);
  templates->setGeometry(units.Rect(7, 4, 400, 92));
  Text(this,
       "Please select the template to configure. Click the '>>' button to insert a stat category that will be "
       "replaced by Tavrix with game data.",
       units.Rect(14, 15, 386, 18));
  m_pTemplates->setGeometry(units.Rect(14, 38, 190, 14));
  m_pEnabled->setGeometry(units.Rect(212, 40, 60, 10));
  m_pDefault->setGeometry(units.Rect(356, 37, 18, 16));
  m_pMarkups->setGeometry(units.Rect(378, 37, 22, 16));
  m_pText->setGeometry(units.Rect(14, 58, 386, 30));
  // Limits the template as typed, markups included; a longer text put in by SetTemplateText is cut
  // to 350 characters as well.
  m_pText->setMaxLength(kTemplateLimit);
  m_pDefault->setIcon(TwitterIcon(5153));
  m_pDefault->setToolTip("Use the default template text.");

  auto* credentials = new QGroupBox("Credentials", this);
  credentials->setGeometry(units.Rect(7, 100, 400, 76));
  Text(this,
       "Type your Twitter username into the Username field, then click Validate Connection. Follow the instructions "
       "on the screen to authorize Tavrix to tweet for you.",
       units.Rect(14, 111, 386, 18));
  Text(this, "Season:", units.Rect(14, 136, 34, 8));
  m_pSeasons->setGeometry(units.Rect(50, 134, 110, 14));
  Text(this, "Username:", units.Rect(168, 136, 38, 8));
  m_pUserName->setGeometry(units.Rect(208, 134, 100, 14));
  m_pUserName->setMaxLength(kUserNameLimit);
  m_pValidate->setGeometry(units.Rect(314, 134, 86, 14));
  Text(this, "Profile:", units.Rect(14, 156, 34, 8));
  m_pProfiles->setGeometry(units.Rect(50, 154, 258, 14));
  m_pStatus->setGeometry(units.Rect(314, 156, 86, 10));
  m_pStatus->setAlignment(Qt::AlignCenter);
  auto* ok = Named(new QPushButton("OK", this), platform::IDOK);
  ok->setGeometry(units.Rect(300, 181, 50, 14));
  ok->setDefault(true);
  auto* cancel = Named(new QPushButton("Cancel", this), platform::IDCANCEL);
  cancel->setGeometry(units.Rect(357, 181, 50, 14));

  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Configure Twitter",
                             "Use this screen to configure tweet templates and to configure Tavrix to work with your "
                             "Twitter account. Note: Tavrix cannot send tweets unless credential information has "
                             "been entered. ",
                             m_images, kBannerHeight);
  // Freezes whatever size stands once the banner has been set up, so this has to stay below SetUp.
  setFixedSize(size());

  // Wraps a handler so that it runs inside RunGuarded; it is copied into the slot because it must
  // outlive the constructor. OK and Cancel go unwrapped, since accept and reject do their own
  // guarding.
  auto guarded = [](auto work) { return [work] { platform::RunGuarded(work); }; };
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  // setCurrentIndex and setChecked do not raise activated or clicked, so the controller's own
  // changes to these controls do not come back to it. textChanged on the two edits does fire when
  // the controller sets a different text.
  connect(m_pSeasons, &QComboBox::activated, this, guarded([this] { m_ctrl.OnSelchangeSeason(); }));
  connect(m_pTemplates, &QComboBox::activated, this, guarded([this] { m_ctrl.OnSelchangeTemplates(); }));
  connect(m_pText, &QLineEdit::textChanged, this, guarded([this] { m_ctrl.OnChangeTemplateText(); }));
  connect(m_pEnabled, &QCheckBox::clicked, this, guarded([this] { m_ctrl.OnCheckTemplateEnabled(); }));
  connect(m_pDefault, &QPushButton::clicked, this, guarded([this] { m_ctrl.OnUseDefaultTemplate(); }));
  connect(m_pMarkups, &QPushButton::clicked, this, guarded([this] { PopUpDoMarkups(); }));
  connect(m_pUserName, &QLineEdit::textChanged, this, guarded([this] { m_ctrl.OnChangeUsername(); }));
  connect(m_pProfiles, &QComboBox::activated, this, guarded([this] { m_ctrl.OnSelchangeProfile(); }));
  connect(m_pValidate, &QPushButton::clicked, this, guarded([this] { m_ctrl.OnTestConnection(); }));

  // The season list is filled before OnInitDialog, since SelectSeasonIndex can pick only from rows
  // already in the box.
  platform::RunGuarded([this] {
    ListSeasonDBs(m_pSeasons, 1);
    m_ctrl.OnInitDialog();
  });
  // Keeps the season on show but closed to the user; SelectSeasonIndex still works, as a disabled
  // box accepts setCurrentIndex.
  m_pSeasons->setEnabled(false);
}

CTavrixDlgConfigureTwitter::~CTavrixDlgConfigureTwitter() = default;

int CTavrixDlgConfigureTwitter::DoModal() {
  return platform::RunModalDialog(*this) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

// Closes only when OnOK returns true. close starts as false, so a guarded call that ends before
// the assignment leaves the dialog open.
void CTavrixDlgConfigureTwitter::accept() {
  bool close = false;
  platform::RunGuarded([&] { close = m_ctrl.OnOK(); });
  if (close) QDialog::accept();
}

// Escape and the window's close button arrive here too, so OnCancel is called for them as well;
// unlike in accept, no result of it is looked at.
void CTavrixDlgConfigureTwitter::reject() {
  platform::RunGuarded([this] { m_ctrl.OnCancel(); });
  QDialog::reject();
}

std::string CTavrixDlgConfigureTwitter::GetSelectedSeason() const {
  return m_pSeasons->currentIndex() < 0 ? std::string() : m_pSeasons->currentText().toStdString();
}

void CTavrixDlgConfigureTwitter::SelectSeasonIndex(int index) { m_pSeasons->setCurrentIndex(index); }

int CTavrixDlgConfigureTwitter::GetSeasonIndex() const { return m_pSeasons->currentIndex(); }

// Shows the names sorted without regard to case, so a row number says nothing about the place in
// names: "goal", "Final" is listed as Final, goal. A template is therefore read back by its text.
// A box selects its first row when filled, hence the reset to -1, after which GetSelectedTemplate
// returns an empty string until a row is chosen.
void CTavrixDlgConfigureTwitter::SetTemplateNames(const std::vector<std::string>& names) {
  QStringList sorted;
  for (const std::string& name : names) sorted << QString::fromStdString(name);
  sorted.sort(Qt::CaseInsensitive);
  m_pTemplates->clear();
  m_pTemplates->addItems(sorted);
  m_pTemplates->setCurrentIndex(-1);
}

std::string CTavrixDlgConfigureTwitter::GetSelectedTemplate() const {
  return m_pTemplates->currentIndex() < 0 ? std::string() : m_pTemplates->currentText().toStdString();
}

// A text that differs from the current one raises textChanged, so OnChangeTemplateText runs before
// this returns. SetUserName does the same with OnChangeUsername.
void CTavrixDlgConfigureTwitter::SetTemplateText(const std::string& text) {
  m_pText->setText(QString::fromStdString(text));
}

std::string CTavrixDlgConfigureTwitter::GetTemplateText() const { return m_pText->text().toStdString(); }

void CTavrixDlgConfigureTwitter::SetTemplateEnabled(bool checked) { m_pEnabled->setChecked(checked); }

bool CTavrixDlgConfigureTwitter::GetTemplateEnabled() const { return m_pEnabled->isChecked(); }

// The template box is left out, so another template can still be chosen while these four are off.
void CTavrixDlgConfigureTwitter::EnableTemplateControls(bool enable) {
  for (QWidget* control : std::initializer_list<QWidget*>{m_pText, m_pEnabled, m_pDefault, m_pMarkups})
    control->setEnabled(enable);
}

void CTavrixDlgConfigureTwitter::SetUserName(const std::string& name) {
  m_pUserName->setText(QString::fromStdString(name));
}

std::string CTavrixDlgConfigureTwitter::GetUserName() const { return m_pUserName->text().toStdString(); }

void CTavrixDlgConfigureTwitter::FocusUserName() { m_pUserName->setFocus(); }

// The colour goes into both the palette and the style sheet, so a change of shade has to be made
// in both lines.
void CTavrixDlgConfigureTwitter::SetValidated(bool validated) {
  m_pStatus->setText(validated ? "Validated" : "Not Validated");
  QPalette palette = m_pStatus->palette();
  palette.setColor(QPalette::WindowText, validated ? QColor(0, 180, 0) : QColor(255, 0, 0));
  m_pStatus->setPalette(palette);
  m_pStatus->setStyleSheet(validated ? "color: rgb(0, 180, 0);" : "color: rgb(255, 0, 0);");
  update();
}

// The id is stored as item data and moves with its text in the sort, so the selection is made
// afterwards and by id. With "West" 7, "East" 9 and selected 7, the rows become East, West and row
// 1 is chosen. A selected of 0 means none, and an id not in the list also gives -1 from findData.
void CTavrixDlgConfigureTwitter::SetProfiles(const std::vector<std::pair<std::string, uint32_t>>& profiles,
                                             uint32_t selected) {
  m_pProfiles->clear();
  for (const auto& [text, id] : profiles) m_pProfiles->addItem(QString::fromStdString(text), id);
  m_pProfiles->model()->sort(0);
  m_pProfiles->setCurrentIndex(selected ? m_pProfiles->findData(selected) : -1);
}

// Returns 0 for no selection, the same value SetProfiles takes for none, so 0 cannot serve as a
// profile's id.
uint32_t CTavrixDlgConfigureTwitter::GetSelectedProfileId() const {
  return m_pProfiles->currentIndex() < 0 ? 0 : m_pProfiles->currentData().toUInt();
}

// Goes in at the cursor, replaces any selected text and raises textChanged as typing would. Focus
// returns to the edit so that typing can go on after the markup.
void CTavrixDlgConfigureTwitter::InsertIntoTemplateText(const std::string& text) {
  m_pText->insert(QString::fromStdString(text));
  m_pText->setFocus();
}

// The markups to choose from; choosing the title opens the menu again.
void CTavrixDlgConfigureTwitter::PopUpDoMarkups() {
  const CTavrixTwitter* twitter = m_ctrl.GetTwitter();
  if (!twitter) return;
  for (;;) {
    // A new menu is built on each pass and chosen points into it, so the number is copied out
    // before the menu goes.
    QMenu menu(this);
    menu.setObjectName("MarkupMenu");
    menu.addAction("Markups:")->setData(kMarkupsTitle);
    menu.addSeparator();
    for (const TwitterMarkup& markup : twitter->GetAvailableMarkups())
      menu.addAction(QString::fromStdString(markup.m_sDisplayName))->setData(markup.m_nNumber);
    const QAction* chosen = menu.exec(m_pMarkups->mapToGlobal(m_pMarkups->rect().center()));
    if (!chosen) return;
    const int number = chosen->data().toInt();
    if (number == kMarkupsTitle) continue;
    m_ctrl.OnInsertMarkup(number);
    return;
  }
}
