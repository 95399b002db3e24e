#pragma once

namespace novaferry {

// The descriptor to read or write standard input, output or error through:
// `fd` itself, or -1 where it was closed when the program started, so that
// every use of it fails as a closed descriptor does.
int standardDescriptor(int fd);

}  // namespace novaferry
