// The database failures of one unit of work (an entered play, a rebuild, an
// entry-mode change) gathered instead of shown one box each: while a scope
// lives on the thread, the engine's handlers of a caught database error hand
// the error's text to it (Take) and show nothing; the unit then fails as a
// whole, undoes its writes and says once why. Scopes nest: the outermost one
// gathers (and its unit says why), and each tells whether a failure came
// while it lived.
#pragma once

#include <string>

class CTavrixFailedWrites {
 public:
  CTavrixFailedWrites();
  ~CTavrixFailedWrites();
  CTavrixFailedWrites(const CTavrixFailedWrites&) = delete;
  CTavrixFailedWrites& operator=(const CTavrixFailedWrites&) = delete;

  // A failure came while this scope lived.
  bool Failed() const;
  // The first failure's text, for the one message of the unit.
  std::string FirstReason() const;
  // Whether that message is still to be shown; true once for all the
  // nested scopes of the failure, so that it is shown once.
  bool TakeMessage();
  // The scope gathers for itself and the scopes within it.
  bool IsOutermost() const { return m_bOwner; }

  // Hands a caught failure's text to the thread's scope: true when one took
  // it (the caller shows nothing), false when none lives.
  static bool Take(const std::string& reason);

 private:
  struct SGathered;
  // The outermost scope's record on this thread: engine objects belong to
  // one thread, and a worker's failures are its own.
  static thread_local SGathered* s_pGathered;
  SGathered* m_pGathered;
  bool m_bOwner;
  int m_nFailuresBefore;
};
