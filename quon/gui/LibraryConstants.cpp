/*
 * Defines the library's shared strings and its opacity table as namespace-scope objects with
 * constructors. Wide literals produce the UTF-16 strings and narrow ones the Latin-1 strings. The
 * objects depend on no other object here, but code that runs during static construction in another
 * file cannot count on them being built yet.
 */
#include "quon/gui/LibraryConstants.h"

// One file, so that the constants are built in the order they stand here
// (this toolchain runs the static constructors of different files in
// reverse link order) and released in the reverse order at exit.

namespace quon {

namespace win32 {
// A const object at namespace scope is private to its file by default. The extern declaration in
// the included header is what makes this name, and the others below, visible to the rest of the
// program, so a new constant needs its declaration there too.
const String kMessageWindowClassName(L"quon.win32.CMessageWindow.WindowClass");
}  // namespace win32

namespace gui {

// The header's declarations, these definitions and the text of the literals are kept in step by
// hand; the compiler checks the names and types but not the text.
const String kMessageBoxFactoryId(L"quon.gui.MessageBoxFactory");
const String kFolderDialogFactoryId(L"quon.gui.FolderDialogFactory");
const String kFileDialogFactoryId(L"quon.gui.FileDialogFactory");

const String kCoreWindowMenuFactoryId(L"quon.gui.CoreWindowMenuFactory");
const String kCorePopupMenuFactoryId(L"quon.gui.CorePopupMenuFactory");
const String kCoreSubMenuFactoryId(L"quon.gui.CoreSubMenuFactory");
const String kCoreMenuSeparatorFactoryId(L"quon.gui.CoreMenuSeparatorFactory");
const String kCoreMenuItemFactoryId(L"quon.gui.CoreMenuItemFactory");
const String kCoreTabViewFactoryId(L"quon.gui.CoreTabViewFactory");
const String kCoreSelectFieldFactoryId(L"quon.gui.CoreSelectFieldFactory");
const String kCoreDateTimePickerFactoryId(L"quon.gui.CoreDateTimePickerFactory");
const String kCoreSliderBarFactoryId(L"quon.gui.CoreSliderBarFactory");
const String kCoreProgressBarFactoryId(L"quon.gui.CoreProgressBarFactory");
const String kCoreDropListFactoryId(L"quon.gui.CoreDropListFactory");
const String kCoreScrollTopPanelFactoryId(L"quon.gui.CoreScrollTopPanelFactory");
const String kCoreScrollContentPanelFactoryId(L"quon.gui.CoreScrollContentPanelFactory");
const String kCoreScrollPanelFactoryId(L"quon.gui.CoreScrollPanelFactory");
const String kCoreCheckBoxFactoryId(L"quon.gui.CoreCheckBoxFactory");
const String kCoreCheckTableViewFactoryId(L"quon.gui.CoreCheckTableViewFactory");
const String kCoreTableViewFactoryId(L"quon.gui.CoreTableViewFactory");
const String kCoreImageDisplayFactoryId(L"quon.gui.CoreImageDisplayFactory");
const String kCoreCanvasWindowFactoryId(L"quon.gui.CoreCanvasWindowFactory");
const String kCoreEditAreaFactoryId(L"quon.gui.CoreEditAreaFactory");
const String kCoreEditFieldFactoryId(L"quon.gui.CoreEditFieldFactory");
const String kCoreTextAreaFactoryId(L"quon.gui.CoreTextAreaFactory");
const String kCoreTextFieldFactoryId(L"quon.gui.CoreTextFieldFactory");
const String kCoreImageButtonFactoryId(L"quon.gui.CoreImageButtonFactory");
const String kCoreButtonFactoryId(L"quon.gui.CoreButtonFactory");
const String kCoreModalFrameWindowFactoryId(L"quon.gui.CoreModalFrameWindowFactory");
const String kCoreFrameWindowFactoryId(L"quon.gui.CoreFrameWindowFactory");

// Being const without an initializer, this compiles only because the class declares its own
// default constructor. It allocates and fills its 256 entries during static construction, and is
// released before the identifiers above.
const COpacityFactorTable opacityFactors;

}  // namespace gui

// These are built last and so released first.
const String kValueKindURI("uri");
const String kValueKindMultipleURIs("multipleURIs");
const String kValueKindString("string");
const String kValueKindStringEnum("stringEnum");

}  // namespace quon
