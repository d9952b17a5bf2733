// A list view whose rows are dragged as a copy of the data its page makes
// of the selected rows (none without a selection).
#pragma once

#include <QDrag>
#include <QMimeData>
#include <functional>

template <class List>
class CVxCommDragSourceList : public List {
 public:
  CVxCommDragSourceList(QWidget* parent, std::function<QMimeData*()> copy) : List(parent), m_copy(std::move(copy)) {
    this->setDragEnabled(true);
    this->setAcceptDrops(false);  // drops go to the page
  }

 protected:
  void startDrag(Qt::DropActions) override {
    QMimeData* data = m_copy();
    if (data == nullptr) return;
    QDrag drag(this);
    drag.setMimeData(data);
    drag.exec(Qt::CopyAction);
  }

 private:
  std::function<QMimeData*()> m_copy;
};
