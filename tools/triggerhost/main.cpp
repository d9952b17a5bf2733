/*
 * Hands the arguments after the program's name to RunTriggerHost.
 */
#include <iostream>

#include "tools/triggerhost/TriggerHost.h"

int main(int argc, char** argv) {
  return RunTriggerHost(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout);
}
