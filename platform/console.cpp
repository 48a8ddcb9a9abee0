/*
 * Carries CP437 text to and from UTF-8 streams, or, in the scripted console, takes typed lines
 * from a queue and records what is printed.
 */
#include "platform/console.h"

#include <iostream>

#include "platform/cp437.h"

void StandardConsole::Clear() { out_ << "\x1b[H\x1b[2J" << std::flush; }

void StandardConsole::Print(const std::string& text, bool endLine) {
  out_ << cp437::ToUtf8(text);
  // Added after the conversion, since ToUtf8 would turn a line feed byte into a glyph.
  if (endLine) out_ << '\n';
  out_ << std::flush;
}

bool StandardConsole::ReadLine(std::string& line) {
  std::string typed;
  if (!std::getline(in_, typed)) return false;
  line = cp437::FromUtf8(typed);
  return true;
}

void ScriptedConsole::Print(const std::string& text, bool endLine) {
  printed_ += text;
  if (endLine) printed_ += '\n';
}

bool ScriptedConsole::ReadLine(std::string& line) {
  if (typed_.empty()) return false;
  line = typed_.front();
  typed_.pop_front();
  printed_ += line + '\n';  // the typed line echoes as on a real console
  return true;
}

std::vector<std::string> ScriptedConsole::Lines() const {
  std::vector<std::string> lines;
  std::string current;
  for (char c : printed_) {
    if (c == '\n') {
      lines.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // Text that ends in a line break gives no empty last line.
  if (!current.empty()) lines.push_back(current);
  return lines;
}
