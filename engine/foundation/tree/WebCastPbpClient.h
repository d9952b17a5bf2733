// What the play-by-play tree needs of a webcast client: the native lines
// (one per editor item), the element nodes of the CSTV play-by-play and the
// named options. The webcast clients implement these.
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
  // A new element named `name` in the namespace (empty: none), for the item
  // numbered `id` (0: none); null when it cannot be made.
  virtual std::unique_ptr<ITavrixWebCastXmlNode> CreateXmlNodeForWebcast(const std::string& name,
                                                                         const std::string& namespaceUri,
                                                                         uint32_t id) = 0;
  // Adds the node under the root named `rootName`, below the item `parentId`
  // and before the item `nextId` (0: none).
  virtual void PbpAddXml(const std::string& rootName, uint32_t parentId, uint32_t nextId,
                         std::unique_ptr<ITavrixWebCastXmlNode> node) = 0;
  virtual void DeleteCstvPbpNodes(uint32_t id, const std::string& rootName) = 0;

  // Parent and index of a native line: kRootParent for the root's line,
  // kTextChanged as both when only an existing item's text changed; index
  // kAppended for a line added at the end of its parent's lines.
  enum : int32_t { kAppended = -1, kRootParent = -2, kTextChanged = -3 };
  // Announces the native line of an editor item.
  virtual void PbpAdd(int32_t parentItem, int32_t index, uint32_t item, uint32_t teamId,
                      const std::string& text, const std::string& extraText) = 0;
  // Withdraws an item's line (kRootParent: every line).
  virtual void PbpDelete(int32_t item) = 0;
  virtual int NeedNativeOutput() = 0;
  virtual int NeedCstvXmlOutput() = 0;
  virtual int SetOption(const std::string& name, const std::string& value) = 0;
  // The webcast is switched on, and it is sending.
  virtual int GetEnabled() = 0;
  virtual int IsRunning() = 0;
};
