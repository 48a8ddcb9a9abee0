#pragma once
// Converting a long document with segments converted ahead on other threads: the page's own
// conversion goes from cut to cut and takes over each segment that started in the state
// the page has at its cut; where none fits, it converts on by itself.

#include <string>

class BodyConversion;
struct ConversionContext;

// Converts the body up to the last cut, taking over the segments that fit; `body` then
// converts the rest. Nothing happens for a short document or without spare threads.
void ConvertWithSegmentsAhead(ConversionContext& cx, BodyConversion& body);
