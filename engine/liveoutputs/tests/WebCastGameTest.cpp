// The webcast client with a game open: what a start pushes, in order, and the
// live document rebuilt from the play-by-play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/rules/Rules.h"
#include "engine/reports/names/RecordNames.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/testing/MockEditor.h"
#include "engine/liveoutputs/WebCastClientBase.h"
#include "engine/liveoutputs/testing/ScriptedWebCast.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

class WebCastGameTest : public activecomp_testing::ActiveCompTest {
 protected:
  WebCastGameTest() {
    GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods", "PeriodLength", "OvertimeLength", "CountUpOrDown"});
    // The rules file has to exist before GetRules is called below.
    testing_support::WriteFile(GTavrixNameGenerator::GetRulesIniSeasonPath(kSeason),
                               "; Rules file\r\n; College Soccer\r\n[RULES]\r\nNumberOfPeriods=2\r\n");
    m_compId = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY).GetAutoNumber();
    WritePbpFile(m_compId, 2);
    EXPECT_EQ(Game()->OpenComp(kSeason, m_compId, 1), 1);
    GTavrixRulesClient::SetRules(&m_rules);
    GTavrixRulesClient::GetRules();
  }
  // The static rules pointer refers to a member, so it is cleared here, before the members are
  // destroyed.
  ~WebCastGameTest() override { GTavrixRulesClient::SetRules(nullptr); }

  // The pushes, options and operations of the log.
  Lines Pushed() {
    // The index page and database path are left out of the exact comparison; the path is checked
    // separately, by looking for the season's file name in it.
    Lines kept;
    for (const std::string& entry : m_component.Object().m_log)
      if (entry.rfind("put_IndexPage", 0) != 0 && entry.rfind("put_SeasonDBPath", 0) != 0) kept.push_back(entry);
    return kept;
  }

  CTavrixRules m_rules;
  uint32_t m_compId = 0;
  platform::ScopedPromptRecorder m_prompt;
  CScopedWebCastComponent m_component;
};

TEST_F(WebCastGameTest, StartPushesTheGameThenTheOptionsThenStarts) {
  CTavrixWebCast client;
  CScriptedWebCastObject& object = m_component.Object();
  const std::string name = record_names::OpenGameAutoGenFileName();
  // An empty name would let the expected option shrink to a bare extension, so the test stops here
  // instead.
  ASSERT_FALSE(name.empty());
  for (const int32_t xml : {0, 1}) {
    object.m_log.clear();
    object.m_bOutputXml = xml;
    ASSERT_EQ(client.Start(), 1);
    // The game's own options come after the OutType read and before Start. Between the two rounds
    // only the extension changes: ".html" for 0 and ".xml" for 1.
    EXPECT_EQ(Pushed(), (Lines{"put_Enable 3", "put_CompID " + std::to_string(m_compId), "put_RefreshTime 10000",
                               "SetOption CurPeriod= ", "SetOption version=5.10.0.0", "get_OutType",
                               "SetOption MaxPeriod#2", "SetOption AutoGenFileName=" + name + (xml ? ".xml" : ".html"),
                               "Start"}));
    // Lets the second round begin with a stopped server too.
    object.m_bRunning = 0;
  }
  EXPECT_NE(object.m_sSeasonDBPath.find(kSeason + std::string(".mdb")), std::string::npos) << object.m_sSeasonDBPath;
}

TEST_F(WebCastGameTest, TheDocumentIsRebuiltFromThePlayByPlayInPlayByPlayEntry) {
  // With a strict mock, an editor call that was not announced fails the test.
  testing::StrictMock<MockEditor> editor;
  CTavrixWebCast client;
  CScriptedWebCastObject& object = m_component.Object();
  object.m_sXmlDoc = "<WebCast><PlayByPlay/></WebCast>";
  // Only 0x01 is on, so type 4 can be answered 1 only through the rebuild flag.
  object.m_nOutputTypes = 0x01;
  // The -1 values would remain if the editor were never called, which tells that apart from an
  // answer of 0.
  int fromXmlDuringRebuild = -1, forcedCstv = -1;
  // The action runs inside GetXmlDoc, the only moment at which the raised flag can be observed.
  EXPECT_CALL(editor, UpdateEditor()).WillOnce([&] {
    fromXmlDuringRebuild = GTavrixEditorClient::m_bFromXml;
    forcedCstv = client.GetOutputType(4, 0);
  });
  object.m_calls.clear();
  platform::CXmlDocument document;
  ASSERT_EQ(client.GetXmlDoc(document), 1);
  EXPECT_EQ(fromXmlDuringRebuild, 1);
  EXPECT_EQ(forcedCstv, 1) << "CSTV answered while rebuilding, though it is off";
  EXPECT_EQ(GTavrixEditorClient::m_bFromXml, 0);
  EXPECT_EQ(client.GetOutputType(4, 0), 0);
  EXPECT_EQ(object.m_calls, (Lines{"Start", "Stop", "GetXmlDoc"})) << "started for it and stopped again";
  EXPECT_EQ(document.Root().Name(), "WebCast");

  object.m_sXmlDoc.clear();
  // The first expectation is used up by its single call, so the second rebuild needs its own. The
  // editor is updated even though the empty document then makes the request fail.
  EXPECT_CALL(editor, UpdateEditor());
  EXPECT_EQ(client.GetXmlDoc(document), 0);
  EXPECT_EQ(m_prompt->Texts(), Lines{"Failed to get the XML doc"});
}

}  // namespace
