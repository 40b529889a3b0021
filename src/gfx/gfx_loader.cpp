// Description loader.
#include "gfx/gfx_loader.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <system_error>

#include "gfx/asset_archive.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "platform/xml/xml_tags.h"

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

bool GfxLoader::LoadGroup(std::string_view groupName) {
  std::string text;
  if (!ReadDescription(XMLDescFile, text)) return false;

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
    } else if (level == 1 && name == "group" && Attribute(tag.attributes, "name") == groupName) {
      level = 2;
    } else if (level == 2 && name == "group" && !tag.empty) {
      ++nestedGroups;
    }
    if (level == 2) LoadElement([&] { return HandleElement(name, tag.attributes); });
    if (tag.empty) level = before;
  });
  return true;
}

bool GfxLoader::HandleElement(const std::string& element,
                              const std::vector<std::pair<std::string, std::string>>& attributes) {
  if (Archive == nullptr || (element != "image" && element != "font")) return false;
  const std::string key = Attribute(attributes, "key");
  std::string name = Attribute(attributes, "name");
  if (name.empty()) name = key;
  const std::string source = Attribute(attributes, "source");
  const AssetQuality quality = ParseQuality(Attribute(attributes, "quality"));
  const AlphaLevel alphaLevel = ParseAlphaLevel(Attribute(attributes, "alphalevel"));

  if (Archive->FileName() != source) {
    const std::filesystem::path dir = std::filesystem::path(XMLDescFile).parent_path();
    const std::filesystem::path file = std::filesystem::path(source).filename();
    Archive->SetFileName(file.empty() ? std::string() : (dir / file).string());
    Archive->SetOpenMode(opReadOnly);
    if (!Archive->OpenArchive()) return false;
  }
  const std::string loaded = std::filesystem::path(source).filename().string() + "\\" + key;
  RenderBackend* renderer = CurrentRenderer();

  if (element == "image") {
    if (Images == nullptr) return false;
    GfxImage& image = Images->Add();
    const bool ok = LoadElement([&] {
      image.Name = name;
      image.SetQuality(quality);
      image.SetAlphaLevel(alphaLevel);
      return image.LoadFromArchive(*Archive, key, renderer);
    });
    if (!ok) {
      Images->Delete(Images->IndexOf(&image));
      return false;
    }
  } else {
    if (Fonts == nullptr) return false;
    GfxFont& font = Fonts->Add();
    const bool ok = LoadElement([&] {
      if (!Attribute(attributes, "name").empty() || !key.empty()) font.Name = name;
      return font.LoadFromArchive(*Archive, key, quality, alphaLevel, renderer);
    });
    if (!ok) {
      Fonts->Delete(Fonts->IndexOf(&font));
      return false;
    }
  }
  if (OnLoad) OnLoad(loaded);
  return true;
}

}  // namespace vellara
