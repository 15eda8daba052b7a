#ifndef QUON_CORE_CAST_H
#define QUON_CORE_CAST_H

#include <type_traits>
#include <typeinfo>

#include "quon/core/IBase.h"

namespace quon {

namespace internal {

// Raises CCastError for |object| and the target |type|.
[[noreturn]] void throwCastError(IBase* object, const std::type_info& type);

// The steps after the object's consent: its own type, then its alternatives
// in list order (their redirects not followed).
template <class T>
T* castByType(IBase* object, CastNode* alternatives);

}  // namespace internal

// Asks |object| for T, letting the object steer: it may refuse, name another
// object to cast instead (followed only when |followRedirect|), or offer
// alternatives to try when it is not a T itself. Null for a null object or
// when nothing gives a T. No reference is added to the result.
template <class T>
T* probeCast(IBase* object, bool followRedirect = true) {
  if (!object) return nullptr;
  IBase* redirect = nullptr;
  CastNode* alternatives = nullptr;
  if (!object->queryCast(typeid(T), &redirect, &alternatives)) return nullptr;
  if (redirect && followRedirect) return probeCast<T>(redirect, true);
  return internal::castByType<T>(object, alternatives);
}

// Like probeCast, but a redirect is always followed and a failed cast of a
// non-null object raises CCastError. A null object gives null.
template <class T>
T* mustCast(IBase* object) {
  if (!object) return nullptr;
  IBase* redirect = nullptr;
  CastNode* alternatives = nullptr;
  T* result = nullptr;
  if (object->queryCast(typeid(T), &redirect, &alternatives)) {
    result =
        redirect ? probeCast<T>(redirect, true) : internal::castByType<T>(object, alternatives);
  }
  if (!result) internal::throwCastError(object, typeid(T));
  return result;
}

namespace internal {

template <class T>
T* castByType(IBase* object, CastNode* alternatives) {
  if constexpr (std::is_same<std::remove_cv_t<T>, IBase>::value) {
    // Every object is an IBase: there is nothing to choose.
    static_cast<void>(alternatives);
    return object;
  } else {
    if (T* direct = dynamic_cast<T*>(object)) return direct;
    for (CastNode* node = alternatives; node; node = node->next) {
      if (T* found = probeCast<T>(node->object, false)) return found;
    }
    return nullptr;
  }
}

}  // namespace internal

}  // namespace quon

#endif  // QUON_CORE_CAST_H
