/*
 * Exports the open game as an XML file and checks the bytes written, the save dialog and each
 * refusal. The document comes from a scripted webcast component reached through the frame's
 * webcast clients, and the export turns it into Latin-1 with Windows line ends. The fixture
 * replaces the file dialog and collects prompts, so nothing waits for a user. Each test opens a
 * game first, because only the open competition can be exported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/com/ComCreate.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/testing/MockEditor.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/liveoutputs/WebCastClients.h"
#include "engine/liveoutputs/testing/ScriptedWebCast.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/FileDialog.h"
#include "platform/xml/XmlDocument.h"

namespace {

// The text is UTF-8 with bare line feeds although its declaration says UTF-16, so the export has
// to change the declaration, the characters and the line ends. The two names differ on purpose:
// the first fits in Latin-1, the second does not.
constexpr char kLiveDocument[] =
    "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<sogame>\n<venue home=\"M\xc3\xbcller\" "
    "visitor=\"\xc5\x81ukasz\"/>\n</sogame>\n";
constexpr char kNoDocument[] = "Failed to obtain information for XML file. Can not continue!";

std::string Bytes(const std::filesystem::path& path) {
  // Binary mode keeps the carriage returns, which text mode would drop on Windows.
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The open game of an open season, the frame's webcast clients with an
// installed component that holds the live document, and the editor.
class XmlGameExportTest : public activecomp_testing::ActiveCompTest {
 protected:
  XmlGameExportTest() {
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    m_component.Object().m_sXmlDoc = kLiveDocument;
    // The runner captures this fixture, so the destructor must put the previous one back before
    // the members it uses are gone. An empty m_chosen plays the part of a cancelled dialog.
    m_previousDialog = platform::InstallFileDialog([this](const platform::SFileDialog& dialog) {
      m_dialogs.push_back(dialog);
      return m_chosen;
    });
  }
  ~XmlGameExportTest() override {
    platform::InstallFileDialog(m_previousDialog);
    platform::AppProfile::SetIniPath({});
  }

  uint32_t OpenGame(uint8_t entryMode) {
    const uint32_t compId = AddGame(CS_COMPLETE, entryMode).GetAutoNumber();
    // The play-by-play file must exist before OpenComp is called for a game of that entry mode.
    if (entryMode == EM_PLAY_BY_PLAY) WritePbpFile(compId, 1);
    EXPECT_EQ(Game()->OpenComp(kSeason, compId, 1), 1);
    return compId;
  }

  std::filesystem::path Target() const { return m_root.Path() / "game.xml"; }

  // The component is declared before the clients, so it is installed when they are built and is
  // destroyed after them.
  CScopedWebCastComponent m_component;
  // Optional so that a test can take the clients away, or build them again after changing what is
  // installed.
  std::optional<CTavrixWebCastClients> m_clients{std::in_place};
  testing::NiceMock<MockEditor> m_editor;
  platform::FileDialogRunner m_previousDialog;
  std::vector<platform::SFileDialog> m_dialogs;
  std::optional<std::string> m_chosen;
  CTavrixImportExportFile m_file;
};

TEST_F(XmlGameExportTest, LiveDocumentWrittenAsLatin1) {
  const uint32_t compId = OpenGame(EM_PLAY_BY_PLAY);
  // Once by the export, once more by the client's rebuild of the document.
  EXPECT_CALL(m_editor, UpdateEditor()).Times(2);
  ASSERT_EQ(m_file.ExportTavrixCompetitionFileXML(Target().string(), kSeason, compId), 1);

  const std::string bytes = Bytes(Target());
  // Finding the text at position 0 means that the file starts with it.
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n", 0), 0u) << bytes;
  EXPECT_EQ(bytes.find("UTF-16"), std::string::npos);
  // U+00FC is the single byte FC in Latin-1, while U+0141 has no place there and is written as its
  // decimal number, 321.
  EXPECT_NE(bytes.find("M\xfcller"), std::string::npos) << "one byte";
  EXPECT_NE(bytes.find("&#321;ukasz"), std::string::npos) << "a character reference";
  for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
    EXPECT_EQ(bytes[at - 1], '\r') << at;
  platform::CXmlDocument saved;
  // Loading the file again proves that the new declaration matches the bytes: both names come back
  // as the original UTF-8.
  ASSERT_TRUE(saved.LoadFile(Target()));
  EXPECT_EQ(saved.SelectSingleNode("/sogame/venue/@home").GetText(), "M\xc3\xbcller");
  EXPECT_EQ(saved.SelectSingleNode("/sogame/venue/@visitor").GetText(), "\xc5\x81ukasz");
  // The component was started for the rebuild and stopped again before its
  // document was read; no dialog.
  EXPECT_EQ(m_component.Object().m_calls, (std::vector<std::string>{"Start", "Stop", "GetXmlDoc"}));
  EXPECT_TRUE(m_dialogs.empty());
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(XmlGameExportTest, FileChosenInTheSaveDialog) {
  const uint32_t compId = OpenGame(EM_BOX_GAME_TOTALS);
  // A box score game is exported without asking the editor to update, unlike the play-by-play game
  // above.
  EXPECT_CALL(m_editor, UpdateEditor()).Times(0);
  std::string folder = (m_root.Path() / "exports").string();
  CVxRegistry().SetExportCompFolder(folder);
  // An empty path brings up the dialog. Cancelling returns 0 without a message, since the user
  // already knows.
  EXPECT_EQ(m_file.ExportTavrixCompetitionFileXML("", kSeason, compId), 0) << "cancelled";
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  m_chosen = Target().string();
  ASSERT_EQ(m_file.ExportTavrixCompetitionFileXML("", kSeason, compId), 1);
  EXPECT_TRUE(std::filesystem::exists(Target()));
  ASSERT_EQ(m_dialogs.size(), 2u);
  EXPECT_FALSE(m_dialogs[0].m_bOpen);
  EXPECT_EQ(m_dialogs[0].m_sDefaultExt, "xml");
  EXPECT_EQ(m_dialogs[0].m_sFilter, "XML Files (*.xml)|*.xml|All Files (*.*)|*.*||");
  // The stored export folder reaches the dialog with a separator at its end; the empty last path
  // part produces it here.
  EXPECT_EQ(m_dialogs[0].m_sFolder, (m_root.Path() / "exports" / "").string());
}

TEST_F(XmlGameExportTest, OnlyTheOpenGameIsExported) {
  const uint32_t compId = OpenGame(EM_BOX_GAME_TOTALS);
  // This game is added but not opened, so its id is valid and still has to be refused.
  const uint32_t otherId = AddGame().GetAutoNumber();
  const std::string notOpen =
      "In order to complete the XML export, the competition being exported must be the currently open competition! "
      "Please open the competition, then try to export again.";
  const struct {
    const char* season;
    uint32_t compId;
    std::string message;
  } cases[] = {{kSeason, 0, "Invalid competition ID!"}, {"Other", compId, notOpen}, {kSeason, otherId, notOpen}};
  for (const auto& test : cases) {
    m_prompt->Clear();
    EXPECT_EQ(m_file.ExportTavrixCompetitionFileXML(Target().string(), test.season, test.compId), 0);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{test.message});
  }
  m_prompt->Clear();
  // Without the clients object the export stops with the install message, even though the game is
  // the open one.
  m_clients.reset();
  EXPECT_EQ(m_file.ExportTavrixCompetitionFileXML(Target().string(), kSeason, compId), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{
                                   "The WebCast module must be installed to export competition files in the XML "
                                   "format.\n\nPlease install the Tavrix WebCast. It can be downloaded from "
                                   "https://www.corvalen.com/downloads."});
  EXPECT_FALSE(std::filesystem::exists(Target()));
  EXPECT_TRUE(m_dialogs.empty());
}

TEST_F(XmlGameExportTest, NoDocumentLeavesTheOldFile) {
  const uint32_t compId = OpenGame(EM_BOX_GAME_TOTALS);
  // An earlier file stands at the target to show that a failed export does not empty or replace
  // it.
  std::ofstream(Target(), std::ios::binary) << "old file\r\n";
  m_component.Object().m_sXmlDoc.clear();
  EXPECT_EQ(m_file.ExportTavrixCompetitionFileXML(Target().string(), kSeason, compId), 0);
  // Two messages appear in order: the particular cause first, then the export's general one, which
  // the case below shares.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Failed to get the XML doc", kNoDocument}));
  EXPECT_EQ(Bytes(Target()), "old file\r\n");

  // Without a component, as in a program with no webcast installed.
  m_clients.reset();
  // The null registration takes the component away. The clients are dropped before it and built
  // after it, so that they start out with nothing installed; here the object exists but has no
  // component behind it.
  platform::CoRegisterClass(CTavrixWebCast::kProgId, nullptr);
  m_clients.emplace();
  m_prompt->Clear();
  EXPECT_EQ(m_file.ExportTavrixCompetitionFileXML(Target().string(), kSeason, compId), 0);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Webcast is not installed.", kNoDocument}));
  EXPECT_EQ(Bytes(Target()), "old file\r\n");
}

}  // namespace
