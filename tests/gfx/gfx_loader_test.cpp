/*
 * Drives GfxLoader end to end. Each test writes a description file next to an archive in a scratch
 * directory, loads one named group, and checks which images and fonts land in GfxImages and
 * GfxFonts and what textures reach the recording renderer. SetUp packs one archive entry for each
 * situation the tests need, then wires device, canvas, images, fonts, loader and archive together
 * and initializes the device so textures can be created. Load wraps a body in the root element,
 * writes it where the loader reads and loads the group. The tests cover group matching,
 * attributes, per-element failure, checks on the description file, the tag parser and pattern
 * regions.
 */
#include "gfx/gfx_loader.h"
#include "image_head.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <new>

#include "fake_display.h"
#include "gfx/archive_writer.h"
#include "gfx/asset_archive.h"
#include "gfx/gfx_canvas.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_wiring.h"
#include "gfx/xml_tags.h"
#include "test_files.h"

namespace vellara {
namespace {

// The scene's wiring: a device with canvas, images, loader and fonts attached in that order.
class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The texels of "small" are half transparent, so the alpha-level cases change what is
    // uploaded.
    const auto small = ImageBytes(Head(4, 4, 4, 4, 0, 8, 4, 1), 0x80FF0000u);
    const auto font =
        EncodeFontRecord(65, 1, {3, 4}, ImageBytes(Head(4, 4, 4, 4, 0, 8, 4, 1), 0xFFFFFFFFu));
    // "font_as_image_type" holds font bytes under the image type, so it can be tried as a font
    // with the wrong type.
    std::vector<PackEntry> entries{
        {"small", 1, small, true},
        {"second", 1, ImageBytes(Head(2, 2, 2, 2, 0, 2, 2, 1), 0xFF00FF00u), true},
        {"big", 1, ImageBytes(Head(64, 64, 64, 64, 0, 256, 256, 2), 0xFF000000u), true},
        {"badsize", 1, ImageBytes(Head(4, 4, 5, 4, 0, 8, 4, 1), 0), true},
        {"font", kFontRecordType, font, true},
        {"font_as_image_type", 1, font, true},
    };
    PackOptions options;
    options.password = "qzvk";
    // The archive is written with the same password that archive_ is given for reading.
    ASSERT_TRUE(WriteArchiveFile(dir_.File("vellara.dat"), entries, options));
    archive_.SetPassword("qzvk", 4);
    archive_.SetOpenMode(opReadOnly);
    archive_.SetFileName(dir_.File("vellara.dat"));

    ConnectToDevice(device_, canvas_, images_, fonts_, loader_, archive_);
    loader_.XMLDescFile = dir_.File("vellara.def");
    device_.OnRender = [](GfxDevice&) {};
    ASSERT_TRUE(device_.Initialize());
  }

  bool Load(const std::string& body, const std::string& group = "Content") {
    // The XML declaration and a comment before the root element must be passed over.
    test::WriteText(loader_.XMLDescFile,
                    "<?xml version=\"1.0\"?>\n<!-- assets -->\n<vellara>" + body + "</vellara>");
    return loader_.LoadGroup(group);
  }

  static std::string Image(const std::string& attrs) {
    return "<image source=\"vellara.dat\" " + attrs + "/>";
  }

  std::vector<std::string> ImageNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < images_.Count(); ++i) names.push_back(images_.At(i)->Name);
    return names;
  }

  test::ScratchDir dir_;
  test::FakeDisplay display_;
  GfxDevice device_{display_};
  AssetArchive archive_;
  GfxCanvas canvas_;
  GfxImages images_;
  GfxLoader loader_;
  GfxFonts fonts_;
};

TEST_F(LoaderTest, LoadsOnlyTheWantedGroupByExactName) {
  const std::string body = "<group name=\"content\">" + Image("key=\"second\"") +
                           "</group><GROUP name=\"Content\">" + Image("key=\"small\"") +
                           "<FONT source=\"vellara.dat\" key=\"font\" name=\"f\"/></GROUP>";
  // The group's name must match exactly, so "content" is skipped. Element names ignore case, so
  // GROUP and FONT are read.
  ASSERT_TRUE(Load(body));
  EXPECT_EQ(ImageNames(), (std::vector<std::string>{"small"}));
  ASSERT_EQ(fonts_.Count(), 1);
  EXPECT_EQ(fonts_.FontAt(0)->Name, "f");
  // FontAt returns null for any index outside the list.
  EXPECT_EQ(fonts_.FontAt(1), nullptr);
  EXPECT_EQ(fonts_.FontAt(-1), nullptr);
}

TEST_F(LoaderTest, UnreadableDescriptionFails) {
  loader_.XMLDescFile = dir_.File("missing.def");
  EXPECT_FALSE(loader_.LoadGroup("Content"));
}

TEST_F(LoaderTest, NamesAreFoundIgnoringCaseFirstLoadedWinsAndKeyStandsInForName) {
  ASSERT_TRUE(Load("<group name=\"Content\">" + Image("key=\"small\" name=\"Piece\"") +
                   Image("key=\"second\" name=\"PIECE\"") + Image("key=\"Second\"") + "</group>"));
  EXPECT_EQ(ImageNames(), (std::vector<std::string>{"Piece", "PIECE", "Second"}));
  EXPECT_EQ(images_.ImageByName("piece"), images_.At(0));
  EXPECT_EQ(images_.ImageByName("SECOND"), images_.At(2));
  EXPECT_EQ(images_.ImageByName("nothing"), nullptr);
}

TEST_F(LoaderTest, QualityAndAlphaLevelAttributes) {
  struct Case {
    std::string attrs;
    AssetQuality quality;
    AlphaLevel alpha;
  };
  const Case cases[] = {
      {"quality=\"low\" alphalevel=\"none\"", aqLow, alNone},
      {"quality='Medium' alphalevel='MaSk'", aqMedium, alMask},
      {"quality=\"LOW\"", aqLow, alFull},
      {"quality=\"best\" alphalevel=\"Exclusive\"", aqHigh, alExclusive},
      {"alphalevel=\"weird\"", aqHigh, alFull},
      {"Quality=\"low\" AlphaLevel=\"none\"", aqHigh, alFull},  // attribute names are exact
  };
  std::string body = "<group name=\"Content\">";
  for (const Case& c : cases) body += Image("key=\"small\" " + c.attrs);
  ASSERT_TRUE(Load(body + "</group>"));
  ASSERT_EQ(images_.Count(), static_cast<int>(std::size(cases)));
  for (int i = 0; i < images_.Count(); ++i) {
    SCOPED_TRACE(cases[i].attrs);
    EXPECT_EQ(images_.At(i)->Quality(), cases[i].quality);
    EXPECT_EQ(images_.At(i)->GetAlphaLevel(), cases[i].alpha);
  }
  // alNone made the red half-transparent texels opaque; alExclusive kept only alpha.
  const auto& textures = display_.renderer.textures;
  EXPECT_EQ(textures.at(images_.At(0)->Texture(0)).pixels[0], 0xFFFF0000u);
  EXPECT_EQ(textures.at(images_.At(3)->Texture(0)).pixels[0], 0x80FFFFFFu);
}

TEST_F(LoaderTest, BadElementsAreDroppedAndTheRestStillLoad) {
  // Each element fails on its own: an inconsistent head, a missing key, another archive file, a
  // font from an image-type entry, a font from an image, and an unknown element. LoadGroup still
  // succeeds with what is left.
  ASSERT_TRUE(Load("<group name=\"Content\">" + Image("key=\"badsize\"") +
                   Image("key=\"missing\"") + "<image source=\"other.dat\" key=\"small\"/>" +
                   "<font source=\"vellara.dat\" key=\"font_as_image_type\"/>" +
                   "<font source=\"vellara.dat\" key=\"small\"/>" + Image("key=\"second\"") +
                   "<sprite source=\"vellara.dat\" key=\"small\"/></group>"));
  EXPECT_EQ(ImageNames(), (std::vector<std::string>{"second"}));
  EXPECT_EQ(fonts_.Count(), 0);
}

TEST_F(LoaderTest, OnlyTheWantedGroupsOwnEndTagEndsIt) {
  // Nested groups, one inside another and one named like the wanted group, neither of
  // which cuts off what follows; the wanted group's end tag does.
  ASSERT_TRUE(Load("<group name=\"Content\">" + Image("key=\"small\"") +
                   "<group name=\"inner\"><group name=\"Content\">" + Image("key=\"second\"") +
                   "</group></group>" + Image("key=\"big\"") + "</group>" +
                   Image("key=\"small\" name=\"outside\"")));
  EXPECT_EQ(ImageNames(), (std::vector<std::string>{"small", "second", "big"}));
}

TEST_F(LoaderTest, EmptyElementTagsOpenNoGroup) {
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> loaded;
  };
  const Case cases[] = {
      {"an empty group inside the wanted one",
       "<group name=\"Content\">" + Image("key=\"small\"") +
           "<group name=\"inner\"/><GROUP name='Content'/>" + Image("key=\"second\"") + "</group>",
       {"small", "second"}},
      {"the wanted group written empty",
       "<group name=\"Content\"/><group name=\"other\">" + Image("key=\"small\"") + "</group>",
       {}},
      {"an empty group before the wanted one",
       "<group name=\"other\"/><group name=\"Content\">" + Image("key=\"second\"") + "</group>",
       {"second"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared between cases so each list shows only that body's images.
    images_.Clear();
    ASSERT_TRUE(Load(c.body));
    EXPECT_EQ(ImageNames(), c.loaded);
  }
}

TEST(XmlTags, EmptyElementTagsComeAsOneTagAndCallbackErrorsPassThrough) {
  std::vector<std::string> seen;
  const auto record = [&](const XmlTag& tag) {
    // End tags get a leading slash and empty-element tags a trailing one.
    seen.push_back((tag.end ? "/" : "") + tag.name + (tag.empty ? "/" : ""));
  };
  EXPECT_TRUE(ParseXmlTags("<a><b/><c></c><d x='1' /></a>", record));
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b/", "c", "/c", "d/", "/a"}));
  seen.clear();
  // Inside an entity's text the two forms look alike: a start and an end.
  EXPECT_TRUE(ParseXmlTags("<!DOCTYPE a [<!ENTITY e \"<b/>\">]><a>&e;</a>", record));
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "/b", "/a"}));
  seen.clear();
  // A parse fault returns false after the tags before it were already delivered.
  EXPECT_FALSE(ParseXmlTags("<a><b/><", record));
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b/"}));
  int calls = 0;
  // An exception from the callback leaves the parser at once, and no further tags are delivered.
  EXPECT_THROW(ParseXmlTags("<a><b/><c/></a>",
                            [&](const XmlTag&) {
                              if (++calls == 2) throw std::bad_alloc();
                            }),
               std::bad_alloc);
  EXPECT_EQ(calls, 2);
}

TEST_F(LoaderTest, DescriptionMustBeARegularFileWithinTheCeiling) {
  namespace fs = std::filesystem;
  const std::string body =
      "<vellara><group name=\"Content\">" + Image("key=\"small\"") + "</group></vellara>";
  // A directory, a FIFO, a link to a device, a file one byte over the ceiling and a missing file
  // must all fail, with nothing loaded.
  fs::create_directory(dir_.File("folder.def"));
  ASSERT_EQ(::mkfifo(dir_.File("pipe.def").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir_.File("zero.def"));
  test::WriteText(dir_.File("big.def"), body);
  fs::resize_file(dir_.File("big.def"), kMaxDescriptionSize + 1);
  for (const char* name : {"folder.def", "pipe.def", "zero.def", "big.def", "missing.def"}) {
    SCOPED_TRACE(name);
    loader_.XMLDescFile = dir_.File(name);
    EXPECT_FALSE(loader_.LoadGroup("Content"));
    EXPECT_EQ(images_.Count(), 0);
  }
  // A link to a regular file is read, and so is one of exactly the ceiling's size.
  test::WriteText(dir_.File("real.def"), body);
  fs::create_symlink(dir_.File("real.def"), dir_.File("link.def"));
  fs::resize_file(dir_.File("big.def"), kMaxDescriptionSize);
  for (const char* name : {"link.def", "big.def"}) {
    SCOPED_TRACE(name);
    images_.Clear();
    loader_.XMLDescFile = dir_.File(name);
    EXPECT_TRUE(loader_.LoadGroup("Content"));
    EXPECT_EQ(ImageNames(), (std::vector<std::string>{"small"}));
  }
}

TEST_F(LoaderTest, TexturesBeyondTheRendererAndFailedAllocationsDropOnlyTheirElement) {
  const std::string body = "<group name=\"Content\">" + Image("key=\"big\"") +
                           Image("key=\"small\"") +
                           "<font source=\"vellara.dat\" key=\"font\"/></group>";
  // "big" has 256 x 256 textures, one more than the renderer allows.
  display_.renderer.maxTextureSize = 255;  // "big" has 256 x 256 textures
  ASSERT_TRUE(Load(body));
  EXPECT_EQ(ImageNames(), (std::vector<std::string>{"small"}));
  EXPECT_EQ(fonts_.Count(), 1);

  images_.Clear();
  fonts_.Clear();
  display_.renderer.maxTextureSize = 16384;
  // An allocation that fails while one element loads.
  display_.renderer.beforeTexture = [](int width, int) {
    if (width == 256) throw std::bad_alloc();
  };
  ASSERT_TRUE(Load(body));
  EXPECT_EQ(ImageNames(), (std::vector<std::string>{"small"}));
  EXPECT_EQ(fonts_.Count(), 1);
  // When every texture allocation throws, no element loads but LoadGroup still succeeds.
  display_.renderer.beforeTexture = [](int, int) { throw std::bad_alloc(); };
  images_.Clear();
  fonts_.Clear();
  ASSERT_TRUE(Load(body));
  EXPECT_EQ(images_.Count(), 0);
  EXPECT_EQ(fonts_.Count(), 0);
}

TEST_F(LoaderTest, OnLoadHearsEachLoadedElement) {
  std::vector<std::string> heard;
  // Each element that loads is reported as source and key joined by a backslash. The failed "nope"
  // is not heard.
  loader_.OnLoad = [&](const std::string& s) { heard.push_back(s); };
  ASSERT_TRUE(Load("<group name=\"Content\">" + Image("key=\"small\"") + Image("key=\"nope\"") +
                   "<font source=\"vellara.dat\" key=\"font\"/></group>"));
  EXPECT_EQ(heard, (std::vector<std::string>{"vellara.dat\\small", "vellara.dat\\font"}));
}

TEST_F(LoaderTest, MalformedDescriptionKeepsWhatCameBeforeTheFault) {
  test::WriteText(loader_.XMLDescFile, "<vellara><group name=\"Content\">" +
                                           Image("key=\"small\"") +
                                           "<image key=\"second\" source=\"vellara.dat\" <<");
  // The parse stops at the broken tag, but LoadGroup still returns true and keeps the image read
  // before it.
  EXPECT_TRUE(loader_.LoadGroup("Content"));
  EXPECT_EQ(ImageNames(), (std::vector<std::string>{"small"}));
}

TEST_F(LoaderTest, FontsGetDefaultNamesFromARunningCounter) {
  // The counter keeps running across deletes, so the second font is Font01 even though the list
  // was empty again.
  EXPECT_EQ(fonts_.Add().Name, "Font00");
  fonts_.Delete(0);
  EXPECT_EQ(fonts_.Add().Name, "Font01");
  for (int i = 0; i < 9; ++i) fonts_.Add();
  EXPECT_EQ(fonts_.FontAt(fonts_.Count() - 1)->Name, "Font10");
}

TEST_F(LoaderTest, FontRecordLoads) {
  ASSERT_TRUE(Load("<group name=\"Content\"><font source=\"vellara.dat\" key=\"font\"/></group>"));
  ASSERT_EQ(fonts_.Count(), 1);
  const GfxFont& f = *fonts_.FontAt(0);
  EXPECT_EQ(f.Name, "font");
  EXPECT_TRUE(f.Initialized());
  EXPECT_EQ(f.FirstLetter(), 65);
  EXPECT_EQ(f.LetterSpacing(), 1);
  EXPECT_EQ(f.GlyphCount(), 2);
  // Fonts load with mipmapping, and their texture is created with mipmaps.
  EXPECT_TRUE(f.Image()->MipMapping());
  EXPECT_TRUE(display_.renderer.textures.at(f.Image()->Texture(0)).mipmaps);
}

TEST_F(LoaderTest, PatternRegionsClampAndPlace) {
  ASSERT_TRUE(Load("<group name=\"Content\">" + Image("key=\"big\"") + "</group>"));
  const GfxImage& big = *images_.ImageByName("big");
  // Two 256 x 256 textures of 64 x 64 cells hold 16 patterns each, 32 in all.
  EXPECT_EQ(big.PatternCount(), 32);
  PatternRegion r;
  // Pattern 17 is cell 1 of texture 1, at x 64 of the first row.
  ASSERT_TRUE(big.GetPatternRegion(17, r));
  EXPECT_EQ(r.texture, 1);
  EXPECT_EQ(r.x, 64);
  EXPECT_EQ(r.y, 0);
  // 40 is held at the last pattern, 31, which is cell 15 of texture 1 at (192, 192). Its left u is
  // 192 / 256 = 0.75.
  ASSERT_TRUE(big.GetPatternRegion(40, r));
  EXPECT_EQ(r.texture, 1);  // pattern 31: last cell of texture 1
  EXPECT_EQ(r.x, 192);
  EXPECT_EQ(r.y, 192);
  EXPECT_FLOAT_EQ(r.u[0], 0.75f);
  EXPECT_FLOAT_EQ(r.u[1], 1.0f);
  EXPECT_FLOAT_EQ(r.v[2], 1.0f);
  EXPECT_FLOAT_EQ(r.v[3], 1.0f);
  EXPECT_FLOAT_EQ(r.u[3], 0.75f);
  // A negative index is held at pattern 0.
  ASSERT_TRUE(big.GetPatternRegion(-3, r));
  EXPECT_EQ(r.texture, 0);
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.y, 0);
}

TEST(PatternRegion, VisiblePartIsCentredAndExcessPatternsDrawNothing) {
  RecordingRenderer renderer;
  GfxImage image;
  // Cells are 10 x 8 with a visible 6 x 3 part, and the 20 x 8 texture holds two cells.
  ImageRecordHead h = Head(10, 8, 6, 3, 5, 20, 8, 1);  // 2 cells, PatternCount says 5
  MemoryStream s(ImageBytes(h, 0));
  ASSERT_TRUE(image.LoadFromStream(s, &renderer));
  PatternRegion r;
  ASSERT_TRUE(image.GetPatternRegion(1, r));
  // Pattern 1's cell starts at x 10, and the visible part is centred: 10 + (10 - 6) / 2 = 12 and
  // (8 - 3) / 2 = 2 in whole pixels.
  EXPECT_EQ(r.x, 12);
  EXPECT_EQ(r.y, 2);
  EXPECT_EQ(r.width, 6);
  // Pattern 4 would be the cell after the two of texture 0.
  EXPECT_FALSE(image.GetPatternRegion(4, r));  // would lie in a texture that is not there
  GfxImage empty;
  EXPECT_FALSE(empty.GetPatternRegion(0, r));
  renderer.failTextures = true;
  MemoryStream again(ImageBytes(h, 0));
  // A failed reload leaves the image uninitialized rather than keeping the earlier load.
  EXPECT_FALSE(image.LoadFromStream(again, &renderer));
  EXPECT_FALSE(image.Initialized());
}

TEST_F(LoaderTest, FinalizeClearsImagesAndFontsAndReleasesTextures) {
  ASSERT_TRUE(Load("<group name=\"Content\">" + Image("key=\"big\"") +
                   "<font source=\"vellara.dat\" key=\"font\"/></group>"));
  // The image "big" holds two textures and the font one.
  EXPECT_EQ(display_.renderer.textures.size(), 3u);
  // Finalize empties both lists and releases every texture from the renderer.
  device_.Finalize();
  EXPECT_EQ(images_.Count(), 0);
  EXPECT_EQ(fonts_.Count(), 0);
  EXPECT_TRUE(display_.renderer.textures.empty());
}

}  // namespace
}  // namespace vellara
