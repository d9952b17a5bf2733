// The game XML file: the webcast's live game document of the open game,
// written as ISO-8859-1 text with CR LF line ends. Only the open game is in
// that document, so no other game can be exported.
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/PbpEditor.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace {

constexpr char kInvalidCompetition[] = "Invalid competition ID!";
constexpr char kNotOpenCompetition[] =
    "In order to complete the XML export, the competition being exported must be the currently open competition! "
    "Please open the competition, then try to export again.";
constexpr char kWebCastMissing[] =
    "The WebCast module must be installed to export competition files in the XML format.\n\n"
    "Please install the Tavrix WebCast. It can be downloaded from https://www.corvalen.com/downloads.";
constexpr char kNoDocument[] = "Failed to obtain information for XML file. Can not continue!";

}  // namespace

// Checks the id, the open game and the webcast in this order before a path is asked for, so the
// user does not choose a file for an export that cannot run. Returns 0 on any of these failures,
// after a message.
int CTavrixImportExportFile::ExportTavrixCompetitionFileXML(const std::string& path, const std::string& season,
                                                            uint32_t compId) {
  if (compId == 0) {
    platform::ShowMessage(kInvalidCompetition);
    return 0;
  }
  // The season is compared as well as the id, because the id alone does not say which season's
  // game is meant.
  if (season != GTavrixActiveCompClient::GetOpenSeason() || compId != GTavrixActiveCompClient::GetOpenCompIDValue() ||
      !GTavrixActiveCompClient::IsCompOpen()) {
    platform::ShowMessage(kNotOpenCompetition);
    return 0;
  }
  if (!GTavrixWebCast::GetWebCastClient()) {
    platform::ShowMessage(kWebCastMissing);
    return 0;
  }
  std::string target = path;
  // A path given by the caller is used without asking; the dialog appears only for an empty one.
  if (target.empty()) {
    platform::SFileDialog dialog;
    dialog.m_bOpen = false;
    dialog.m_sDefaultExt = "xml";
    dialog.m_sFilter = "XML Files (*.xml)|*.xml|All Files (*.*)|*.*||";
    CVxRegistry().GetExportCompFolder(dialog.m_sFolder);
    const std::optional<std::string> chosen = platform::RunFileDialog(dialog);
    // Cancelling is the user's choice, so it returns 0 without a message.
    if (!chosen) return 0;
    target = *chosen;
  }
  // This has to happen before GetXmlDoc below, or whatever the editor still brings up to date
  // would come too late for the document. It applies just to play-by-play entry with an editor
  // present.
  if (ITavrixPbpEditor* editor = GTavrixEditorClient::GetEditor();
      editor && GTavrixActiveCompClient::GetEntryMode() == EM_PLAY_BY_PLAY)
    editor->UpdateEditor();

  // Set after the dialog and prompts above; the wait cursor lasts until the method returns.
  platform::CWaitCursor wait;
  platform::CXmlDocument document;
  if (!GTavrixWebCast::GetXmlDoc(document)) {
    platform::ShowMessage(kNoDocument);
    return 0;
  }
  return SaveXmlDocumentToFile(document, target, 1);
}

// The application's default export hook, declared with the application.
int CTavrixApp::ExportTavrixCompetitionFileXML(const std::filesystem::path& path, const std::string& season,
                                              TCompID compId) {
  // A new object for each call keeps the state of other exports out of this one.
  CTavrixImportExportFile file;
  return file.ExportTavrixCompetitionFileXML(path.string(), season, compId.GetValue());
}
