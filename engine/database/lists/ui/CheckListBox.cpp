/*
 * Adds the check boxes in answer to the model's insertion signal, so code that adds items needs no
 * extra step.
 */
#include "engine/database/lists/ui/CheckListBox.h"

#include <QAbstractItemModel>

namespace platform {

CheckListBox::CheckListBox(QWidget* parent) : QListWidget(parent) {
  connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
    for (int row = first; row <= last; ++row) {
      QListWidgetItem* entry = item(row);
      entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
      // Also unticks an item that was ticked before it was added.
      entry->setCheckState(Qt::Unchecked);
    }
  });
}

}  // namespace platform
