// What the engine node needs of the webcast client: making an element node
// for a play-by-play item, adding it to the webcast's play-by-play and
// removing an item's nodes from the CSTV play-by-play. The webcast client
// implements these.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// An element node made by the webcast client, not yet in its document.
class ITavrixWebCastXmlNode {
 public:
  virtual ~ITavrixWebCastXmlNode() = default;
  virtual void SetNamedAttributeValue(const std::string& name, const std::string& value) = 0;
};

class ITavrixWebCastPbpClient {
 public:
  virtual ~ITavrixWebCastPbpClient() = default;
  // A new element named `name` with the text, for the item numbered `id`;
  // null when it cannot be made.
  virtual std::unique_ptr<ITavrixWebCastXmlNode> CreateXmlNodeForWebcast(const std::string& name,
                                                                         const std::string& text,
                                                                         uint32_t id) = 0;
  // Adds the node under the root named `rootName`, below the item `parentId`
  // and before the item `nextId` (0: none).
  virtual void PbpAddXml(const std::string& rootName, uint32_t parentId, uint32_t nextId,
                         std::unique_ptr<ITavrixWebCastXmlNode> node) = 0;
  virtual void DeleteCstvPbpNodes(uint32_t id, const std::string& rootName) = 0;
};
