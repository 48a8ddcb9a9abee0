// libFuzzer target: any bytes converted as a plain-text document.

#include "fuzz/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzConvert(data, size, false);
  return 0;
}
