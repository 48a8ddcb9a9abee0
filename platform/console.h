#pragma once
// The plain console before the windows are shown and after they are closed: the login
// screen and the closing banner. Text is CP437.

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

class Console {
 public:
  virtual ~Console() = default;
  virtual void Clear() = 0;
  // Prints text, then a line break when `endLine`.
  virtual void Print(const std::string& text, bool endLine = true) = 0;
  // Reads one typed line; false at the end of input.
  virtual bool ReadLine(std::string& line) = 0;
};

// Standard output and input, text converted between CP437 and UTF-8.
class StandardConsole : public Console {
 public:
  StandardConsole(std::istream& in, std::ostream& out) : in_(in), out_(out) {}
  void Clear() override;
  void Print(const std::string& text, bool endLine = true) override;
  bool ReadLine(std::string& line) override;

 private:
  std::istream& in_;
  std::ostream& out_;
};

// For tests: typed lines given in advance, the output kept as text lines.
class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(std::vector<std::string> typed = {})
      : typed_(typed.begin(), typed.end()) {}
  void Clear() override { cleared_ = true; }
  void Print(const std::string& text, bool endLine = true) override;
  bool ReadLine(std::string& line) override;

  // Printed text split into lines (an unfinished last line included).
  std::vector<std::string> Lines() const;
  bool WasCleared() const { return cleared_; }

 private:
  std::deque<std::string> typed_;
  std::string printed_;
  bool cleared_ = false;
};
