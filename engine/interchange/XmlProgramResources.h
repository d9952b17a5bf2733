// The program's resources by id and type (HTML pages, style sheets), which
// the XML exports write out as files. The program adds its resources at
// start; a resource nobody added is missing.
#pragma once

#include <string>

class GTavrixProgramResources {
 public:
  GTavrixProgramResources() = delete;

  // "HTML" is the standard HTML resource type; any other type is a name.
  static void Add(int id, const std::string& type, std::string bytes);
  static void Remove(int id, const std::string& type);
  // The resource's bytes; false when the program has no such resource.
  static bool Find(int id, const std::string& type, std::string& bytes);
};
