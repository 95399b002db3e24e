/*
 * Draws the passenger figure by stamping parts onto a white canvas: first the head, neck and body,
 * arms and hips that both poses share, then the hands and legs of the chosen pose. Any pose other
 * than standing gets the stepping hands and legs.
 */
#include "passenger.h"

#include "palette.h"

namespace novaferry::draw {

namespace {

void head(Canvas& c) {
  // The head is a black 8 x 8 block whose four corners are turned back to white, which rounds it;
  // the eye is two white pixels inside the black.
  c.fill(0, 0, 7, 7, colour::black);
  for (int x : {0, 7}) {
    for (int y : {0, 7}) {
      c.set(x, y, colour::white);
    }
  }
  c.column(6, 3, 4, colour::white);  // the eye, on the side the figure looks to
}

void neckAndBody(Canvas& c) {
  c.fill(3, 8, 4, 12, colour::black);
}

void arms(Canvas& c) {
  // Row 10 crosses the body column, so the arms and the body join into one cross.
  c.row(10, 0, 7, colour::black);
}

void hips(Canvas& c) {
  c.row(13, 2, 5, colour::black);
}

void handsUp(Canvas& c) {
  c.set(0, 9, colour::black);
  c.set(7, 9, colour::black);
}

void legsApart(Canvas& c) {
  for (int x : {1, 2, 5, 6}) {
    c.set(x, 14, colour::black);
  }
  for (int x : {0, 1, 6, 7}) {
    c.set(x, 15, colour::black);
  }
  c.set(0, 16, colour::black);
  c.set(7, 16, colour::black);
}

void oneHandUpOneDown(Canvas& c) {
  c.set(7, 9, colour::black);
  c.set(0, 11, colour::black);
}

void legsStraight(Canvas& c) {
  c.column(2, 14, 16, colour::black);
  c.column(5, 14, 16, colour::black);
}

}  // namespace

Canvas drawPassenger(Pose pose) {
  Canvas c(passengerWidth, passengerHeight, colour::white);
  head(c);
  neckAndBody(c);
  arms(c);
  hips(c);
  if (pose == Pose::standing) {
    handsUp(c);
    legsApart(c);
  } else {
    oneHandUpOneDown(c);
    legsStraight(c);
  }
  return c;
}

}  // namespace novaferry::draw
