// zorvane-lines FILE: prints the lines of a line-list file as the programs read it (rich text, or plain
// Windows-1251 text), one output line per line, the bytes unchanged. Scripts use it to inspect what the
// programs wrote, such as a knowledge base or a dialogue log. Exits 1 when the file cannot be read.
#include <cstdio>
#include <iostream>

#include "textfiles/exception.h"
#include "textfiles/line_list.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zorvane-lines FILE\n";
    return 2;
  }
  forms::RichLines lines;
  try {
    lines.LoadFromFile(argv[1]);
  } catch (const forms::Exception& error) {
    std::cerr << "zorvane-lines: " << error.Message() << '\n';
    return 1;
  }
  // Whole lines: the read limit of the rich edit's Strings would cut what is inspected.
  for (const std::string& line : lines.Lines()) std::cout << line << '\n';
  std::cout.flush();
  return std::cout ? 0 : 1;
}
