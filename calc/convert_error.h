#pragma once

#include "base/exception.h"

namespace calc {

// Raised when an entry is not an integer. Its message quotes the entry exactly
// as typed, so the user sees which text was refused.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace calc
