// The town is a bent lattice of junctions. Roads run along its lines, lots fill its meshes, and rivers wind across it.
// Every shape follows from its place alone, and lengths are pixels of zoom 18.
#include "server/map/street_map.h"

#include <cairo.h>
#include <png.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "server/state/scramble.h"

namespace fk::server {
namespace {

constexpr int kTilePixels = 256;
constexpr int kDrawingZoom = 18;
constexpr double kMesh = 150;
// Junction moves a corner by at most 0.85 + 0.25 + 0.1 = 1.2 meshes, so this leaves room to spare.
// Raise it if the bends grow, or lots will be cut off at tile edges.
constexpr int kReach = 3;  // meshes by which a lot can lie off its place in the straight lattice
constexpr double kRiverSpacing = 19 * kMesh;

constexpr uint32_t kGround = 0xEFE7D4, kGrass = 0xC3E2A0, kTrail = 0xEEF0CB, kWater = 0x9FD3EE, kShore = 0x86C0E0;
constexpr uint32_t kPitch = 0xA6D68E, kTrack = 0xE9B99A, kSquare = 0xF4E3BE, kWall = 0xCDBFA5;
constexpr std::array<uint32_t, 2> kTrees{0x9CCC7A, 0x8AC06C};
constexpr std::array<uint32_t, 6> kRoofs{0xE0D4BC, 0xE0D4BC, 0xDACDB6, 0xE6D9C0, 0xE8CDB8, 0xD5D3C6};

// What a random number is drawn for, so that one place's choices are unrelated.
enum Choice { kShiftX, kShiftY, kLaneEast, kLaneSouth, kPark, kUse, kPlots, kDetail };

struct Road {
  int every;  // lines of the lattice
  double width;
  uint32_t edge;
  uint32_t surface;
};
constexpr Road kLane{1, 9, 0xD9CEB8, 0xFFFFFF};
constexpr Road kStreet{4, 17, 0xD2C4A6, 0xFFFDF4};
constexpr Road kAvenue{12, 27, 0xE0B25C, 0xFFE39A};

struct Point {
  double x = 0;
  double y = 0;
};

Point Between(Point a, Point b, double share) { return {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)}; }

// From 0 up to 1.
double Roll(int column, int row, int choice) { return Scramble(column, row, choice) / 4294967296.0; }

// The bends are counted in meshes and depend on the column and row alone, so two tiles that share
// a junction put it at the same spot.
Point Junction(int column, int row) {
  const double bendX = 0.85 * std::sin(row * 0.23 + column * 0.07) + 0.25 * std::sin(column * 0.9);
  const double bendY = 0.7 * std::sin(column * 0.19 - row * 0.05) + 0.22 * std::sin(row * 1.1);
  // The larger roads keep a smooth course.
  const auto shift = [&](int line, Choice choice) {
    // Other lines are moved by up to 0.1 of a mesh, 15 pixels, either way.
    return line % kStreet.every == 0 ? 0 : 0.2 * (Roll(column, row, choice) - 0.5);
  };
  return {(column + bendX + shift(column, kShiftX)) * kMesh, (row + bendY + shift(row, kShiftY)) * kMesh};
}

double RiverCourse(int river, double x) {
  return river * kRiverSpacing + 420 * std::sin(x / 830 + river * 2.1) + 110 * std::sin(x / 270 + river);
}

// Parks take up four meshes.
bool IsPark(int column, int row) { return Roll(column >> 1, row >> 1, kPark) < 0.11; }

// The ground between four junctions, with places on it given from 0 to 1 eastwards and southwards.
struct Lot {
  Lot(int column, int row)
      : column(column),
        row(row),
        corners{Junction(column, row), Junction(column + 1, row), Junction(column, row + 1),
                Junction(column + 1, row + 1)} {}

  // The corners run north-west, north-east, south-west, south-east. The point is found along the
  // north and south sides first, then between those two, so a lot's shapes bend with it and (0.5,
  // 0.5) is the mean of its corners.
  Point At(double east, double south) const {
    return Between(Between(corners[0], corners[1], east), Between(corners[2], corners[3], east), south);
  }
  // Indexes count on from kDetail, so it has to stay the last Choice: a later one would share its
  // numbers with a detail.
  double Detail(int index) const { return Roll(column, row, kDetail + index); }

  int column;
  int row;
  std::array<Point, 4> corners;
};

class Painter {
 public:
  // m_side is the tile's width in zoom 18 pixels: 256 at zoom 18, 1024 at zoom 16. m_corner is
  // computed from it, so m_side must stay declared first.
  Painter(cairo_surface_t* surface, Tile tile)
      : m_cairo(cairo_create(surface)),
        m_side(std::ldexp(kTilePixels, kDrawingZoom - tile.zoom)),
        m_corner{tile.x * m_side, tile.y * m_side} {
    // With the scale set before the translation, a point is first moved by the corner and then
    // shrunk. Drawing code can thus use map positions throughout. Line widths shrink too: a lane
    // of 9 is 2.25 wide at zoom 16.
    cairo_scale(m_cairo, kTilePixels / m_side, kTilePixels / m_side);
    cairo_translate(m_cairo, -m_corner.x, -m_corner.y);
    cairo_set_line_cap(m_cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cairo, CAIRO_LINE_JOIN_ROUND);
  }
  ~Painter() { cairo_destroy(m_cairo); }
  // A copy would destroy the same cairo context twice.
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Painted from back to front. Rivers cover lots and lanes, while streets and avenues come after
  // them and so cross the water as bridges.
  void Paint() {
    SetColor(kGround);
    cairo_paint(m_cairo);
    ForEachMesh([&](int column, int row) { PaintLot({column, row}); });
    PaintRoads({kLane});
    PaintRivers();
    PaintRoads({kStreet, kAvenue});
  }

 private:
  void ForEachMesh(auto visit) const {
    // Rounds down rather than towards zero, so that places left of or above the origin get the
    // right line.
    const auto line = [](double place) { return static_cast<int>(std::floor(place / kMesh)); };
    for (int row = line(m_corner.y) - kReach; row < line(m_corner.y + m_side) + kReach; ++row) {
      for (int column = line(m_corner.x) - kReach; column < line(m_corner.x + m_side) + kReach; ++column) {
        visit(column, row);
      }
    }
  }

  void PaintLot(const Lot& lot) {
    // Outside the parks one roll shares out the lots: 4% green, 3% sports grounds, 7% halls and
    // the remaining 86% houses.
    const double use = Roll(lot.column, lot.row, kUse);
    if (IsPark(lot.column, lot.row)) {
      // An even column and an odd row pick the south-west mesh of a park's four, such as (4, 7)
      // out of columns 4 and 5 and rows 6 and 7.
      PaintPark(lot, lot.column % 2 == 0 && lot.row % 2 == 1 && use < 0.7);  // one pond at most
    } else if (use < 0.04) {
      PaintPark(lot, false);
    } else if (use < 0.07) {
      PaintSportsGround(lot);
    } else if (use < 0.14) {
      PaintHall(lot);
    } else {
      PaintHouses(lot);
    }
  }

  void PaintPark(const Lot& lot, bool hasPond) {
    constexpr int kTreeCount = 9;
    Outline(lot, 0, 0, 1, 1);
    // The edge has the colour of the grass and laps 1.5 over the neighbours, which hides the seams
    // between a park's meshes.
    Fill(kGrass, kGrass, 3);
    if (hasPond) {
      // Each bank lies 60% to 100% of the way from the middle to its corner, so the pond stays
      // inside the lot.
      const auto bank = [&](int index, double east, double south) {
        return Between(lot.At(0.5, 0.5), lot.At(east, south), 0.6 + 0.4 * lot.Detail(index));
      };
      Blob({bank(0, 0, 0), bank(1, 1, 0), bank(2, 1, 1), bank(3, 0, 1)});
      Fill(kWater, kShore, 2);
      return;
    }
    // The trail starts and ends halfway down the west and east sides, where it meets the trail of
    // a park lot next door.
    MoveTo(lot.At(0, 0.5));
    Curve(lot.At(0.4, 0.5), lot.At(0.5, lot.Detail(0)), lot.At(1, 0.5));
    Stroke(kTrail, 4);
    for (int tree = 1; tree <= kTreeCount; ++tree) {
      // Trees count from 1 and take three details each, 3 to 29, which leaves detail 0 to the
      // trail's bend.
      const Point place = lot.At(0.15 + 0.7 * lot.Detail(3 * tree), 0.15 + 0.7 * lot.Detail(3 * tree + 1));
      // The path is empty here because Stroke and Fill clear it. Otherwise cairo would draw a line
      // from the last point to the circle.
      cairo_arc(m_cairo, place.x, place.y, 6 + 5 * lot.Detail(3 * tree + 2), 0, 2 * std::numbers::pi);
      Fill(kTrees[tree % kTrees.size()], kGrass, 1);
    }
  }

  void PaintSportsGround(const Lot& lot) {
    Outline(lot, 0.28, 0.24, 0.72, 0.76);
    // The wide edge makes the track, reaching 20 beyond the outline with round corners. The pitch
    // is then laid over its inner part.
    Fill(kTrack, kTrack, 40);
    Outline(lot, 0.27, 0.23, 0.73, 0.77);
    Fill(kPitch, kLane.surface, 1.5);
    MoveTo(lot.At(0.27, 0.5));
    LineTo(lot.At(0.73, 0.5));
    Stroke(kLane.surface, 1.5);
  }

  void PaintHall(const Lot& lot) {
    Outline(lot, 0, 0, 1, 1);
    Fill(kSquare, kSquare, 1);
    // One width serves both arms of an L, which run along the north and west sides and leave the
    // south-east open.
    const double wing = 0.4 + 0.2 * lot.Detail(0);
    MoveTo(lot.At(0.17, 0.17));
    for (const Point corner : {Point{0.83, 0.17}, {0.83, wing}, {wing, wing}, {wing, 0.83}, {0.17, 0.83}}) {
      LineTo(lot.At(corner.x, corner.y));
    }
    cairo_close_path(m_cairo);
    Fill(kRoofs[4], kWall, 1.2);
  }

  void PaintHouses(const Lot& lot) {
    constexpr double kVerge = 0.1;
    const uint32_t plots = Scramble(lot.column, lot.row, kPlots);
    // The remainder and the quotient give separate choices of 2 to 4 across and 2 or 3 down. For
    // plots = 10, 10 % 3 = 1 gives 3 across, and 10 / 3 % 2 = 1 gives 3 down.
    const int across = 2 + plots % 3, down = 2 + plots / 3 % 2;
    const double width = (1 - 2 * kVerge) / across, height = (1 - 2 * kVerge) / down;
    for (int plot = 0; plot < across * down; ++plot) {
      // Each plot takes five details: four yards and its kind. A yard is below 0.05 and a plot at
      // least 0.8 / 4 = 0.2 wide, so a house cannot turn inside out.
      const auto yard = [&](int side) { return 0.015 + 0.035 * lot.Detail(5 * plot + side); };
      // NOLINTNEXTLINE(bugprone-integer-division): the plot's row
      const double west = kVerge + plot % across * width, north = kVerge + plot / across * height;
      const double kind = lot.Detail(5 * plot + 4);
      Outline(lot, west + yard(0), north + yard(1), west + width - yard(2), north + height - yard(3));
      // A tenth of the plots stay green. For the rest the same roll picks the roof: 0.475 gives
      // 47, and 47 % 6 = 5 is the last colour.
      kind < 0.1 ? Fill(kGrass, kGrass, 3) : Fill(kRoofs[static_cast<size_t>(kind * 100) % kRoofs.size()], kWall, 1);
    }
  }

  void PaintRivers() {
    constexpr double kStep = 32, kMargin = 4 * kStep;
    const int nearest = static_cast<int>(std::lround((m_corner.y + m_side / 2) / kRiverSpacing));
    // Each colour is laid for the three rivers before the next, narrower one, leaving a rim of
    // shore 2.5 wide and a strip of grass 21 wide on both sides.
    for (const auto& [color, width] : {std::pair(kGrass, 104.0), {kShore, 62.0}, {kWater, 57.0}}) {
      for (int river = nearest - 1; river <= nearest + 1; ++river) {
        // Forgets the current point, so that the first LineTo starts afresh instead of joining
        // this river to the one before.
        cairo_new_sub_path(m_cairo);
        // At zoom 18 and farther out, tile corners are multiples of 256, and so of the step.
        // Neighbouring tiles therefore sample the same points and their rivers meet. The margin
        // keeps the line's round ends out of sight.
        for (double x = m_corner.x - kMargin; x <= m_corner.x + m_side + kMargin; x += kStep) {
          LineTo({x, RiverCourse(river, x)});
        }
      }
      Stroke(color, width);
    }
  }

  // All edges go under all surfaces, so that roads open into one another.
  void PaintRoads(std::initializer_list<Road> roads) {
    // Half of this shows on each side: a street is stroked 20 wide for its edge, then 17 wide for
    // its surface.
    constexpr double kEdges = 3;
    for (const Road& road : roads) StrokeRoads(road, road.edge, road.width + kEdges);
    for (const Road& road : roads) StrokeRoads(road, road.surface, road.width);
  }

  // Each mesh adds the stretches that leave its north-west junction eastwards and southwards, so
  // none is added twice. The rolls repeat exactly, so the edge and surface passes leave out the
  // same lanes.
  void StrokeRoads(const Road& road, uint32_t color, double width) {
    constexpr double kMissingLanes = 0.14;
    ForEachMesh([&](int column, int row) {
      for (const bool eastwards : {true, false}) {
        if ((eastwards ? row : column) % road.every != 0) continue;
        // A stretch is inside a park only if the meshes on both sides of it are park, so lanes
        // along the rim can remain.
        const bool inPark = IsPark(column, row) && (eastwards ? IsPark(column, row - 1) : IsPark(column - 1, row));
        const bool isMissing = inPark || Roll(column, row, eastwards ? kLaneEast : kLaneSouth) < kMissingLanes;
        if (road.every == kLane.every && isMissing) continue;
        MoveTo(Junction(column, row));
        LineTo(eastwards ? Junction(column + 1, row) : Junction(column, row + 1));
      }
    });
    Stroke(color, width);
  }

  // Only lays the path. A Fill or Stroke has to follow, which paints it and clears it for the next
  // shape.
  void Outline(const Lot& lot, double west, double north, double east, double south) {
    MoveTo(lot.At(west, north));
    for (const Point corner : {lot.At(east, north), lot.At(east, south), lot.At(west, south)}) LineTo(corner);
    cairo_close_path(m_cairo);
  }

  // A rounded shape inside four points.
  void Blob(const std::array<Point, 4>& points) {
    // Starts midway between the last and first points. Each curve then rounds one point and ends
    // midway to the next, so the pieces join smoothly.
    MoveTo(Between(points.back(), points.front(), 0.5));
    for (size_t i = 0; i < points.size(); ++i) {
      // Adding 3 steps back by one without going below zero: from 0 it gives 3.
      const Point previous = points[(i + 3) % 4], next = points[(i + 1) % 4];
      Curve(Between(points[i], previous, 0.2), Between(points[i], next, 0.2), Between(points[i], next, 0.5));
    }
  }

  void MoveTo(Point point) { cairo_move_to(m_cairo, point.x, point.y); }
  void LineTo(Point point) { cairo_line_to(m_cairo, point.x, point.y); }
  void Curve(Point a, Point b, Point end) { cairo_curve_to(m_cairo, a.x, a.y, b.x, b.y, end.x, end.y); }

  void SetColor(uint32_t rgb) {
    cairo_set_source_rgb(m_cairo, (rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
  }

  void Stroke(uint32_t color, double width) {
    SetColor(color);
    cairo_set_line_width(m_cairo, width);
    cairo_stroke(m_cairo);
  }

  void Fill(uint32_t color, uint32_t edge, double edgeWidth) {
    SetColor(color);
    // Keeps the path for the stroke, whose edge lies half inside and half outside the shape.
    cairo_fill_preserve(m_cairo);
    Stroke(edge, edgeWidth);
  }

  cairo_t* m_cairo;
  double m_side;
  Point m_corner;
};

}  // namespace

// Written for speed, as a tile is drawn afresh for each request: cairo's own writer takes four times as long.
std::string DrawTile(Tile tile) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kTilePixels, kTilePixels), cairo_surface_destroy);
  // The painter is gone by the end of this statement, before the pixels are read.
  Painter(surface.get(), tile).Paint();
  cairo_surface_flush(surface.get());

  // Cairo keeps a pixel as one native word, 0xXXRRGGBB.
  const unsigned char* rows = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  std::vector<uint8_t> rgb;
  rgb.reserve(size_t{3} * kTilePixels * kTilePixels);
  for (int y = 0; y < kTilePixels; ++y) {
    for (int x = 0; x < kTilePixels; ++x) {
      uint32_t pixel = 0;
      // The stride can exceed a row's pixels, so rows are found by it. Reading whole words lets
      // the shifts below work in either byte order.
      std::memcpy(&pixel, rows + ptrdiff_t{y} * stride + ptrdiff_t{4} * x, sizeof pixel);
      rgb.insert(rgb.end(), {uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)});
    }
  }
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = kTilePixels,
                .height = kTilePixels,
                .format = PNG_FORMAT_RGB,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the file. The writer puts the true size in its place, and the string is cut
  // to that.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("Cannot draw a map tile: ") + png.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace fk::server
