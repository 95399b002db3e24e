#include <cstdint>

#include "harness/allocation_counter.h"
#include "rules/game.h"
#include "screen_fixture.h"

namespace novaferry {
namespace {

using AllocationTest = ScreenTest;

// The window does its share of a tick, printing the score and moving the
// sprites and sending what changed, without allocating. A tick that ends a
// game opens the box and draws the title screen: those are not counted.
TEST_F(AllocationTest, AThousandTicksOfTheRealWindowAllocateNothing) {
  game.Form_Load();
  show();
  long allocations = 0;
  int counted = 0;
  while (counted < 1000) {
    if (game.state().started == 0) {
      std::uint16_t space = 32;
      game.Form_KeyDown(space, 0);
      desktop.present();
      continue;
    }
    const long before = allocationCount();
    if (form.timers().running(TimerId::Timer1)) {
      game.Timer1_Timer();
    } else {
      game.Timer2_Timer();
    }
    desktop.present();
    const long made = allocationCount() - before;
    if (form.boxOpen()) {
      desktop.session.keyDown(13, 0);
      desktop.present();
    } else {
      allocations += made;
      ++counted;
    }
  }
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace novaferry
