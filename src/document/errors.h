#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace maquetra {

// Base of the program's errors. The message is fit to show to the user; type_name()
// is a readable class name used where an error is reported with its kind (self-test).
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
  explicit Error(const char* message) : std::runtime_error(message) {}

  QString message() const { return QString::fromUtf8(what()); }
  virtual const char* type_name() const noexcept { return "Error"; }
};

#define MAQUETRA_DECLARE_ERROR(Name, Base)                                   \
  class Name : public Base {                                                 \
   public:                                                                   \
    using Base::Base;                                                        \
    const char* type_name() const noexcept override { return #Name; }        \
  }

// A value or argument outside what an operation accepts.
MAQUETRA_DECLARE_ERROR(ValueError, Error);
// A file or folder that should exist does not.
MAQUETRA_DECLARE_ERROR(FileNotFoundError, Error);
// Reading or writing a file failed at the operating-system level.
MAQUETRA_DECLARE_ERROR(OSError, Error);
// An optional component an operation needs (video writer, generation backend) is not
// installed; the message names it and says how to install it.
MAQUETRA_DECLARE_ERROR(DependencyMissingError, Error);

// The readable kind of any caught exception: the program's own type name, or a
// generic name for errors from the standard library.
const char* error_type_name(const std::exception& error) noexcept;

}  // namespace maquetra
