// The DDE client side a DDE port talks through. Linux has no DDE: the
// default client knows no server, so every connect fails; a host or a test
// installs one that reaches its servers. A client calls
// CQlCommDDE::DdeCallback for advise data and disconnects.
#pragma once

#include <cstdint>
#include <string>

class IQlCommDdeClient {
 public:
  virtual ~IQlCommDdeClient() = default;
  // The conversation (not 0), or 0 when no server answers on the topic.
  virtual uint32_t Connect(const std::string& server, const std::string& topic) = 0;
  // The item's text data; false when the request gave none.
  virtual bool Request(uint32_t conversation, const std::string& item, std::string& data) = 0;
  virtual bool StartAdvise(uint32_t conversation, const std::string& item) = 0;
  virtual void StopAdvise(uint32_t conversation, const std::string& item) = 0;
  virtual int Disconnect(uint32_t conversation) = 0;
};

// The process's client; null restores the default.
void SetDdeClient(IQlCommDdeClient* client);
IQlCommDdeClient& GetDdeClient();
