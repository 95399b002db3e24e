#pragma once

#include <streambuf>
#include <vector>

namespace novaferry {

// A stream buffer straight over a file descriptor, the same in every build:
// the standard libraries' file streams differ in which read errors they let
// a stream see. A failed read throws and a failed write returns eof, each
// with the call's errno left in errno, as the replay expects of any stream.
class DescriptorBuffer : public std::streambuf {
 public:
  enum class Direction { read, write };
  // A negative fd fails every read or write as a closed descriptor does.
  DescriptorBuffer(int fd, Direction direction);

 protected:
  int_type underflow() override;
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool drain();

  int fd_;
  std::vector<char> buffer_;
};

}  // namespace novaferry
