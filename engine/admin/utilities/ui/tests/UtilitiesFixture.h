// The utilities page's tests: a data root with the soccer program's profile
// and sport code, an offscreen application, the page shown inside a tab
// widget beside another page, the mail addresses the page opens, and the
// helpers that drive it as a user does.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/admin/utilities/ui/DlgDatabaseUtilities.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/AddressOpener.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace utilities_testing {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;
// The regular files of a folder by name with their bytes, SQLite side files
// left out.
using Contents = std::map<std::string, std::string>;

// Errors go into the error code instead of being thrown, so a missing folder reads as an empty
// map. Subfolders are skipped, and so are names such as Spring.mdb-journal, which come and go with
// an open database.
inline Contents ReadFolder(const fs::path& folder) {
  Contents contents;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file() && name.find(".mdb-") == std::string::npos)
      contents[name] = testing_support::ReadFile(it->path());
  }
  return contents;
}

class UtilitiesFixture : public dbcore_testing::SeasonFixture {
 protected:
  // The application object must exist before a widget is made, and the profile must point into the
  // temporary root before a test stores or reads a setting.
  UtilitiesFixture() {
    testing_support::TestApplication();
    platform::AppProfile::SetAppName("Tavrix Soccer");
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    GTavrixNameGenerator::SetSportCode("SO");
    // Addresses are recorded instead of opened, and true reports success to the caller. The lambda
    // holds this fixture's pointer, so the destructor has to put the former opener back.
    m_previousOpener = platform::InstallAddressOpener([this](const std::string& address) {
      m_opened.push_back(address);
      return true;
    });
  }
  // The page goes first, while the profile, the sport code and the opener it may use are still in
  // place. The global settings are then emptied for the next test.
  ~UtilitiesFixture() override {
    m_tabs.reset();
    platform::InstallAddressOpener(m_previousOpener);
    GTavrixNameGenerator::SetSportCode("");
    platform::AppProfile::SetIniPath({});
    platform::AppProfile::SetAppName("");
  }

  static fs::path Common() { return GTavrixNameGenerator::GetCommonTavrixAppPath(); }
  static fs::path BackupRoot() { return Common() / "Backup"; }
  // Writes straight to the profile file, as a setting saved earlier would be. A failed write ends
  // this helper and marks the test as failed, but the test goes on.
  void Store(const std::string& key, const std::string& value) {
    ASSERT_TRUE(platform::IniFile(platform::AppProfile::GetIniPath()).WriteString("Preferences", key, value));
  }
  std::string Stored(const std::string& key) {
    // The default text tells a key that is absent from one stored with an empty value.
    return platform::IniFile(platform::AppProfile::GetIniPath()).GetString("Preferences", key, "<absent>");
  }

  // The page, shown on the second tab of a sheet.
  QWidget* ShowPage() {
    // Calling this again replaces the earlier page; the tab widget owns both of its pages and
    // deletes them with itself.
    m_tabs = std::make_unique<QTabWidget>();
    m_tabs->addTab(new QWidget, "Other");
    m_tabs->addTab(new CTavrixDlgDatabaseUtilities, "Utilities");
    m_tabs->resize(460, 400);
    m_tabs->show();
    // The sheet opens on "Other", so this switch is what first shows the page, and its show event
    // fills the list.
    m_tabs->setCurrentIndex(1);
    return m_tabs->widget(1);
  }
  QWidget* Page() const { return m_tabs->widget(1); }

  template <typename Widget>
  Widget* Find(const char* name) const {
    // The controls are found by the object names the page gives them, which are numbers written as
    // text. A missing one is recorded as a failure and returned as null.
    Widget* widget = Page()->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // A real mouse event is sent, so a disabled button ignores it just as it would for a user.
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  std::string Text(const char* label) const { return Find<QLabel>(label)->text().toStdString(); }
  Texts Lines() const {
    Texts lines;
    const QListWidget* list = Find<QListWidget>("6108");
    for (int row = 0; row < list->count(); ++row) lines.push_back(list->item(row)->text().toStdString());
    return lines;
  }
  void Select(const std::string& season) {
    QListWidget* list = Find<QListWidget>("6108");
    // The match is for the whole name, so selecting "Spring" does not also find "Spring 2".
    // Exactly one row is required before the click.
    const QList<QListWidgetItem*> items = list->findItems(QString::fromStdString(season), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << season;
    // Clicking the middle of the row takes the same path as a user's selection, including the
    // signal that informs the page.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
  }
  std::string Selected() const {
    const QListWidgetItem* item = Find<QListWidget>("6108")->currentItem();
    // The current row alone is not enough, as a row can be current without being selected; an
    // empty string stands for no selection.
    return item && item->isSelected() ? item->text().toStdString() : std::string();
  }
  // The enabled ones of the six action buttons.
  Texts EnabledButtons() const {
    Texts enabled;
    // The result keeps this order, so expected lists in tests must be written in it too.
    for (const char* button : {"6109", "6110", "6111", "6112", "6113", "6117"})
      if (Find<QPushButton>(button)->isEnabled()) enabled.push_back(button);
    return enabled;
  }

  std::unique_ptr<QTabWidget> m_tabs;
  // Addresses gather here over the whole test and are not cleared between clicks, so a later check
  // sees the earlier ones as well.
  Texts m_opened;

 private:
  platform::AddressOpener m_previousOpener;
};

}  // namespace utilities_testing
