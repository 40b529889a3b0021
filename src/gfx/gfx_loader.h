// The description loader: reads the XML description ("vellara.def"), takes one group, and
// for each image and font element in it loads the named archive record into the image
// or font list.
//
//   <vellara>
//     <group name="Content">
//       <image name="board" source="vellara.dat" key="board" quality="high" alphalevel="full"/>
//       <font name="small" source="vellara.dat" key="font_small"/>
//     </group>
//   </vellara>
//
// A load has two halves: reading, checking and decoding the records, which needs no
// display (ReadGroup), and making the textures on the display's renderer. The first half
// may have been done ahead, on another thread (GroupPreparation, group_preparation.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/gfx_device.h"
#include "gfx/gfx_font.h"
#include "gfx/image_record.h"

namespace vellara {

class AssetArchive;
class GfxImages;
class GroupPreparation;

// The largest description file read; a larger one is refused as unreadable.
inline constexpr std::uintmax_t kMaxDescriptionSize = 4 << 20;
// The largest texture side read while no renderer is there to ask; no display offers
// more.
inline constexpr std::int32_t kLargestTextureSide = 32768;

// One image or font element of a group, read from its archive and decoded: all of its
// load but the textures.
struct PreparedElement {
  bool font = false;
  // The name it is kept under; none for a font with neither name nor key, which keeps its
  // default name.
  std::optional<std::string> name;
  AssetQuality quality = aqHigh;
  AlphaLevel alphaLevel = alFull;
  std::string loaded;    // "archive-file-name\key", for OnLoad
  bool decoded = false;  // the record was read, checked and decoded
  DecodedImage image;    // an image's pixels
  DecodedFont glyphs;    // a font's
};

// What a group is read from.
struct GroupSource {
  std::string descFile;
  std::string group;
  bool images = true;  // there is an image list to load into
  bool fonts = true;   // and a font list
  friend bool operator==(const GroupSource&, const GroupSource&) = default;
};

struct GroupReadHooks {
  // Asked between elements and while records inflate; true stops the reading.
  std::function<bool()> cancelled;
  // Hears each archive file name before the reading switches the archive to it.
  std::function<void(const std::string&)> beforeSwitch;
};

// Reads the description and, for each image and font element of the group, the named
// record through `archive` (whose file it switches as the elements say); each element that
// reaches a list goes to `onElement`, in document order. Records are read with textures of
// at most `maxTextureSize`; with 0 or less (no display) they are not read at all and their
// elements fail. Without an archive, elements are skipped. False when the description
// could not be read: only a regular file (or a link to one) of at most
// kMaxDescriptionSize bytes is read, so a folder, a pipe or a device counts as unreadable.
bool ReadGroup(const GroupSource& source, AssetArchive* archive, std::int32_t maxTextureSize,
               const std::function<void(PreparedElement&&)>& onElement,
               const GroupReadHooks& hooks = {});

class GfxLoader : public GfxSubscriber {
 public:
  std::string XMLDescFile = "vellara.def";
  GfxImages* Images = nullptr;
  GfxFonts* Fonts = nullptr;
  AssetArchive* Archive = nullptr;
  // Called with "archive-file-name\key" after each element that loaded.
  std::function<void(const std::string&)> OnLoad;
  std::function<void(const std::string&)> OnUnload;
  // A reading of the group done ahead; LoadGroup takes its result when it was made for
  // the same files, archive state and password, and reads the group itself otherwise.
  GroupPreparation* Preparation = nullptr;

  // True when the description file could be read, whatever became of its elements.
  bool LoadGroup(std::string_view groupName);

  bool DeviceNotice(GfxPublisher&, vellara::DeviceNotice) override { return true; }

 private:
  // Adds the element to its list and makes its textures; true when it loaded.
  bool AddElement(PreparedElement&& element, RenderBackend* renderer);
  RenderBackend* CurrentRenderer();
};

// "quality" and "alphalevel" attribute values, compared after lower-casing.
AssetQuality ParseQuality(std::string_view text);
AlphaLevel ParseAlphaLevel(std::string_view text);

}  // namespace vellara
