/*
 * Builds the preferences dialog: three pages in one tab sheet above the OK and Cancel buttons. The
 * open game's season is read once, in the initialiser list, and that stored string goes to the
 * seasons page, so GetSeason() keeps its value even if another game is opened later.
 */
#include "engine/shell/frame/SystemPreferences.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "engine/admin/ui/DlgTournaments.h"
#include "engine/admin/ui/PPSeasons.h"
#include "engine/admin/utilities/ui/DlgDatabaseUtilities.h"
#include "engine/foundation/opengame/OpenGameSeason.h"
#include "engine/ui/tabs/PageSheet.h"
#include "platform/ui/qt/DialogButtons.h"

namespace {

// The season is asked for only while a game is open; otherwise the result is an empty string.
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
  m_pSheet->addTab(new CTavrixDlgDatabaseUtilities, CTavrixDlgDatabaseUtilities::kCaption);
  QDialogButtonBox* buttons = platform::MakeOkCancelButtons(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pSheet);
  layout->addWidget(buttons);
  resize(520, 360);
}
