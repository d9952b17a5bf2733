/*
 * Exercises the webcast component through its public calls and checks what it leaves in the upload
 * folder, the log and its storage. The fixture gives each test a fresh component that publishes
 * into a temporary folder. Tests of the thread wait for its effects, since a pass runs beside the
 * test, whereas FinalUpload has finished its pass on return and can be checked at once. The
 * helpers Add and Option shorten the calls that report through out parameters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/settings/AppProfile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"
#include "webcast/component/WebCastComponent.h"
#include "webcast/component/WebCastPublish.h"

namespace {

using platform::COleVariant;
using platform::S_OK;
using testing_support::WaitUntil;

// Linux lists each thread of the process under /proc/self/task, with its name in "comm". The
// kernel keeps at most 15 characters of a name, so a longer one would never match here.
bool HasThreadNamed(const std::string& name) {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string comm;
    std::getline(std::ifstream(task.path() / "comm"), comm);
    if (comm == name) return true;
  }
  return false;
}

// The data root and upload folder are members, so they exist before the constructor body uses them
// and outlive the Release in the destructor body.
class WebCastComponentTest : public ::testing::Test {
 protected:
  WebCastComponentTest() {
    platform::AppProfile::SetAppName("Tavrix Soccer");
    m_component->put_UploadURL("file://" + m_upload.Path().string());
  }
  ~WebCastComponentTest() override { m_component->Release(); }

  std::string Option(const std::string& name) {
    COleVariant value;
    if (m_component->GetOption(name, &value) != S_OK) return "<none>";
    value.ChangeType(platform::VT_BSTR);
    return value.GetText();
  }
  std::filesystem::path Published(const std::string& name) const { return m_upload.Path() / name; }
  int32_t Add(int32_t parent, int32_t index, int32_t id, const std::string& text) {
    int32_t success = 0;
    m_component->Add(parent, index, id, 1, text, "", &success);
    return success;
  }

  testing_support::ScopedDataRoot m_root;
  testing_support::TempFolder m_upload;
  CTavrixWebCastComponent* m_component = new CTavrixWebCastComponent;
};

TEST_F(WebCastComponentTest, ANewCompetitionResetsThePlayClock) {
  m_component->SetOption("PlayClock", COleVariant(std::string("12:34")));
  // A new component starts with competition 0, so this sets the value it already has and the clock
  // must stay; 7 is a real change.
  m_component->put_CompID(0);
  EXPECT_EQ(Option("PlayClock"), "12:34") << "the same competition";
  m_component->put_CompID(7);
  EXPECT_EQ(Option("PlayClock"), "00:00");
  EXPECT_EQ(m_component->SetOption("", COleVariant(1)), platform::E_INVALIDARG);
  m_component->SetOption("PlayClock", COleVariant());
  EXPECT_EQ(Option("PlayClock"), "<none>") << "an empty value removes it";
}

TEST_F(WebCastComponentTest, StartPublishesThePageAtOnceOnItsThread) {
  // Parent -2 is kRootParent and index -1 is kAppended: a line at the top level, added before the
  // start so that its absence from the first page proves the clearing.
  Add(-2, -1, 1, "1st Half");
  ASSERT_EQ(m_component->Start(), S_OK);
  EXPECT_TRUE(WaitUntil([] { return HasThreadNamed("Cast Loop"); }));
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(Published("webcast.html")); }));
  EXPECT_EQ(testing_support::ReadFile(Published("webcast.html")).find("1st Half"), std::string::npos)
      << "a start clears the play-by-play";
  EXPECT_EQ(m_component->Start(), S_OK) << "running: nothing more";

  // Lines in tree order, escaped; the page is written again by FinalUpload.
  Add(-2, -1, 1, "1st Half");
  Add(1, -1, 2, "Goal <Smith> & co");
  Add(1, 0, 3, "Kick-off");
  EXPECT_EQ(Option("Dirty"), "TRUE");
  int32_t done = 0;
  ASSERT_EQ(m_component->FinalUpload(&done), S_OK);
  EXPECT_EQ(done, 1);
  // Add set the mark; a successful pass has to take it away again.
  EXPECT_EQ(Option("Dirty"), "FALSE");
  EXPECT_EQ(Option("Process"), "FALSE");
  const std::string page = testing_support::ReadFile(Published("webcast.html"));
  const size_t half = page.find("1st Half"), kickOff = page.find("Kick-off"),
               goal = page.find("Goal &lt;Smith&gt; &amp; co");
  ASSERT_NE(goal, std::string::npos) << page;
  EXPECT_LT(half, kickOff);
  EXPECT_LT(kickOff, goal);
  int32_t running = 0;
  m_component->Stop();
  m_component->get_Running(&running);
  EXPECT_EQ(running, 0);
  // Checked without waiting: Stop must not return before the thread has ended.
  EXPECT_FALSE(HasThreadNamed("Cast Loop"));
}

TEST_F(WebCastComponentTest, XmlOutputWritesTheDocumentUnderTheAutomaticName) {
  SWebCastSettings settings = m_component->GetSettings();
  // Two output bits at once: the XML one makes the file, and the CSTV one is expected to leave
  // just a note in the log.
  settings.m_nOutputs = ITavrixWebCast::kXmlOutput | ITavrixWebCast::kCstvOutput;
  m_component->PutSettings(settings);
  m_component->SetOption("AutoGenFileName", COleVariant(std::string("game12.xml")));
  m_component->put_Log(1);
  ASSERT_EQ(m_component->Start(), S_OK);
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(Published("game12.xml")); }));
  // Stopping before the log is read keeps the thread from adding to it meanwhile.
  m_component->Stop();
  platform::CXmlDocument published;
  ASSERT_TRUE(published.LoadFile(Published("game12.xml")));
  EXPECT_EQ(published.Root().Name(), "WebCast");
  const std::string log = testing_support::ReadFile(CommonDataFolder() / "WebCast.log");
  EXPECT_NE(log.find("CSTV"), std::string::npos) << "an output made elsewhere is noted";
  EXPECT_NE(log.find("was written into"), std::string::npos) << "with the log on, each pass";

  // A name with a folder in it is refused.
  m_component->SetOption("AutoGenFileName", COleVariant(std::string("../escape.xml")));
  // Starts at 1 so that the 0 expected below must come from the call. The thread is stopped by
  // now, so this also shows that FinalUpload makes its pass without it.
  int32_t done = 1;
  m_component->FinalUpload(&done);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(std::filesystem::exists(m_upload.Path().parent_path() / "escape.xml"));
}

// Builds one XML list out of nodes from another document, then checks their order, their
// independence from the source and their removal.
TEST_F(WebCastComponentTest, XmlNodesAreCopiedIntoTheirListAndPlace) {
  platform::CXmlDocument mine;
  mine.LoadText("<Plays><Period ID=\"3\"/><Play ID=\"8\" kind=\"goal\"><Who>Ann</Who></Play><Play ID=\"9\"/></Plays>");
  const platform::CXmlNode period = mine.SelectSingleNode("/Plays/Period");
  const platform::CXmlNode goal = mine.SelectSingleNode("/Plays/Play[@ID='8']");
  const platform::CXmlNode next = mine.SelectSingleNode("/Plays/Play[@ID='9']");
  int32_t success = 0;
  m_component->PbpAddXml("CstvPbp", 0, 0, period, &success);
  m_component->PbpAddXml("CstvPbp", 3, 0, next, &success);
  // Play 9 is already in period 3, so naming it as the sibling puts play 8 in front; the expected
  // order is 8, 9.
  m_component->PbpAddXml("CstvPbp", 3, 9, goal, &success);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(Option("Dirty"), "TRUE");
  // Changing the source after the call would show through in the component's document if the node
  // were shared instead of copied.
  mine.SelectSingleNode("/Plays/Play[@ID='8']/Who").SetText("changed");
  std::unique_ptr<platform::CXmlDocument> copy;
  ASSERT_EQ(m_component->get_XmlDoc(&copy), S_OK);
  const auto plays = copy->SelectNodes("/WebCast/CstvPbp/Period[@ID='3']/Play/@ID");
  ASSERT_TRUE(plays && plays->size() == 2);
  EXPECT_EQ((*plays)[0].GetText(), "8");
  EXPECT_EQ(copy->SelectSingleNode("//Play[@ID='8']/Who").GetText(), "Ann") << "a copy, not the caller's node";
  m_component->DeleteCstvPbpNodes(8, "CstvPbp", &success);
  EXPECT_EQ(success, 1);
  // Here -2 is kDeleteAll, the same number that means kRootParent when passed to Add as a parent.
  m_component->Delete(-2, &success);
  ASSERT_EQ(m_component->get_XmlDoc(&copy), S_OK);
  EXPECT_TRUE(copy->SelectSingleNode("/WebCast/CstvPbp").IsNull()) << "delete-all clears both forms";
  // A list name with spaces is refused, yet the call itself still returns S_OK; the refusal shows
  // in the success value.
  EXPECT_EQ(m_component->PbpAddXml("not a name", 0, 0, period, &success), S_OK);
  EXPECT_EQ(success, 0);
}

// Saves one component and loads a second from the same storage, looking at the raw stream in
// between to see that the password is not readable there.
TEST_F(WebCastComponentTest, SettingsAreKeptWithTheirPasswordSealed) {
  m_component->put_Password("s3cret-pw");
  m_component->put_RefreshTime(15000);
  platform::CStorage storage;
  ASSERT_EQ(m_component->Save(&storage, 0), S_OK);
  platform::CStorageStream* stream = nullptr;
  ASSERT_EQ(storage.OpenStream("Settings", &stream), S_OK);
  const std::string text(stream->Bytes().begin(), stream->Bytes().end());
  EXPECT_EQ(text.find("s3cret-pw"), std::string::npos) << text;

  // A new component has a refresh time of 10000 and no password, so the 15000 and the password
  // found below can come just from the storage.
  auto* fresh = new CTavrixWebCastComponent;
  ASSERT_EQ(fresh->Load(&storage), S_OK);
  std::string password;
  int32_t refresh = 0;
  fresh->get_Password(&password);
  fresh->get_RefreshTime(&refresh);
  EXPECT_EQ(password, "s3cret-pw");
  EXPECT_EQ(refresh, 15000);
  platform::CStorage empty;
  // Storage without saved settings must be reported as a failure rather than accepted as defaults.
  EXPECT_NE(fresh->Load(&empty), S_OK);
  // This component is not the fixture's, so the test gives up its reference itself.
  fresh->Release();
}

}  // namespace
