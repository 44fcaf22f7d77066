// The programs' error type. A handler that fails throws one of these; the message loop catches it
// around the handler and hands it to the application-wide error handler, which shows its text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace forms {

// An error with a Windows-1251 message as the platform words it.
class Exception : public std::runtime_error {
 public:
  explicit Exception(std::string message);
  // The message, Windows-1251.
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// "Cannot open file %s": a file that is missing or cannot be read.
class EFOpenError : public Exception {
 public:
  explicit EFOpenError(std::string_view name);
};

// "Cannot create file %s": a file that cannot be created or written.
class EFCreateError : public Exception {
 public:
  explicit EFCreateError(std::string_view name);
};

// "List index out of bounds (%d)".
class EListError : public Exception {
 public:
  explicit EListError(int index);
};

// "'%s' is not a valid integer value".
class EConvertError : public Exception {
 public:
  explicit EConvertError(std::string_view text);
};

}  // namespace forms
