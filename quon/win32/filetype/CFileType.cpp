/*
 * Holds the data of one file type, whose icon is either an image-list index or a URI, the index
 * taking precedence.
 */
#include "quon/win32/filetype/CFileType.h"

#include <shlwapi.h>

#include "quon/win32/icon/IconURIs.h"

namespace quon {
namespace win32 {

CFileType::CFileType()
    : name_(String::empty()),
      perceivedType_(PERCEIVED_TYPE_UNSPECIFIED),
      extensions_(createArray()),
      group_(false),
      iconIndex_(-1) {}

CFileType::CFileType(const SHFILEINFOW& record) : CFileType() {
  name_ = String::copyWide(record.szTypeName);
  iconIndex_ = record.iIcon;
}

P<IURI> CFileType::getIconURI() {
  // 0 is a usable index; only a negative one leads to iconURI_.
  if (iconIndex_ >= 0) return createSysIconURI(iconIndex_);
  return iconURI_;
}

// The clone keeps the caller's later changes out; null clears the URI.
void CFileType::setIconURI(IURI* uri) { iconURI_ = uri ? uri->clone() : nullptr; }

void CFileType::setName(const String& name) { name_ = name; }

void CFileType::setPerceivedType(int perceivedType) { perceivedType_ = perceivedType; }

void CFileType::addExtension(const String& extension) { extensions_->add(extension.get()); }

}  // namespace win32
}  // namespace quon
