// The work of the export package, without its window: the open game's
// formats offered, the choices kept in the settings, and the export of the
// game file and the XML file under one prefix in one folder, after the
// checks of the choices. The window (CTavrixDlgExportPackage) moves the
// choices in and out and writes the sport's reports.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/interchange/formats/FFFactory.h"

class CTavrixExportPackage {
 public:
  struct SChoices {
    int m_bReports = 0;
    std::vector<uint32_t> m_aReports;  // the selected report ids
    int m_bGameFile = 0;
    std::string m_sFormat;  // the chosen format's name; empty for none
    int m_bXml = 0;
    std::string m_sLocation;  // the export folder, ending in a separator
    std::string m_sPrefix;
  };
  // The control to give the focus after a refusal.
  enum EFocus { kNoFocus, kReportList, kFormatList, kBrowse, kPrefix };
  struct SFormatEntry {
    std::string m_sText;  // "name (*.ext)", or the name alone
    std::string m_sName;
  };

  CTavrixExportPackage() = default;
  ~CTavrixExportPackage();
  CTavrixExportPackage(const CTavrixExportPackage&) = delete;
  CTavrixExportPackage& operator=(const CTavrixExportPackage&) = delete;

  // The application's competition formats named "Tavrix", those named
  // "Tavrix Pbp" only while the open game is entered play by play.
  std::vector<SFormatEntry> LoadFormats();
  static SChoices LoadChoices();
  static void SaveChoices(const SChoices& choices);

  // Checks the choices (each refusal its message, the focus in `focus`),
  // probes the folder with a file of its own, writes the reports through
  // `writeReports` (folder, prefix), the game file and the XML file, stores
  // the choices and says "Successfully exported!". A game or XML file not
  // written ends it with "Export File FAILED!!!\n" and its path. 1 when done.
  int Export(const SChoices& choices, const std::function<void(const std::string&, const std::string&)>& writeReports,
             EFocus& focus);

 private:
  CTavrixFF* Format(const std::string& name) const;

  CTavrixFFList m_aFormats;
};
