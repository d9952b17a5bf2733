// One transaction on the open season database for an operation that deletes
// and writes many rows: unless committed, everything it did is rolled back
// when it ends, so a failure half-way leaves the season as it was.
#pragma once

class CTavrixSeasonTransaction {
 public:
  CTavrixSeasonTransaction();
  ~CTavrixSeasonTransaction();
  CTavrixSeasonTransaction(const CTavrixSeasonTransaction&) = delete;
  CTavrixSeasonTransaction& operator=(const CTavrixSeasonTransaction&) = delete;

  void Commit();

 private:
  bool m_bOpen = true;
};
