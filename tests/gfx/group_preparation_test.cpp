// The content read ahead on a worker thread: what the loader makes of it must be exactly
// what it makes of the files without it, and it is used only while it still stands for the
// files and settings the loader reads with. Also run under ThreadSanitizer.
#include "gfx/group_preparation.h"
#include "image_head.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "content_wiring.h"
#include "gfx/archive_writer.h"
#include "gfx/asset_archive.h"
#include "gfx/gfx_canvas.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_loader.h"
#include "test_files.h"

namespace vellara {
namespace {

// The password every archive here is packed with and that every preparation and Scene reads with
// by default; the case that changes one letter of it must see the result refused.
constexpr const char* kPassword = "qzvk";

// Noise compresses badly: a record of it takes a while to inflate.
std::vector<std::uint8_t> NoiseImageBytes(int side, std::uint32_t seed) {
  // Seeded per record, so the same seed gives the same bytes on every run.
  std::mt19937 random(seed);
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(side) * side);
  // Every texel is a full random 32-bit value, alpha included.
  for (std::uint32_t& t : texels) t = random();
  // Pattern, visible and texture sizes are all side by side, with a pattern count of 0 and one
  // texture.
  return EncodeImageRecord(Head(side, side, side, side, 0, side, side, 1), {texels});
}

// What a load left behind, for comparing two loads.
struct Loaded {
  // The value device.Initialize returned, which is what the OnInitialize hook set from LoadGroup.
  bool described = false;
  std::vector<std::string> images;
  std::vector<std::vector<std::uint32_t>> pixels;  // every texture of every image, in order
  std::vector<std::string> fonts;
  // One list per font, holding one advance per glyph.
  std::vector<std::vector<std::int32_t>> advances;
  std::vector<std::string> heard;
  // The archive's state after the load, so a load through the preparation must leave the archive
  // named, opened and counted as a plain load does.
  std::string archiveFile;
  bool archiveOpened = false;
  int records = 0;
  // The defaulted comparison checks every member, so one EXPECT_EQ of two loads catches a
  // difference in any of them, pixels and the order of what was heard included.
  friend bool operator==(const Loaded&, const Loaded&) = default;
};

// The scene's wiring, on the recording renderer.
struct Scene : test::ContentWiring {
  // Both the plain and the read-ahead scenes are built this way, so they differ only in what a
  // test sets on them afterwards.
  explicit Scene(const std::string& descFile, const std::string& archiveFile,
                 const std::string& password = kPassword)
      : ContentWiring(descFile, archiveFile, password) {
    // Each name the loader reports is kept in order, so two loads must also report the same things
    // in the same order.
    loader.OnLoad = [this](const std::string& s) { heard.push_back(s); };
    // The group is loaded inside device initialisation and `group` is read at that moment, so a
    // case may change it after construction.
    device.OnInitialize = [this](GfxDevice&, bool& success) { success = loader.LoadGroup(group); };
  }
  // Initialises the device, which runs LoadGroup, then reads back what was made: each image's
  // textures are looked up by handle in the recording renderer, each font's advances glyph by
  // glyph.
  Loaded Load() {
    Loaded out;
    out.described = device.Initialize();
    for (int i = 0; i < images.Count(); ++i) {
      const GfxImage& image = *images.At(i);
      out.images.push_back(image.Name);
      for (int t = 0; t < image.TextureCount(); ++t) {
        out.pixels.push_back(display.renderer.textures.at(image.Texture(t)).pixels);
      }
    }
    for (int i = 0; i < fonts.Count(); ++i) {
      const GfxFont& font = *fonts.FontAt(i);
      out.fonts.push_back(font.Name);
      std::vector<std::int32_t> advances;
      for (int g = 0; g < font.GlyphCount(); ++g) advances.push_back(font.Advance(g));
      out.advances.push_back(advances);
    }
    out.heard = heard;
    out.archiveFile = archive.FileName();
    out.archiveOpened = archive.Opened();
    out.records = archive.RecordCount();
    return out;
  }

  // The group the initialise hook loads; one case switches it to "Other" before the load.
  std::string group = "Content";
  std::vector<std::string> heard;
};

// Each test gets a fresh scratch directory holding two password-protected archives written in
// SetUp.
class PreparationTest : public ::testing::Test {
 public:  // the cases' changes reach the files through the fixture
  void SetUp() override {
    // A font record whose glyphs are an 8 x 4 texture of one opaque colour, stored below under two
    // record types.
    const auto font =
        EncodeFontRecord(65, 1, {3, 4}, ImageBytes(Head(4, 4, 4, 4, 0, 8, 4, 1), 0xFFFFFFFFu));
    PackOptions options;
    options.password = kPassword;
    // "big" has two 256 x 256 textures for the texture-limit case; "badsize" has a visible width
    // of 5 over a pattern of 4, so it never loads; "font_as_image_type" is the font's bytes under
    // image type 1.
    ASSERT_TRUE(WriteArchiveFile(
        dir_.File("vellara.dat"),
        {{"small", 1, ImageBytes(Head(4, 4, 4, 4, 0, 8, 4, 1), 0x80FF0000u), true},
         {"second", 1, ImageBytes(Head(2, 2, 2, 2, 0, 2, 2, 1), 0xFF00FF00u), true},
         {"big", 1, ImageBytes(Head(64, 64, 64, 64, 0, 256, 256, 2), 0xFF000000u), true},
         {"badsize", 1, ImageBytes(Head(4, 4, 5, 4, 0, 8, 4, 1), 0), true},
         {"font", kFontRecordType, font, true},
         {"font_as_image_type", 1, font, true}},
        options));
    // other.dat holds a "small" of another colour and texture size, so an image read from the
    // wrong archive shows in the pixels.
    ASSERT_TRUE(WriteArchiveFile(
        dir_.File("other.dat"),
        {{"small", 1, ImageBytes(Head(4, 4, 4, 4, 0, 4, 4, 1), 0xFF0000FFu), true}}, options));
  }

  std::string Desc() const { return dir_.File("vellara.def"); }
  std::string Dat() const { return dir_.File("vellara.dat"); }
  // Rewrites the whole description file, so the group markup replaces the previous one.
  void Describe(const std::string& group) const {
    test::WriteText(Desc(), "<?xml version=\"1.0\"?>\n<vellara>" + group + "</vellara>");
  }
  // Moves a file's modification time on by a second, its bytes unchanged.
  static void Touch(const std::string& path) {
    // The tests use this to show that a changed time alone stops a preparation from standing for
    // the file.
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
  }
  // Starts with the description, archive and password a Scene uses by default, so unless a case
  // changes something, the result matches.
  void StartFor(GroupPreparation& preparation, const std::string& group = "Content") const {
    preparation.Start({Desc(), group}, Dat(), kPassword);
  }
  // Polls each millisecond with no time limit: a worker that never finishes hangs the test.
  static void WaitUntilFinished(const GroupPreparation& preparation) {
    while (!preparation.Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  test::ScratchDir dir_;
};

// "Other" comes first, so the reader must pick the named group. Of Content's images, the missing
// key, "badsize" and the absent archive fail; "Back" returns to vellara.dat after other.dat was
// read, and of the fonts only the one with the font record type loads.
const std::string kEverything =
    "<group name=\"Other\"><image source=\"vellara.dat\" key=\"second\"/></group>"
    "<group name=\"Content\">"
    "<image source=\"vellara.dat\" key=\"small\" alphalevel=\"mask\"/>"
    "<image name=\"Missing\" source=\"vellara.dat\" key=\"nope\"/>"
    "<image source=\"vellara.dat\" key=\"big\" quality=\"low\"/>"
    "<image source=\"vellara.dat\" key=\"badsize\"/>"
    "<font source=\"vellara.dat\" key=\"font\"/>"
    "<font name=\"Wrong type\" source=\"vellara.dat\" key=\"font_as_image_type\"/>"
    "<font source=\"vellara.dat\"/>"
    "<image name=\"From the other\" source=\"other.dat\" key=\"small\" alphalevel=\"none\"/>"
    "<image name=\"No such file\" source=\"absent.dat\" key=\"small\"/>"
    "<image name=\"Back\" source=\"vellara.dat\" key=\"second\"/>"
    "</group>";

TEST_F(PreparationTest, TheLoadIsTheSameWithAndWithoutTheReadingAhead) {
  struct Case {
    const char* what;
    std::string description;  // empty: no description file at all
    // Set on the recording renderer of both scenes, which the worker cannot see.
    int maxTextureSize;
  };
  const Case cases[] = {
      {"every kind of element, other archives, failures", kEverything, 16384},
      // "big" has 256 x 256 textures: the worker cannot know the limit, the textures can.
      {"a texture beyond the renderer's limit", kEverything, 255},
      {"an empty group", "<group name=\"Content\"/>", 16384},
      {"no description", "", 16384},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removed first, so the "no description" case does not find the file an earlier case wrote.
    std::filesystem::remove(Desc());
    if (!c.description.empty()) Describe(c.description);

    Scene plain(Desc(), Dat());
    plain.display.renderer.maxTextureSize = c.maxTextureSize;
    // The load without reading ahead is the reference the read-ahead load must equal.
    const Loaded expected = plain.Load();

    GroupPreparation preparation;
    // Not waited for, so the loader may find the preparation still reading.
    StartFor(preparation);
    Scene ahead(Desc(), Dat());
    ahead.display.renderer.maxTextureSize = c.maxTextureSize;
    ahead.loader.Preparation = &preparation;
    EXPECT_EQ(ahead.Load(), expected);
    // An empty group still counts as described; only the absent file fails.
    EXPECT_EQ(expected.described, !c.description.empty());
  }
  // The first case loaded what it should.
  Describe(kEverything);
  // A direct check, since the comparison above would also pass if both loads were equally wrong.
  Scene plain(Desc(), Dat());
  const Loaded loaded = plain.Load();
  EXPECT_EQ(loaded.images, (std::vector<std::string>{"small", "big", "From the other", "Back"}));
  EXPECT_EQ(loaded.fonts, (std::vector<std::string>{"font"}));
  // Even though other.dat was read and absent.dat was tried along the way, the archive ends named
  // after vellara.dat.
  EXPECT_EQ(loaded.archiveFile, Dat());
}

TEST_F(PreparationTest, TheLoaderTakesTheResultWhileItStands) {
  Describe(kEverything);
  GroupPreparation preparation;
  StartFor(preparation);
  // Waits so the whole group has been read before the archive is damaged.
  WaitUntilFinished(preparation);
  // Every record of the archive damaged behind the stamps' back (its size and time kept):
  // only a load that was read ahead still has the pictures.
  const auto time = std::filesystem::last_write_time(Dat());
  std::vector<std::uint8_t> bytes = test::ReadBytes(Dat());
  // Flips bits in every byte after the archive header, so the size stays the same while every
  // record becomes unreadable.
  for (std::size_t i = kArchiveHeaderSize; i < bytes.size(); ++i) bytes[i] ^= 0x55;
  test::WriteBytes(Dat(), bytes);
  // Restoring the old time leaves the file's size and time as the preparation saw them.
  std::filesystem::last_write_time(Dat(), time);
  Scene ahead(Desc(), Dat());
  ahead.loader.Preparation = &preparation;
  // All four images come from what the worker read before the damage.
  EXPECT_EQ(ahead.Load().images,
            (std::vector<std::string>{"small", "big", "From the other", "Back"}));
  Scene plain(Desc(), Dat());
  // Only the untouched other.dat still yields a picture when the loader reads for itself.
  EXPECT_EQ(plain.Load().images, (std::vector<std::string>{"From the other"}));
}

TEST_F(PreparationTest, ItsResultIsTakenOnlyWhileItStandsForTheFilesAndSettings) {
  Describe(kEverything);
  struct Case {
    const char* what;
    bool taken;
    std::function<void(PreparationTest&, Scene&)> change;
  };
  // Each case changes one thing between the finished reading and Take. The first is the only one
  // whose result must be taken.
  const Case cases[] = {
      {"nothing changed", true, [](PreparationTest&, Scene&) {}},
      {"the description touched", false, [](PreparationTest& t, Scene&) { Touch(t.Desc()); }},
      {"the description rewritten", false,
       [](PreparationTest& t, Scene&) { t.Describe("<group name=\"Content\"/>"); }},
      {"the archive touched", false, [](PreparationTest& t, Scene&) { Touch(t.Dat()); }},
      {"an archive switched to touched", false,
       [](PreparationTest& t, Scene&) { Touch(t.dir_.File("other.dat")); }},
      {"an absent archive created", false,
       [](PreparationTest& t, Scene&) {
         // The description names absent.dat, which the preparation found missing; once it exists,
         // the reading no longer stands for it.
         std::filesystem::copy_file(t.Dat(), t.dir_.File("absent.dat"));
       }},
      {"another group", false, [](PreparationTest&, Scene& s) { s.group = "Other"; }},
      {"another description file", false,
       [](PreparationTest& t, Scene& s) {
         std::filesystem::copy_file(t.Desc(), t.dir_.File("copy.def"));
         // Same bytes under another path, so the path itself counts and not only the contents.
         s.loader.XMLDescFile = t.dir_.File("copy.def");
       }},
      {"another password", false,
       [](PreparationTest&, Scene& s) { s.archive.SetPassword("qzvj", 4); }},
      {"another archive file", false,
       [](PreparationTest& t, Scene& s) { s.archive.SetFileName(t.dir_.File("other.dat")); }},
      {"the archive already opened", false,
       [](PreparationTest&, Scene& s) { ASSERT_TRUE(s.archive.OpenArchive()); }},
      {"an archive that may create its file", false,
       [](PreparationTest&, Scene& s) { s.archive.SetOpenMode(opUpdate); }},
      {"another record ceiling", false,
       [](PreparationTest&, Scene& s) { s.archive.SetMaxRecordSize(1 << 20); }},
      {"no font list", false, [](PreparationTest&, Scene& s) { s.loader.Fonts = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rewritten and cleaned each time because earlier cases rewrite the description and create
    // absent.dat.
    Describe(kEverything);
    std::filesystem::remove(dir_.File("absent.dat"));
    GroupPreparation preparation;
    StartFor(preparation);
    WaitUntilFinished(preparation);
    Scene ahead(Desc(), Dat());
    // Applied after the worker finished and before asking, so only the check in Take can tell.
    c.change(*this, ahead);
    // Built from the scene's state after the change: its description file, group, and whether a
    // font list is set.
    const GroupSource source{ahead.loader.XMLDescFile, ahead.group, true,
                             ahead.loader.Fonts != nullptr};
    EXPECT_EQ(preparation.Take(source, ahead.archive).has_value(), c.taken);
    // Once asked, it is gone.
    EXPECT_FALSE(preparation.Take(source, ahead.archive).has_value());
  }
}

TEST_F(PreparationTest, WhereItNoLongerStandsTheLoaderReadsTheFilesAsTheyAreNow) {
  Describe(kEverything);
  GroupPreparation preparation;
  StartFor(preparation);
  WaitUntilFinished(preparation);
  // The preparation read kEverything; the description now names one image.
  Describe("<group name=\"Content\"><image source=\"vellara.dat\" key=\"second\"/></group>");
  Touch(Desc());  // the same second as the first writing, perhaps
  Scene ahead(Desc(), Dat());
  ahead.loader.Preparation = &preparation;
  // The loader reads the description as it stands now and does not use the stale reading.
  EXPECT_EQ(ahead.Load().images, (std::vector<std::string>{"second"}));

  // Read ahead with the wrong password: the loader's own reading decrypts.
  GroupPreparation wrong;
  // Not waited for; its password differs from the scene archive's, so its result cannot be taken.
  wrong.Start({Desc(), "Content"}, Dat(), "nope");
  Scene right(Desc(), Dat());
  right.loader.Preparation = &wrong;
  EXPECT_EQ(right.Load().images, (std::vector<std::string>{"second"}));
}

// SetUp writes no description, so the worker finds none.
TEST_F(PreparationTest, AMissingDescriptionFailsOnlyWhenTheDisplayIsMade) {
  GroupPreparation preparation;
  StartFor(preparation);
  WaitUntilFinished(preparation);
  Scene scene(Desc(), Dat());
  scene.loader.Preparation = &preparation;
  int reported = 0;
  // Replaces the Scene's hook so that failures reported by LoadGroup can be counted.
  scene.device.OnInitialize = [&](GfxDevice&, bool& success) {
    success = scene.loader.LoadGroup("Content");
    if (!success) ++reported;
  };
  // The reading ahead found nothing to read; nobody has heard of it yet.
  EXPECT_EQ(reported, 0);
  // The worker's failure has neither made nor failed the display before initialisation.
  EXPECT_FALSE(scene.display.live);
  EXPECT_FALSE(scene.device.Initialize());
  EXPECT_EQ(reported, 1);
  // The failed load leaves no device behind.
  EXPECT_FALSE(scene.device.Exists());
}

// An archive of many records: of noise, which take a while to inflate, or of one colour,
// whose inflating looks at the record many times.
void WriteLargeArchive(const std::string& dat, const std::string& def, int records,
                       bool noise = true) {
  // Each record is 256 x 256 with one texture, whichever of the two kinds is chosen.
  std::vector<PackEntry> entries;
  std::string group = "<vellara><group name=\"Content\">";
  for (int i = 0; i < records; ++i) {
    const std::string key = "image" + std::to_string(i);
    entries.push_back({key, 1,
                       noise ? NoiseImageBytes(256, static_cast<std::uint32_t>(i))
                             : ImageBytes(Head(256, 256, 256, 256, 0, 256, 256, 1), 0xFF8040C0u),
                       true});
    // Only the archive's file name goes into the source attribute, as in kEverything.
    group += "<image source=\"" + std::filesystem::path(dat).filename().string() + "\" key=\"" +
             key + "\"/>";
  }
  PackOptions options;
  options.password = kPassword;
  ASSERT_TRUE(WriteArchiveFile(dat, entries, options));
  test::WriteText(def, group + "</group></vellara>");
}

TEST_F(PreparationTest, CancelledWhileReadingItEndsAndLeavesTheLoadToTheLoader) {
  WriteLargeArchive(Dat(), Desc(), 24);
  // Different waits let Cancel land at different points of the 24-record reading, from before the
  // first record onward.
  for (const int waitMs : {0, 1, 5, 20}) {
    SCOPED_TRACE(waitMs);
    GroupPreparation preparation;
    StartFor(preparation);
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    preparation.Cancel();
    // Finished straight after Cancel returns: the worker has already ended.
    EXPECT_TRUE(preparation.Finished());
    Scene scene(Desc(), Dat());
    // A cancelled reading has nothing to give, even though nothing else changed.
    EXPECT_FALSE(preparation.Take({Desc(), "Content"}, scene.archive).has_value());
    scene.loader.Preparation = &preparation;
    // The loader reads all 24 records itself.
    EXPECT_EQ(scene.Load().images.size(), 24u);
    preparation.Cancel();  // again: nothing happens
  }
  // Destroyed while it reads: it is stopped and waited for.
  { GroupPreparation preparation(GroupSource{Desc(), "Content"}, Dat(), kPassword); }
}

TEST_F(PreparationTest, CancelFromAnotherThreadWhileTheLoaderWaitsForTheResult) {
  WriteLargeArchive(Dat(), Desc(), 24);
  GroupPreparation preparation;
  StartFor(preparation);
  Scene scene(Desc(), Dat());
  scene.loader.Preparation = &preparation;
  // Races the cancel against the loader, which may already be waiting for the worker.
  std::thread other([&] { preparation.Cancel(); });
  // Whichever comes first, the load is the whole group.
  const Loaded loaded = scene.Load();
  // Joined before the checks, so the cancel has returned by then.
  other.join();
  EXPECT_TRUE(loaded.described);
  EXPECT_EQ(loaded.images.size(), 24u);
}

TEST_F(PreparationTest, StartsOnceAndOnlyForAReadOnlyReading) {
  Describe(kEverything);
  GroupPreparation preparation;
  // The first start reads "Other".
  StartFor(preparation, "Other");
  StartFor(preparation, "Content");  // ignored: the first reading stands
  WaitUntilFinished(preparation);
  Scene scene(Desc(), Dat());
  // The result stands for "Other", so asking for "Content" gets nothing.
  EXPECT_FALSE(preparation.Take({Desc(), "Content"}, scene.archive).has_value());
  // A preparation that was cancelled before it started never starts.
  GroupPreparation cancelled;
  cancelled.Cancel();
  StartFor(cancelled);
  // No wait is needed: a preparation that never started gives nothing.
  EXPECT_FALSE(cancelled.Take({Desc(), "Content"}, scene.archive).has_value());
}

TEST(ReadGroup, StopsBetweenElementsWhenCancelled) {
  test::ScratchDir dir;
  // Six records of one colour, whose inflating asks about cancellation many times.
  WriteLargeArchive(dir.File("vellara.dat"), dir.File("vellara.def"), 6, false);
  AssetArchive archive;
  archive.SetPassword(kPassword, 4);
  archive.SetOpenMode(opReadOnly);
  // Set up as the worker's archive would be: read-only, with the same password.
  archive.SetFileName(dir.File("vellara.dat"));
  int delivered = 0;
  GroupReadHooks hooks;
  // Reports cancellation as soon as two elements have been delivered, so the reading must stop
  // between the second and third.
  hooks.cancelled = [&] { return delivered >= 2; };
  // Returns true even though it stopped early; 16384 is the texture limit passed to the reader.
  EXPECT_TRUE(ReadGroup(
      {dir.File("vellara.def"), "Content"}, &archive, 16384,
      [&](PreparedElement&& e) {
        EXPECT_TRUE(e.decoded);
        ++delivered;
      },
      hooks));
  EXPECT_EQ(delivered, 2);
  // Cancelled while a record inflates: that record fails, and the reading ends.
  int asked = 0;
  // Answers "not cancelled" twice and "cancelled" from then on; the expected result shows this
  // lands while the first record inflates.
  hooks.cancelled = [&] { return ++asked > 2; };
  std::vector<bool> decoded;
  ReadGroup(
      {dir.File("vellara.def"), "Content"}, &archive, 16384,
      [&](PreparedElement&& e) { decoded.push_back(e.decoded); }, hooks);
  // The first record is delivered undecoded and nothing follows it.
  EXPECT_EQ(decoded, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace vellara
