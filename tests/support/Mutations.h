// Small damage done to a file's bytes for fuzz tests: a bit flipped, a byte
// or a 32-bit field set to a boundary value, the end cut off, a stretch
// removed or repeated. Drawn from the caller's generator, so a fixed seed
// gives the same files on every run.
#pragma once

#include <random>
#include <string>

namespace testing_support {

// One kind of damage at a place the generator picks.
std::string Damage(std::string bytes, std::mt19937& random);

}  // namespace testing_support
