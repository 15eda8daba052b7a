/*
 * Gives the array template a non-template, counted base without state of its own. Copying is
 * deleted, so holders share one store through its count instead of duplicating it.
 */
#ifndef QUON_CORE_CONTAINERS_CCLEANINGSIMPLEARRAYTEMPLATEBASE_H
#define QUON_CORE_CONTAINERS_CCLEANINGSIMPLEARRAYTEMPLATEBASE_H

#include "quon/core/CObject.h"

namespace quon {

// The counted object behind every TCleaningSimpleArray.
class CCleaningSimpleArrayTemplateBase : public CObject {
 public:
  CCleaningSimpleArrayTemplateBase() noexcept {}
  CCleaningSimpleArrayTemplateBase(const CCleaningSimpleArrayTemplateBase&) = delete;
  CCleaningSimpleArrayTemplateBase& operator=(const CCleaningSimpleArrayTemplateBase&) = delete;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_CCLEANINGSIMPLEARRAYTEMPLATEBASE_H
