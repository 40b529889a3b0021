// Any bytes as lines sent to the UCI command reader: it must never crash, hang or read out
// of bounds, and each line may cost at most one line on the error sink. A search that a
// line starts runs until the next command or the end of the input, which quits.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/uci.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vellara;
  std::size_t errors = 0;
  UciSession session([](std::string_view) {}, [&errors](std::string_view) { ++errors; },
                     UciSession::Config{2, "fuzz"});
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t lines = 0;
  std::size_t start = 0;
  while (start <= input.size() && lines < 64) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    ++lines;
    const bool goOn = session.Handle(input.substr(start, end - start));
    // The error sink is written by the reader only, so the count is settled here.
    if (errors > lines) std::abort();
    if (!goOn) break;
    start = end + 1;
  }
  session.Handle("quit");
  return 0;
}
