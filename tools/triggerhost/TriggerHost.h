// The triggering engine run by hand: reads an application of a triggering
// file, passes each input line "<port id> <start> <data>" to the engine and
// prints every log line and message.
//   triggerhost [--destination ADDRESS] <file> <application>
// With --destination every port sends to that address alone, broadcast off.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The exit code: 0, or 2 for wrong arguments.
int RunTriggerHost(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out);
