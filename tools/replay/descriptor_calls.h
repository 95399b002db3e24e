#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace novaferry {

// The calls the driver opens, reads and writes its files through: the
// system's own natively; Node's, on the process's real descriptors, in the
// build for Node, whose own file layer seeks on every read (so that no pipe
// could be read) and takes every file name for UTF-8. Each returns -1 with
// errno set on failure, as the system calls do.

// The program's arguments after its name, byte for byte as it was given them.
std::vector<std::string> argumentBytes(int argc, char** argv);

// A descriptor reading the file at path, however the name is encoded.
int openForReading(const std::string& path);

long readSome(int fd, char* buffer, std::size_t size);
long writeSome(int fd, const char* buffer, std::size_t size);

}  // namespace novaferry
