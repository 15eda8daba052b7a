#include <gtest/gtest.h>

#include <string>

#include "quon/gui/LibraryConstants.h"
#include "quon/text/Encodings.h"
#include "tests/support/Strings.h"

namespace {

using quon::String;
using testing_support::wide;

// A row refers to its String instead of copying it, so the constant itself is what gets examined.
struct Constant {
  const String& value;
  const wchar_t* text;
};

void expectConstants(const Constant* begin, const Constant* end,
                     const quon::ICharEncoding& encoding) {
  int checked = 0;
  for (const Constant* c = begin; c != end; ++c, ++checked) {
    EXPECT_EQ(wide(c->value), c->text);
    EXPECT_EQ(c->value->getEncodingId(), encoding.getId()) << testing::PrintToString(c->text);
  }
  EXPECT_GT(checked, 0);
}

TEST(LibraryConstantsTest, IdentifiersAndClassNameAreTheirUTF16Texts) {
  using namespace quon::gui;
  const Constant constants[] = {
      {quon::win32::kMessageWindowClassName, L"quon.win32.CMessageWindow.WindowClass"},
      {kMessageBoxFactoryId, L"quon.gui.MessageBoxFactory"},
      {kFolderDialogFactoryId, L"quon.gui.FolderDialogFactory"},
      {kFileDialogFactoryId, L"quon.gui.FileDialogFactory"},
      {kCoreWindowMenuFactoryId, L"quon.gui.CoreWindowMenuFactory"},
      {kCorePopupMenuFactoryId, L"quon.gui.CorePopupMenuFactory"},
      {kCoreSubMenuFactoryId, L"quon.gui.CoreSubMenuFactory"},
      {kCoreMenuSeparatorFactoryId, L"quon.gui.CoreMenuSeparatorFactory"},
      {kCoreMenuItemFactoryId, L"quon.gui.CoreMenuItemFactory"},
      {kCoreTabViewFactoryId, L"quon.gui.CoreTabViewFactory"},
      {kCoreSelectFieldFactoryId, L"quon.gui.CoreSelectFieldFactory"},
      {kCoreDateTimePickerFactoryId, L"quon.gui.CoreDateTimePickerFactory"},
      {kCoreSliderBarFactoryId, L"quon.gui.CoreSliderBarFactory"},
      {kCoreProgressBarFactoryId, L"quon.gui.CoreProgressBarFactory"},
      {kCoreDropListFactoryId, L"quon.gui.CoreDropListFactory"},
      {kCoreScrollTopPanelFactoryId, L"quon.gui.CoreScrollTopPanelFactory"},
      {kCoreScrollContentPanelFactoryId, L"quon.gui.CoreScrollContentPanelFactory"},
      {kCoreScrollPanelFactoryId, L"quon.gui.CoreScrollPanelFactory"},
      {kCoreCheckBoxFactoryId, L"quon.gui.CoreCheckBoxFactory"},
      {kCoreCheckTableViewFactoryId, L"quon.gui.CoreCheckTableViewFactory"},
      {kCoreTableViewFactoryId, L"quon.gui.CoreTableViewFactory"},
      {kCoreImageDisplayFactoryId, L"quon.gui.CoreImageDisplayFactory"},
      {kCoreCanvasWindowFactoryId, L"quon.gui.CoreCanvasWindowFactory"},
      {kCoreEditAreaFactoryId, L"quon.gui.CoreEditAreaFactory"},
      {kCoreEditFieldFactoryId, L"quon.gui.CoreEditFieldFactory"},
      {kCoreTextAreaFactoryId, L"quon.gui.CoreTextAreaFactory"},
      {kCoreTextFieldFactoryId, L"quon.gui.CoreTextFieldFactory"},
      {kCoreImageButtonFactoryId, L"quon.gui.CoreImageButtonFactory"},
      {kCoreButtonFactoryId, L"quon.gui.CoreButtonFactory"},
      {kCoreModalFrameWindowFactoryId, L"quon.gui.CoreModalFrameWindowFactory"},
      {kCoreFrameWindowFactoryId, L"quon.gui.CoreFrameWindowFactory"},
  };
  expectConstants(std::begin(constants), std::end(constants), *quon::getUTF16Encoding());
}

TEST(LibraryConstantsTest, ValueKindNamesAreLatin1) {
  const Constant constants[] = {
      {quon::kValueKindURI, L"uri"},
      {quon::kValueKindMultipleURIs, L"multipleURIs"},
      {quon::kValueKindString, L"string"},
      {quon::kValueKindStringEnum, L"stringEnum"},
  };
  expectConstants(std::begin(constants), std::end(constants), *quon::getLatin1Encoding());
}

TEST(OpacityFactorTableTest, RunsFromOneTo65537) {
  const quon::gui::COpacityFactorTable& table = quon::gui::opacityFactors;
  EXPECT_EQ(quon::gui::COpacityFactorTable::kSize, 256);
  EXPECT_EQ(table[0], 1u);
  EXPECT_EQ(table[1], 258u);
  EXPECT_EQ(table[128], 32897u);
  EXPECT_EQ(table[254], 65279u);
  EXPECT_EQ(table[255], 65537u);
}

}  // namespace
