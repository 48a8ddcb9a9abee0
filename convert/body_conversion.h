#pragma once
// The HTML driver's loop over the body of a document: chunk after chunk through the line
// builder, tables handed to the table layout. It can stop where a line of the source
// starts, once everything before it has been converted and nothing is held back, so that
// a segment converted ahead on another thread can take over from there.

#include <cstdint>
#include <string>

#include "convert/parser_state.h"

struct ConversionContext;

class BodyConversion {
 public:
  // `body` is the text already read after the head; the rest comes from the source reader.
  BodyConversion(ConversionContext& cx, std::string body);

  // Converts up to `position`, the source position of a line's first byte. True when the
  // conversion stands right there: every character before it converted, nothing held back
  // and no table open. False when it went past it (a table goes on there, say) or the
  // document ended first.
  bool RunTo(std::int64_t position);
  // Goes on at `position` in `state`: the text up to there was converted elsewhere. Only
  // right after a RunTo that stopped where that text began.
  void TakeOver(std::int64_t position, const ParserState& state);
  // Converts the rest of the document.
  void Finish();

  const ParserState& State() const { return state_; }

 private:
  void Step();
  // What was read past the last stop goes back after the text still to convert.
  void Resume();

  ConversionContext& cx_;
  ParserState state_;
  std::string body_;
  std::size_t bodyTaken_ = 0;
  std::string text_;  // read, not converted yet
  // Text read past the place where RunTo stopped, once a table's layout read on past it.
  std::string beyond_;
  // The text after a table (the table layout reads ahead) is converted before more is read;
  // otherwise tables close together would let the unconverted text grow with each one.
  bool afterTable_ = false;
  bool ended_ = false;
};
