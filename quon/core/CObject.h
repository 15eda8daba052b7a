#ifndef QUON_CORE_COBJECT_H
#define QUON_CORE_COBJECT_H

#include "quon/core/CReferencable.h"
#include "quon/core/IBase.h"

namespace quon {

// Base of every library class: a reference-counted object whose IBase part
// forwards counting to CReferencable and agrees to every cast.
class CObject : public CReferencable, public virtual IBase {
 public:
  CObject() noexcept {}
  CObject(const CObject& other) noexcept : IBase(), CReferencable(other) {}

  void addRef() override { CReferencable::addRef(); }
  void release() override { CReferencable::release(); }

  // Never refuses and never redirects: the language's dynamic cast decides.
  bool queryCast(const std::type_info& type, IBase** redirect, CastNode** alternatives) override;

  // The undecorated name of the dynamic type followed by " object".
  String toString() const override;
};

}  // namespace quon

#endif  // QUON_CORE_COBJECT_H
