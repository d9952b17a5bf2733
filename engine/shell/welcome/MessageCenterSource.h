// The message centre's store and the central service's messages, as the
// welcome page and its worker use them: the request and the merge run on
// the worker, the loading of a reply on the user-interface thread while the
// worker waits for it.
#pragma once

#include <string>

class ITavrixMessageCenterSource {
 public:
  virtual ~ITavrixMessageCenterSource() = default;
  // The service's reply, or a text containing "Error:".
  virtual std::string RequestMessages() = 0;
  // Takes a reply as the response to merge next.
  virtual void LoadResponseXml(const std::string& reply) = 0;
  // Adds the response's new messages to the store and saves it.
  virtual void MergeNewMessages() = 0;
  // TRUE when every stored message is hidden.
  virtual int AreAllHidden() = 0;
};

