#pragma once

#include <iosfwd>

namespace novaferry {

// Runs a replay script against the real rules on a scripted platform and
// writes one JSON line per event. Returns the exit status: 0, or 2 after
// "line N: ..." on err for a bad script or an empty random queue.
int runReplay(std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace novaferry
