#include "engine/shell/frame/SystemPreferences.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/admin/ui/DlgTournaments.h"
#include "engine/admin/ui/PPSeasons.h"
#include "engine/foundation/app/NotAvailable.h"
#include "engine/foundation/opengame/OpenGameSeason.h"
#include "engine/shell/tabs/PageSheet.h"
#include "platform/ui/qt/DialogButtons.h"

namespace {

constexpr char kUtilities[] = "Utilities";

QWidget* StandInPage(const char* name) {
  auto* page = new QWidget;
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(QString::fromStdString(GTavrixNotAvailable::Text(name)), page));
  layout->addStretch();
  return page;
}

std::string OpenGameSeason() {
  const ITavrixOpenGameSeason& game = ITavrixOpenGameSeason::Get();
  return game.IsCompOpen() ? game.GetOpenSeason() : std::string();
}

}  // namespace

CTavrixDlgSystemPreferences::CTavrixDlgSystemPreferences(QWidget* parent)
    : QDialog(parent), m_sSeason(OpenGameSeason()), m_pSheet(new CTavrixPageSheet(this)) {
  setWindowTitle(kCaption);
  m_pSheet->setObjectName(kSheetName);
  m_pSheet->addTab(new CTavrixPPSeasons(m_sSeason), "Seasons");
  m_pSheet->addTab(new CTavrixDlgTournaments, CTavrixDlgTournaments::kCaption);
  m_pSheet->addTab(StandInPage(kUtilities), kUtilities);
  QDialogButtonBox* buttons = platform::MakeOkCancelButtons(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pSheet);
  layout->addWidget(buttons);
  resize(520, 360);
}
