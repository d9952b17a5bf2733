// A list box whose every entry has a check box: each item added gets one,
// unticked, however it was added.
#pragma once

#include <QListWidget>

namespace platform {

class CheckListBox : public QListWidget {
 public:
  explicit CheckListBox(QWidget* parent = nullptr);
};

}  // namespace platform
