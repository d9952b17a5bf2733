// The makers of the soccer report objects. The report classes derive from the
// soccer report base, which holds the catalogue, so the catalogue reaches them
// through this interface: the record factory installs the program's makers.
#pragma once

class CTavrixPrint;

class IVXSocReportClasses {
 public:
  virtual ~IVXSocReportClasses() = default;
  // A new report of the id's class that the caller owns; null for an id
  // without a class.
  virtual CTavrixPrint* NewReport(int reportID) = 0;

  // Returns the one it replaces (not owned).
  static IVXSocReportClasses* Install(IVXSocReportClasses* classes) {
    IVXSocReportClasses* previous = m_pInstalled;
    m_pInstalled = classes;
    return previous;
  }
  // Null when nothing is installed.
  static CTavrixPrint* New(int reportID) { return m_pInstalled ? m_pInstalled->NewReport(reportID) : nullptr; }

 private:
  static inline IVXSocReportClasses* m_pInstalled = nullptr;
};
