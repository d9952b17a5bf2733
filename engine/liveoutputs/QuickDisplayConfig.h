// The interface program's configuration as the quick display reads it: the
// request fields and formats of "interface.ini" and the display ports of
// [DispPorts] in "QuickDisplay.ini", and the writers of both from the
// program's "<802>" answer. Missing files give empty lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/Text.h"

// [FieldParams]: entries of a name, a number, a text and a number.
class CTavrixQdReqFields {
 public:
  struct SEntry {
    std::string m_strName;
    int32_t m_nFirst = 0;
    std::string m_strText;
    int32_t m_nSecond = 0;
  };
  CTavrixQdReqFields();
  virtual ~CTavrixQdReqFields() = default;
  // The text part of the entry of that exact name; empty when none.
  std::string GetFieldText(const std::string& name) const;
  const std::vector<SEntry>& GetEntries() const { return m_entries; }

 private:
  std::vector<SEntry> m_entries;
};

// [Formats]: a format name and its parameter names, separated by TAB.
class CTavrixQdReqFormats {
 public:
  CTavrixQdReqFormats();
  virtual ~CTavrixQdReqFormats() = default;
  // Empty when out of range.
  std::string GetFormatName(int index) const;
  // The parameter names of the last format of that exact name (empty pieces
  // dropped); the list is left as it was when no format has the name.
  void GetFormatParams(const std::string& format, platform::StringArray& names) const;
  std::string GetFormatParamText(const std::string& format) const;
  int GetCount() const { return static_cast<int>(m_entries.size()); }

 private:
  std::vector<std::pair<std::string, std::string>> m_entries;  // name, parameter text
};

// [DispPorts]: the display port names.
class CTavrixQdReqPorts {
 public:
  CTavrixQdReqPorts();
  virtual ~CTavrixQdReqPorts() = default;
  std::string GetPortName(int index) const;
  void GetPorts(platform::StringArray& ports) const { ports = m_ports; }
  int GetCount() const { return static_cast<int>(m_ports.size()); }

 private:
  platform::StringArray m_ports;
};

// Rewrites [DispPorts] with the "<Port>" values of the answer, as found.
void UpdateQdDisplayPorts(const std::string& answer);
// Replaces "interface.ini" with the text, each lone line feed written as
// CR LF: false when it could not be written (the old file stays).
bool WriteQdInterfaceFile(const std::string& text);
