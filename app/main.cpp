/*
 * Parses the command line, starts the app and picks how it runs: interactively without a script,
 * otherwise on commands from standard input for "-" or from the named file. Bad arguments, a
 * failed start and an unreadable script return 2.
 */
#include <fstream>
#include <iostream>

#include "app/App.h"

int main(int argc, char** argv) {
  app::Options options;
  std::string error;
  if (!app::parseArgs(argc, argv, options, error)) {
    std::cerr << error << "\n" << app::usage();
    return 2;
  }
  if (options.help) {
    std::cout << app::usage();
    return 0;
  }
  app::App a(options);
  if (!a.start(error)) {
    std::cerr << error << "\n";
    return 2;
  }
  if (options.script.empty()) return a.runInteractive();
  if (options.script == "-") return a.runScript(std::cin, std::cout, std::cerr);
  std::ifstream in(options.script);
  if (!in) {
    std::cerr << "cannot read script " << options.script << "\n";
    return 2;
  }
  return a.runScript(in, std::cout, std::cerr);
}
