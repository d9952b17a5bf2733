// Submits a game's file to the central service: the checks that refuse the
// upload, the request, and the comment the service asks for when it has the
// game already.
#pragma once

#include <cstdint>
#include <string>

#include "engine/centralsync/VentoraProfile.h"
#include "engine/centralsync/service/IsapiPost.h"

class CTavrixDBCompStatsRec;
class ITavrixFrameHooks;
class ITavrixVentoraWindows;

class CTavrixGameFileUpload {
 public:
  CTavrixGameFileUpload(ITavrixFrameHooks& frame, ITavrixVentoraWindows& windows)
      : m_frame(frame), m_windows(windows) {}

  // Each refusal and the service's reply are shown only with `showMessages`;
  // without it the user is asked first unless `noQuestion` or the game is of
  // today or tomorrow.
  void UploadGameFile(uint32_t compId, const CTavrixVentoraProfile& profile, int showMessages, int noQuestion);
  // The service's reply, or why no request was made.
  std::string SendGameFileToIsapi(const std::string& file, uint32_t leagueId, const std::string& teamLeagueId,
                                  const CTavrixVentoraProfile& profile) const;
  std::string SendGameFileCommentToIsapi(const std::string& seasonId, uint32_t leagueId,
                                         const std::string& teamLeagueId, const std::string& modDate,
                                         const std::string& comment, const CTavrixVentoraProfile& profile) const;
  // The file as the service reads it: "'", tab and "&" written "*apos;",
  // "*tab;" and "*amp;".
  static std::string EncodeGameFile(const std::string& file);

 private:
  // One request to the profile's service, under a wait cursor.
  static std::string Send(const CTavrixVentoraProfile& profile, const std::string& command, const TIsapiFields& fields);
  // The checks of the game and the profile: the refusal's text, "" when the
  // game may be uploaded through the profile.
  static std::string Refusal(CTavrixDBCompStatsRec& game, const CTavrixVentoraProfile& profile);
  // Asks for the comment the service wants; the reply of the comment, or
  // "Successfully uploaded." when none is given.
  std::string SendComment(const std::string& reply, uint32_t leagueId, const std::string& teamLeagueId,
                          const CTavrixVentoraProfile& profile) const;

  ITavrixFrameHooks& m_frame;  // makes the game file
  ITavrixVentoraWindows& m_windows;  // asks for the comment
};
