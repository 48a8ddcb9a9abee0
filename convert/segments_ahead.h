#pragma once
// Converting a long document with segments converted ahead on other threads: the page's own
// conversion goes from cut to cut and takes over each segment that fits, that is, one that
// started in the state the page has at its cut; where none fits, it converts on by itself.
// HTML is cut where blocks open and each segment warms up before its cut; plain text is cut
// at any line start, where nothing goes on from the line before.

#include <cstdint>

#include "convert/segment_plan.h"
#include "convert/segment_pool.h"

class BodyConversion;
struct ConversionContext;

// A page's own conversion, as the segments ahead need it.
class SegmentedConversion {
 public:
  // Converts up to `position`, the source position of a line's first byte. True when the
  // conversion stands right there with nothing held back, so that a segment can take over.
  virtual bool RunTo(std::int64_t position) = 0;
  // Whether `segment`, converted ahead from its cut, is what the page would make from there.
  virtual bool Fits(const Segment& segment) const = 0;
  // Goes on at `position` after `segment`, whose page lines the page has taken. Only right
  // after a RunTo that stopped where the segment began.
  virtual void TakeOver(std::int64_t position, const Segment& segment) = 0;

 protected:
  ~SegmentedConversion() = default;
};

// Converts the source of `cx` up to its last cut, taking over the segments (made by
// `convert`, cut at `cuts`) that fit; `page` then converts the rest. Nothing happens for a
// short document or without spare threads.
void ConvertWithSegmentsAhead(ConversionContext& cx, SegmentedConversion& page, CutPlaces cuts,
                              SegmentConverter convert);

// The same for the body of an HTML document.
void ConvertWithSegmentsAhead(ConversionContext& cx, BodyConversion& body);
