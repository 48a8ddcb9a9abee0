#pragma once
// What the converter shares while a page file is written: the line counter, the links and
// anchors met, the source being read, the pending output and the progress window. One for
// the page's own conversion (in the Browser) and one for each segment converted ahead.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "convert/source_reader.h"
#include "page/link_record.h"

class ProgressWindow;
struct ConversionContext;

inline constexpr std::size_t kChunkSize = 4096;
// Long documents are cut into segments of about this size, converted on several threads.
inline constexpr std::int64_t kSegmentSize = 128 * 1024;

// The threads for segments beside the page's own on a host of `processors` processors.
int SegmentThreads(int processors);

struct ConvertState {
  ConvertState();
  ~ConvertState();
  ConvertState(const ConvertState&) = delete;
  ConvertState& operator=(const ConvertState&) = delete;

  int outputLineCount = 0;
  // The links and anchors of the page being written, for its trailer.
  LinkRecord linkRecord;
  // The source document, open as file 2 while it is converted.
  SourceReader source;
  int tableActive = 0;  // -1 while a table is laid out
  int charsetFlag = 0;  // 2 for pages in ISO 8859-2 (plain table borders)
  // Finished page lines not yet written to file 1.
  std::string output;
  // Bytes of page lines written so far: the pending output begins after them.
  std::int64_t pageBytes = 0;
  // How closing the page file at the end of its trailer went: a write that failed on the
  // way (a full disk) shows here.
  dos::Error pageFileError = dos::Error::None;
  // Where finished page lines go instead of file 1, when set: the dump prints them as they
  // come. It takes the lines and leaves `lines` empty (it may put a buffer of its own in
  // their place). The trailer still goes to file 1.
  std::function<void(std::string& lines)> pageLines;
  // Bytes of source taken per chunk; tests choose other sizes to move the boundaries.
  std::size_t chunkSize = kChunkSize;
  // Segments converted ahead, and the threads that convert them (none: one after the other).
  std::int64_t segmentSize = kSegmentSize;
  int segmentThreads = 0;
  // How many segments converted ahead this conversion took over.
  int segmentsTaken = 0;
  // Lays out the table whose text starts at "<TABLE", writing it to file 1, and returns
  // the text after it; LayoutTable unless a test watches the tables of a page. Segments
  // converted ahead have a state of their own and lay out theirs with LayoutTable. Without
  // a table layout, table tags are dropped like tags of no family.
  std::function<std::string(ConversionContext& cx, std::string tableText)> layoutTable;
  // Where messages go when there are no windows (the --dump and --page commands), as UTF-8.
  std::ostream* messageSink = nullptr;
  // Whether the progress window is shown while converting (not for the dump commands).
  bool showProgress = true;
  std::unique_ptr<ProgressWindow> frmProgress;
};
