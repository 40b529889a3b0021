// Description loader.
#include "gfx/gfx_loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <system_error>

#include "gfx/asset_archive.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/group_preparation.h"
#include "gfx/xml_tags.h"

namespace vellara {
namespace {

std::string Attribute(const std::vector<std::pair<std::string, std::string>>& attributes,
                      std::string_view name) {
  for (const auto& [key, value] : attributes) {
    if (key == name) return value;
  }
  return {};
}

// The whole description, when it is a regular file within the size ceiling.
bool ReadDescription(const std::string& path, std::string& text) {
  std::error_code ec;
  // Checked before opening: opening a pipe waits for a writer.
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::is_regular_file(status)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxDescriptionSize) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // Asks for one byte more than the size, so a file that grew since is refused.
  text.resize(static_cast<std::size_t>(size) + 1);
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (file.bad()) return false;
  text.resize(static_cast<std::size_t>(file.gcount()));
  return text.size() <= size;
}

// True when `load` succeeded. An allocation that fails while loading one element (a
// record too large for the memory left) fails that element alone.
template <typename Load>
bool LoadElement(Load&& load) {
  try {
    return load();
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  return false;
}

}  // namespace

AssetQuality ParseQuality(std::string_view text) {
  const std::string q = LowerAscii(text);
  if (q == "low") return aqLow;
  if (q == "medium") return aqMedium;
  return aqHigh;
}

AlphaLevel ParseAlphaLevel(std::string_view text) {
  const std::string a = LowerAscii(text);
  if (a == "none") return alNone;
  if (a == "mask") return alMask;
  if (a == "exclusive") return alExclusive;
  return alFull;
}

RenderBackend* GfxLoader::CurrentRenderer() {
  if (Publisher()) return Publisher()->Renderer();
  if (Images && Images->Publisher()) return Images->Publisher()->Renderer();
  return nullptr;
}

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// One element of the wanted group: false when it never reaches a list (not an image or
// font, no list or archive for it, its archive file cannot be opened).
bool ReadElement(const GroupSource& source, AssetArchive* archive, std::int32_t maxTextureSize,
                 const std::string& element, const Attributes& attributes,
                 const GroupReadHooks& hooks, PreparedElement& out) {
  if (archive == nullptr || (element != "image" && element != "font")) return false;
  const std::string key = Attribute(attributes, "key");
  std::string name = Attribute(attributes, "name");
  if (name.empty()) name = key;
  const std::string file = Attribute(attributes, "source");
  out.font = element == "font";
  out.quality = ParseQuality(Attribute(attributes, "quality"));
  out.alphaLevel = ParseAlphaLevel(Attribute(attributes, "alphalevel"));

  if (archive->FileName() != file) {
    const std::filesystem::path dir = std::filesystem::path(source.descFile).parent_path();
    const std::filesystem::path fileName = std::filesystem::path(file).filename();
    const std::string path = fileName.empty() ? std::string() : (dir / fileName).string();
    if (hooks.beforeSwitch) hooks.beforeSwitch(path);
    archive->SetFileName(path);
    archive->SetOpenMode(opReadOnly);
    if (!archive->OpenArchive()) return false;
  }
  if (!(out.font ? source.fonts : source.images)) return false;
  out.loaded = std::filesystem::path(file).filename().string() + "\\" + key;
  if (!out.font || !name.empty()) out.name = name;
  if (maxTextureSize <= 0) return true;
  out.decoded = LoadElement([&] {
    return out.font ? ReadFontRecord(*archive, key, out.alphaLevel, maxTextureSize, out.glyphs,
                                     hooks.cancelled)
                    : ReadImageRecord(*archive, key, out.alphaLevel, maxTextureSize, out.image,
                                      hooks.cancelled);
  });
  return true;
}

}  // namespace

bool ReadGroup(const GroupSource& source, AssetArchive* archive, std::int32_t maxTextureSize,
               const std::function<void(PreparedElement&&)>& onElement,
               const GroupReadHooks& hooks) {
  std::string text;
  if (!ReadDescription(source.descFile, text)) return false;

  int level = 0;
  // Groups opened inside the wanted one: only the wanted group's own end tag closes it, so
  // a nested group never cuts off the elements after it.
  int nestedGroups = 0;
  // A malformed document keeps what was read before the fault: the file itself was read.
  ParseXmlTags(text, [&](const XmlTag& tag) {
    const std::string name = LowerAscii(tag.name);
    if (tag.end) {
      if (level == 1 && name == "vellara") level = 0;
      if (level == 2 && name == "group") {
        if (nestedGroups > 0) {
          --nestedGroups;
        } else {
          level = 1;
        }
      }
      return;
    }
    // An empty-element tag opens nothing: of an empty root or wanted group, the level is
    // back where it was once the tag itself has been handled.
    const int before = level;
    if (level == 0 && name == "vellara") {
      level = 1;
    } else if (level == 1 && name == "group" && Attribute(tag.attributes, "name") == source.group) {
      level = 2;
    } else if (level == 2 && name == "group" && !tag.empty) {
      ++nestedGroups;
    }
    if (level == 2 && !(hooks.cancelled && hooks.cancelled())) {
      // An allocation that fails outside a record's reading drops the element too.
      LoadElement([&] {
        PreparedElement element;
        if (ReadElement(source, archive, maxTextureSize, name, tag.attributes, hooks, element)) {
          onElement(std::move(element));
        }
        return true;
      });
    }
    if (tag.empty) level = before;
  });
  return true;
}

bool GfxLoader::LoadGroup(std::string_view groupName) {
  const GroupSource source{XMLDescFile, std::string(groupName), Images != nullptr,
                           Fonts != nullptr};
  RenderBackend* renderer = CurrentRenderer();
  if (Preparation && renderer && Archive) {
    if (std::optional<PreparedGroup> prepared = Preparation->Take(source, *Archive)) {
      for (PreparedElement& element : prepared->elements) {
        AddElement(std::move(element), renderer);
      }
      Archive->TakeDirectoryOf(*prepared->archive);
      return prepared->descriptionRead;
    }
  }
  const std::int32_t maxTextureSize =
      renderer ? std::min(renderer->MaxTextureSize(), kLargestTextureSide) : 0;
  // Each element's textures are made as soon as it is read, so one element's pixels are
  // held at a time.
  return ReadGroup(source, Archive, maxTextureSize,
                   [&](PreparedElement&& element) { AddElement(std::move(element), renderer); });
}

namespace {

// Appends an item to `list` and fills it; an item that fails to fill (or throws out of
// memory) leaves the list again.
template <typename List, typename Fill>
bool AddToList(List* list, Fill&& fill) {
  if (list == nullptr) return false;
  auto& item = list->Add();
  if (LoadElement([&] { return fill(item); })) return true;
  list->Delete(list->IndexOf(&item));
  return false;
}

}  // namespace

bool GfxLoader::AddElement(PreparedElement&& e, RenderBackend* renderer) {
  const auto fillFont = [&](GfxFont& font) {
    if (e.name) font.Name = *e.name;
    return e.decoded && font.LoadDecoded(std::move(e.glyphs), e.quality, e.alphaLevel, renderer);
  };
  const auto fillImage = [&](GfxImage& image) {
    image.Name = e.name.value_or(std::string());
    image.SetQuality(e.quality);
    image.SetAlphaLevel(e.alphaLevel);
    return e.decoded && image.LoadDecoded(std::move(e.image), renderer);
  };
  return LoadElement([&] {
    const bool added = e.font ? AddToList(Fonts, fillFont) : AddToList(Images, fillImage);
    if (added && OnLoad) OnLoad(e.loaded);
    return added;
  });
}

}  // namespace vellara
