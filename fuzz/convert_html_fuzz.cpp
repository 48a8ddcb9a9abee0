// libFuzzer target: any bytes converted as an HTML document.

#include "fuzz/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzConvert(data, size, true);
  return 0;
}
