#ifndef QUON_CORE_LOCALIZER_ISTRINGLOCALIZER_H
#define QUON_CORE_LOCALIZER_ISTRINGLOCALIZER_H

#include "quon/core/IBase.h"
#include "quon/text/String.h"

namespace quon {

// Message texts by key, with a parent to ask for keys that have none here.
// Keys are dotted paths ("quon.CFileNotFoundError.Desc"); a caller passes
// the complete English default and fills the placeholders ("%FILE%") of the
// answer itself.
class IStringLocalizer : public virtual IBase {
 public:
  // Removes every text.
  virtual void clear() = 0;
  // Keeps a reference to |parent| (may be null) and drops the previous one.
  // A chain of parents must not form a cycle.
  virtual void setParent(IStringLocalizer* parent) = 0;
  // Stores |text| under |key|, replacing an earlier one; the null string
  // makes the key fall back again.
  virtual void setText(const String& key, const String& text) = 0;
  // The text under |key| here, else the parent's answer, else
  // |defaultText|.
  virtual String localize(const String& key, const String& defaultText) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_LOCALIZER_ISTRINGLOCALIZER_H
