// A play-by-play editor that records the calls made on it, for the tests of
// the tree and of the modules built on it.
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <string>

#include "engine/foundation/tree/PbpEditor.h"

// A mocked name hides the base class's overloads of that name, so the using declarations keep any
// others callable on the mock. Without an action set by the test, gMock makes the int methods
// return 0 and the void ones do nothing, so a test whose caller needs a 1 must say so.
class MockEditor : public ITavrixPbpEditor {
 public:
  using ITavrixPbpEditor::AddEvent;
  using ITavrixPbpEditor::AddObject;
  using ITavrixPbpEditor::AddPeriod;
  using ITavrixPbpEditor::AddSegment;
  using ITavrixPbpEditor::DeleteEvent;
  MOCK_METHOD(void, AddCompetition, (ITavrixEditableObject*), (override));
  MOCK_METHOD(int, AddEvent, (ITavrixEditableObject*, uint32_t, uint32_t), (override));
  MOCK_METHOD(int, AddObject, (ITavrixEditableObject*, uint32_t, uint32_t), (override));
  MOCK_METHOD(int, AddPeriod, (ITavrixEditableObject*, uint32_t), (override));
  MOCK_METHOD(int, AddSegment, (ITavrixEditableObject*, uint32_t, uint32_t), (override));
  MOCK_METHOD(void, ClearMarks, (), (override));
  MOCK_METHOD(void, ClearObjects, (), (override));
  MOCK_METHOD(int, DeleteEvent, (uint32_t, int), (override));
  // Two overloads take two arguments each, so an expectation with plain wildcards is ambiguous; a
  // typed matcher for the first argument picks the number or the object.
  MOCK_METHOD(int, DeleteObject, (uint32_t, int), (override));
  MOCK_METHOD(int, DeleteObject, (ITavrixEditableObject*, int), (override));
  MOCK_METHOD(int, DeletePeriod, (uint32_t, int), (override));
  MOCK_METHOD(int, DeleteSegment, (uint32_t, int), (override));
  // Null until a test sets a return value, so code under test sees no selection by default.
  MOCK_METHOD(ITavrixEditableObject*, GetSelectedObject, (), (override));
  MOCK_METHOD(int, InsertObject, (ITavrixEditableObject*, ITavrixEditableObject*), (override));
  MOCK_METHOD(void, MarkAll, (ITavrixEditableObject*, int), (override));
  // As with DeleteObject, the type of the first argument selects the overload.
  MOCK_METHOD(void, MarkObject, (uint32_t, int), (override));
  MOCK_METHOD(void, MarkObject, (ITavrixEditableObject*, int), (override));
  MOCK_METHOD(void, OnKeyDown, (uint32_t, uint32_t, uint32_t), (override));
  MOCK_METHOD(int, RemoveChildren, (ITavrixEditableObject*), (override));
  MOCK_METHOD(int, RemoveObject, (ITavrixEditableObject*), (override));
  MOCK_METHOD(void, RebuildObject, (ITavrixEditableObject*), (override));
  MOCK_METHOD(int, SelectLastObject, (), (override));
  MOCK_METHOD(void, SetItemText, (uint32_t, const std::string&), (override));
  MOCK_METHOD(void, SetSelectedItem, (uint32_t), (override));
  MOCK_METHOD(void, SetSelectedObject, (ITavrixEditableObject*), (override));
  MOCK_METHOD(void, UpdateEditor, (), (override));
};
