// One profile of the central synchronisation service: which season and team
// of this program it synchronises, with which service and how. Profiles are
// kept in "QelSync.ini" in the common data folder, one section "Profile<id>"
// each, with the id of the profile used last in section "Settings".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CTavrixVentoraProfile {
 public:
  // How a profile synchronises.
  enum eType : int32_t { TYPE_FULL = 0, TYPE_RETRIEVE = 1, TYPE_SINGLE = 2, TYPE_TOURNEY = 3 };

  // Profile 0 is the empty profile.
  explicit CTavrixVentoraProfile(uint32_t profileId = 0);
  CTavrixVentoraProfile(const CTavrixVentoraProfile&) = default;
  CTavrixVentoraProfile& operator=(const CTavrixVentoraProfile&) = default;

  int IsValid() const;

  // Back to the empty profile 0.
  void Reset();
  // Resets, then loads the stored profile of that id: 1 when it is stored;
  // otherwise 0 and the profile stays empty.
  int Set(uint32_t profileId);
  // The association's name, key "OrgName" of the profile's section; "" when
  // absent or for the empty profile.
  std::string GetOrgName() const;
  // Writes the profile's section (every field) in one atomic update of the
  // file; 0 for the empty profile or when the file cannot be written.
  int Save() const;

  // The display and menu text: "<season> - <type> (<id>)".
  std::string GetString() const;
  // "Full Sync", "Retrieve Sync", "Sync Single", "Sync Tourney"; "" for
  // another type.
  std::string GetTypeString() const;
  static std::string GetTypeString(int32_t type);

  // Replaces the array with every stored profile, by id; returns the count.
  static int GetArray(std::vector<CTavrixVentoraProfile>& profiles);
  // The id of the profile used last, 0 when none.
  static uint32_t GetLastSyncProfileId();
  static int SetLastSyncProfileId(uint32_t profileId);
  // "QelSync.ini" in the common data folder.
  static std::filesystem::path GetProfileFilePath();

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

  bool operator==(const CTavrixVentoraProfile& other) const = default;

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
