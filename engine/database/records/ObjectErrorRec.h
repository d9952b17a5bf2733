// An error met on one object of the play-by-play tree.
#pragma once

#include <string>
#include <utility>

class ITavrixEditableObject;

class UTavrixObjectErrorRec {
 public:
  UTavrixObjectErrorRec() = default;
  UTavrixObjectErrorRec(int errorCode, ITavrixEditableObject* object, std::string message)
      : m_nErrorCode(errorCode), m_pObject(object), m_sMessage(std::move(message)) {}

  int m_nErrorCode = -1;
  ITavrixEditableObject* m_pObject = nullptr;  // not owned
  std::string m_sMessage;
};
