#pragma once
// What a conversion works on: the converter's state, the tables of the page being written,
// the file table (the page file is file 1, the source file 2), and one door for whatever
// else it does. The page's own conversion sends those effects to the windows
// (convert/page_conversion.h); a segment converted ahead on another thread has no windows,
// so there every effect but progress spoils the segment, which the page then converts
// itself.

#include <cstdint>
#include <string>

#include "page/page_tables.h"
#include "platform/dos/file_table.h"

struct ConvertState;

// What a conversion does beyond its page file.
class ConversionEffects {
 public:
  virtual ~ConversionEffects() = default;

  // The page's title: from the document's head, or a text file's path.
  virtual void Title(const std::string& title) = 0;
  // A message for the user.
  virtual void Message(const std::string& text) = 0;
  // The title of the document a FRAME names (`source` as its tag has it), which becomes
  // the page's title too.
  virtual std::string FrameTitle(const std::string& source) = 0;

  // The progress: the conversion of `caption` (the source's path) starts; so much of the
  // source is read and of the page written; a table's part of it is shown or hidden, and
  // how many of its cells are done (thousandths) and the page's bytes while it is laid out
  // (drawn at once with `redraw`).
  virtual void ShowProgress(const std::string& caption) = 0;
  virtual void UpdateProgress(std::int64_t readPosition, std::int64_t sourceLength,
                              std::int64_t outputBytes) = 0;
  virtual void ShowTableProgress(bool visible) = 0;
  virtual void SetTableProgress(int permille) = 0;
  virtual void SetTableOutputBytes(std::int64_t bytes, bool redraw) = 0;
};

struct ConversionContext {
  ConvertState& convert;
  PageTables& page;
  dos::FileTable& files;
  ConversionEffects& effects;
};
