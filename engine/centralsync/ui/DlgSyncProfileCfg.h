// The synchronisation profile dialog as far as the program has it: the
// profile (0 is the empty one) and the season it is set up for, shown under
// the "not available" text, with Close. The season dialog opens it for a new
// season.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "engine/centralsync/VentoraProfile.h"

class QLabel;

class CTavrixDlgSyncProfileCfg : public QDialog {
 public:
  static constexpr char kName[] = "Ventora Profile";

  CTavrixDlgSyncProfileCfg(QWidget* parent, uint32_t profileId);

  void SetSeason(const std::string& season);
  void SetNewSeason(int newSeason) { m_bNewSeason = newSeason; }
  int IsNewSeason() const { return m_bNewSeason; }
  const CTavrixVentoraProfile& GetProfile() const { return m_profile; }

 private:
  CTavrixVentoraProfile m_profile;
  int m_bNewSeason = 0;
  QLabel* m_pSeason;
};
