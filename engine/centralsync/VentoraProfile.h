// One profile of the central synchronisation service: which season and team
// of this program it synchronises, with which service and how.
#pragma once

#include <cstdint>
#include <string>

class CTavrixVentoraProfile {
 public:
  // How a profile synchronises.
  enum eType : int32_t { TYPE_FULL = 0, TYPE_RETRIEVE = 1, TYPE_SINGLE = 2, TYPE_TOURNEY = 3 };

  // Profile 0 is the empty profile.
  explicit CTavrixVentoraProfile(uint32_t profileId = 0);

  int IsValid() const;

  uint32_t GetProfileId() const { return m_dwProfileId; }
  void SetProfileId(uint32_t id) { m_dwProfileId = id; }
  const std::string& GetURL() const { return m_strURL; }
  void SetURL(const std::string& url) { m_strURL = url; }
  const std::string& GetSeason() const { return m_strSeason; }
  void SetSeason(const std::string& season) { m_strSeason = season; }
  uint32_t GetTeamId() const { return m_dwTeamId; }
  void SetTeamId(uint32_t team) { m_dwTeamId = team; }
  const std::string& GetEmail() const { return m_strEmail; }
  void SetEmail(const std::string& email) { m_strEmail = email; }
  uint32_t GetOrgId() const { return m_dwOrgId; }
  void SetOrgId(uint32_t organisation) { m_dwOrgId = organisation; }
  uint32_t GetTournId() const { return m_dwTournId; }
  void SetTournId(uint32_t tournament) { m_dwTournId = tournament; }
  int32_t GetType() const { return m_nType; }
  void SetType(int32_t type) { m_nType = type; }

 private:
  uint32_t m_dwProfileId;
  std::string m_strURL;
  std::string m_strSeason;
  uint32_t m_dwTeamId = 0;
  std::string m_strEmail;
  uint32_t m_dwOrgId = 0;
  uint32_t m_dwTournId = 0;
  int32_t m_nType = TYPE_FULL;
};
