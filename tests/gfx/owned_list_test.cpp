// The image and font lists' shared list: load order, positions, deletion and look-ups
// outside the list.
#include "gfx/owned_list.h"

#include <gtest/gtest.h>

#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"

namespace vellara {
namespace {

// Add returns a reference to the new item, so positions follow load order; At gives nullptr for
// -1, for 3 (equal to Count) and for anything beyond.
TEST(OwnedListTest, ImagesKeepOrderAndFindNothingOutsideTheList) {
  GfxImages images;
  GfxImage& first = images.Add();
  GfxImage& second = images.Add();
  GfxImage& third = images.Add();
  EXPECT_EQ(images.Count(), 3);
  EXPECT_EQ(images.IndexOf(&second), 1);
  for (int outside : {-1, 3, 1000}) EXPECT_EQ(images.At(outside), nullptr) << outside;

  // Deleting index 1 moves the later item down: third goes from position 2 to 1, and IndexOf
  // reports the new position.
  images.Delete(1);
  EXPECT_EQ(images.Count(), 2);
  EXPECT_EQ(images.At(0), &first);
  EXPECT_EQ(images.At(1), &third);
  EXPECT_EQ(images.IndexOf(&third), 1);

  // An image made outside the list, and nullptr, both give -1 from IndexOf.
  GfxImage stranger;
  EXPECT_EQ(images.IndexOf(&stranger), -1);
  EXPECT_EQ(images.IndexOf(nullptr), -1);
}

TEST(OwnedListTest, DeletingOutsideTheListChangesNothing) {
  GfxFonts fonts;
  GfxFont& only = fonts.Add();
  // Indexes -1, 1 (equal to Count) and 7 are all ignored, so the only font keeps position 0 and
  // still names the list as its owner.
  for (int outside : {-1, 1, 7}) fonts.Delete(outside);
  ASSERT_EQ(fonts.Count(), 1);
  EXPECT_EQ(fonts.FontAt(0), &only);
  EXPECT_EQ(only.Owner(), &fonts);
}

TEST(OwnedListTest, ClearEmptiesAndTheListStaysUsable) {
  GfxImages images;
  // MipMapping set on the list outlives Clear: an image added afterwards reports it as true.
  images.MipMapping = true;
  images.Add();
  images.Add();
  images.Clear();
  EXPECT_EQ(images.Count(), 0);
  EXPECT_EQ(images.At(0), nullptr);
  EXPECT_TRUE(images.Add().MipMapping());
  EXPECT_EQ(images.Count(), 1);
}

}  // namespace
}  // namespace vellara
