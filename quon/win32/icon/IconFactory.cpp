/*
 * Gives getSingleton the function makeIconFactory as creator; adopt wraps the new CIconFactory,
 * which callers see only as an IIconFactory.
 */
#include "quon/win32/icon/IconFactory.h"

#include "quon/core/Singleton.h"
#include "quon/win32/icon/CIconFactory.h"

namespace quon {

namespace {

P<IIconFactory> makeIconFactory() { return P<IIconFactory>::adopt(new win32::CIconFactory); }

}  // namespace

const P<IIconFactory>& getIconFactory() { return getSingleton<IIconFactory, &makeIconFactory>(); }

}  // namespace quon
