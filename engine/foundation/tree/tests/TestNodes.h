// Small play-by-play node classes for the tree tests, with the schemas and
// archive fields of the real ones under names of their own, and a document
// like the play-by-play document.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/foundation/tree/EditableObjectDocument.h"
#include "engine/foundation/tree/TavrixEditableObject.h"
#include "engine/foundation/types/PlayTuple.h"
#include "engine/foundation/types/PlrIDArray.h"

// Content compare and copy of a node class with one operator== and =.
template <class Node>
class TTestNode : public ITavrixEditableObject {
 public:
  using ITavrixEditableObject::operator=;
  IQelLibEditableObject& operator=(const IQelLibEditableObject& other) override {
    static_cast<Node&>(*this).CopyFrom(static_cast<const Node&>(other));
    return *this;
  }
  int operator==(const IQelLibEditableObject& other) const override {
    return ITavrixEditableObject::operator==(other) &&
           static_cast<const Node&>(*this).SameAs(static_cast<const Node&>(other));
  }
  ITavrixEditableObject* Clone() const override {
    return new Node(static_cast<const Node&>(*this));
  }

  // Every SetStats argument, in order.
  std::vector<int> m_statsCalls;
  int SetStats(int n) override {
    m_statsCalls.push_back(n);
    return ITavrixEditableObject::SetStats(n);
  }
};

class CTestCompetition : public TTestNode<CTestCompetition> {
  VX_DECLARE_SERIAL(CTestCompetition)
 public:
  CTestCompetition() = default;
  explicit CTestCompetition(uint32_t id) : m_nCompID(id) {}
  void CopyFrom(const CTestCompetition& other) { m_nCompID = other.m_nCompID; }
  bool SameAs(const CTestCompetition& other) const { return m_nCompID == other.m_nCompID; }
  uint32_t m_nCompID = 0;

 protected:
  void SerializeHeader(platform::CArchive& archive) override;
  void SerializeFields(platform::CArchive& archive) override;
};

class CTestPeriod : public TTestNode<CTestPeriod> {
  VX_DECLARE_SERIAL(CTestPeriod)
 public:
  CTestPeriod() = default;
  explicit CTestPeriod(int32_t number) : m_nPeriod(number) {}
  void CopyFrom(const CTestPeriod& other) { m_nPeriod = other.m_nPeriod; }
  bool SameAs(const CTestPeriod& other) const { return m_nPeriod == other.m_nPeriod; }
  int32_t m_nPeriod = 0;

 protected:
  void SerializeHeader(platform::CArchive& archive) override;
  void SerializeFields(platform::CArchive& archive) override;
};

class CTestEvent : public TTestNode<CTestEvent> {
  VX_DECLARE_SERIAL(CTestEvent)
 public:
  CTestEvent() = default;
  CTestEvent(int32_t eventClass, uint32_t team) : m_nClass(eventClass), m_nTeam(team) {}
  void CopyFrom(const CTestEvent& other) { m_nClass = other.m_nClass, m_nTeam = other.m_nTeam; }
  bool SameAs(const CTestEvent& other) const {
    return m_nClass == other.m_nClass && m_nTeam == other.m_nTeam;
  }
  int32_t m_nClass = 0;
  uint32_t m_nTeam = 0;

 protected:
  void SerializeHeader(platform::CArchive& archive) override;
  void SerializeFields(platform::CArchive& archive) override;
};

class CTestSegment : public TTestNode<CTestSegment> {
  VX_DECLARE_SERIAL(CTestSegment)
 public:
  CTestSegment() = default;
  CTestSegment(int32_t play, int32_t subPlay, uint32_t player);
  void CopyFrom(const CTestSegment& other);
  bool SameAs(const CTestSegment& other) const;
  TPlrIDArray m_players;
  TPlayTuple m_play;
  TPlayTuple m_coords;

 protected:
  void SerializeHeader(platform::CArchive& archive) override;
  void SerializeFields(platform::CArchive& archive) override;
};

// Like the play-by-play document: a competition root made on demand, the
// document's class reference before the root, and the first save looking
// for the game's play-by-play file in `m_folder`.
class CTestPbpDoc : public IQelLibEditableObjectDocument {
 public:
  IQelLibEditableObject* GetRoot() override;
  void Serialize(platform::CArchive& archive) override;
  int GenerateFilePath() override;
  CTestCompetition* Competition() { return static_cast<CTestCompetition*>(GetRoot()); }
  std::filesystem::path m_folder;
};

// The nodes of a subtree in document order, for node-by-node comparison.
std::vector<const IQelLibEditableObject*> DocumentOrder(const IQelLibEditableObject* root);
// Same shape and every node equal (same class and content) with the same
// statistics flag.
void ExpectSameTree(const IQelLibEditableObject* expected, const IQelLibEditableObject* actual);
