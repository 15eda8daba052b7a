#ifndef QUON_WIN32_ICON_IICONFACTORY_H
#define QUON_WIN32_ICON_IICONFACTORY_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/icon/IIcon.h"

namespace quon {

// Turns icon URIs into loaded icons. In the library an icon travels as a
// URI of one of six schemes and only this factory loads it:
//
//   winsysicon:7                         entry 7 of the small system image list
//   winresicon:shell32.dll,-3            ExtractIconExW's icon -3 of a module
//   iconfile:///C:/x/y.ico#3             icon 3 inside a file; "" or -1: the file
//   embeddedresourceicon:<Base64>        a 32-bit picture carried in the URI
//   winHandle:/1234                      an icon handle of this process
//   winModRes://<module>/*101            icon resource #101 of a loaded module
//
// Icons from image lists, files and modules are small icons (SM_CXSMICON x
// SM_CYSMICON); an embedded icon keeps its own size. Not locked: one
// thread at a time.
class IIconFactory : public virtual IBase {
 public:
  // The icon of |uri|; never null. A "winresicon" icon that cannot be
  // extracted raises CError "CIconFactory::loadIcon: ResourceIcon with URI:
  // ... could not be loaded", any other icon that does not load the keyed
  // "Error loading icon '...'."; a "winsysicon" index, "winModRes" module
  // or "winHandle" number that is not a whole decimal number raises the
  // parse error.
  virtual P<IIcon> loadIcon(IURI* uri) = 0;
  // The URI of stock icon |index| (0 to 11; 1 is the icon of a file
  // without one of its own, 2 that of programs); any other index gives
  // "winresicon:shell32,-1".
  virtual P<IURI> getStockIconURI(int index) = 0;
  // An "embeddedresourceicon" URI of |height| rows of 32-bit pixels (blue,
  // green, red, alpha) from |pixels|, rows |stride| bytes apart (negative:
  // upwards in memory); the width is |stride| / 4.
  virtual P<IURI> createEmbeddedIconURI(const void* pixels, int stride, int height) = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_ICON_IICONFACTORY_H
