#ifndef QUON_GUI_LIBRARYCONSTANTS_H
#define QUON_GUI_LIBRARYCONSTANTS_H

#include "quon/gui/COpacityFactorTable.h"
#include "quon/text/String.h"

// The library's process-wide constants, built by static construction before
// the program's entry point and readable from any thread after it. Each
// string borrows its literal: the identifiers and the class name are UTF-16,
// the value-kind names Latin-1.

namespace quon {
namespace win32 {

// The window class of the hidden message windows.
extern const String kMessageWindowClassName;  // "quon.win32.CMessageWindow.WindowClass"

}  // namespace win32

namespace gui {

// Identifiers of the widget factories, "quon.gui." + the factory's name.
extern const String kMessageBoxFactoryId;
extern const String kFolderDialogFactoryId;
extern const String kFileDialogFactoryId;
extern const String kCoreWindowMenuFactoryId;
extern const String kCorePopupMenuFactoryId;
extern const String kCoreSubMenuFactoryId;
extern const String kCoreMenuSeparatorFactoryId;
extern const String kCoreMenuItemFactoryId;
extern const String kCoreTabViewFactoryId;
extern const String kCoreSelectFieldFactoryId;
extern const String kCoreDateTimePickerFactoryId;
extern const String kCoreSliderBarFactoryId;
extern const String kCoreProgressBarFactoryId;
extern const String kCoreDropListFactoryId;
extern const String kCoreScrollTopPanelFactoryId;
extern const String kCoreScrollContentPanelFactoryId;
extern const String kCoreScrollPanelFactoryId;
extern const String kCoreCheckBoxFactoryId;
extern const String kCoreCheckTableViewFactoryId;
extern const String kCoreTableViewFactoryId;
extern const String kCoreImageDisplayFactoryId;
extern const String kCoreCanvasWindowFactoryId;
extern const String kCoreEditAreaFactoryId;
extern const String kCoreEditFieldFactoryId;
extern const String kCoreTextAreaFactoryId;
extern const String kCoreTextFieldFactoryId;
extern const String kCoreImageButtonFactoryId;
extern const String kCoreButtonFactoryId;
extern const String kCoreModalFrameWindowFactoryId;
extern const String kCoreFrameWindowFactoryId;

// The one opacity factor table.
extern const COpacityFactorTable opacityFactors;

}  // namespace gui

// Names of the kinds of values exchanged between components.
extern const String kValueKindURI;           // "uri"
extern const String kValueKindMultipleURIs;  // "multipleURIs"
extern const String kValueKindString;        // "string"
extern const String kValueKindStringEnum;    // "stringEnum"

}  // namespace quon

#endif  // QUON_GUI_LIBRARYCONSTANTS_H
