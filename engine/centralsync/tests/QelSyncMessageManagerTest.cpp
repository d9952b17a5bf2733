// The message store "VxMessages.xml": made when missing, merged with the
// service's reply and replaced whole, and whether every message is hidden.
#include "engine/centralsync/QelSyncMessageManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/centralsync/testing/CentralSyncFixture.h"

namespace {

class QelSyncMessageManagerTest : public centralsync_testing::CentralSyncTest {
 protected:
  static std::filesystem::path StorePath() { return CommonFile("VxMessages.xml"); }
  static std::string Stored() { return testing_support::ReadFile(StorePath()); }
  static SQelSyncMessage Message(const std::string& id, const std::string& subject, int hidden = 0) {
    return {id, "2024-05-01", "Ventora", subject, "Text of " + subject, hidden};
  }
  static int FilesInCommonFolder() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(CommonFile("")),
                                          std::filesystem::directory_iterator()));
  }
};

TEST_F(QelSyncMessageManagerTest, AMissingStoreIsMadeEmpty) {
  CTavrixQelSyncMessageManager manager;
  EXPECT_FALSE(manager.IsStoreOpen());
  ASSERT_EQ(manager.OpenMessageStore(), 1);
  EXPECT_TRUE(manager.IsStoreOpen());
  QelSyncMessages stored(1);
  EXPECT_EQ(ParseQelSyncMessages(Stored(), stored), 1);
  EXPECT_TRUE(stored.empty());
  EXPECT_EQ(manager.AreAllHidden(), 1);

  // A store that is no messages document reads as empty and is kept.
  testing_support::WriteFile(StorePath(), "not xml");
  EXPECT_EQ(manager.OpenMessageStore(), 0);
  EXPECT_TRUE(manager.GetMessages(1).empty());
  EXPECT_EQ(Stored(), "not xml");
}

TEST_F(QelSyncMessageManagerTest, MergeAddsTheNewMessagesAndReplacesTheStoreWhole) {
  const QelSyncMessages before = {Message("1", "Old news", 1)};
  testing_support::WriteFile(StorePath(), RenderQelSyncMessages(before));
  CTavrixQelSyncMessageManager manager;
  ASSERT_EQ(manager.OpenMessageStore(), 1);
  EXPECT_EQ(manager.AreAllHidden(), 1);

  // The reply repeats message 1 (its store copy stays as it is), brings 2 and
  // 3 (shown, whatever the reply says) and one without an id (skipped).
  const QelSyncMessages reply = {Message("1", "Old news again"), Message("2", "Rosters & schedules <new>", 1),
                                 Message("", "No id"), Message("3", "Playoffs")};
  ASSERT_EQ(manager.LoadResponseXml(RenderQelSyncMessages(reply)), 1);
  std::ifstream reader(StorePath());  // a reader of the old store
  ASSERT_EQ(manager.MergeNewMessages(), 1);

  const QelSyncMessages merged = {Message("1", "Old news", 1), Message("2", "Rosters & schedules <new>"),
                                  Message("3", "Playoffs")};
  EXPECT_EQ(manager.GetMessages(1), merged);
  EXPECT_EQ(manager.GetMessages(0), QelSyncMessages(merged.begin() + 1, merged.end()));
  EXPECT_EQ(manager.AreAllHidden(), 0);
  CTavrixQelSyncMessageManager reopened;
  ASSERT_EQ(reopened.OpenMessageStore(), 1);
  EXPECT_EQ(reopened.GetMessages(1), merged);
  // The new store was renamed into place: the old reader still reads the
  // old store whole, and no temporary file is left.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), RenderQelSyncMessages(before));
  EXPECT_EQ(FilesInCommonFolder(), 1);

  // The reply is used up: merging again adds nothing.
  ASSERT_EQ(manager.MergeNewMessages(), 1);
  EXPECT_EQ(manager.GetMessages(1), merged);
}

TEST_F(QelSyncMessageManagerTest, ARefusedReplyOrStoreChangesNothingOnDisk) {
  CTavrixQelSyncMessageManager manager;
  ASSERT_EQ(manager.OpenMessageStore(), 1);
  const std::string empty = Stored();
  EXPECT_NE(manager.RequestMessages().find("Error:"), std::string::npos);
  for (const std::string& reply : {std::string("<html><body>Error</body></html>"), std::string("<MESSAGES>"),
                                   std::string(CTavrixQelSyncMessageManager::kServiceUnavailable)}) {
    EXPECT_EQ(manager.LoadResponseXml(reply), 0) << reply;
    EXPECT_EQ(manager.MergeNewMessages(), 1);
    EXPECT_TRUE(manager.GetMessages(1).empty()) << reply;
  }
  EXPECT_EQ(Stored(), empty);

  // A store that cannot be replaced (a folder holds its name) fails the
  // merge; the messages stay in memory.
  std::filesystem::remove(StorePath());
  std::filesystem::create_directories(StorePath() / "inside");
  ASSERT_EQ(manager.LoadResponseXml(RenderQelSyncMessages({Message("4", "Kept")})), 1);
  EXPECT_EQ(manager.MergeNewMessages(), 0);
  EXPECT_EQ(manager.GetMessages(1).size(), 1u);
}

TEST_F(QelSyncMessageManagerTest, ARepliedDocumentLoadsNoExternalEntity) {
  const std::filesystem::path secret = CommonFile("secret.txt");
  testing_support::WriteFile(secret, "TOP SECRET");
  const std::string reply = "<?xml version=\"1.0\"?><!DOCTYPE MESSAGES [<!ENTITY leak SYSTEM \"file://" +
                            secret.string() +
                            "\">]><MESSAGES><MESSAGE ID=\"7\"><SUBJECT>a&leak;b</SUBJECT></MESSAGE></MESSAGES>";
  CTavrixQelSyncMessageManager manager;
  ASSERT_EQ(manager.OpenMessageStore(), 1);
  manager.LoadResponseXml(reply);
  manager.MergeNewMessages();
  for (const SQelSyncMessage& message : manager.GetMessages(1)) {
    EXPECT_EQ(message.m_strSubject.find("SECRET"), std::string::npos);
  }
  EXPECT_EQ(Stored().find("SECRET"), std::string::npos);
}

TEST_F(QelSyncMessageManagerTest, AllHiddenOnlyWithoutAVisibleMessage) {
  const std::vector<std::pair<QelSyncMessages, int>> cases = {
      {{}, 1},
      {{Message("1", "a", 1), Message("2", "b", 1)}, 1},
      {{Message("1", "a", 1), Message("2", "b", 0)}, 0},
  };
  for (const auto& [messages, allHidden] : cases) {
    testing_support::WriteFile(StorePath(), RenderQelSyncMessages(messages));
    CTavrixQelSyncMessageManager manager;
    ASSERT_EQ(manager.OpenMessageStore(), 1);
    EXPECT_EQ(manager.AreAllHidden(), allHidden) << messages.size();
  }
}

}  // namespace
