// The cost of the best variant's ghosts in a game-screen frame: DeviceRender of the same
// position with "Best Variant" on, once with a published four-ply line for the board (the
// ghosts, their fading capture and markers) and once with the same text but a line of
// another board (no ghosts). Run on the recording renderer (the canvas's own work: batching
// and vertices) and through the real OpenGL renderer (needs an X display; under Xvfb that
// is Mesa's llvmpipe), both with the built content archive.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/fen.h"
#include "engine/notation.h"
#include "engine/position.h"
#include "fake_display.h"
#include "game/game_analysis.h"
#include "game/game_record.h"
#include "game/match.h"
#include "gfx/asset_archive.h"
#include "gfx/gfx_canvas.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_loader.h"
#include "gfx/gfx_wiring.h"
#include "platform/video/sdl_display.h"
#include "ui/presentation.h"
#include "ui/scene.h"
#include "ui/scene_render.h"
#include "ui/variant_ghosts.h"

namespace vellara {
namespace {

// No thread and no move: only the line set for the frame, as if published.
class FixedLineAnalysis final : public GameAnalysis {
 public:
  void Restart(int) override {}
  void RestartLevel(const Level&) override {}
  void Stop() override {}
  std::optional<EngineMove> BestMove() override { return std::nullopt; }
  bool Finished() override { return false; }
  std::string VariantText() override { return text; }
  PublishedVariant Variant() override { return variant; }

  std::string text;
  PublishedVariant variant;
};

// The Italian opening, the Blondes to move, and a line that takes a figure at once.
constexpr const char* kFen = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w - - 0 1";
constexpr int kFixedFrames = 300;
const char* const kLine[] = {"c4f7", "e8f7", "f3g5", "f7g8"};

PublishedVariant LineFor(const BoardSnapshot& board, Army side) {
  PublishedVariant variant{board, side, {}};
  auto position = std::make_unique<EnginePosition>();
  BoardSnapshot squares = board;
  for (const char* text : kLine) {
    LoadPosition(*position, squares, side);
    for (int i = 0; i < MoveCount(*position); ++i) {
      if (CoordinateText(MoveAt(*position, i)) != text) continue;
      variant.moves.push_back(MoveAt(*position, i));
      squares = ApplyGameMove(squares, side, MoveAt(*position, i));
      side = static_cast<Army>(-side);
      break;
    }
  }
  return variant;
}

class StillTimer final : public Timer1 {
 public:
  void Enable() override {}
  void Disable() override {}
  bool Enabled() const override { return true; }
};

// The game screen on `display` with the content loaded, the position set up.
template <typename DisplayType>
struct GameFrame {
  template <typename... Args>
  explicit GameFrame(Args&&... args) : display(std::forward<Args>(args)...) {
    ConnectToDevice(device, canvas, images, fonts, loader, archive);
    device.SetWidth(1024);
    device.SetHeight(768);
    device.SetVSync(false);
    loader.XMLDescFile = std::string(VELLARA_CONTENT_DIR) + "/vellara.def";
    archive.SetPassword("qzvk", 4);
    archive.SetOpenMode(opReadOnly);
    archive.SetFileName(std::string(VELLARA_CONTENT_DIR) + "/vellara.dat");
    device.OnRender = [this](GfxDevice&) { DeviceRender(scene, canvas, images, fonts); };
    ok = device.Initialize() && loader.LoadGroup("Content");
    match.NewGame();
    const FenPosition start = ParseFen(kFen).position.value();
    match.SetUpPosition(start.snapshot, start.side);
    scene.View().screenMode = ScreenMode::Game;
    scene.View().overlayKind = OverlayKind::NoOverlay;
    match.Settings().BestVariant = 1;
    ghostLine = LineFor(start.snapshot, start.side);
    otherLine = ghostLine;
    otherLine.root[0] = 0;  // the same moves and text for another board: no ghosts
  }
  ~GameFrame() {
    images.Clear();
    device.Finalize();
  }
  void Publish(bool ghosts) {
    const PublishedVariant& v = ghosts ? ghostLine : otherLine;
    analysis.text = "Bxf7+ Kxf7 Ng5+ Kg8  +12";
    analysis.variant = v;
  }

  DisplayType display;
  GfxDevice device{display};
  GfxCanvas canvas;
  GfxImages images;
  GfxFonts fonts;
  GfxLoader loader;
  AssetArchive archive;
  FixedLineAnalysis analysis;
  StillTimer timer;
  Match match{analysis, timer, scene};
  Scene scene{match, nullptr, nullptr, nullptr};
  PublishedVariant ghostLine, otherLine;
  bool ok = false;
};

template <typename Frame>
void RunFrames(benchmark::State& state, Frame& frame) {
  if (!frame.ok) {
    state.SkipWithError("no display or no content");
    return;
  }
  const bool ghosts = state.range(0) == 1;
  frame.Publish(ghosts);
  if (ghosts != !frame.scene.VisibleGhostLine().Empty()) {
    state.SkipWithError("the ghosts did not show as intended");
    return;
  }
  int tick = 0;
  for (auto _ : state) {
    frame.device.Render(0x00400000u, true);
    frame.device.Flip();
    // Every frame differs (the display presents a repeated frame without drawing it): the
    // pointer moves over the table, and the pulse that fades a taken figure goes on.
    ++tick;
    frame.scene.View().MouseX = 700 + tick % 200;
    frame.scene.View().MouseY = 200;
    frame.scene.View().PulseHeight = 1 + tick % 50;
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(ghosts ? "with ghosts" : "without ghosts");
}

void BM_GameFrameRecording(benchmark::State& state) {
  GameFrame<test::FakeDisplay> frame;
  RunFrames(state, frame);
}
BENCHMARK(BM_GameFrameRecording)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// A fixed number of frames, for counting instructions under callgrind: the setup is the same
// with and without ghosts, so the difference of two runs over the frames is the ghosts' cost.
BENCHMARK(BM_GameFrameRecording)
    ->Name("BM_GameFrameRecordingFixed")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kFixedFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_GameFrameOpenGl(benchmark::State& state) {
  GameFrame<SdlDisplay> frame(SdlDisplayOptions{"bench", true});
  RunFrames(state, frame);
}
BENCHMARK(BM_GameFrameOpenGl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vellara
