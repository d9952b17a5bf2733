// Static helpers over the DOM shared by the XML writers.
#pragma once

#include <string>

#include "platform/xml/XmlNode.h"

namespace platform {

class CQLMSXMLUtility {
 public:
  CQLMSXMLUtility() = delete;

  // Sets the node's attribute of that name, adding it (without namespace)
  // when missing; 1, or 0 for a null node or one that takes no attribute.
  static int SetNamedAttributeValue(CXmlNode node, const std::string& name, const std::string& value);
};

}  // namespace platform
