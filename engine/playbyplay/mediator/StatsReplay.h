// Replays a game's statistics from its play-by-play document: the
// mediator's statistics tables are cleared once, then every node from the
// root on, in document order, has its applied flag cleared, the open period
// set to its period and its statistics applied (an event's only when it
// holds plays). The rebuild dialog drives it one step at a time or all at
// once; without a dialog the mediator runs it at once. A replay the user
// leaves before its end is not finished: the mediator then keeps nothing of
// it.
#pragma once

#include <string>

#include "engine/playbyplay/DocIterator.h"

class CTavrixPbpDoc;
class CTavrixPlaybyPlayMediator;
class IQelLibEditableObject;

class CTavrixStatsReplay {
 public:
  // Runs the replay of the document for the mediator (which may be null),
  // automatic: without waiting for the user. True when every node was
  // replayed; raises what a node's replay raised.
  using Runner = bool (*)(CTavrixPbpDoc* document, int automatic, CTavrixPlaybyPlayMediator* mediator);

  CTavrixStatsReplay(CTavrixPbpDoc* document, CTavrixPlaybyPlayMediator* mediator);

  // Number of steps of a whole replay: the root and every node below it.
  int NumberOfSteps() const;
  // Clears the tables (first call only), then replays the current node and
  // moves on: true while nodes are left.
  bool Step();
  // Steps until no node is left.
  void Go();
  bool IsFinished() const { return m_bStarted && !m_pCurrent; }
  // The text of the node replayed last.
  const std::string& GetCurrentText() const { return m_sCurrentText; }

  // The installed runner (the rebuild dialog), or a replay at once: whether
  // the replay finished.
  static bool Run(CTavrixPbpDoc* document, int automatic, CTavrixPlaybyPlayMediator* mediator);
  static void SetRunner(Runner runner) { m_pfnRunner = runner; }

 private:
  // Clears the tables and sets the walk to the root; runs once, on the first step.
  void Start();

  CTavrixPbpDoc* m_pDocument;              // not owned
  CTavrixPlaybyPlayMediator* m_pMediator;  // not owned, may be null
  UTavrixDocIterator m_iterator;
  IQelLibEditableObject* m_pCurrent = nullptr;
  bool m_bStarted = false;
  std::string m_sCurrentText;

  static inline Runner m_pfnRunner = nullptr;
};
