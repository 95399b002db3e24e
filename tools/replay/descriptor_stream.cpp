/*
 * Implements DescriptorBuffer with one 64 KiB buffer per stream. The buffer is the get area when
 * reading and the put area when writing. Reads refill it whole through readSome, and writes
 * collect in it until overflow or sync drains it through writeSome.
 */
#include "tools/replay/descriptor_stream.h"

#include <cerrno>
#include <system_error>

#include "tools/replay/descriptor_calls.h"

namespace novaferry {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

}  // namespace

DescriptorBuffer::DescriptorBuffer(int fd, Direction direction) : fd_(fd), buffer_(kBufferSize) {
  if (direction == Direction::read) {
    // An empty get area makes the first read call underflow.
    setg(buffer_.data(), buffer_.data(), buffer_.data());
  } else {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
}

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
  const long got = readSome(fd_, buffer_.data(), buffer_.size());
  if (got < 0) {
    // errno is saved and put back because building the system_error may change it.
    const int error = errno;
    std::system_error failure(error, std::generic_category());
    errno = error;
    throw failure;
  }
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  return got == 0 ? traits_type::eof() : traits_type::to_int_type(buffer_[0]);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!drain()) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
  return drain() ? 0 : -1;
}

bool DescriptorBuffer::drain() {
  const char* next = pbase();
  while (next < pptr()) {
    const long put = writeSome(fd_, next, static_cast<std::size_t>(pptr() - next));
    // A write that puts nothing counts as a failure, so the loop cannot spin. The unwritten bytes
    // stay in the put area.
    if (put <= 0) {
      return false;
    }
    next += put;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return true;
}

}  // namespace novaferry
