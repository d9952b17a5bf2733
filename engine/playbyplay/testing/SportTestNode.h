// A sport's node over one of the engine's node classes, for the tests: its
// header names the engine class before the engine's header, as a sport's
// own classes write it, and its own fields follow the engine's.
#pragma once

#include "platform/archive/Archive.h"
#include "platform/archive/RuntimeClass.h"

template <class Base>
class TSportTestNode : public Base {
 public:
  using Base::Base;

 protected:
  void SerializeHeader(platform::CArchive& archive) override {
    archive.SerializeClass(VX_RUNTIME_CLASS(Base));
    Base::SerializeHeader(archive);
  }
  void SerializeFields(platform::CArchive& archive) override {
    Base::SerializeFields(archive);
    SerializeOwnFields(archive);
  }
  // The node's own fields; none unless a node has some.
  virtual void SerializeOwnFields(platform::CArchive&) {}

  // Writes the values in order, or reads them back, as the archive goes.
  template <typename... T>
  static void SerializeValues(platform::CArchive& archive, T&... values) {
    if (archive.IsStoring())
      (archive << ... << values);
    else
      (archive >> ... >> values);
  }
};
