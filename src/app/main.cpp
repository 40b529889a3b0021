// vellara-chess: the game. It reads "vellara.dat" and "vellara.def" from the working
// folder and the music from its own folder; its only options are --help and --version.
#include <cstdio>
#include <exception>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/command_line.h"
#include "app/scene_form.h"

namespace {

// Loading the content allocates and frees the same few large buffers for every record
// (stored bytes, inflated bytes, pixels). By default each comes as a fresh mapping whose
// pages are faulted in one by one, which made up a sixth of the load; served from a heap
// that keeps freed memory, the pages are touched once. All threads share that one heap:
// the content is decoded on a worker thread and its pixels let go on the window's thread
// as the textures are made, and the textures then reuse that memory rather than a second
// heap's (about 30 MB less at the peak).
void KeepLargeBuffersForReuse() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = vellara::AnswerCommandLine(argc, argv)) return *status;
  KeepLargeBuffersForReuse();
  try {
    vellara::SceneForm form;
    return form.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vellara-chess: %s\n", e.what());
    return 1;
  }
}
