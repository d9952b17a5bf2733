// The standard interfaces a component offers beside its own: keeping its
// settings in a storage the caller opens, and naming its property pages,
// which the property frame shows one tab each.
#pragma once

#include <string>
#include <vector>

#include "platform/com/StorageFile.h"
#include "platform/com/Unknown.h"

namespace platform {

class IPersistStorage : public IUnknown {
 public:
  static constexpr std::string_view kName = "IPersistStorage";
  // The storage's content is the component's own.
  virtual HRESULT Load(CStorage* storage) = 0;
  virtual HRESULT Save(CStorage* storage, int sameAsLoad) = 0;
};

class ISpecifyPropertyPages : public IUnknown {
 public:
  static constexpr std::string_view kName = "ISpecifyPropertyPages";
  // The ProgIDs of the pages, in tab order.
  virtual HRESULT GetPages(std::vector<std::string>* pages) = 0;
};

// A property page: it edits the objects given to it; its controls are built
// into the tab the frame gives it (a QWidget, passed without Qt's types).
class IPropertyPage : public IUnknown {
 public:
  static constexpr std::string_view kName = "IPropertyPage";
  virtual HRESULT SetObjects(IUnknown* object) = 0;
  virtual HRESULT GetTitle(std::string* title) = 0;
  virtual HRESULT Activate(void* parentWidget) = 0;
  // Writes the page's values into its object.
  virtual HRESULT Apply() = 0;
};

}  // namespace platform
