/*
 * Checks how a profile's address becomes the service's address, from the list file through to the
 * result. The tests write an INI file where GetListPath points, or leave it out, and then ask
 * GetServiceAddress or a loaded list. The settings store and the root folder are inherited from
 * SettingsTest.
 */
#include <gtest/gtest.h>

#include "engine/centralsync/service/ClientUrlList.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/testing/SettingsFixture.h"
#include "platform/text/Text.h"

namespace {

class ClientUrlListTest : public SettingsTest {
 protected:
  void WriteList(const std::filesystem::path& file, const std::string& text) {
    // The list may lie in a folder that does not exist yet, such as "elsewhere" below.
    std::filesystem::create_directories(file.parent_path());
    testing_support::WriteFile(file, text);
  }
};

TEST_F(ClientUrlListTest, TheBuiltInAddressInAnyCaseTakesTheListsSyncAddress) {
  // The lower-case key with blanks around its "=" must still be found, and the VXWEB entry before
  // it passed over.
  WriteList(CTavrixClientUrlList::GetListPath(), "[URLS]\nVXWEB=http://web.example/\nvxsync = http://127.0.0.1:9/s.dll\n");
  EXPECT_EQ(CTavrixClientUrlList::GetListPath(), GTavrixNameGenerator::GetCommonTavrixAppPath() / "ClientUrls.ini");
  const std::string builtIn = CTavrixApp::kBuiltInSyncUrl;
  EXPECT_EQ(CTavrixClientUrlList::GetServiceAddress(builtIn), "http://127.0.0.1:9/s.dll");
  EXPECT_EQ(CTavrixClientUrlList::GetServiceAddress(platform::ToUpper(builtIn)), "http://127.0.0.1:9/s.dll");
  EXPECT_EQ(CTavrixClientUrlList::GetServiceAddress("http://own.example/sync.dll"), "http://own.example/sync.dll");
  // An empty address is not the built-in one, so it comes back unchanged.
  EXPECT_EQ(CTavrixClientUrlList::GetServiceAddress(""), "");

  CTavrixClientUrlList list;
  EXPECT_EQ(list.LoadClientUrlList(), 1);
  EXPECT_EQ(list.GetClientUrl(CTavrixClientUrlList::kSyncUrl), "http://127.0.0.1:9/s.dll");
  EXPECT_EQ(list.GetClientUrl(2), "");
}

TEST_F(ClientUrlListTest, TheListsFileIsASetting) {
  const std::filesystem::path file = m_root.Path() / "elsewhere" / "urls.ini";
  WriteList(file, "[URLS]\nVXSYNC=https://sync.example/s.dll\n");
  ASSERT_TRUE(m_store.SetClientUrlListPath(file.string()));
  EXPECT_EQ(CTavrixClientUrlList::GetListPath(), file);
  EXPECT_EQ(CTavrixClientUrlList::GetServiceAddress(CTavrixApp::kBuiltInSyncUrl), "https://sync.example/s.dll");
}

// No file is written here, so the load finds no entries and the built-in address turns into "",
// for which SendIsapiPost sends nothing.
TEST_F(ClientUrlListTest, WithoutAListTheBuiltInAddressHasNoService) {
  CTavrixClientUrlList list;
  EXPECT_EQ(list.LoadClientUrlList(), 0);
  EXPECT_EQ(CTavrixClientUrlList::GetServiceAddress(CTavrixApp::kBuiltInSyncUrl), "");
}

}  // namespace
