#pragma once

#include <exception>
#include <string>

// The program's general error: one message text and nothing else. Every error
// the program raises derives from it, so the one error report can show any of them.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}

  // The whole message, even where it holds a NUL that what() would stop at.
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};
