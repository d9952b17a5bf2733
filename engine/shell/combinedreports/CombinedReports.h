// The league's combined report on the central service: the report ids the
// league keeps, the one page built from those reports, its upload by the
// reporting team and its download by any team of a service game.
#pragma once

#include <string>

#include "engine/centralsync/VentoraProfile.h"

class ITavrixFrameHooks;

class CTavrixCombinedReports {
 public:
  explicit CTavrixCombinedReports(const ITavrixFrameHooks& frame) : m_frame(frame) {}

  // The league's report ids as the service gives them (trimmed, upper case);
  // "" without a profile, a reachable service or a usable reply.
  std::string GetVentoraReportIds(const CTavrixVentoraProfile& profile) const;
  // The combined page of the reports of the comma-separated ids, in their
  // order (blanks ignored, unknown ids skipped), for the open game; "" when
  // the sport has no report catalogue.
  static std::string GenerateCombinedReportByIds(const std::string& ids);
  // Each refusal and the outcome are shown only with `showMessages`; with
  // `fetchIds` the league's ids replace `ids`; a game entered without play by
  // play is uploaded only with `askWithoutPlayByPlay` and the user's Yes.
  void UploadCombinedReport(const std::string& ids, const CTavrixVentoraProfile& profile, int showMessages,
                            int fetchIds, int askWithoutPlayByPlay) const;
  // Writes the game's combined page from the service into the print-outs
  // target folder and opens it.
  void DownloadCombinedReport(const CTavrixVentoraProfile& profile, int showMessages) const;

  // The Submit report and Retrieve report commands, with the open game's
  // synchronisation profile.
  void OnVentoraSubmitReport(const CTavrixVentoraProfile& profile) const;
  void OnVentoraRetrieveReport(const CTavrixVentoraProfile& profile) const;

 private:
  const ITavrixFrameHooks& m_frame;
};
