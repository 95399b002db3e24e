#include "tools/replay/error_text.h"

#include <cerrno>
#include <cstring>

namespace novaferry {

// Maps the errno values named here to fixed English messages. Every other value is left to the C
// library's strerror.
std::string errorText(int error) {
  switch (error) {
    case 0:
    case EIO:
      return "Input/output error";
    case ENOMEM:
      return "Cannot allocate memory";
    case EMFILE:
      return "Too many open files";
    case ELOOP:
      return "Too many levels of symbolic links";
    case ENAMETOOLONG:
      return "File name too long";
    case EOVERFLOW:
      return "Value too large for defined data type";
    default:
      return std::strerror(error);
  }
}

}  // namespace novaferry
