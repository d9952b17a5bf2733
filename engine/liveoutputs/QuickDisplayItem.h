// A quick-display item: a stored command for a message-centre display of the
// interface program (sign, sequence of a library, how to play it, and the
// request format with its parameters), kept as the section [Qd<number>] of
// "QuickDisplay.ini" in the common data folder, and its "801" request.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/Text.h"

class CTavrixQuickDisplayItem {
 public:
  // A parameter chosen by the user when the item is sent.
  static constexpr const char* kSelect = "%Select";

  // A non-zero number loads that item's section.
  explicit CTavrixQuickDisplayItem(uint32_t number = 0);
  virtual ~CTavrixQuickDisplayItem() = default;
  CTavrixQuickDisplayItem(const CTavrixQuickDisplayItem&) = default;
  CTavrixQuickDisplayItem& operator=(const CTavrixQuickDisplayItem&) = default;
  // Every stored field but the last-dynamic values; texts case-sensitively.
  bool operator==(const CTavrixQuickDisplayItem& other) const;
  bool operator!=(const CTavrixQuickDisplayItem& other) const { return !(*this == other); }

  // Number 0, empty texts, numbers 0, drive a blank, both lists empty.
  void Reset();
  uint32_t GetId() const { return m_nId; }
  void SetId(uint32_t number) { m_nId = number; }
  const std::string& GetName() const { return m_strName; }
  const std::string& GetFormat() const { return m_strFormat; }
  const std::string& GetLibrary() const { return m_strLibrary; }
  const std::string& GetPort() const { return m_strPort; }
  uint32_t GetShowOnToolbar() const { return m_bShowOnToolbar; }

  // A number and a port.
  int IsValid() const { return m_nId != 0 && !m_strPort.empty(); }
  // The port without trailing blanks is not empty.
  int IsValidPort() const { return !platform::TrimRight(m_strPort).empty(); }

  // Loads the section of the number (0: the item's own number, which needs a
  // valid item). An absent section leaves the fields as they are. 1, or 0.
  int ItemLoad(uint32_t number);
  // Writes every key of the item's section in one replace of the file: 1, or
  // 0 for an item without number or port.
  int ItemSave() const;
  // Deletes the item's section: 1 when the file was written.
  int ItemDelete() const;
  // Replaces the last-dynamic values and saves: 1, or 0 for an invalid item.
  int SaveDynamicParams(const platform::StringArray& values);
  // The "801" request wrapped for the item's display port, in the interface
  // program's code page (Windows-1252); empty without number or port.
  std::string GetRequest() const;

  // Every item of the file in ascending number order: 1.
  static int GetArray(std::vector<CTavrixQuickDisplayItem>& items);
  // The numbers of every item section, ascending.
  static void ItemGetAllIDs(std::vector<uint32_t>& numbers);
  // The part after the first "=", empty when there is none.
  static std::string ExtractValue(const std::string& line);
  static std::filesystem::path GetQdItemFileName();
  static std::filesystem::path GetQdInterfaceFileName();
  // "Qd" and the number as five digits.
  std::string GetItemSectionNameOnly() const;
  static std::string SectionName(uint32_t number);

  std::string m_strName;
  uint32_t m_nSign = 0;
  uint32_t m_nDisplayMode = 0;
  uint32_t m_nTimes = 0;
  char m_chDrive = ' ';
  std::string m_strLibrary;
  std::string m_strSequence;
  uint32_t m_nFrame = 0;
  uint32_t m_nOffset = 0;
  std::string m_strFormat;
  std::string m_strPort;
  platform::StringArray m_astrParams;
  platform::StringArray m_astrLastDynamic;
  uint32_t m_bShowOnToolbar = 0;

 private:
  uint32_t m_nId = 0;
};
