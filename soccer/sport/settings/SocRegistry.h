// The soccer program's settings store: on the one-time move out of the
// registry it also copies the soccer conference report settings.
#pragma once

#include "engine/foundation/settings/VxRegistry.h"

class CVXSocRegistry : public CVxRegistry {
 public:
  // The report lists of the team (1000) and individual (1001) conference reports.
  static const platform::StringArray& TeamConferenceReports();
  static const platform::StringArray& IndividualConferenceReports();

  // Copies the conference report settings of every report collection from
  // the registry into the profile INI; 1.
  int MovetoIni() override;
};
