// The conference editor without its window: the season in use and the loaded
// conference, and the rules of saving, adding and deleting conferences and
// of the season's default import conference. Every change is written to the
// season's conference file at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/conferences/Conference.h"

class CTavrixConferenceEditor {
 public:
  CTavrixConferenceEditor() = default;
  // Puts the open game's season back as the open season database.
  ~CTavrixConferenceEditor();
  CTavrixConferenceEditor(const CTavrixConferenceEditor&) = delete;
  CTavrixConferenceEditor& operator=(const CTavrixConferenceEditor&) = delete;

  const std::string& GetSeason() const { return m_sSeason; }
  // Makes the season the one in use, opens its database and resets the
  // conference; false, doing nothing, when it already is.
  bool ChooseSeason(const std::string& season);
  void ClearSeason();

  // The loaded conference; id 0 when none.
  const CTavrixConference& GetConference() const { return m_conference; }
  // Loads the conference of that id (0: none) unless it is loaded already.
  void Load(uint32_t id);

  // True when a conference is loaded and the texts or the set of teams
  // differ from it.
  bool ShouldSave(const std::string& identifier, const std::string& printName,
                  const std::vector<uint32_t>& teams) const;
  // Stores the values in the loaded conference, asking "Save Information to
  // Updated Conference?" unless `unasked`: 1 when saved, 0 when declined or
  // not written, -1 without a conference.
  int Save(const std::string& identifier, const std::string& printName, const std::vector<uint32_t>& teams,
           bool unasked);
  // A new conference "Add New Conference"/"New Conf" with the next free id,
  // stored and loaded; its id (0 when not written).
  uint32_t AddNew();
  // Deletes the loaded conference after the question, clearing the default
  // import conference when it was that one; 1 when deleted.
  int Delete();

  // The default import conference becomes the loaded one.
  int SetDefaultImport();
  // The identifier of the season's default import conference, "" for none.
  std::string GetDefaultImportName() const;

 private:
  std::string m_sSeason;
  CTavrixConference m_conference;
};
