#pragma once

#include <gmock/gmock.h>

#include <string>

// Matches a callable that throws an Error whose whole message is `message`,
// past any NUL, where what() and gMock's ThrowsMessage would stop.
template <class Error>
auto ThrowsWithMessage(const std::string& message) {
  return testing::Throws<Error>(testing::Property("message", &Error::Message, message));
}
