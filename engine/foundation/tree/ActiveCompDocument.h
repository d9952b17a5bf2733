// What the tree needs of the open game: the play-by-play document it holds,
// which every change made through the tree writes. The open game implements
// this and registers itself with SetActiveComp.
#pragma once

class IQelLibEditableObjectDocument;

class ITavrixActiveCompDocument {
 public:
  virtual ~ITavrixActiveCompDocument() = default;
  // The program's play-by-play document (null when there is none).
  virtual IQelLibEditableObjectDocument* GetDocument() = 0;

  // The registered open game, or null.
  static ITavrixActiveCompDocument* GetActiveComp() { return m_pActiveComp; }
  static void SetActiveComp(ITavrixActiveCompDocument* activeComp) { m_pActiveComp = activeComp; }
  // The registered open game's document, or null.
  static IQelLibEditableObjectDocument* GetActiveDocument() {
    return m_pActiveComp ? m_pActiveComp->GetDocument() : nullptr;
  }

 private:
  static inline ITavrixActiveCompDocument* m_pActiveComp = nullptr;
};
