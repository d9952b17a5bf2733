// The writes of one entry of the live game (a play, a period, the line-ups
// or substitutions of a dialog) in one transaction of the open game, for the
// scope of the object (CTavrixPlayWrites). An entry whose statistics cannot
// be committed is not kept: every object it linked into the game's tree (the
// objects made during the entry, and the one it was handed) is taken out of
// the tree again, the document is saved without them, the editor and the
// mediator's state are rebuilt from the document, and the user is told that
// the entry was not made and why. Objects that were in the tree before the
// entry began stay as the entry left them, except those it was told to keep
// (Keep), whose content and children are put back as they were.
//
// Scopes nest: an inner entry is committed, or undone, with its outer one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/database/activecomp/PlayWrites.h"

class CTavrixPlaybyPlayMediator;
class IQelLibEditableObject;
class ITavrixEditableObject;

class CTavrixEntryWrites {
 public:
  // `notEntered` begins the message of a failed commit ("The play was not
  // entered"); `entered` is the object handed to the entry, made before it.
  CTavrixEntryWrites(CTavrixPlaybyPlayMediator& mediator, const char* notEntered,
                     const ITavrixEditableObject* entered = nullptr);
  // Commits unless Commit ran before, or an exception unwinds the scope:
  // then the writes are rolled back and the entry is taken out of the tree
  // and the file, without a message of its own.
  ~CTavrixEntryWrites();
  CTavrixEntryWrites(const CTavrixEntryWrites&) = delete;
  CTavrixEntryWrites& operator=(const CTavrixEntryWrites&) = delete;

  // 1 when the writes are kept; 0 when the commit failed and the entry was
  // taken out again (its objects deleted) and shown. Later calls give the
  // first answer again.
  int Commit();
  // Undoes the entry now, as a failed commit does but without its message
  // (the caller's failure, a file that could not be saved, has been shown);
  // answers 0, and Commit then answers 0.
  int Abandon();
  // Copies an object of the tree whose content or children the entry may
  // change: a failed commit puts them back. The object itself must stay in
  // the tree until the entry ends.
  void Keep(ITavrixEditableObject* object);
  // Keeps the whole game: for an entry that takes objects out of the tree.
  void KeepGame();

 private:
  // The object was made after the entry began, or was handed to it.
  bool MadeByEntry(const ITavrixEditableObject& object) const;
  // Takes the entry's objects out of the document, saves it and rebuilds
  // the editor and the mediator's state.
  void TakeOut();

  CTavrixPlaybyPlayMediator& m_mediator;
  const char* m_sNotEntered;
  uint32_t m_nEnteredId;
  uint32_t m_nFirstMadeId;
  std::vector<std::pair<ITavrixEditableObject*, std::unique_ptr<IQelLibEditableObject>>> m_kept;
  CTavrixPlayWrites m_writes;
  std::optional<int> m_committed;
  int m_nUncaught;
};
