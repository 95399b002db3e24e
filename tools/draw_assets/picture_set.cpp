/*
 * Draws every picture and pairs it with its colour table. The background and both passenger poses
 * carry the full twelve-colour game palette. Each vehicle carries only the colours its pixels use,
 * in sorted order. The mirrored vehicles are made from the same canvases and hold the same
 * colours, so a left-facing and a right-facing vehicle get equal tables.
 */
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
      // A linear search per pixel keeps each colour once, in the order it is first met; the sort
      // below then sets the final order.
      if (std::find(used.begin(), used.end(), c.at(x, y)) == used.end()) {
        used.push_back(c.at(x, y));
      }
    }
  }
  // Sorting by Rgb's own ordering gives the ascending table that DrawnPicture's colourTable
  // requires.
  std::sort(used.begin(), used.end());
  return used;
}

DrawnPicture vehicle(Picture picture, Canvas canvas) {
  auto table = coloursUsed(canvas);
  return {picture, std::move(canvas), std::move(table)};
}

}  // namespace

std::vector<DrawnPicture> drawPictures() {
  const Canvas taxi = drawTaxi(false);
  const Canvas loadedTaxi = drawTaxi(true);
  const Canvas cab = drawCab();
  std::vector<DrawnPicture> pictures;
  pictures.push_back({Picture::background, drawBackground(), fullPalette()});
  pictures.push_back(vehicle(Picture::jiki1, taxi));
  pictures.push_back(vehicle(Picture::jiki2, taxi.mirrored()));
  pictures.push_back(vehicle(Picture::jiki3, loadedTaxi));
  pictures.push_back(vehicle(Picture::jiki4, loadedTaxi.mirrored()));
  pictures.push_back(vehicle(Picture::teki2, cab));
  pictures.push_back(vehicle(Picture::teki3, cab.mirrored()));
  pictures.push_back({Picture::hito4, drawPassenger(Pose::standing), fullPalette()});
  pictures.push_back({Picture::hito5, drawPassenger(Pose::stepping), fullPalette()});
  return pictures;
}

}  // namespace novaferry::draw
