#ifndef QUON_CORE_LOCALIZER_CSTRINGLOCALIZER_H
#define QUON_CORE_LOCALIZER_CSTRINGLOCALIZER_H

#include "quon/core/CObject.h"
#include "quon/core/Mutex.h"
#include "quon/core/P.h"
#include "quon/core/localizer/IStringLocalizer.h"
#include "quon/core/values/CValueList.h"

namespace quon {

// The library's localizer: texts in a value list that ignores the case of
// keys, guarded by a re-entrant lock that it holds also while it asks its
// parent (so locks are taken child first). Any thread may use it.
class CStringLocalizer : public CObject, public virtual IStringLocalizer {
 public:
  CStringLocalizer();
  // A new localizer without texts or parent, adopted by the pointer.
  static P<CStringLocalizer> create();

  void clear() override;
  void setParent(IStringLocalizer* parent) override;
  void setText(const String& key, const String& text) override;
  String localize(const String& key, const String& defaultText) override;

 private:
  CValueList texts_;
  P<IStringLocalizer> parent_;
  Mutex lock_;
};

}  // namespace quon

#endif  // QUON_CORE_LOCALIZER_CSTRINGLOCALIZER_H
