// What the tree needs of the open game: the play-by-play document it holds,
// which every change made through the tree writes. One of the open game's
// roles (engine/foundation/opengame).
#pragma once

class IQelLibEditableObjectDocument;

class ITavrixActiveCompDocument {
 public:
  virtual ~ITavrixActiveCompDocument() = default;
  // The program's play-by-play document (null when there is none).
  virtual IQelLibEditableObjectDocument* GetDocument() = 0;

  // The installed open game, or the stand-in for "no open game", which holds
  // no document.
  static ITavrixActiveCompDocument& Get();
  // The installed open game's document, or null.
  static IQelLibEditableObjectDocument* GetActiveDocument() { return Get().GetDocument(); }
};
