// The HTTP port's server: every POST body, whatever its path, goes to the
// owning port channel.
#pragma once

#include "comm/http/HttpServer.h"

class CVxCommHttpPortIO;

class CVxCommHttpPortServer : public CVxCommHttpServer {
 public:
  explicit CVxCommHttpPortServer(CVxCommHttpPortIO* owner) : m_pOwner(owner) {}
  ~CVxCommHttpPortServer() override { EndConnections(); }

 protected:
  void HandlePost(CVxCommHttpBlockingSocket& socket, const RequestLines& lines) override;

 private:
  CVxCommHttpPortIO* m_pOwner;
};
