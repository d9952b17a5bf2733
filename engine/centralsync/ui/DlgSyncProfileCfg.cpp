/*
 * Holds one profile in memory and shows the season set for it. The constructor loads the profile,
 * SetSeason changes that copy and the label together, and nothing here saves it, so the caller
 * takes the result from GetProfile.
 */
#include "engine/centralsync/ui/DlgSyncProfileCfg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/foundation/app/NotAvailable.h"

// The label stays blank until SetSeason is called, even if the loaded profile has a season.
CTavrixDlgSyncProfileCfg::CTavrixDlgSyncProfileCfg(QWidget* parent, uint32_t profileId)
    : QDialog(parent), m_pSeason(new QLabel(this)) {
  setWindowTitle(kName);
  m_profile.Set(profileId);  // a profile not stored stays the empty one
  m_pSeason->setObjectName("season");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setObjectName("2");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pSeason);
  layout->addWidget(new QLabel(QString::fromStdString(GTavrixNotAvailable::Text(kName)), this));
  layout->addWidget(buttons);
}

void CTavrixDlgSyncProfileCfg::SetSeason(const std::string& season) {
  m_profile.SetSeason(season);
  m_pSeason->setText(QString::fromStdString("Season: " + season));
}
