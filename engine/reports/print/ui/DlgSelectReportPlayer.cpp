/*
 * Asks for a player in a modal dialog built anew for each call, and turns the chosen row back into
 * a player id. Install makes one long-lived object the chooser that reports reach through the
 * interface.
 */
#include "engine/reports/print/ui/DlgSelectReportPlayer.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt/ModalDialog.h"

TPlrID CTavrixDlgSelectReportPlayer::SelectPlayer(const std::vector<CTavrixDBPlayerRec>& players,
                                                  const std::string& prompt) {
  QDialog dialog(m_pParent);
  dialog.setObjectName("SelectReportPlayer");
  dialog.setWindowTitle(QString::fromStdString(prompt));
  auto* text = new QLabel(QString::fromStdString(prompt), &dialog);
  text->setObjectName("Prompt");
  auto* list = new QListWidget(&dialog);
  list->setObjectName("PlayerList");
  for (const CTavrixDBPlayerRec& player : players) {
    auto* item = new QListWidgetItem(
        QString::fromStdString(player.m_sNumber + "   " + player.m_sLastName + ", " + player.m_sFirstName), list);
    // The id travels with the row, so the answer does not depend on the text, which two players
    // may share.
    item->setData(Qt::UserRole, player.GetAutoNumber());
  }
  // OK pressed at once answers the first player; an empty list has no current row and ends in id
  // 0.
  if (list->count()) list->setCurrentRow(0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  layout->addWidget(list);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);

  if (platform::RunModalDialog(dialog) != QDialog::Accepted) return TPlrID();
  const QListWidgetItem* chosen = list->currentItem();
  // A row can stay current after it is deselected, so being current is not enough.
  return chosen && chosen->isSelected() ? TPlrID(chosen->data(Qt::UserRole).toUInt()) : TPlrID();
}

void CTavrixDlgSelectReportPlayer::Install() {
  // Static because the chooser keeps the pointer after this call returns.
  static CTavrixDlgSelectReportPlayer s_dialog;
  ITavrixReportPlayerChooser::Install(&s_dialog);
}
