// Walks a document's tree in document order (a pre-order walk in which every
// object comes before its children), forwards or backwards.
#pragma once

class IQelLibEditableObject;
class IQelLibEditableObjectDocument;

class UQelLibObjectDocumentIterator {
 public:
  // Starts at the root, forwards (no current object without a root).
  explicit UQelLibObjectDocumentIterator(IQelLibEditableObjectDocument* document);
  virtual ~UQelLibObjectDocumentIterator() = default;

  // The root, forwards: 1, or 0 without a root.
  int SetToStart();
  // The root's last leaf, backwards: 1, or 0 without a root.
  int SetToEnd();
  // Moves one object in the current direction and returns it; null at the end.
  IQelLibEditableObject* NextObject();
  // The current object's successor and predecessor, without moving.
  IQelLibEditableObject* GetNext() const;
  IQelLibEditableObject* GetPrev() const;
  IQelLibEditableObject* GetCurrent() const { return m_pCurrent; }
  // Makes the object current, keeping the direction.
  void StartAt(IQelLibEditableObject* object) { m_pCurrent = object; }

 protected:
  int m_nDirection = 1;
  IQelLibEditableObject* m_pCurrent = nullptr;
  IQelLibEditableObjectDocument* m_pDocument;
};
