// Numbered nodes for the editor's tests, so that a tree reads back as text:
// "Period 1", "Event 2", "Play 3". A play's team is its own team id; an
// event's game-in-progress record carries a number it hands on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/testing/SportTestNode.h"

class CEditorTestPeriod : public TSportTestNode<CTavrixPeriod> {
  VX_DECLARE_SERIAL(CEditorTestPeriod)
 public:
  explicit CEditorTestPeriod(int32_t number = 0) : TSportTestNode(number) {}
  std::string GetString() const override { return "Period " + std::to_string(GetPeriodNum()); }
};

struct CEditorTestGIPRec : ITavrixGIPRec {
  int32_t m_nValue = 0;
};

class CEditorTestEvent : public TSportTestNode<CTavrixEvent> {
  VX_DECLARE_SERIAL(CEditorTestEvent)
 public:
  explicit CEditorTestEvent(int32_t number = 0)
      : TSportTestNode(kEventStartOfPlay, TTmID(1)), m_nNumber(number) {}
  std::string GetString() const override { return "Event " + std::to_string(m_nNumber); }
  std::unique_ptr<ITavrixGIPRec> GetNewGIPRec() const override {
    return std::make_unique<CEditorTestGIPRec>();
  }
  // The state after the event is ten times its number.
  void GetNextGIP(ITavrixGIPRec& gip) override {
    static_cast<CEditorTestGIPRec&>(gip).m_nValue = 10 * m_nNumber;
  }
  void SetGIPRec(const ITavrixGIPRec& gip) override {
    m_nStartState = static_cast<const CEditorTestGIPRec&>(gip).m_nValue;
  }

  int32_t m_nNumber;
  int32_t m_nStartState = -1;  // not kept in the file

 protected:
  void SerializeOwnFields(platform::CArchive& archive) override { SerializeValues(archive, m_nNumber); }
};

class CEditorTestPlay : public TSportTestNode<CTavrixSegment> {
  VX_DECLARE_SERIAL(CEditorTestPlay)
 public:
  explicit CEditorTestPlay(int32_t number = 0, uint32_t team = 0)
      : m_nNumber(number), m_nTeam(team) {}
  std::string GetString() const override { return "Play " + std::to_string(m_nNumber); }
  uint32_t GetRawTeamID() const override { return m_nTeam; }
  std::string GetEnhWebCastString() const override { return "extra " + std::to_string(m_nNumber); }

  int32_t m_nNumber;
  uint32_t m_nTeam;

 protected:
  void SerializeOwnFields(platform::CArchive& archive) override {
    SerializeValues(archive, m_nNumber, m_nTeam);
  }
};
