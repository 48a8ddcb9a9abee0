#pragma once
// What the converter fuzz targets share: a browser over a directory of its own, one input
// converted into a page file and checked (sound, and the same whatever the chunk size).

#include <cstddef>
#include <cstdint>

// Converts the input as HTML (or as plain text) whole, in small chunks and in small segments
// on two threads; aborts when the page file breaks the format's rules or the page files
// differ.
void FuzzConvert(const std::uint8_t* data, std::size_t size, bool html);
