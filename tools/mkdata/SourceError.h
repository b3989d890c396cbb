#pragma once
// A fault in a source file or a missing one; the message names the file (and
// the line where it applies).
#include <stdexcept>

namespace mkdata {

class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace mkdata
