// One command of a receive transaction: its texts, by convention the
// command's name first and its arguments after. The library gives commands
// no meaning; a port class of the program runs them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive/Object.h"

class CVxCommCmd : public platform::CObject {
  VX_DECLARE_SERIAL(CVxCommCmd)

 public:
  CVxCommCmd() = default;
  CVxCommCmd(const CVxCommCmd&) = default;
  CVxCommCmd& operator=(const CVxCommCmd&) = default;

  // A negative index appends, one inside the list inserts before it; any
  // other index adds nothing and gives 0.
  int AddParam(const std::string& text, int index);
  int GetParam(std::string& text, int index) const;
  int SetParam(const std::string& text, int index);
  int RemoveParam(int index);
  void RemoveAllParams() { m_params.clear(); }
  int GetParamsCount() const { return static_cast<int>(m_params.size()); }

  // The texts joined by single blanks; the second also turns tabs to blanks.
  std::string GetCmdString() const;
  std::string GetCmdStringNoTabs() const;
  static uint32_t RegisterClipboardFormatA();

  void Serialize(platform::CArchive& archive) override;

 private:
  std::vector<std::string> m_params;
};
