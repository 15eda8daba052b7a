#ifndef QUON_CORE_IBASE_H
#define QUON_CORE_IBASE_H

#include <typeinfo>

namespace quon {

class String;
struct CastNode;

// Root interface of every library object. Every interface derives from it
// virtually, so an object holds exactly one IBase part whatever interfaces it
// offers; a pointer to that part is the object's identity.
class IBase {
 public:
  // Deleting destructor; objects are destroyed by their last release().
  virtual ~IBase() {}

  // Adds one reference.
  virtual void addRef() = 0;

  // Drops one reference; the last one destroys the object.
  virtual void release() = 0;

  // Lets the object steer a cast to |type|: returning false refuses it; the
  // object may name another object in |*redirect| to be cast instead, or
  // offer further objects to try in |*alternatives|. Both are null on entry.
  // The answering object keeps ownership of what it hands out: the caster
  // takes no reference and frees no node, so both must stay valid while the
  // object lives.
  virtual bool queryCast(const std::type_info& type, IBase** redirect, CastNode** alternatives) = 0;

  // Describes the object.
  virtual String toString() const = 0;
};

// One node of the alternatives list of IBase::queryCast.
struct CastNode {
  IBase* object;
  CastNode* next;
};

}  // namespace quon

#endif  // QUON_CORE_IBASE_H
