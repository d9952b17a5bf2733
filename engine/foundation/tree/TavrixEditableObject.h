// The engine's node of the play-by-play tree, from which the competition,
// period, event and play classes derive: its item handle in the play-by-play
// editor, whether its statistics are applied to the season database, its
// archive part and its hooks for statistics and webcast output. Every change
// made through the tree saves the open game's play-by-play document.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/foundation/tree/EditableObject.h"

class IQelLibEditableObjectDocument;
class ITavrixWebCastPbpClient;

class ITavrixEditableObject : public IQelLibEditableObject {
  VX_DECLARE_SERIAL(ITavrixEditableObject)
 public:
  ITavrixEditableObject();
  explicit ITavrixEditableObject(const IQelLibEditableObject& object);
  // Copies the handle and both flags; the copy is a new object to the webcast.
  ITavrixEditableObject(const ITavrixEditableObject& other);
  // Assignment copies nothing (content belongs to the subclasses).
  using IQelLibEditableObject::operator=;
  ITavrixEditableObject& operator=(const ITavrixEditableObject&) { return *this; }

  ITavrixEditableObject* Clone() const override;
  // Takes the statistics back, takes the other's content when it differs
  // (saving), and applies the statistics again: the result of the save.
  int AcceptChanges(const IQelLibEditableObject& other) override;
  // Takes the object's statistics back.
  int PreDelete() override;
  // Refreshes the editor's items of the children (adding those not shown),
  // with `recursive` also of the whole subtree.
  void UpdateChildren(int recursive) override;
  // Writes the play-by-play document: 1 when written, 0 when it could not
  // be (the error has been shown) or when there is no document.
  int Save() override;
  int SaveFrom(IQelLibEditableObject* changed) override;
  // The document's answer: its last save tried to write and failed.
  int SaveFailed() const override;

  virtual int DeleteStats();
  virtual int GetPeriodNum() const;
  // The team of an event or a play; 0 in the base. The event and play
  // classes give it only for an object of exactly their own class.
  virtual uint32_t GetRawTeamID() const;
  virtual std::string GetEnhWebCastString() const;
  // Adds the object's node to the webcast: a competition and a period do.
  virtual void GetWebCastStringXml(ITavrixWebCastPbpClient* webCast);
  virtual void DeleteWebCastCstvPbpNodes(ITavrixWebCastPbpClient* webCast);
  virtual void RebuildObject();
  // n > 0 applies the statistics (sets the flag), n < 0 takes them back
  // (clears it), 0 leaves them; returns the flag. Subclasses change the
  // season database and then call the base.
  virtual int SetStats(int n);

  uint32_t GetIndex() const { return m_nIndex; }
  void SetIndex(uint32_t index) { m_nIndex = index; }
  // Clears the handle, with `recursive` also in the whole subtree.
  void ResetIndex(int recursive);
  // The number of siblings before this object.
  uint32_t GetOrdinalIndex() const;
  int GetStatsSet() const { return m_bStatsSet; }
  int GetStatsDirty() const { return m_bStatsDirty; }
  void ResetStatsSetFlag(int recursive);
  // Shows GetString as the editor item's text when the object is shown.
  void UpdateObject();
  // The number that identifies this object to the webcast while it exists
  // (never 0; not stored in the archive).
  uint32_t GetWebCastId() const { return m_nWebCastId; }
  // The webcast number given last: numbers rise (passing over 0 when they
  // wrap), so an object made later has a number given after this one.
  static uint32_t LastWebCastId() { return m_lastWebCastId; }

  // The older file form of the node, for a subclass's SerializeHeader on
  // loading: reads the class reference of the tree node whatever its schema;
  // the links and the statistics word that follow are read as for every
  // node. Raises the archive's write-only error on a storing archive.
  void DeSerializeNAIAFormat(platform::CArchive& archive);
  // The header of a class derived straight from this one: this class's
  // reference, then on loading in the older form (`olderForm`) the tree
  // node's reference whatever this class's schema, else this class's header.
  void SerializeEngineHeader(platform::CArchive& archive, bool olderForm);

  // The document that Save writes; until set, the open game's document.
  static IQelLibEditableObjectDocument* GetDocument();
  static void SetDocument(IQelLibEditableObjectDocument* document) { m_pDoc = document; }

 protected:
  // The class reference of the tree node (on loading only when the schema
  // left by the subclass's class reference is above 0).
  void SerializeHeader(platform::CArchive& archive) override;
  // The statistics-applied word; storing clears the statistics-dirty flag.
  void SerializeFields(platform::CArchive& archive) override;
  void SetStatsDirty(int dirty) { m_bStatsDirty = dirty; }

 private:
  static uint32_t NextWebCastId();
  // The webcast number of an engine node; 0 for null or another object.
  static uint32_t WebCastIdOf(const IQelLibEditableObject* object);

  uint32_t m_nIndex = 0;
  int m_bStatsSet = 0;
  int m_bStatsDirty = 0;
  uint32_t m_nWebCastId;

  static inline IQelLibEditableObjectDocument* m_pDoc = nullptr;
  static inline std::atomic<uint32_t> m_lastWebCastId{0};
};
