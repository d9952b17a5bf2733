#include "platform/xml/XmlUtility.h"

namespace platform {

int CQLMSXMLUtility::SetNamedAttributeValue(CXmlNode node, const std::string& name,
                                            const std::string& value) {
  return node.SetAttribute(name, value) ? 1 : 0;
}

}  // namespace platform
