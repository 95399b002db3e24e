#pragma once

#include <iosfwd>
#include <string_view>

namespace novaferry {

// Runs a replay script against the real rules on a scripted platform and
// writes one JSON line per event. Returns the exit status: 0; 1 after
// "novaferry-replay: cannot write the output: ..." on err once out fails,
// which it checks after every line; 2 after "line N: ..." for a bad script
// line or an empty random queue, or after "novaferry-replay: cannot read
// SCRIPT: ..." when the script (named scriptName there) fails to open or
// read; 3 after "novaferry-replay: out of memory at line N". A stream that
// fails leaves the reason in errno, and a failed read may throw.
int runReplay(std::istream& script, std::string_view scriptName, std::ostream& out,
              std::ostream& err);

}  // namespace novaferry
