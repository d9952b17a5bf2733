// What the synchronisation dialog starts by itself, what each run reports,
// and the hook through which code without windows opens the dialog.
#include "engine/centralsync/QelSync.h"

#include <gtest/gtest.h>

#include "engine/centralsync/testing/CentralSyncFixture.h"
#include "platform/ui/Prompt.h"

namespace {

class QelSyncTest : public centralsync_testing::CentralSyncTest {};

// Sets only the four fields that decide the start; the profile, the competition id and the
// automatic flag keep the defaults of SQelSyncRequest. With three arguments the start mode is
// QSS_SYNCHRONISE.
SQelSyncRequest Request(uint32_t profileId, const std::string& password, uint32_t team,
                        eQelSyncStart start = QSS_SYNCHRONISE) {
  SQelSyncRequest request;
  request.m_dwProfileId = profileId;
  request.m_strPassword = password;
  request.m_team = TTmID(team);
  request.m_eStart = start;
  return request;
}

TEST_F(QelSyncTest, TheRosterDownloadIsAStartModeNeverAPassword) {
  struct Case {
    SQelSyncRequest request;
    CTavrixQelSync::eAction action;
    std::string line;
  };
  // A plain synchronisation needs both a profile id and a password: 5 with "" starts nothing, even
  // with team 7. A roster download needs no password but a real team: team 7 downloads, while 0
  // and 0xFFFFFFFF fall back to QSA_SYNCHRONISE although the password is empty.
  const std::vector<Case> cases = {
      {Request(0, "", 0), CTavrixQelSync::QSA_NONE, ""},
      {Request(0, "secret", 0), CTavrixQelSync::QSA_NONE, ""},
      {Request(5, "", 7), CTavrixQelSync::QSA_NONE, ""},
      {Request(5, "secret", 0), CTavrixQelSync::QSA_SYNCHRONISE, "Season not synchronised."},
      {Request(5, "secret", 7), CTavrixQelSync::QSA_SYNCHRONISE, "Season not synchronised."},
      // The marker text older callers passed is an ordinary password here.
      {Request(5, "DoProc5", 7), CTavrixQelSync::QSA_SYNCHRONISE, "Season not synchronised."},
      {Request(5, "", 7, QSS_ROSTER_DOWNLOAD), CTavrixQelSync::QSA_ROSTER_DOWNLOAD, "Roster not downloaded."},
      {Request(5, "", 0xFFFFFFFF, QSS_ROSTER_DOWNLOAD), CTavrixQelSync::QSA_SYNCHRONISE, "Season not synchronised."},
      {Request(5, "", 0, QSS_ROSTER_DOWNLOAD), CTavrixQelSync::QSA_SYNCHRONISE, "Season not synchronised."},
  };
  for (const Case& test : cases) {
    CTavrixQelSync sync(test.request);
    const std::string label = std::to_string(test.request.m_dwProfileId) + "/" + test.request.m_strPassword + "/" +
                              std::to_string(test.request.m_team.GetValue()) + "/" +
                              std::to_string(test.request.m_eStart);
    // Run gets the action the object itself chose, as the dialog does it. For QSA_NONE the line
    // must be empty.
    EXPECT_EQ(sync.GetAutoStartAction(), test.action) << label;
    EXPECT_EQ(sync.Run(sync.GetAutoStartAction()), test.line) << label;
  }
}

TEST_F(QelSyncTest, ARunRecordsItsProfileAsTheOneUsedLast) {
  CTavrixQelSync none(Request(0, "", 7, QSS_ROSTER_DOWNLOAD));
  none.Run(none.GetAutoStartAction());
  EXPECT_EQ(CTavrixVentoraProfile::GetLastSyncProfileId(), 0u);

  // A profile id without a password chooses QSA_NONE, so running it must leave the last id at 0
  // and not store 12.
  CTavrixQelSync waiting(Request(12, "", 0));
  waiting.Run(waiting.GetAutoStartAction());  // nothing runs
  EXPECT_EQ(CTavrixVentoraProfile::GetLastSyncProfileId(), 0u);

  // The same id with a password does run. It is recorded as 12 although such a run reports "Season
  // not synchronised.".
  CTavrixQelSync sync(Request(12, "secret", 0));
  sync.Run(sync.GetAutoStartAction());
  EXPECT_EQ(CTavrixVentoraProfile::GetLastSyncProfileId(), 12u);
}

TEST_F(QelSyncTest, TheDialogHookRunsTheInstalledRunner) {
  // The runner is shared by the whole process. SetRunner hands back the one it replaces, which is
  // kept here and put back at the end.
  const GTavrixQelSyncDialog::Runner previous = GTavrixQelSyncDialog::SetRunner(nullptr);
  EXPECT_EQ(GTavrixQelSyncDialog::Run(Request(1, "x", 0)), platform::IDCANCEL);

  SQelSyncRequest received;
  // The lambda refers to the local variable received, so it must not stay installed after this
  // test returns.
  GTavrixQelSyncDialog::SetRunner([&](const SQelSyncRequest& request, platform::IMainWindow*) {
    received = request;
    return platform::IDOK;
  });
  // Each field gets a value of its own, so a field that is lost or swapped on the way to the
  // runner shows up.
  SQelSyncRequest sent = Request(3, "", 9, QSS_ROSTER_DOWNLOAD);
  sent.m_bAutomatic = 1;
  sent.m_dwCompId = 44;
  EXPECT_EQ(GTavrixQelSyncDialog::Run(sent), platform::IDOK);
  EXPECT_EQ(received.m_dwProfileId, 3u);
  EXPECT_EQ(received.m_team, TTmID(9));
  EXPECT_EQ(received.m_eStart, QSS_ROSTER_DOWNLOAD);
  EXPECT_EQ(received.m_bAutomatic, 1);
  EXPECT_EQ(received.m_dwCompId, 44u);
  GTavrixQelSyncDialog::SetRunner(previous);
}

}  // namespace
