/*
 * Asks the user to settle which player is meant, in a modal window built afresh for each question.
 * Both entry points prepare a CTavrixSelectPlayer, hand it to RunDialog and turn the window's
 * outcome into a player ID through GetResult. The selection object holds all the state: the window
 * only reads its texts and rows from it and reports clicks back. It must be prepared before the
 * window is built, since the rows are filled once.
 */
#include "engine/admin/teams/ui/SelectPlayerDlg.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/admin/teams/SelectPlayer.h"
#include "engine/admin/teams/ui/RosterActiveView.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "platform/ui/qt/DialogUnits.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

QPushButton* Button(QDialog& dialog, int id, const char* text) {
  auto* button = new QPushButton(text, &dialog);
  button->setObjectName(QString::number(id));
  return button;
}

// Runs the window over the prepared selection: true after "&Select" or
// "&Add New" ended it.
bool RunDialog(CTavrixSelectPlayer& select, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName(QString::number(CTavrixDlgSelectPlayer::IDD));
  dialog.setWindowFlag(Qt::WindowCloseButtonHint, false);
  dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  dialog.setWindowTitle(QString::fromStdString(select.GetCaption()));
  auto* message = new QLabel(QString::fromStdString(select.GetMessage()), &dialog);
  message->setObjectName(QString::number(CTavrixDlgSelectPlayer::kMessage));
  // Plain text keeps a message that contains markup characters from being rendered as rich text.
  message->setTextFormat(Qt::PlainText);
  message->setAlignment(Qt::AlignCenter);
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QString::number(CTavrixDlgSelectPlayer::kPlayerList));
  const ListEntries entries = select.GetEntries();
  for (const SListEntry& entry : entries) {
    auto* item = new QListWidgetItem(QString::fromStdString(entry.m_sText), list);
    item->setData(Qt::UserRole, entry.m_dwItemData);
  }
  // The index works as a row because the rows were added in the order of the entries.
  list->setCurrentRow(select.GetFirstSelection(entries));
  QPushButton* ok = Button(dialog, platform::IDOK, "&Select");
  QPushButton* addNew = Button(dialog, CTavrixDlgSelectPlayer::kAddNew, "&Add New");
  QPushButton* cancel = Button(dialog, platform::IDCANCEL, "Cancel");
  ok->setDefault(true);
  addNew->setVisible(!select.IsChooseMode());
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(addNew);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(message);
  layout->addWidget(list);
  layout->addLayout(buttons);
  dialog.resize(UDialogUnits(dialog).Size(167, 157));

  platform::ConnectGuarded(ok, &QPushButton::clicked, &dialog, [&] {
    QListWidgetItem* item = list->currentItem();
    // An item can be current without being selected, so both are checked, and 0 stands for no
    // selection. The window stays open until Select returns true.
    if (select.Select(item && item->isSelected() ? item->data(Qt::UserRole).toUInt() : 0)) dialog.accept();
  });
  platform::ConnectGuarded(addNew, &QPushButton::clicked, &dialog, [&] {
    if (!select.AddNew()) return;
    // The active view is refreshed only while a competition is open, with the team of the player
    // just added.
    if (GTavrixActiveCompClient::IsCompOpen())
      UpdateActiveViewPlayerControls(static_cast<uint32_t>(select.GetPlayer().m_lTmID));
    dialog.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return platform::RunModalDialog(dialog) == QDialog::Accepted;
}

}  // namespace

TPlrID CTavrixDlgSelectPlayer::DoGetPlayer(const TPlrIDArray& ids, const std::string& caption,
                                           const std::string& message) {
  CTavrixSelectPlayer select;
  select.SetChooseMode(ids, caption, message);
  return select.GetResult(RunDialog(select, m_pParent));
}

TPlrID CTavrixDlgSelectPlayer::DoAddOrSelectPlayer(CTavrixDBPlayerRec& player, const std::string& caption) {
  CTavrixSelectPlayer select;
  // When the preparation fails no window appears and the answer is player 0.
  if (!select.SetAddMode(player, caption)) return TPlrID(0);
  return select.GetResult(RunDialog(select, m_pParent));
}
