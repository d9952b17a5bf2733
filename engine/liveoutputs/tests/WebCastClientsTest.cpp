/*
 * Runs the webcast clients against a scripted component that records the calls, property writes
 * and options it receives. Most cases share a fixture with a temporary data root, recorded prompts
 * and a registered component; a test builds a client, sets the component's flags, then compares
 * return values and logs. Building a client already writes to the component, so a test that checks
 * the full log clears it after construction. Two cases do without the fixture: one has no
 * component registered, the other checks a path helper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/database/activecomp/WebCastClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/liveoutputs/WebCastClients.h"
#include "engine/liveoutputs/testing/ScriptedWebCast.h"
#include "platform/com/PropertyFrame.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

// The log entries of the given kinds ("put_", "SetOption ", ...) and the
// operations, in order.
Lines Filtered(const Lines& log, const Lines& prefixes) {
  Lines kept;
  // rfind with position 0 can match only at the very start, so this is a prefix test and not a
  // search through the entry.
  for (const std::string& entry : log)
    for (const std::string& prefix : prefixes)
      if (entry.rfind(prefix, 0) == 0) {
        kept.push_back(entry);
        // One match is enough: without the break, an entry matching two prefixes, such as "put_"
        // and "put_Enable", would be kept twice.
        break;
      }
  return kept;
}

// Test locals are destroyed before the fixture, so a client made in a test body still has its
// component while it shuts down. The application name set here is also the folder name under the
// data root where the settings file is expected.
class WebCastClientTest : public ::testing::Test {
 protected:
  WebCastClientTest() { GTavrixNameGenerator::SetAppName("Tavrix Soccer"); }
  CScriptedWebCastObject& Object() { return m_component.Object(); }

  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
  CScopedWebCastComponent m_component;
};

TEST(WebCastClientsTest, WithoutTheComponentsEveryOperationFailsQuietly) {
  platform::ScopedPromptRecorder prompt;
  CTavrixWebCastClients clients;
  // The client is published even when its component is missing; GetWebCast and GetPbpClient are
  // the lookups that answer null in that case.
  EXPECT_EQ(GTavrixWebCast::GetWebCastClient(), &clients.WebCast());
  EXPECT_EQ(GTavrixWebCast::GetWebCast(), nullptr) << "not installed";
  EXPECT_EQ(GTavrixWebCast::GetPbpClient(), nullptr) << "no play-by-play without a server";
  // The two clients have different types, so both are cast to the common base to fit in one list.
  for (CTavrixWebCastClientBase* client : {static_cast<CTavrixWebCastClientBase*>(&clients.WebCast()),
                                           static_cast<CTavrixWebCastClientBase*>(&clients.WebCastPda())}) {
    EXPECT_EQ(client->IsInstalled(), 0);
    EXPECT_EQ(client->GetStatus(), "");
    EXPECT_EQ(client->Start(), 0);
    EXPECT_EQ(client->Stop(), 0);
    EXPECT_EQ(client->Restart(0), 0);
    EXPECT_EQ(client->IsRunning(), 0);
    EXPECT_EQ(client->VerifyEnabled(), 0);
    EXPECT_EQ(client->GetEnabled(), 0);
    EXPECT_EQ(client->SetOption("PlayClock", std::string("12:00")), 0);
    EXPECT_EQ(client->Load({}), 0);
    EXPECT_EQ(client->Save({}), 0);
    EXPECT_EQ(client->GetUploadURL(), "");
  }
  EXPECT_EQ(clients.WebCast().SetWhiteBrandProperties("https://sync.example/", ""), 0);
  platform::CXmlDocument document;
  EXPECT_EQ(clients.WebCast().GetXmlDoc(document), 0);
  clients.WebCastPda().ShowPropertyPage(nullptr, 10, 10);
  const auto boxes = prompt->BoxesSoFar();
  // An ASSERT, because the lines below index the list and must not run with fewer than two boxes.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Webcast is not installed.");
  EXPECT_EQ(boxes[1].text, "Properties Failed To Be Displayed Because The Webcast Is Not Installed!");
  EXPECT_EQ(boxes[1].caption, "Tavrix Webcast Error");
}

TEST_F(WebCastClientTest, ClientsRegisterForTheirLifeAndEnableTheirServer) {
  // The PDA component has its own ProgID, so it stands beside the fixture's component and each
  // client reaches its own object.
  CScopedWebCastComponent pda(CQelWebCastPda::kProgId);
  {
    CTavrixWebCastClients clients;
    EXPECT_EQ(GTavrixWebCast::GetWebCast(), &clients.WebCast());
    EXPECT_EQ(GTavrixWebCast::GetPbpClient(), &clients.WebCast());
    EXPECT_EQ(GTavrixWebCast::GetPdaPbpClient(), &clients.WebCastPda());
    EXPECT_EQ(Object().m_bEnabled, 3) << "every output";
    EXPECT_EQ(pda.Object().m_bEnabled, 1);
    EXPECT_EQ(clients.WebCast().GetStatus(), "Not Implemented!");

    // Enable 0 becomes the client's value again.
    Object().m_bEnabled = 0;
    EXPECT_EQ(clients.WebCast().VerifyEnabled(), 1);
    EXPECT_EQ(Object().m_bEnabled, 3);
    pda.Object().m_bEnabled = 0;
    EXPECT_EQ(clients.WebCastPda().VerifyEnabled(), 1);
    EXPECT_EQ(pda.Object().m_bEnabled, 1);

    // The final-upload offer goes to the published client.
    Object().m_bRunning = 1;
    // The question needs both a running server and Dirty equal to "TRUE"; answering No still
    // leaves one recorded text.
    Object().m_optionValues["Dirty"] = "TRUE";
    m_prompt->Answer(platform::IDNO);
    GTavrixWebCast::ShouldDoFinalUpdateCompOver();
    EXPECT_EQ(m_prompt->Texts().size(), 1u);
    EXPECT_EQ(clients.WebCast().Release(), 0);
    EXPECT_EQ(clients.WebCast().IsInstalled(), 0);
  }
  EXPECT_EQ(GTavrixWebCast::GetWebCastClient(), nullptr);
  EXPECT_EQ(GTavrixWebCast::GetPbpClient(), nullptr);
  // Dropping the question recorded above lets the empty list below prove that no new one was
  // asked.
  m_prompt->Clear();
  GTavrixWebCast::ShouldDoFinalUpdateCompOver();
  EXPECT_TRUE(m_prompt->Texts().empty()) << "no offer without clients";
}

TEST_F(WebCastClientTest, StartPushesTheGameThenChecksTheOutputs) {
  CTavrixWebCast client;
  // Drops what construction logged, such as the enable, so that the list below holds only what
  // Start did.
  Object().m_log.clear();
  ASSERT_EQ(client.Start(), 1);
  // With no game open the id is 0, and the MaxPeriod and AutoGenFileName options that a game adds
  // are absent. OutType is read before Start, since its value decides whether the server may start
  // at all.
  EXPECT_EQ(Filtered(Object().m_log, {"put_Enable", "put_CompID", "put_RefreshTime", "SetOption", "get_OutType",
                                      "Start", "Stop"}),
            (Lines{"put_Enable 3", "put_CompID 0", "put_RefreshTime 10000", "SetOption CurPeriod= ",
                   "SetOption version=5.10.0.0", "get_OutType", "Start"}));
  EXPECT_EQ(client.IsRunning(), 1);

  // A start with none of the outputs a start needs (live score alone) stops.
  struct Case {
    int32_t outputs;
    int starts;
  };
  // Each output bit is tried alone: 0x01, 0x02, 0x04, 0x08 and 0x20 lead to Start and a result of
  // 1, while 0x10 or no bit leads to Stop and 0.
  for (const Case& c : {Case{0x10, 0}, Case{0, 0}, Case{0x01, 1}, Case{0x02, 1}, Case{0x04, 1}, Case{0x08, 1},
                        Case{0x20, 1}}) {
    Object().m_nOutputTypes = c.outputs;
    Object().m_calls.clear();
    EXPECT_EQ(client.Start(), c.starts) << c.outputs;
    EXPECT_EQ(Object().m_calls, Lines{c.starts ? "Start" : "Stop"}) << c.outputs;
    // Restart comes after the comparison of calls, so what it does to the component is not part of
    // that list; only its result is checked.
    EXPECT_EQ(client.Restart(1), c.starts) << c.outputs;
  }
  Object().m_bWorks = 0;
  // Output 1 passes the check on outputs, so the 0 below comes from the failing component and not
  // from a refused start.
  Object().m_nOutputTypes = 1;
  EXPECT_EQ(client.Restart(1), 0) << "a failing restart";
}

TEST_F(WebCastClientTest, OutputQuestionsAreGatedAsTheShellExpects) {
  CTavrixWebCast client;
  struct Case {
    int32_t outputs, type;
    int mustRun, running, answer;
  };
  // Columns are outputs, type, mustRun, running, answer. Type 3 gets 0 although 0x3F has both its
  // bits, and 0x10 gets 0 although its bit is set. With mustRun 1, type 8 is answered 1 only while
  // the server runs; with mustRun 0 the running state does not matter.
  const Case cases[] = {
      {0x01, 1, 0, 0, 1}, {0x02, 2, 0, 0, 1}, {0x02, 1, 0, 0, 0}, {0x3F, 3, 0, 0, 0}, {0x3F, 0x10, 0, 0, 0},
      {0x08, 8, 0, 0, 1}, {0x08, 8, 1, 0, 0}, {0x08, 8, 1, 1, 1}, {0x00, 4, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Object().m_nOutputTypes = c.outputs;
    Object().m_bRunning = c.running;
    EXPECT_EQ(client.GetOutputType(c.type, c.mustRun), c.answer) << c.outputs << " " << c.type;
  }
  struct Need {
    int32_t outputs;
    int fromXml, cstv, native;
  };
  // Output 0x01 needs the native output alone, 0x02 the CSTV one alone, and 0x08 both. 0x10 needs
  // neither, until m_bFromXml turns both answers to 1.
  for (const Need& n : {Need{0x01, 0, 0, 1}, Need{0x02, 0, 1, 0}, Need{0x08, 0, 1, 1}, Need{0x10, 0, 0, 0},
                        Need{0x10, 1, 1, 1}}) {
    Object().m_nOutputTypes = n.outputs;
    GTavrixEditorClient::m_bFromXml = n.fromXml;
    EXPECT_EQ(client.NeedCstvXmlOutput(), n.cstv) << n.outputs;
    EXPECT_EQ(client.NeedNativeOutput(), n.native) << n.outputs;
  }
  // m_bFromXml is still 1 from the last case, so the 0 below is due to OutType being unreadable.
  Object().m_bOutTypeReadable = 0;
  EXPECT_EQ(client.NeedNativeOutput(), 0) << "the flag needs a readable OutType";
  // The flag is static and would otherwise carry over into later tests in the same process.
  GTavrixEditorClient::m_bFromXml = 0;
}

TEST_F(WebCastClientTest, OptionsAndThePlayByPlayReachTheServer) {
  CTavrixWebCast client;
  EXPECT_EQ(client.SetOption("CurGameStatus", std::string(" ")), 1);
  EXPECT_EQ(client.SetOption("CurGameStatus", std::string()), 1);
  EXPECT_EQ(client.SetOption("MaxPeriod", int32_t{2}), 1);
  // The component logs a text option with "=" and a number with "#". A single space is a real
  // value, unlike the empty text, which is still sent but removes the stored entry.
  EXPECT_EQ(Object().m_options, (Lines{"CurGameStatus= ", "CurGameStatus=", "MaxPeriod#2"}));
  EXPECT_EQ(Object().m_optionValues.count("CurGameStatus"), 0u) << "an empty value removes it";
  int32_t number = 0;
  EXPECT_EQ(client.GetOption("MaxPeriod", number), 1);
  EXPECT_EQ(number, 2);
  Object().m_optionValues["Clock"] = "abc";
  number = 7;
  EXPECT_EQ(client.GetOption("Clock", number), 0);
  EXPECT_EQ(number, 7) << "untouched when the value is no number";

  // Nothing while the server is stopped.
  client.PbpAdd(-2, -1, 5, 1, "Kick-off", "");
  EXPECT_TRUE(Object().m_pbp.empty());
  Object().m_bRunning = 1;
  client.PbpAdd(-2, -1, 5, 1, "Kick-off", "x");
  // Creating a node is what records its id: 57 enters the set at once, before the node is sent,
  // while 0 is not recorded and gives a node without an ID attribute.
  auto zero = client.CreateXmlNodeForWebcast("Play", "", 0);
  auto node = client.CreateXmlNodeForWebcast("Play", "", 57);
  ASSERT_TRUE(zero && node);
  EXPECT_EQ(client.GetCstvIdNodeExists(0), 0);
  EXPECT_EQ(client.GetCstvIdNodeExists(57), 1);
  // The ids are crossed on purpose: the node with ID 57 is sent under 0 and the plain one under
  // 57. The log shows both passed on as given, so the argument neither rewrites the node nor is
  // taken from it.
  client.PbpAddXml("CstvPbp", 3, 0, std::move(node));
  client.PbpAddXml("CstvPbp", 3, 57, std::move(zero));
  client.PbpDelete(5);
  EXPECT_EQ(client.GetCstvIdNodeExists(57), 1) << "another id leaves the set";
  client.DeleteCstvPbpNodes(57, "CstvPbp");
  EXPECT_EQ(client.GetCstvIdNodeExists(57), 0);
  // The returned node is dropped at once, yet 58 counts as existing, because the set holds ids and
  // not nodes.
  client.CreateXmlNodeForWebcast("Play", "", 58);
  client.PbpDelete(-2);
  EXPECT_EQ(client.GetCstvIdNodeExists(58), 0) << "delete-all empties the set";
  client.CreateXmlNodeForWebcast("Play", "", 59);
  // Stop empties the set without sending a delete; the log below ends with "Delete -2".
  client.Stop();
  EXPECT_EQ(client.GetCstvIdNodeExists(59), 0) << "as a stop does";
  EXPECT_EQ(Object().m_pbp, (Lines{"Add -2 -1 5 1 Kick-off|x", "PbpAddXml CstvPbp 3 0 <Play ID=57>",
                                   "PbpAddXml CstvPbp 3 57 <Play>", "Delete 5", "DeleteCstv 57 CstvPbp",
                                   "Delete -2"}));
}

TEST_F(WebCastClientTest, TheEndOfGameQuestionComesOnlyForDirtyRunningWebcasts) {
  CTavrixWebCast client;
  struct Case {
    int running;
    const char* dirty;
    platform::MessageAnswer answer;
    Lines calls;
  };
  // Yes uploads first and then stops; No leaves the server alone. The comparison with "TRUE" is
  // case-sensitive, so "true" raises no question, and neither does a stopped server.
  const Case cases[] = {
      {1, "TRUE", platform::IDYES, {"FinalUpload", "Stop"}},
      {1, "TRUE", platform::IDNO, {}},
      {1, "true", platform::IDYES, {}},
      {0, "TRUE", platform::IDYES, {}},
  };
  for (const Case& c : cases) {
    Object().m_bRunning = c.running;
    Object().m_optionValues["Dirty"] = c.dirty;
    Object().m_calls.clear();
    m_prompt->Clear();
    m_prompt->Answer(c.answer);
    client.ShouldDoFinalUpdateCompOver();
    EXPECT_EQ(Object().m_calls, c.calls) << c.dirty;
    // The conditional binds more loosely than &&, so one text is expected only when both
    // conditions hold.
    EXPECT_EQ(m_prompt->Texts().size(), c.running && std::string(c.dirty) == "TRUE" ? 1u : 0u) << c.dirty;
  }
}

TEST_F(WebCastClientTest, SettingsRoundTripAndAFailedSaveKeepsTheOldFile) {
  CTavrixWebCast client;
  const std::string file = (m_root.Path() / "Tavrix Soccer" / "Webcast.stg").string();
  EXPECT_EQ(client.Load({}), 0) << "no file yet";
  Object().m_sSettings = "first";
  ASSERT_EQ(client.Save({}), 1);
  EXPECT_TRUE(std::filesystem::exists(file)) << "the folders are made";

  // The settings change before the failing save, so reading back "first" proves that the file was
  // not touched by it.
  Object().m_sSettings = "second";
  Object().m_bWorks = 0;
  EXPECT_EQ(client.Save({}), 0);
  Object().m_bWorks = 1;
  // Both values are wiped so that what is found after the load must have come from it.
  Object().m_sSettings.clear();
  Object().m_bEnabled = 0;
  ASSERT_EQ(client.Load({}), 1);
  EXPECT_EQ(Object().m_sSettings, "first");
  EXPECT_EQ(Object().m_bEnabled, 3) << "enabled again after a load";

  // A storage file without the "Webcast" storage.
  std::unique_ptr<platform::CStorageFile> other;
  const std::string otherFile = (m_root.Path() / "Other.stg").string();
  ASSERT_EQ(platform::CStorageFile::Create(otherFile, platform::STGM_CREATE | platform::STGM_READWRITE |
                                                          platform::STGM_SHARE_EXCLUSIVE, other),
            platform::S_OK);
  ASSERT_EQ(other->Commit(), platform::S_OK);
  // The file was opened share-exclusive, so it has to be closed before the client tries to open
  // it.
  other.reset();
  EXPECT_EQ(client.Load(otherFile), 0);
}

TEST_F(WebCastClientTest, PropertyPagesShowInTheFrameAndAreSavedAfterwards) {
  struct Shown {
    platform::IMainWindow* owner;
    int x, y;
    std::string caption;
    Lines pages;
  };
  std::vector<Shown> shown;
  // The host captures the local list by reference, which is why it is removed again before the
  // test ends.
  platform::SetPropertyFrameHost([&](platform::IMainWindow* owner, int x, int y, const std::string& caption,
                                     platform::IUnknown*, const Lines& pages) {
    shown.push_back({owner, x, y, caption, pages});
    return platform::S_OK;
  });
  Object().m_pages = {"A.Page", "B.Page"};
  CTavrixWebCast client;
  Object().m_calls.clear();
  // Any distinct non-null address will do, as the host only stores the owner and the test only
  // compares it.
  auto* parent = reinterpret_cast<platform::IMainWindow*>(&shown);
  client.ShowPropertyPage(parent, 40, 30);
  {
    CScopedWebCastComponent pdaComponent(CQelWebCastPda::kProgId);
    CQelWebCastPda pda;
    pda.ShowPropertyPage(parent, 1, 2);
  }
  platform::SetPropertyFrameHost(nullptr);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].owner, nullptr) << "the active window owns the main client's frame";
  EXPECT_EQ(shown[0].caption, "Tavrix Webcast");
  EXPECT_EQ(shown[0].pages, (Lines{"A.Page", "B.Page"}));
  EXPECT_EQ(shown[0].x, 40);
  EXPECT_EQ(shown[1].owner, parent) << "the PDA's is owned by the given window";
  // The pages are asked for before the frame shows, and the save follows it. The PDA client's
  // calls go to its own object and do not appear here.
  EXPECT_EQ(Object().m_calls, (Lines{"GetPages", "Save"}));
}

TEST_F(WebCastClientTest, ThePdaClientStartsWithItsOptionsOnly) {
  CScopedWebCastComponent component(CQelWebCastPda::kProgId);
  CQelWebCastPda pda;
  CScriptedWebCastObject& object = component.Object();
  object.m_log.clear();
  ASSERT_EQ(pda.Start(), 1);
  // The whole log is compared, unfiltered, so one extra property write or option would fail the
  // test.
  EXPECT_EQ(object.m_log, Lines{"Start"}) << "no game, refresh time or database pushed";
  object.m_bRunning = 1;
  EXPECT_EQ(pda.PbpDeleteItem(-2), 1);
  EXPECT_EQ(object.m_pbp, Lines{"Delete -2"});
  EXPECT_EQ(pda.RetrieveRefreshTime(), 1);
  EXPECT_EQ(object.m_nRefreshTime, 10000);
}

TEST(WebCastClientsTest, StripDevDirKeepsTheFolderAboveABuildFolder) {
  // Only a last folder named Release or Debug, in either case, is cut off, and a trailing slash is
  // kept: "/build/debug/" gives "/build/". Another last folder, or a build folder with nothing
  // above it, gives an empty text.
  const std::pair<const char*, const char*> cases[] = {
      {"/build/Release/", "/build/"}, {"/build/Release", "/build"}, {"/build/debug/", "/build/"},
      {"/build/bin/", ""},            {"Release", ""},              {"", ""},
  };
  for (const auto& [path, stripped] : cases) EXPECT_EQ(CTavrixWebCastClientBase::StripDevDir(path), stripped) << path;
}

}  // namespace
