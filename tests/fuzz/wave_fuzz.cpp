// Any bytes as a RIFF WAVE image: parsing must never crash or read out of bounds, and
// what it accepts must be whole frames of the layout it declares, which a wave list then
// takes as an item (without a device, so nothing plays).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "audio/sound_backend.h"
#include "audio/sound_device.h"
#include "audio/wave_list.h"

namespace {

class NoSound final : public vellara::SoundSystem {
 public:
  int DeviceCount() override { return 0; }
  std::shared_ptr<vellara::SoundOutput> OpenDevice(int) override { return nullptr; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vellara;
  const std::span<const std::uint8_t> image(data, size);
  const std::optional<WaveData> wave = ParseWave(image);
  if (wave) {
    const int frameBytes = wave->format.FrameBytes();
    if (frameBytes <= 0 || wave->samples.size() % static_cast<std::size_t>(frameBytes) != 0 ||
        wave->samples.size() > size) {
      std::abort();
    }
  }
  NoSound system;
  SoundDevice device(system);
  WaveList list(device);
  WaveItem& item = list.Add("fuzz", image);
  if (item.HasWave() != wave.has_value()) std::abort();
  list.Play(0, false);
  return 0;
}
