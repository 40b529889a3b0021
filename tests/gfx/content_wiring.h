// The scene's loading wiring for tests, on the recording renderer: a device with canvas,
// images, fonts and loader attached as the scene attaches them, the loader reading a
// description and the archive it names, read-only with the given password.
#pragma once

#include <string>
#include <string_view>

#include "fake_display.h"
#include "gfx/asset_archive.h"
#include "gfx/gfx_canvas.h"
#include "gfx/gfx_device.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_loader.h"
#include "gfx/gfx_wiring.h"

namespace vellara::test {

struct ContentWiring {
  ContentWiring(const std::string& descFile, const std::string& archiveFile,
                std::string_view password = "qzvk") {
    archive.SetPassword(password.data(), static_cast<int>(password.size()));
    archive.SetOpenMode(opReadOnly);
    archive.SetFileName(archiveFile);
    ConnectToDevice(device, canvas, images, fonts, loader, archive);
    loader.XMLDescFile = descFile;
    device.OnRender = [](GfxDevice&) {};
  }

  FakeDisplay display;
  GfxDevice device{display};
  AssetArchive archive;
  GfxCanvas canvas;
  GfxImages images;
  GfxLoader loader;
  GfxFonts fonts;
};

}  // namespace vellara::test
