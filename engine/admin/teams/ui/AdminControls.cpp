/*
 * Turns icon indexes into Qt standard icons and builds the administration dialogs' command buttons
 * with them.
 */
#include "engine/admin/teams/ui/AdminControls.h"

#include <QApplication>
#include <QStyle>

#include "engine/ui/buttons/ButtonST.h"

QIcon AdminButtonIcon(int index) {
  // The position is the index callers pass as a literal, so entries must keep their places: 7
  // gives the trash icon.
  static constexpr QStyle::StandardPixmap kImages[] = {
      QStyle::SP_FileDialogNewFolder, QStyle::SP_FileIcon,          QStyle::SP_DialogSaveButton,
      QStyle::SP_FileDialogContentsView, QStyle::SP_ArrowUp,        QStyle::SP_ArrowDown,
      QStyle::SP_DialogCancelButton, QStyle::SP_TrashIcon,          QStyle::SP_FileDialogDetailedView,
  };
  if (index < 0 || index >= static_cast<int>(std::size(kImages))) return {};
  return QApplication::style()->standardIcon(kImages[index]);
}

CTavrixButtonST* MakeAdminButton(QWidget* parent, int id, const char* text, int iconIndex, const char* tip) {
  auto* button = Named(new CTavrixButtonST(parent), id);
  button->setText(text);
  button->SetFlat(false);
  button->setIcon(AdminButtonIcon(iconIndex));
  button->setIconSize(QSize(16, 16));
  button->setToolTip(tip);
  // Push buttons in a QDialog are auto-default, so Enter could otherwise click one instead of
  // reaching the dialog's own key handling.
  button->setAutoDefault(false);
  return button;
}
