/*
 * Answers text lookups from its own list, then from the parent, then with the caller's default,
 * all under one lock.
 */
#include "quon/core/localizer/CStringLocalizer.h"

#include "quon/core/MutexLock.h"

namespace quon {

CStringLocalizer::CStringLocalizer() : texts_(KeyCase::kIgnored) {}

P<CStringLocalizer> CStringLocalizer::create() {
  return P<CStringLocalizer>::adopt(new CStringLocalizer);
}

void CStringLocalizer::clear() {
  MutexLock hold(lock_);
  texts_.clear();
}

void CStringLocalizer::setParent(IStringLocalizer* parent) {
  MutexLock hold(lock_);
  parent_ = parent;
}

void CStringLocalizer::setText(const String& key, const String& text) {
  MutexLock hold(lock_);
  texts_.setString(key, text);
}

String CStringLocalizer::localize(const String& key, const String& defaultText) {
  MutexLock hold(lock_);
  String text = texts_.getStringValue(key);
  // Only null counts as missing, so a stored empty text is an answer.
  if (!text->isNull()) return text;
  // Holding the lock here keeps setParent() from dropping the parent during the call.
  if (parent_) return parent_->localize(key, defaultText);
  return defaultText;
}

}  // namespace quon
