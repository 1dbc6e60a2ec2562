// The plug-in's exception classes: every error inside the plug-in is one of
// these, carrying the message that an error box shows.
#ifndef VORAX_PLUGIN_PLATFORM_EXCEPTIONS_H
#define VORAX_PLUGIN_PLATFORM_EXCEPTIONS_H

#include <exception>
#include <string>

namespace vorax_gui {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message);
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A text that is not a number (or not a date) of the asked kind.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An index outside a list: "List index out of bounds (5)".
class EListError : public Exception {
 public:
  using Exception::Exception;
  static EListError IndexOutOfBounds(long long index);
};

// A value outside the range a routine accepts ("Invalid Month").
class ERangeError : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be opened for reading or created for writing.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};
class EFCreateError : public Exception {
 public:
  using Exception::Exception;
};

// Faults of the run time that commands name by their kind.
class EOutOfResources : public Exception {
 public:
  using Exception::Exception;
};
class EAccessViolation : public Exception {
 public:
  using Exception::Exception;
};
class EOverflow : public Exception {
 public:
  using Exception::Exception;
};
class EUnderflow : public Exception {
 public:
  using Exception::Exception;
};
class EZeroDivide : public Exception {
 public:
  using Exception::Exception;
};

// The message of any exception, "Unknown error" when it carries none.
std::string ExceptionMessage(const std::exception& e);

}  // namespace vorax_gui

#endif
