// The play-by-play editor: the tree control through which nodes are shown,
// added and deleted. Item handles are the index members of the nodes (0: not
// shown). A new editor registers itself as the process's editor.
//
// The object-based helpers translate objects into handles and call the
// handle-based operations. An implementation that overrides an operation of a
// name used by a helper brings the helper back with a using-declaration.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/types/Installed.h"

class IQelLibEditableObject;
class IQelLibEditableObjectDocument;
class ITavrixEditableObject;

class ITavrixPbpEditor {
 public:
  ITavrixPbpEditor();
  ITavrixPbpEditor(const ITavrixPbpEditor&) = delete;
  ITavrixPbpEditor& operator=(const ITavrixPbpEditor&) = delete;
  // The newest editor living is the process's editor.
  virtual ~ITavrixPbpEditor();

  virtual void AddCompetition(ITavrixEditableObject* competition) = 0;
  virtual int AddEvent(ITavrixEditableObject* event, uint32_t after, uint32_t parent) = 0;
  virtual int AddObject(ITavrixEditableObject* object, uint32_t parent, uint32_t after) = 0;
  // The handle of `after` (0 when null) and of the parent, or without one of
  // after's parent (0 when neither exists).
  virtual int AddObject(ITavrixEditableObject* object, IQelLibEditableObject* parent,
                        IQelLibEditableObject* after);
  virtual int AddPeriod(ITavrixEditableObject* period, uint32_t after) = 0;
  virtual int AddSegment(ITavrixEditableObject* play, uint32_t after, uint32_t parent) = 0;
  virtual void ClearMarks() = 0;
  virtual void ClearObjects() = 0;
  virtual int DeleteEvent(uint32_t item, int flag) = 0;
  virtual int DeleteObject(uint32_t item, int flag) = 0;
  virtual int DeleteObject(ITavrixEditableObject* object, int flag) = 0;
  virtual int DeletePeriod(uint32_t item, int flag) = 0;
  virtual int DeleteSegment(uint32_t item, int flag) = 0;
  virtual ITavrixEditableObject* GetSelectedObject() = 0;
  virtual int InsertObject(ITavrixEditableObject* object, ITavrixEditableObject* before) = 0;
  virtual void MarkAll(ITavrixEditableObject* object, int mark) = 0;
  virtual void MarkObject(uint32_t item, int mark) = 0;
  virtual void MarkObject(ITavrixEditableObject* object, int mark) = 0;
  virtual void OnKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) = 0;
  virtual int RemoveChildren(ITavrixEditableObject* object) = 0;
  virtual int RemoveObject(ITavrixEditableObject* object) = 0;
  virtual void RebuildObject(ITavrixEditableObject* object) = 0;
  virtual int SelectLastObject() = 0;
  virtual void SetItemText(uint32_t item, const std::string& text) = 0;
  virtual void SetSelectedItem(uint32_t item) = 0;
  virtual void SetSelectedObject(ITavrixEditableObject* object) = 0;
  virtual void UpdateEditor() = 0;

  // Handles of `after` and of `parent` (or of after's parent without one).
  int AddEvent(ITavrixEditableObject* event, ITavrixEditableObject* after,
               ITavrixEditableObject* period);
  int AddSegment(ITavrixEditableObject* play, ITavrixEditableObject* after,
                 ITavrixEditableObject* event);
  // Under the document's root.
  int AddPeriod(ITavrixEditableObject* period, ITavrixEditableObject* after);
  int InsertEvent(ITavrixEditableObject* event, ITavrixEditableObject* before);
  int InsertPeriod(ITavrixEditableObject* period, ITavrixEditableObject* before);
  int InsertSegment(ITavrixEditableObject* play, ITavrixEditableObject* before);
  int DeleteEvent(ITavrixEditableObject* event, int flag);
  int DeletePeriod(ITavrixEditableObject* period, int flag);
  int DeleteSegment(ITavrixEditableObject* play, int flag);
  // The open game's document.
  IQelLibEditableObjectDocument* GetDocument();

 private:
  TInstalled<ITavrixPbpEditor>::CRegistration m_registration;
};
