// The drawing conventions, to the pixel.
#include "toolkit/picture.h"

#include "support/test_files.h"
#include "support/values.h"
#include "toolkit/application.h"

#include <gtest/gtest.h>

#include <random>

namespace gravelop {
namespace {

using Art = std::vector<std::string>;

// Draws into small pictures and compares the result with rows of characters, one for each pixel.
// pictureOf turns such rows into a picture and artOf turns a picture back, so expected results can
// be read at a glance. Larger tests compare against an array of colours, against the same drawing
// at another place, or against the function that coloured a bitmap file.
constexpr Colour white = rgb(255, 255, 255);

/// "." is black, "#" white, "k" the key colour, and any other character a colour of its own.
Colour colourOf(char pixel) {
    return pixel == '.'   ? black
           : pixel == '#' ? white
           : pixel == 'k' ? keyColour
                          : rgb(0, 0, pixel);
}

// Leaves the pen at this colour, so a picture from pictureOf starts with the colour of its last
// pixel.
void setPixel(Picture& picture, Point at, Colour colour) {
    picture.setPenColor(colour);
    picture.fillRectangle(rectAt(at, {1, 1}));
}

// The first row sets the width, so the art needs at least one row and the others must be as long.
Picture pictureOf(const Art& art) {
    Picture picture({static_cast<int>(art[0].size()), static_cast<int>(art.size())});
    for (int y = 0; y < picture.size().height; ++y)
        for (int x = 0; x < picture.size().width; ++x)
            setPixel(picture, {x, y}, colourOf(art[y][x]));
    return picture;
}

Art artOf(const Picture& picture) {
    Art art(picture.size().height);
    for (int y = 0; y < picture.size().height; ++y) {
        for (int x = 0; x < picture.size().width; ++x) {
            const Colour pixel = pixelOf(picture, {x, y});
            // The cast keeps the lowest byte, which is where colourOf put the character by way of
            // the blue part.
            art[y] += pixel == black ? '.' : pixel == white ? '#' : static_cast<char>(pixel);
        }
    }
    return art;
}

TEST(Picture, ShapesExcludeTheirFarEdgesAndAreClipped) {
    struct Case {
        void (*draw)(Picture&);
        Art expected;
    };
    const std::vector<Case> cases{
        {[](Picture& p) {
             // The edges are left, top, right and bottom: columns 1 and 2 of rows 1 and 2 are
             // filled, while column 3 and row 3 stay black.
             p.fillRectangle({1, 1, 3, 3});
         },
         {".....", ".##..", ".##..", "....."}},
        {[](Picture& p) {
             p.drawRectangle({0, 0, 4, 3});
         },
         {"####.", "#..#.", "####.", "....."}},
        {[](Picture& p) {
             // The top and bottom edges lie outside the picture, so only the sides at columns 1
             // and 3 show. Clipping must not draw a new edge along the border.
             p.drawRectangle({1, -1, 4, 9});
         },
         {".#.#.", ".#.#.", ".#.#.", ".#.#."}},
        {[](Picture& p) {
             // The right edge is left of the left one, which counts as empty and is not turned
             // round.
             p.fillRectangle({3, 3, 1, 1});
         },
         {".....", ".....", ".....", "....."}},
        {[](Picture& p) {
             p.invert({-9, 2, 2, 99});
         },
         {".....", ".....", "##...", "##..."}},
        {[](Picture& p) {
             p.drawLine({1, 1}, {4, 1});
         },
         {".....", ".###.", ".....", "....."}},
        {[](Picture& p) {
             // The end point is left out whatever the direction: going up from row 3 to row 0
             // draws rows 3, 2 and 1.
             p.drawLine({2, 3}, {2, 0});
         },
         {".....", "..#..", "..#..", "..#.."}},
        {[](Picture& p) {
             p.drawLine({3, 3}, {0, 0});
         },
         {".....", ".#...", "..#..", "...#."}},
        {[](Picture& p) {
             // The line falls one row in three columns. It passes through (0, 0), and at column 2
             // it is at 2/3, which rounds to row 1. Clipping the ends must not change that slope.
             p.drawLine({-3, -1}, {9, 3});
         },
         {"##...", "..###", ".....", "....."}},
        {[](Picture& p) {
             p.drawLine({2, 2}, {2, 2});
         },
         {".....", ".....", ".....", "....."}},
        {[](Picture& p) {
             // A pen of width 2 covers the column of the line and the one to its left.
             p.setPenWidth(2);
             p.drawLine({2, 0}, {2, 3});
         },
         {".##..", ".##..", ".##..", "....."}},
    };
    for (const auto& [draw, expected] : cases) {
        Picture picture({5, 4});
        picture.setPenColor(white);
        draw(picture);
        EXPECT_EQ(artOf(picture), expected);
    }
}

TEST(Picture, CopiesTakeOnlyWhatBothPicturesHave) {
    const Picture source = pictureOf({"ab", "cd"});
    struct Case {
        std::function<void(Picture&)> copy;
        Art expected;
    };
    const std::vector<Case> cases{
        {[&](Picture& p) {
             // Only "b" lands inside: column 0 of the source falls at -1, and its second row falls
             // below the picture.
             p.copyBlt({-1, 2}, source);
         },
         {"####", "####", "b###"}},
        {[&](Picture& p) {
             // The area starts one column before the source, so that column is skipped and "c"
             // lands at column 1, not 0.
             p.bitBlt({}, source, {-1, 1, 9, 9});
         },
         {"#cd#", "####", "####"}},
        {[&](Picture& p) {
             // The first row falls above the picture and the last column beyond its right edge.
             // Where the source has the key colour, the white below remains.
             p.transBlt({2, -1}, pictureOf({"aaa", "kbb", "ckc"}));
         },
         {"###b", "##c#", "####"}},
        {[&](Picture& p) {
             p.stretchBlt({0, 0, 4, 4}, source, source.bounds());
         },
         {"aabb", "aabb", "ccdd"}},
        {[&](Picture& p) {
             // Three source columns stretch to six, from -1 to 4. "c" covers -1 and 0, "d" covers
             // 1 and 2, and the third column does not exist in the source, so column 3 keeps its
             // white.
             p.stretchBlt({-1, 0, 5, 2}, source, {0, 1, 3, 2});
         },
         {"cdd#", "cdd#", "####"}},
        {[&](Picture& p) {
             // Shrinking to half takes the first pixel of each pair and the first of the two rows,
             // without blending.
             p.stretchBlt({0, 0, 2, 1}, pictureOf({"abcd", "efgh"}), {0, 0, 4, 2});
         },
         {"ac##", "####", "####"}},
        {[&](Picture& p) {
             p.stretchBlt({0, 0, 4, -9}, source, {0, 0, 2, -3});
         },
         {"####", "####", "####"}},
    };
    for (const auto& [copy, expected] : cases) {
        Picture picture = pictureOf({"####", "####", "####"});
        copy(picture);
        EXPECT_EQ(artOf(picture), expected);
    }
}

TEST(Picture, ResizingKeepsContentAndPenAndResettingKeepsNeither) {
    Picture picture = pictureOf({"ab", "c#"});
    // The cut to one column loses "b" and "#" for good; growing again adds black.
    picture.resize({1, 2});
    picture.resize({3, 3});
    // The pen is still white from the "#" that pictureOf drew last.
    picture.drawLine({2, 0}, {2, 3});
    EXPECT_EQ(artOf(picture), (Art{"a.#", "c.#", "..#"}));

    picture.reset({2, 1});
    // With the white pen of before, this would give "#."; the result shows that resetting made the
    // pen black.
    picture.drawLine({0, 0}, {1, 0});
    EXPECT_EQ(artOf(picture), Art{".."});
}

// Pictures share pixels behind the scenes. A plain array is the judge of whether that ever shows.
TEST(Picture, CopiesStayIndependentAndOverlappingOnesAreMoves) {
    constexpr int side = 64;
    using Model = std::vector<Colour>;
    const auto numbered = [](Point at) { return rgb(at.x, at.y, 1); };
    const auto eachPixel = [](Rect area, auto visit) {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                visit(Point{x, y}, y * side + x);
    };
    const TestFolder folder;
    writeFile(folder / "a.bmp", bitmapFile({side, side}, 24, numbered));
    std::array pictures{std::move(*Picture::loadBmp(folder / "a.bmp")), Picture({side, side})};
    const Rect whole = pictures[0].bounds();
    std::array models{Model(), Model(side * std::size_t{side}, black)};
    eachPixel(whole, [&](Point at, int) { models[0].push_back(numbered(at)); });

    std::mt19937 random(1);
    for (int step = 0; step < 600; ++step) {
        const int grain = random() % 4 == 0 ? 1 : 16;
        // Places run from -16 to 64 in steps of 16, or to 79 in single pixels. Areas thus often
        // stick out or are empty, and coarse ones often cover the picture exactly.
        const auto place = [&] { return static_cast<int>(random() % (96 / grain)) * grain - 16; };
        const Rect area = rectAt({place(), place()}, {place(), place()});
        const Point to{place(), place()};
        const std::size_t target = random() % 2;
        const std::size_t source = random() % 2;
        Model& model = models[target];
        if (step % 5 == 4) {
            pictures[target].invert(area);
            eachPixel(overlap(area, whole), [&](Point, int i) { model[i] = inverted(model[i]); });
        } else {
            pictures[target].bitBlt(to, pictures[source], area);
            // The copy of the source is taken before the loop writes. When source and target are
            // the same picture, overlapping pixels must be read as they were before the step.
            eachPixel(overlap(area, whole), [&, before = models[source]](Point at, int i) {
                if (const Point lands = at - area.corner() + to; whole.contains(lands))
                    model[lands.y * side + lands.x] = before[i];
            });
        }
        for (std::size_t n = 0; n < pictures.size(); ++n) {
            Model actual;
            eachPixel(whole, [&](Point at, int) { actual.push_back(pixelOf(pictures[n], at)); });
            // Comparing inside ASSERT_TRUE keeps a failure from printing thousands of colours.
            ASSERT_TRUE(actual == models[n]) << "step " << step;
        }
    }
}

TEST(Picture, TextAndShapesReachTheFarEndOfTheLongestLevel) {
    const Application application;
    const auto drawnAt = [](int left) {
        Picture picture({left + 32, 80});
        picture.setPenColor(white);
        picture.setTextColor(white);
        picture.wPuts({left + 1, 3}, "65535");
        picture.drawLine({left, 20}, {left + 99, 70});
        Picture end({32, 80});
        end.copyBlt({-left, 0}, picture);
        return artOf(end);
    };
    EXPECT_EQ(drawnAt(104800), drawnAt(0));
    // Row 9 lies above the line, which starts at row 20, so only the text can colour it. Without
    // this check, two blank pictures would count as equal.
    EXPECT_NE(drawnAt(0)[9], std::string(32, '.'));
}

TEST(Picture, BitmapsOfEachDepthLoadWithExactColours) {
    const TestFolder folder;
    // Five columns by three rows give 15 different colours, which still fit the 16 of a bitmap
    // with 4 bits a pixel.
    const auto colourAt = [](Point at) { return rgb(204, 255 - at.x, 201 + at.y); };
    for (const int bitsPerPixel : {4, 8, 24}) {
        writeFile(folder / "a.bmp", bitmapFile({5, 3}, bitsPerPixel, colourAt));
        const Result<Picture> picture = Picture::loadBmp(folder / "a.bmp");
        ASSERT_TRUE(picture) << bitsPerPixel;
        // A width of 5 leaves each row short of a multiple of four bytes at all three depths, so
        // the padding of rows is tested too.
        ASSERT_EQ(picture->size(), (Size{5, 3}));
        for (const Point at : {Point{0, 0}, Point{3, 1}, Point{4, 2}})
            EXPECT_EQ(pixelOf(*picture, at), colourAt(at)) << bitsPerPixel;
    }
}

TEST(Picture, ABitmapCutAnywhereIsRefused) {
    const TestFolder folder;
    // Two rows of four pixels, each a single run, from a palette of one colour.
    const std::string runLengthCoded =
        "BM" + bytesOf({68, 0, 0, 0, 58, 0}) +
        bytesOf({40, 0, 4, 0, 2, 0, 1, 8, 1, 0, 10, 0, 0, 0, 0, 0, 1, 0, 0, 0}) +
        bytesOf({0xFFFF, 0xFF}) + bytesOf({4, 0, 4, 0, 0x100});
    for (const std::string& whole :
         {bitmapFile({4, 3}, 8, [](Point) { return white; }), runLengthCoded}) {
        // The loop includes the full length, the one case that must load. A file that lacks just
        // its last byte must be refused.
        for (std::size_t length = 0; length <= whole.size(); ++length) {
            writeFile(folder / "a.bmp", whole.substr(0, length));
            EXPECT_EQ(bool(Picture::loadBmp(folder / "a.bmp")), length == whole.size()) << length;
        }
    }
}

} // namespace
} // namespace gravelop
