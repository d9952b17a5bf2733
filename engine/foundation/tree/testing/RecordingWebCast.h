// A webcast client that keeps everything it is given, for the tests of the
// tree, the editor and the sports' webcast output.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/tree/WebCastPbpClient.h"

// A node made here collects its attributes, comes back through PbpAddXml and is flattened into a
// plain record; lines, deletions and options go straight into their lists. The int fields are the
// answers to the client's questions, for a test to set.
class CRecordingWebCast : public ITavrixWebCastPbpClient {
 public:
  // The text is the second argument of CreateXmlNodeForWebcast, which the interface declares as
  // the namespace.
  struct Node : ITavrixWebCastXmlNode {
    std::string name, text;
    uint32_t id = 0;
    // In the order set: "name=value;" each.
    std::string attributes;
    // Setting a to 1 and then b to 2 gives "a=1;b=2;"; a name set twice appears twice.
    void SetNamedAttributeValue(const std::string& attribute, const std::string& value) override {
      attributes += attribute + "=" + value + ";";
    }
  };
  struct AddedXml {
    std::string root, name, attributes;
    uint32_t id, parent, next;
  };
  struct AddedLine {
    int32_t parent, index;
    uint32_t item, team;
    std::string text, extra;
  };

  std::unique_ptr<ITavrixWebCastXmlNode> CreateXmlNodeForWebcast(const std::string& name,
                                                                 const std::string& text,
                                                                 uint32_t id) override {
    // Plays the client that cannot make a node, the null case the interface allows.
    if (m_bRefuseNodes) return nullptr;
    auto node = std::make_unique<Node>();
    node->name = name, node->text = text, node->id = id;
    return node;
  }
  void PbpAddXml(const std::string& root, uint32_t parent, uint32_t next,
                 std::unique_ptr<ITavrixWebCastXmlNode> node) override {
    // The cast is unchecked: the node must be one this class made, and not null. Its content is
    // copied because the node is destroyed with the argument.
    auto& n = static_cast<Node&>(*node);
    m_xml.push_back({root, n.name, n.attributes, n.id, parent, next});
  }
  void DeleteCstvPbpNodes(uint32_t id, const std::string& root) override {
    // Root "Plays" and id 7 are kept as "Plays:7".
    m_deleted.push_back(root + ":" + std::to_string(id));
  }
  void PbpAdd(int32_t parent, int32_t index, uint32_t item, uint32_t team, const std::string& text,
              const std::string& extra) override {
    // If the hook throws, the line is not kept.
    if (m_onLine) m_onLine();
    m_lines.push_back({parent, index, item, team, text, extra});
  }
  // Lines already in m_lines stay there, even for kRootParent.
  void PbpDelete(int32_t item) override { m_deletedLines.push_back(item); }
  int NeedNativeOutput() override { return m_bNative; }
  int NeedCstvXmlOutput() override { return m_bCstv; }
  int SetOption(const std::string& name, const std::string& value) override {
    m_options.emplace_back(name, value);
    return 1;
  }
  int GetEnabled() override { return m_bEnabled; }
  int IsRunning() override { return m_bRunning; }

  // The answers and the hook stay as the test set them.
  void Clear() {
    m_xml.clear(), m_deleted.clear(), m_lines.clear(), m_deletedLines.clear(), m_options.clear();
  }

  int m_bNative = 1;
  int m_bCstv = 1;
  int m_bRefuseNodes = 0;
  int m_bEnabled = 1;
  int m_bRunning = 0;
  // Runs before each line is kept: a test may make the client fail.
  std::function<void()> m_onLine;
  std::vector<AddedXml> m_xml;
  std::vector<std::string> m_deleted;
  std::vector<AddedLine> m_lines;
  std::vector<int32_t> m_deletedLines;
  std::vector<std::pair<std::string, std::string>> m_options;
};
