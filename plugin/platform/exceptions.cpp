#include "plugin/platform/exceptions.h"

#include <utility>

namespace vorax_gui {

Exception::Exception(std::string message) : message_(std::move(message)) {}

EListError EListError::IndexOutOfBounds(long long index) {
  return EListError("List index out of bounds (" + std::to_string(index) + ")");
}

std::string ExceptionMessage(const std::exception& e) {
  std::string text = e.what();
  return text.empty() ? std::string("Unknown error") : text;
}

}  // namespace vorax_gui
