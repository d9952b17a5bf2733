// A grid that opens the editor of its test on every cell and records what
// reaches its virtual operations, shown in an active window of its own.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/grid/QLGridListCtrl.h"
#include "engine/ui/grid/testing/ScreenshotName.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace grid_testing {

// One call of EndSubItemEdit. The text is copied, so it can be read after the editor is gone;
// nullopt stands for a null pointer and differs from an empty text.
struct SEnd {
  int row;
  int column;
  std::optional<std::string> text;
  SSubItemEditEnd end;
};

// Records each call and passes it on to the base, except OnColumnClick, which is only recorded.
class CRecordingGrid : public CQLGridListCtrl {
 public:
  using CQLGridListCtrl::CQLGridListCtrl;

  void BeginSubItemEdit(int row, int column) override {
    m_begins.push_back({row, column});
    CQLGridListCtrl::BeginSubItemEdit(row, column);
    // Runs after the base has made the cell visible, so the editor is placed where the cell
    // finally is. The result is null if the grid refuses an editor.
    if (m_openEditor) m_editor = m_openEditor(row, column);
  }
  void EndSubItemEdit(int row, int column, const char* text, const SSubItemEditEnd& end) override {
    m_ends.push_back({row, column, text ? std::optional<std::string>(text) : std::nullopt, end});
    CQLGridListCtrl::EndSubItemEdit(row, column, text, end);
  }
  void OnColumnClick(int column) override { m_columnClicks.push_back(column); }

  std::function<QWidget*(int, int)> m_openEditor;
  // The editor opened last, not owned here. It is deleted after its edit ends, so use it only
  // while it is open.
  QWidget* m_editor = nullptr;
  std::vector<std::pair<int, int>> m_begins;
  std::vector<SEnd> m_ends;
  std::vector<int> m_columnClicks;
};

// A window holding a grid of `rows` rows and the given columns, each cell
// "r<row>c<column>".
class CGridWindow {
 public:
  CGridWindow(uint32_t flags, int rows, const std::vector<int>& widths) {
    auto* layout = new QVBoxLayout(&m_window);
    m_grid = new CRecordingGrid;
    // The layout makes the grid a child of m_window, which deletes it.
    layout->addWidget(m_grid);
    m_grid->SetGridFlags(flags);
    // Columns come before rows, because a row gets cell data only for the columns that exist when
    // it is inserted.
    for (size_t column = 0; column < widths.size(); ++column) {
      m_grid->InsertColumn(static_cast<int>(column), "Col " + std::to_string(column), CQLGridListCtrl::kLeft,
                           widths[column]);
    }
    for (int row = 0; row < rows; ++row) {
      m_grid->InsertItem(row, "r" + std::to_string(row) + "c0");
      for (size_t column = 1; column < widths.size(); ++column) {
        m_grid->SetItemText(row, static_cast<int>(column), "r" + std::to_string(row) + "c" + std::to_string(column));
      }
    }
    m_window.resize(480, 260);
    m_window.show();
    m_window.activateWindow();
    // A widget has the keyboard focus only in an active window, so this is awaited before the grid
    // is given the focus.
    EXPECT_TRUE(testing_support::AwaitActive(&m_window));
    m_grid->setFocus();
  }

  // What the window showed last is kept as the test's screenshot.
  ~CGridWindow() { testing_support::SaveScreenshot(m_window, ScreenshotName()); }
  CGridWindow(const CGridWindow&) = delete;
  CGridWindow& operator=(const CGridWindow&) = delete;

  CRecordingGrid& Grid() { return *m_grid; }
  QWidget& Window() { return m_window; }

  QPoint CellCentre(int row, int column) const {
    return m_grid->visualRect(m_grid->model()->index(row, column)).center();
  }
  void Click(int row, int column) { QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, CellCentre(row, column)); }
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    // Keys go where the focus is, as from a real keyboard: to an open editor if there is one,
    // otherwise to the grid.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_grid;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }

 private:
  // The application is made before the first widget.
  QWidget m_window{(testing_support::TestApplication(), static_cast<QWidget*>(nullptr))};
  CRecordingGrid* m_grid;
};

}  // namespace grid_testing
