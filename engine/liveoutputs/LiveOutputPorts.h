// The frame's three UDP ports: the main port to the interface program, which
// keeps its "<802>" answers in the block TAVRIX_802 and writes the
// quick-display request into TAVRIX_801; the clock port, which passes the
// interface program's game clock to the main window; and the chart port to
// the shot-chart generator. Every sender is heard; the receive handlers run
// on the ports' own threads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "comm/port/CommPortCallback.h"
#include "comm/port/CommPortEx.h"
#include "engine/liveoutputs/MappedFile.h"

using CTavrixInterfaceBlock = CQLMappedFileT<char, 10240>;

// "App Data to VXTI".
class CTavrixMainPortEx : public CVxCommPortEx {
 public:
  // "/TAVRIX_801" and "/TAVRIX_802", followed by a suffix that only tests
  // set, so that test runs side by side never share a block.
  static std::string Block801Name() { return "/TAVRIX_801" + BlockNameSuffix(); }
  static std::string Block802Name() { return "/TAVRIX_802" + BlockNameSuffix(); }
  static void SetBlockNameSuffix(std::string suffix) { BlockNameSuffix() = std::move(suffix); }
  static constexpr uint32_t kBlockSize = 10240;
  static constexpr const char* k801Failure = "didn't update  CTavrixMainPortEx::Do801Message()\n";
  static constexpr const char* k802Failure = "didn't update  CTavrixMainPortEx::HandleERtdData()\n";

  // The setting "Main Port" (32222 when absent), written back.
  CTavrixMainPortEx();
  // The given port number; the settings are not touched.
  explicit CTavrixMainPortEx(int port);
  ~CTavrixMainPortEx() override;

  // Writes the quick-display request into TAVRIX_801: 1, or 0 after the
  // failure box (the block left cleared).
  int Do801Message(const std::string& text);

  // Clears the block (made when unmapped) and writes the text at its start
  // as one step: 1, or 0 when the block cannot be made or the text is longer.
  static int WriteBlockText(CTavrixInterfaceBlock& block, const std::string& name, const std::string& text);

 protected:
  // Stores an "<802>" answer in TAVRIX_802; the chunks of a longer answer
  // are joined. Always 1.
  int HandleERtdData(int seq, int lead, int lastChunk, int startOffset, const char* data,
                     int length) override;

 private:
  static std::string& BlockNameSuffix() {
    static std::string suffix;
    return suffix;
  }

  std::string m_strLast801;
  std::string m_strLast802;
  CTavrixInterfaceBlock m_mem802;
  CTavrixInterfaceBlock m_mem801;
  // The stored answer's last chunk is still to come.
  bool m_bAnswerOpen = false;
};

// "Clock Data from VXTI".
class CTavrixMsgPortEx : public CVxCommPortEx {
 public:
  // The setting "Clock Port" (32221 when absent), written back.
  CTavrixMsgPortEx();
  ~CTavrixMsgPortEx() override;

  // The clock in seconds in up to five characters: "mm:ss", or seconds.
  static int ReadClock(const std::string& field);

 protected:
  // Posts TAVRIX_GAME_CLOCK (wParam seconds, lParam the sport's number) when
  // the clock changed. Always 1.
  int HandleERtdData(int seq, int lead, int lastChunk, int startOffset, const char* data,
                     int length) override;

 private:
  int m_nLastGameClock = -1;
};

// "App Data for Shot Chart Generator": open from its construction.
class CTavrixChartGenPortEx : public CVxCommPortEx, public IVxCommPortCallback {
 public:
  // Takes a received text on the user-interface thread.
  using Receiver = std::function<void(std::string&)>;

  // The setting "Chart Generator Port" (32223 when absent), written back.
  explicit CTavrixChartGenPortEx(Receiver receiver = {});
  ~CTavrixChartGenPortEx() override;

  // One framed message, unless live output is frozen; a closed port opens.
  void SendChartData(std::string text);
  // SYN, the text, EOT, its checksum as two hexadecimal digits, ETB.
  static std::string FrameChartMessage(const std::string& text);

  void OnReceiveData(const char* bytes, int count) override;

 private:
  const Receiver m_receiver;
};
