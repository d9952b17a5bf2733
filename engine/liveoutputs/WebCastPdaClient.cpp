#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/liveoutputs/WebCastClientBase.h"

using platform::SUCCEEDED;

namespace {

// The PDA webcast's Enable while the shell offers its commands.
constexpr int32_t kPdaEnabled = 1;

}  // namespace

CQelWebCastPda::CQelWebCastPda()
    : CTavrixWebCastClientBase(CreateServer(kProgId, kQelWebCastPdaInterface), kQelWebCastPdaPbpInterface, "WebcastPda", kPdaEnabled) {
  if (IsInstalled()) SetEnabled(kPdaEnabled);
}

// The PDA webcast has no XML output: the automatic file is always a page.
int CQelWebCastPda::Start() {
  if (!m_pServer) return 0;
  SetOptionsFor(".html");
  return SUCCEEDED(m_pServer->Start());
}

int CQelWebCastPda::Restart(int) {
  if (!m_pServer) return 0;
  SetOptionsFor(".html");
  return SUCCEEDED(m_pServer->Restart());
}

int CQelWebCastPda::Load(const std::string& path) {
  const int loaded = LoadFrom(path);
  if (loaded) SetEnabled(kPdaEnabled);
  return loaded;
}

void CQelWebCastPda::ShowPropertyPage(platform::IMainWindow* parent, int x, int y) {
  if (m_pServer) SetOptionsFor(".html");
  ShowPages(parent, x, y);
}

// A program run from a build's Debug or Release folder finds the seasons
// beside that folder.
int CQelWebCastPda::RetrieveSeasonDBPath() {
  SetSeasonDBPath(StripDevDir(GetProgramDir()) +
                  GTavrixNameGenerator::GetSeasonDBPath(GTavrixActiveCompClient::GetOpenSeason()).string());
  return 1;
}

std::string CQelWebCastPda::DefaultSettingsFile() const { return GetProgramDir() + "WebcastPda.stg"; }
