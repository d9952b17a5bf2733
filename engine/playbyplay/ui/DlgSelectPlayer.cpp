/*
 * Builds a modal list of players and hands back the id of the one selected or newly added. Both
 * public entry points only prepare the records, the message and the separator; Run then builds the
 * dialog, and its button slots write the result before they accept. Each list item carries the
 * player's record number, so the choice doesn't depend on the row order.
 */
#include "engine/playbyplay/ui/DlgSelectPlayer.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/database/activecomp/ActiveComp.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr const char* kDefaultCaption = "Select Appropriate Player";

std::string CaptionOr(const std::string& prompt) { return prompt.empty() ? kDefaultCaption : prompt; }

}  // namespace

// Blanks and tabs are cut from both ends first, then the length decides: "7" with blanks around it
// becomes " 7", "123" becomes "12", and a text of blanks alone comes back empty.
std::string CTavrixDlgSelectPlayer::TrimJersey(const std::string& jersey) {
  const size_t first = jersey.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::string trimmed = jersey.substr(first, jersey.find_last_not_of(" \t") - first + 1);
  return trimmed.size() == 1 ? " " + trimmed : trimmed.substr(0, 2);
}

int CTavrixDlgSelectPlayer::DoGetPlayer(const TPlrIDArray& players, const std::string& prompt, TPlrID& chosen) {
  std::vector<CTavrixDBPlayerRec> entries;
  for (int i = 0; i <= players.GetUpperBound(); ++i) {
    CTavrixDBPlayerRec player(players.GetAt(i).GetValue());
    // A player whose record can't be read is left out of the list.
    if (player.GetRecord()) entries.push_back(player);
  }
  return Run(entries, CaptionOr(prompt), "Multiple Players with Identical Jerseys\nwere found!", "  ", nullptr, chosen);
}

int CTavrixDlgSelectPlayer::DoAddOrSelectPlayer(CTavrixDBPlayerRec& preset, const std::string& prompt, TPlrID& chosen) {
  const std::string jersey = TrimJersey(preset.m_sNumber);
  if (jersey.empty()) return 0;
  // The two-character form is written back into the caller's record, so a player added from the
  // dialog is stored with it. It stays there after a cancel too.
  preset.m_sNumber = jersey;
  std::vector<CTavrixDBPlayerRec> roster;
  CTavrixDBPlayerRec::GetArray(roster, TTmID(static_cast<uint32_t>(preset.m_lTmID)), 1, nullptr, 1);
  return Run(roster, CaptionOr(prompt), platform::Format("No Players were found\nwith Jersey %s !", jersey.c_str()),
             "   ", &preset, chosen);
}

int CTavrixDlgSelectPlayer::Run(const std::vector<CTavrixDBPlayerRec>& entries, const std::string& caption,
                                const std::string& message, const char* separator, CTavrixDBPlayerRec* added,
                                TPlrID& chosen) {
  QDialog dialog(m_pParent);
  dialog.setWindowTitle(QString::fromStdString(caption));
  auto* text = new QLabel(QString::fromStdString(message), &dialog);
  text->setObjectName("6078");
  text->setAlignment(Qt::AlignCenter);
  auto* list = new QListWidget(&dialog);
  list->setObjectName("6077");
  // Items sort by their text, which begins with the jersey: a number stored as " 7" comes before
  // "12", while a bare "7" would come after it.
  list->setSortingEnabled(true);
  for (const CTavrixDBPlayerRec& player : entries) {
    auto* item = new QListWidgetItem(
        QString::fromStdString(player.m_sNumber + separator + player.m_sLastName + ", " + player.m_sFirstName));
    item->setData(Qt::UserRole, player.GetAutoNumber());
    list->addItem(item);
  }
  // Row 0 is the first in sorted order, not the first of the entries. When a player can be added,
  // nothing is preselected, so the user has to choose on purpose.
  if (!added && list->count()) list->setCurrentRow(0);
  auto* select = new QPushButton("&Select", &dialog);
  select->setObjectName("1");
  select->setDefault(true);
  auto* addNew = new QPushButton("&Add New", &dialog);
  addNew->setObjectName("6076");
  // The slot of this button dereferences the added record, so the button must stay hidden when
  // there is none.
  addNew->setVisible(added != nullptr);
  auto* cancel = new QPushButton("Cancel", &dialog);
  cancel->setObjectName("2");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(select);
  buttons->addWidget(addNew);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  layout->addWidget(list);
  layout->addLayout(buttons);

  // The slots capture locals by reference, which holds because they run only while this call is
  // still inside the modal dialog.
  QObject::connect(select, &QPushButton::clicked, &dialog, [&] {
    QListWidgetItem* item = list->currentItem();
    // A row can be current without being selected, so both are checked before its id is taken.
    if (!item || !item->isSelected()) {
      platform::ShowMessage("Please Select a Player before continuing!");
      return;
    }
    chosen = TPlrID(item->data(Qt::UserRole).toUInt());
    dialog.accept();
  });
  QObject::connect(addNew, &QPushButton::clicked, &dialog, [&] {
    platform::RunGuarded([&] {
      added->m_bPlrActive = 1;
      added->m_sLastName = "Unknown";
      added->m_sFirstName.clear();
      // If the record can't be stored, the dialog stays open and the chosen id keeps its value.
      // The new id is read only after the store has succeeded.
      if (!added->AddRecord()) return;
      chosen = TPlrID(added->GetAutoNumber());
      CTavrixDBActiveComp* game = GTavrixActiveCompClient::GetActiveComp();
      if (game->IsCompOpen()) game->UpdateRosters(static_cast<uint32_t>(added->m_lTmID));
      dialog.accept();
    });
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return platform::RunModalDialog(dialog) == QDialog::Accepted;
}
