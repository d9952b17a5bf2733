// Competition format definitions for tests and benchmarks, written as the
// INI files the builder reads: item n is the section "ITEM nnnn".
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace compformat_testing {

// The keys of one item section in file order.
using ItemKeys = std::vector<std::pair<std::string, std::string>>;
// Item n at index n; index 0 is the root.
using Definition = std::vector<ItemKeys>;

// Writes the definition (lines ending CR LF) and returns its path.
std::string WriteDefinition(const std::filesystem::path& file, const Definition& definition);

// The value of the key in the item, or null.
std::string* FindKey(Definition& definition, size_t item, const std::string& key);

// A game file of the interchange season's game: a section over the home
// team's active players (character header, byte tail, three passes, ordered
// by jersey), each pass one record (its table the fields') of a STR_STR
// last name and jersey joined by "/", an INT_INT jersey, a BOOL_INT flag of
// the player's id and a default-only field; then
// an STA section of a default-only STA field. Items:
// 1 "SEC 1", 2 "STA 2", 3 the record style, 4-7 its fields, 8 the STA
// record, 9 its field.
Definition GameDefinition();

}  // namespace compformat_testing
