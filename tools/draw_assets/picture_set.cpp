#include "picture_set.h"

#include <algorithm>
#include <utility>

#include "background.h"
#include "palette.h"
#include "passenger.h"
#include "vehicle.h"

namespace novaferry::draw {

namespace {

std::vector<Rgb> fullPalette() {
  return {gamePalette.begin(), gamePalette.end()};
}

// A vehicle's table lists just the colours it uses.
std::vector<Rgb> coloursUsed(const Canvas& c) {
  std::vector<Rgb> used;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      if (std::find(used.begin(), used.end(), c.at(x, y)) == used.end()) {
        used.push_back(c.at(x, y));
      }
    }
  }
  std::sort(used.begin(), used.end());
  return used;
}

DrawnPicture vehicle(std::string slot, std::string file, Canvas canvas) {
  auto table = coloursUsed(canvas);
  return {std::move(slot), std::move(file), std::move(canvas), std::move(table)};
}

}  // namespace

std::vector<DrawnPicture> drawPictures() {
  const Canvas taxi = drawTaxi(false);
  const Canvas loadedTaxi = drawTaxi(true);
  const Canvas cab = drawCab();
  std::vector<DrawnPicture> pictures;
  pictures.push_back({"Form1 background", "background.gif", drawBackground(), fullPalette()});
  pictures.push_back(vehicle("jiki(1)", "jiki1.gif", taxi));
  pictures.push_back(vehicle("jiki(2)", "jiki2.gif", taxi.mirrored()));
  pictures.push_back(vehicle("jiki(3)", "jiki3.gif", loadedTaxi));
  pictures.push_back(vehicle("jiki(4)", "jiki4.gif", loadedTaxi.mirrored()));
  pictures.push_back(vehicle("teki(2)", "teki2.gif", cab));
  pictures.push_back(vehicle("teki(3)", "teki3.gif", cab.mirrored()));
  pictures.push_back({"hito(4)", "hito4.gif", drawPassenger(Pose::standing), fullPalette()});
  pictures.push_back({"hito(5)", "hito5.gif", drawPassenger(Pose::stepping), fullPalette()});
  return pictures;
}

}  // namespace novaferry::draw
