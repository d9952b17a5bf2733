/*
 * Works out from the request which action starts by itself, and turns an action into its result
 * line.
 */
#include "engine/centralsync/QelSync.h"

#include <utility>

CTavrixQelSync::CTavrixQelSync(SQelSyncRequest request) : m_request(std::move(request)) {}

CTavrixQelSync::eAction CTavrixQelSync::GetAutoStartAction() const {
  const bool rosterMode = m_request.m_eStart == QSS_ROSTER_DOWNLOAD;
  if (rosterMode && m_request.m_team.IsValid()) return QSA_ROSTER_DOWNLOAD;
  // A roster start without a valid team ends up here and synchronises, even with no profile or
  // password.
  if (rosterMode || (m_request.m_dwProfileId != 0 && !m_request.m_strPassword.empty())) return QSA_SYNCHRONISE;
  return QSA_NONE;
}

std::string CTavrixQelSync::Run(eAction action) {
  if (action == QSA_NONE) return "";
  if (m_request.m_dwProfileId != 0) CTavrixVentoraProfile::SetLastSyncProfileId(m_request.m_dwProfileId);
  return action == QSA_ROSTER_DOWNLOAD ? kRosterNotDownloaded : kSeasonNotSynchronised;
}
