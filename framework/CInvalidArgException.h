#ifndef FRAMEWORK_CINVALIDARGEXCEPTION_H
#define FRAMEWORK_CINVALIDARGEXCEPTION_H

#include <stdexcept>

// Raised (by value, through AfxThrowInvalidArgException) when a caller
// passes an argument outside what an operation accepts, such as an index
// past the end of an array.
class CInvalidArgException : public std::invalid_argument {
 public:
  CInvalidArgException() : std::invalid_argument("invalid argument") {}
};

#endif  // FRAMEWORK_CINVALIDARGEXCEPTION_H
