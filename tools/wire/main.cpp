#include <iostream>
#include <string>

#include "tools/wire/wire_lines.h"

int main(int argc, char** argv) {
  const std::string_view verb = argc == 2 ? argv[1] : "";
  if (verb != "decode" && verb != "encode") {
    std::cerr << "usage: hall-wire VERB, reading a line at a time from standard input\n"
                 "  decode   a message in hex to {\"name\": ..., \"fields\": {...}}\n"
                 "  encode   the reverse\n";
    return 2;
  }
  const auto translate = verb == "decode" ? pemo::wire::decodeLine : pemo::wire::encodeLine;
  for (std::string line; std::getline(std::cin, line);) {
    std::cout << translate(line) << std::endl;
  }
}
