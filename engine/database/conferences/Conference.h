// One conference of a season: its name, print name and member teams, kept
// as one section ("Co00001", "Co00002", ...) of the season's
// "Conferences.ini", whose section "Default" names the default conference.
// The operations named "...Registry" work on that file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/Text.h"

class CTavrixConference {
 public:
  using IdArray = std::vector<uint32_t>;

  // Loads the conference when the id is not 0; an id of 0 makes an empty
  // conference of no season.
  explicit CTavrixConference(uint32_t id = 0, const std::string& season = {});
  CTavrixConference(const CTavrixConference&) = default;
  CTavrixConference& operator=(const CTavrixConference&) = default;
  virtual ~CTavrixConference() = default;

  uint32_t GetConfID() const { return m_nId; }
  std::string GetConfName() const { return m_sName; }
  std::string GetConfPrintName() const { return m_sPrintName; }
  int GetNumTeams() const { return static_cast<int>(m_aTeamIds.size()); }
  void SetConfName(const std::string& name) { m_sName = name; }
  void SetConfPrintName(const std::string& name) { m_sPrintName = name; }
  int IsValid() const { return m_nId != 0; }

  // Loads conference `id` of the season (the season is kept when empty); an
  // id of 0 starts a new conference with the next free number. 0 without a season.
  int Set(uint32_t id, const std::string& season);
  void Reset();

  // 0 for the id 0 and for a team already in (AddTeam) or not in (RemoveTeam).
  int AddTeam(uint32_t teamId);
  int RemoveTeam(uint32_t teamId);
  void RemoveAllTeams() { m_aTeamIds.clear(); }
  int IsConferenceTeam(uint32_t teamId) const;
  void GetTeamIdArray(IdArray& teamIds) const { teamIds = m_aTeamIds; }
  void SetTeamIdArray(const IdArray& teamIds) { m_aTeamIds = teamIds; }
  // Keeps the non-zero values among the first `count`.
  void SetTeamIdArray(const uint32_t* teamIds, uint16_t count);
  // "12,7,30": the ids as signed numbers, for SQL IN lists.
  std::string GetTeamIdArrayAsString() const;

  // Same names, print names and teams in any order (all non-zero), and
  // unless comparing for similarity the same id and season.
  int operator==(const CTavrixConference& other) const { return Equals(other, 1); }
  int operator!=(const CTavrixConference& other) const { return !Equals(other, 1); }
  int IsSimilar(const CTavrixConference& other) const { return Equals(other, 0); }

  // Reads the conference's section: one blank for a missing name or print
  // name, no teams for a missing section. Always 1.
  int ConferenceGet();
  // Replaces the section with the conference, in one write; 0 when the file
  // could not be written.
  int ConferenceSet();
  int ConferenceDelete();
  int LoadFromRegistry() { return m_nId ? ConferenceGet() : 0; }
  int SaveToRegistry() { return m_nId ? ConferenceSet() : 0; }
  int DeleteFromRegistry() { return ConferenceDelete(); }
  std::string GetRegistryKeyNameOnly() const;

  static std::filesystem::path GetConfIniFileName(const std::string& season);
  // Appends the season's conference section names, sorted.
  static void ConferenceGetAllIDs(platform::StringArray& names, const std::string& season);
  static std::string ExtractValue(const std::string& line);
  // Every conference of the season, in section-name order; 0 without a season.
  static int GetArray(std::vector<CTavrixConference>& conferences, const std::string& season);
  // 1 when the season names a default conference (its id through `id`).
  static int GetDefaultImport(const std::string& season, uint32_t* id);
  static int SetDefaultImport(const std::string& season, uint32_t id);

 protected:
  uint32_t GetNextAvailNumber() const;

 private:
  static uint32_t NumberOfSection(const std::string& name);
  int Equals(const CTavrixConference& other, int sameIdAndSeason) const;

  uint32_t m_nId = 0;
  std::string m_sName;
  std::string m_sPrintName;
  IdArray m_aTeamIds;
  std::string m_sSeason;
};
