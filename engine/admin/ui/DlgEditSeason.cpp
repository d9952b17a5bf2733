/*
 * Builds the dialog for a new or an existing season and passes its values to and from m_season,
 * which makes the checks and the writes. The constructor creates the controls, fills them through
 * OnInitDialog and only then connects the change signals. On OK, Choices gathers the controls into
 * one struct, and the result of m_season.OnOK decides whether the dialog closes.
 */
#include "engine/admin/ui/DlgEditSeason.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "engine/centralsync/ui/DlgSyncProfileCfg.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/lists/ui/EntryModeLists.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/database/lists/ui/SeasonConfigControls.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/DialogButtons.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

QComboBox* DropList(const char* id, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(id);
  return combo;
}

// Called by m_season after a Yes to the profile question. The season and the new-season mark are
// set before the dialog is shown.
void RunProfileDialog(const std::string& season) {
  CTavrixDlgSyncProfileCfg dialog(nullptr, 0);
  dialog.SetSeason(season);
  dialog.SetNewSeason(1);
  platform::RunModalDialog(dialog);
}

}  // namespace

CTavrixDlgEditSeason::CTavrixDlgEditSeason(int edit, const std::string& season, const std::string& currentSeason,
                                           QWidget* parent)
    : QDialog(parent),
      m_season(edit, season, currentSeason),
      m_pTitle(new QLineEdit(QString::fromStdString(season), this)),
      m_pEntryMode(DropList("6001", this)),
      m_pRules(DropList("6106", this)),
      m_pGender(DropList("6108", this)),
      m_pTeam(DropList("6109", this)),
      m_pTeamLabel(new QLabel("Default Team:", this)),
      m_pSdhsaa(new QCheckBox("Are you member of the SDHSAA (used for downloading rosters)", this)) {
  setWindowTitle(edit ? "Edit Season" : "New Season");
  m_pTitle->setObjectName("6009");
  m_pTeamLabel->setObjectName("6635");
  m_pSdhsaa->setObjectName("6816");
  auto* rulesLabel = new QLabel("Rules File:", this);
  rulesLabel->setObjectName("6107");

  auto* form = new QFormLayout;
  form->addRow("Season Title:", m_pTitle);
  form->addRow("Default Play Entry Mode:", m_pEntryMode);
  form->addRow(rulesLabel, m_pRules);
  form->addRow("Default Gender:", m_pGender);
  form->addRow(m_pTeamLabel, m_pTeam);
  QDialogButtonBox* buttons = platform::MakeOkCancelButtons(this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(m_pSdhsaa);
  layout->addWidget(buttons);
  setMinimumWidth(420);

  m_season.SetProfileDialog(RunProfileDialog);
  // Filling comes before the two connections below, so the indexes set there do not count as a
  // change of gender by the user. OnInitDialog therefore calls OnSelchangeComboRules itself.
  platform::RunGuarded([this] { OnInitDialog(); });
  connect(m_pRules, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeComboRules(); });
  connect(m_pGender, &QComboBox::currentIndexChanged, this, [this] { m_bGenderChanged = true; });
}

void CTavrixDlgEditSeason::OnInitDialog() {
  ListEntryModes(m_pEntryMode);
  m_pEntryMode->setCurrentIndex(-1);
  m_season.Initialize();
  for (const std::string& file : m_season.GetRulesFiles()) m_pRules->addItem(QString::fromStdString(file));
  m_pRules->setEnabled(m_pRules->count() > 0);
  // With index -1 no file is shown as chosen, and Choices then sends an empty name, which OnOK
  // refuses.
  m_pRules->setCurrentIndex(m_season.GetInitialRulesIndex());
  OnSelchangeComboRules();
  m_pGender->addItem("Male", 0);
  m_pGender->addItem("Female", 1);
  m_pGender->setCurrentIndex(-1);

  const std::string& title = m_season.GetTitle();
  if (m_season.IsEditMode()) {
    ShowDefaultEntryMode(m_pEntryMode, title);
    ShowDefaultGender(m_pGender, title);
    ListTeams(m_pTeam, 0, 0, 1);
    ShowDefaultTeam(m_pTeam, title);
    m_pSdhsaa->setChecked(GetIsSdhsaaSeason(title) != 0);
  } else {
    const std::string sport = GTavrixNameGenerator::GetSportAbbrev();
    // The index matches the item order, 0 for Male and 1 for Female. With another sport the list
    // stays at -1, and the user has to choose before OnOK accepts.
    if (platform::EqualsNoCase(sport, "VXVB")) m_pGender->setCurrentIndex(1);
    if (platform::EqualsNoCase(sport, "VXFB")) m_pGender->setCurrentIndex(0);
    // A new season has no teams to list yet. The empty combo stays at -1, so Choices leaves
    // m_nDefaultTeam at the struct's default.
    m_pTeam->setEnabled(false);
    m_pTeamLabel->setEnabled(false);
    m_pSdhsaa->setChecked(false);
  }
  m_pTitle->setEnabled(m_season.IsTitleEnabled());
}

void CTavrixDlgEditSeason::OnSelchangeComboRules() {
  // Hiding the box does not untick it, so Choices may still report 1 with other rules files.
  // CTavrixEditSeason then stores 0.
  m_pSdhsaa->setVisible(CTavrixEditSeason::IsSdhsaaRulesFile(m_pRules->currentText().toStdString()));
}

// The entry mode and the team are written only when a row is chosen and otherwise keep the
// struct's defaults. The gender goes over as the bare index, so -1 tells OnOK that none was
// chosen.
CTavrixEditSeason::SChoices CTavrixDlgEditSeason::Choices() const {
  CTavrixEditSeason::SChoices choices;
  choices.m_sTitle = m_pTitle->text().toStdString();
  if (m_pEntryMode->currentIndex() >= 0) choices.m_nEntryMode = m_pEntryMode->currentData().toInt();
  choices.m_sRulesFile = m_pRules->currentIndex() >= 0 ? m_pRules->currentText().toStdString() : std::string();
  choices.m_nGender = m_pGender->currentIndex();
  if (m_pTeam->currentIndex() >= 0) choices.m_nDefaultTeam = m_pTeam->currentData().toInt();
  choices.m_bSdhsaa = m_pSdhsaa->isChecked();
  choices.m_bGenderChanged = m_bGenderChanged;
  return choices;
}

void CTavrixDlgEditSeason::accept() {
  // Starting at 0 means the dialog stays open unless OnOK returns a code. IDOK accepts, and
  // another non-zero code, such as IDCANCEL when the folder could not be made, closes the dialog
  // with that code.
  int result = 0;
  platform::RunGuarded([&] { result = m_season.OnOK(Choices()); });
  if (result == platform::IDOK)
    QDialog::accept();
  else if (result)
    done(result);
}
