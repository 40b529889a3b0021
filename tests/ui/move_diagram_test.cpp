// The move card's diagrams: the squares each kind reaches around the middle.
#include "ui/move_diagram.h"

#include <gtest/gtest.h>

#include <map>

namespace vellara {
namespace {

std::map<DiagramMark, int> Count(const MoveDiagram& d) {
  std::map<DiagramMark, int> counts;
  for (int row = 0; row < d.size; ++row)
    for (int column = 0; column < d.size; ++column) ++counts[d.At(column, row)];
  return counts;
}

TEST(MoveDiagram, EveryKindMarksItsSquares) {
  struct Case {
    int code;
    bool vellara;
    int size;
    std::map<DiagramMark, int> marks;  // besides the piece itself and the empty squares
  };
  const Case cases[] = {
      {1,
       false,
       5,
       {{DiagramMark::kMove, 1}, {DiagramMark::kFirstStep, 1}, {DiagramMark::kCapture, 2}}},
      {2, false, 5, {{DiagramMark::kMove, 8}}},
      {3, false, 7, {{DiagramMark::kMove, 12}}},
      {-4, false, 7, {{DiagramMark::kMove, 12}}},
      {5, false, 7, {{DiagramMark::kMove, 24}}},
      {5, true, 7, {{DiagramMark::kMove, 24}, {DiagramMark::kJump, 8}}},
      {-6, true, 5, {{DiagramMark::kMove, 8}, {DiagramMark::kCastle, 2}}},
  };
  for (const Case& c : cases) {
    const MoveDiagram d = DiagramFor(c.code, c.vellara);
    ASSERT_EQ(d.size, c.size) << c.code;
    EXPECT_EQ(d.At(c.size / 2, c.size / 2), DiagramMark::kPiece);
    std::map<DiagramMark, int> counts = Count(d);
    counts.erase(DiagramMark::kNone);
    counts.erase(DiagramMark::kPiece);
    EXPECT_EQ(counts, c.marks) << c.code << (c.vellara ? " in Vellara Mode" : "");
    // Every mark on the diagram is explained by a legend line.
    for (const auto& [mark, n] : counts) {
      bool explained = false;
      for (const DiagramLegend& l : d.legend) explained |= l.mark == mark;
      EXPECT_TRUE(explained) << c.code;
    }
  }
  // The Blondes' pawn goes up the card (towards rank 8), the Brunettes' down.
  EXPECT_EQ(DiagramFor(1, false).At(2, 0), DiagramMark::kFirstStep);
  EXPECT_EQ(DiagramFor(-1, false).At(2, 4), DiagramMark::kFirstStep);
  EXPECT_EQ(DiagramFor(0, false).size, 0);
  EXPECT_EQ(DiagramFor(9, false).size, 0);
  EXPECT_EQ(DiagramFor(2, false).At(-1, 0), DiagramMark::kNone);
}

}  // namespace
}  // namespace vellara
