// The receiver of a port's incoming bytes, called on the port's read thread
// with the bytes of one read; they are valid only during the call.
#pragma once

class IVxCommPortCallback {
 public:
  IVxCommPortCallback() = default;
  IVxCommPortCallback(const IVxCommPortCallback&) {}
  IVxCommPortCallback& operator=(const IVxCommPortCallback&) { return *this; }
  virtual ~IVxCommPortCallback() = default;

  virtual void OnReceiveData(const char* bytes, int length) = 0;
};
