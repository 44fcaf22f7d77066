// Platform-worded error messages.
#include "textfiles/exception.h"

#include <utility>

namespace forms {

// The base class is initialised first and copies the text, so moving it into message_ afterwards
// loses nothing; what() and Message() then hold the same bytes.
Exception::Exception(std::string message) : std::runtime_error(message), message_(std::move(message)) {}

EFOpenError::EFOpenError(std::string_view name) : Exception("Cannot open file " + std::string(name)) {}

EFCreateError::EFCreateError(std::string_view name) : Exception("Cannot create file " + std::string(name)) {}

EListError::EListError(int index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")") {}

EConvertError::EConvertError(std::string_view text)
    : Exception("'" + std::string(text) + "' is not a valid integer value") {}

}  // namespace forms
