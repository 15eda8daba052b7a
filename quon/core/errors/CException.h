#ifndef QUON_CORE_ERRORS_CEXCEPTION_H
#define QUON_CORE_ERRORS_CEXCEPTION_H

#include <exception>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/text/String.h"

namespace quon {

// Root of the library's errors: a standard exception and a counted library
// object with a name and a description. Errors are thrown by value and
// caught by reference; a handler that keeps one after it ends clones it.
class CException : public std::exception, public CObject {
 public:
  // Both may be null strings.
  CException(const String& description, const String& name);
  // A copy shares the texts. It is a new object with one owner (count 1),
  // whatever references its source has.
  CException(const CException& other);
  CException& operator=(const CException&) = delete;
  ~CException() override;

  // The description as narrow text in the run time's code page. Unless the
  // description already is such text, it lives in one buffer per thread,
  // valid until the next what() on that thread.
  const char* what() const noexcept override;
  virtual String getName() const;
  virtual String getDescription() const;
  // A new heap copy of the error, of its own class.
  virtual P<CException> clone() const;

 private:
  String name_;
  String description_;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CEXCEPTION_H
