/*
 * Drives ParseChunk over a document with one ParserState carried from chunk to chunk. Each Step
 * adds text to text_, from the body already read and then from the source, and hands it over; at a
 * table the layout takes all unconverted text and returns what follows the table. RunTo may leave
 * text in beyond_, which Resume puts back, or TakeOver drops because it was converted elsewhere.
 * Finish then runs to the end.
 */
#include "convert/body_conversion.h"

#include <algorithm>

#include "convert/htmparse.h"
#include "convert/page_writer.h"

BodyConversion::BodyConversion(ConversionContext& cx, std::string body)
    : cx_(cx), body_(std::move(body)) {}

void BodyConversion::Step() {
  ConvertState& c = cx_.convert;
  // The body text after the head goes in chunks too, so that every boundary can be tried.
  if (afterTable_) {
    afterTable_ = false;
  } else if (bodyTaken_ < body_.size()) {
    const std::size_t chunkSize = std::max<std::size_t>(c.chunkSize, 1);
    text_.append(body_, bodyTaken_, chunkSize);
    bodyTaken_ = std::min(body_.size(), bodyTaken_ + chunkSize);
  } else {
    ReadChunk(cx_, text_);
  }
  const bool last = bodyTaken_ >= body_.size() && c.source.UsedUp() && beyond_.empty();
  state_.chunkKind = last ? 1 : 0;
  if (ParseChunk(cx_, text_, c.output, state_) == ChunkEnd::kTable) {
    // An empty last chunk makes the parser finish the line it holds. The pending output must reach
    // the page before the layout writes the table, or the two would change places.
    state_.chunkKind = 1;
    std::string before;
    ParseChunk(cx_, before, c.output, state_);
    WritePageLines(cx_, c.output);
    text_.append(body_, bodyTaken_);
    bodyTaken_ = body_.size();
    Resume();
    text_ = c.layoutTable(cx_, std::move(text_));
    state_.chunkKind = 0;
    // Not 0, so a heading or paragraph right after the table still gets its blank line.
    state_.lastLineLength = -1;
    afterTable_ = true;
    return;
  }
  if (c.output.size() >= kPageLinesBatch) WritePageLines(cx_, c.output);
  if (last) ended_ = true;
}

bool BodyConversion::RunTo(std::int64_t position) {
  SourceReader& source = cx_.convert.source;
  source.ClipAt(position);
  Resume();
  while (!ended_ && (afterTable_ || (beyond_.empty() && (bodyTaken_ < body_.size() ||
                                                         source.Position() < position)))) {
    Step();
    // The table layout reads on past a table; the text after it is converted up to the
    // stop first, and what lies beyond waits.
    const std::int64_t beyond = source.TextSinceClip();
    if (afterTable_ && source.Position() > position && beyond >= 0 &&
        beyond <= static_cast<std::int64_t>(text_.size())) {
      // With 500 characters left and 120 of them beyond the stop, 380 stay in text_.
      beyond_.assign(text_, text_.size() - static_cast<std::size_t>(beyond));
      text_.resize(text_.size() - static_cast<std::size_t>(beyond));
    }
  }
  const bool there = source.Position() == position || !beyond_.empty();
  return !ended_ && there && !afterTable_ && text_.empty();
}

void BodyConversion::TakeOver(std::int64_t position, const ParserState& state) {
  state_ = state;
  beyond_.clear();
  cx_.convert.source.JumpTo(cx_.files, position);
}

void BodyConversion::Finish() {
  Resume();
  while (!ended_) Step();
}

void BodyConversion::Resume() {
  text_ += beyond_;
  beyond_.clear();
}
