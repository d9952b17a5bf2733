// What the report-set buttons need of the printouts dialog: its collections
// of reports and the selected one.
#pragma once

#include <string>

class ITavrixPrintOutsCollections {
 public:
  virtual ~ITavrixPrintOutsCollections() = default;
  virtual void AddNewCollection() = 0;
  virtual void SaveSelectedCollection(int confirm, int quiet) = 0;
  virtual void DeleteSelectedCollection() = 0;
  virtual void SelectPreviousCollection() = 0;
  virtual void SelectNextCollection() = 0;
  // The selected collection's name; empty when none is selected.
  virtual std::string GetCollectionSelected() const = 0;
};
