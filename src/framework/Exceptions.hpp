#pragma once
// The framework's exception classes. Both derive from the invalid-operation
// error (not from the argument error), and carry Japanese messages where the
// system raises them.

#include <stdexcept>
#include <string>

namespace framework {

// The platform's invalid-operation error.
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(
        const std::string& message = "Operation is not valid due to the current state of the object.")
        : std::logic_error(message) {}
};

// The platform's argument error.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message = "Value does not fall within the expected range.")
        : std::invalid_argument(message) {}
};

// The platform's null-argument error.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName = "")
        : ArgumentException(paramName.empty() ? "Value cannot be null."
                                              : "Value cannot be null. (Parameter '" + paramName + "')") {}
};

// The platform's error for a number out of its type's range.
class OverflowException : public std::overflow_error {
public:
    explicit OverflowException(const std::string& message = "Arithmetic operation resulted in an overflow.")
        : std::overflow_error(message) {}
};

// The platform's error for a position outside a text or collection.
class IndexOutOfRangeException : public std::out_of_range {
public:
    explicit IndexOutOfRangeException(
        const std::string& message = "Index was outside the bounds of the array.")
        : std::out_of_range(message) {}
};

// The platform's error for using an absent object.
class NullReferenceException : public std::runtime_error {
public:
    NullReferenceException() : std::runtime_error("Object reference not set to an instance of an object.") {}
    explicit NullReferenceException(const std::string& message) : std::runtime_error(message) {}
};

// A broken internal state.
class IllegalStateException : public InvalidOperationException {
public:
    using InvalidOperationException::InvalidOperationException;
    IllegalStateException() = default;
};

class IllegalArgumentException : public InvalidOperationException {
public:
    using InvalidOperationException::InvalidOperationException;
    IllegalArgumentException() = default;
};

}  // namespace framework
