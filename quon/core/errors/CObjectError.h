#ifndef QUON_CORE_ERRORS_COBJECTERROR_H
#define QUON_CORE_ERRORS_COBJECTERROR_H

#include <typeinfo>

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/errors/CError.h"

namespace quon {

// An error concerning an object (kept by a counted reference) or a class.
// Named "Object error".
class CObjectError : public CError {
 public:
  // |object| and |type| may be null; without a type the object's run-time
  // type is kept. A null |description| becomes the object description (see
  // getObjectDescription, fallback "unknown object"); in any other every
  // "%OBJECTDESC%" is replaced by it.
  CObjectError(IBase* object, const std::type_info* type, const String& description);

  P<CException> clone() const override;

  // "object: " and the object's toString(); else "object class: " and the
  // type's name; else |fallback|.
  String getObjectDescription(const String& fallback) const;

  IBase* getObject() const { return object_.get(); }
  const std::type_info* getType() const { return type_; }

 protected:
  // The name of every object error that sets none of its own.
  static const char kName[];

  // For the subclasses, which build their whole description: it is kept as
  // it stands, since the values in it are never read again for placeholders.
  CObjectError(IBase* object, const std::type_info* type, const String& description,
               const String& name);

  // getObjectDescription before the error exists.
  static String describeObject(IBase* object, const std::type_info* type, const String& fallback);

 private:
  P<IBase> object_;
  const std::type_info* type_;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_COBJECTERROR_H
