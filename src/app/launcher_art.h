// The looks of a launcher control: an image record (the format of the archive's image
// records) whose patterns are the control's states, decoded once into plain pixels and
// blended onto a frame.
#pragma once

#include <cstdint>
#include <span>

#include "app/launcher_font.h"
#include "gfx/image_record.h"

namespace vellara {

class LauncherSprites {
 public:
  // False, leaving the sprites empty, for a damaged record.
  bool Load(std::span<const std::uint8_t> record);
  bool Loaded() const { return count_ > 0; }
  int Count() const { return count_; }
  int Width() const { return image_.geometry.VisibleWidth; }
  int Height() const { return image_.geometry.VisibleHeight; }
  // Blends pattern `index` onto the frame with its top left at (x, y); an index the record
  // lacks draws nothing, and whatever falls outside the frame is left out.
  void Draw(PixelFrame& frame, int index, int x, int y) const;

 private:
  DecodedImage image_;
  int count_ = 0;
};

}  // namespace vellara
