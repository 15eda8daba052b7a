#include "quon/win32/internal/ScopedHandles.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/CaseLabel.h"
#include "tests/support/Files.h"
#include "tests/support/Registry.h"
#include "tests/support/TestFolder.h"

namespace quon {
namespace win32 {
namespace internal {
namespace {

using testing_support::CaseLabel;

std::wstring testKey() { return L"Software\\quon-tests\\ScopedHandlesTest"; }

// One kind of handle: |make| gives a fresh one, |alive| tells whether a
// value still names a live handle, |own| holds it in the kind's owner until
// the owner goes.
struct Kind {
  const char* name;
  std::function<void*()> make;
  std::function<bool(void*)> alive;
  std::function<void(void*)> own;
};

TEST(ScopedHandlesTest, EachKindIsFreedWithItsOwnCall) {
  testing_support::ScopedRegistryKey key(HKEY_CURRENT_USER, testKey());
  const Kind kinds[] = {
      {"kernel", [] { return static_cast<void*>(CreateEventW(nullptr, TRUE, FALSE, nullptr)); },
       [](void* handle) {
         DWORD flags = 0;
         return GetHandleInformation(handle, &flags) != FALSE;
       },
       [](void* handle) { ScopedHandle owner(handle); }},
      {"registry key",
       [] {
         HKEY opened = nullptr;
         RegOpenKeyExW(HKEY_CURRENT_USER, testKey().c_str(), 0, KEY_READ, &opened);
         return static_cast<void*>(opened);
       },
       [](void* handle) {
         return RegQueryInfoKeyW(static_cast<HKEY>(handle), nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr) == ERROR_SUCCESS;
       },
       [](void* handle) { ScopedRegKey owner(static_cast<HKEY>(handle)); }},
      {"GDI object", [] { return static_cast<void*>(CreateBitmap(4, 4, 1, 1, nullptr)); },
       [](void* handle) { return GetObjectType(handle) == OBJ_BITMAP; },
       [](void* handle) { ScopedGdiObject<HBITMAP> owner(static_cast<HBITMAP>(handle)); }},
      {"icon",
       [] { return static_cast<void*>(CopyIcon(LoadIconW(nullptr, MAKEINTRESOURCEW(32512)))); },
       [](void* handle) {
         ICONINFO info = {};
         if (!GetIconInfo(static_cast<HICON>(handle), &info)) return false;
         const ScopedGdiObject<HBITMAP> colour(info.hbmColor);
         const ScopedGdiObject<HBITMAP> mask(info.hbmMask);
         return true;
       },
       [](void* handle) { ScopedIcon owner(static_cast<HICON>(handle)); }},
      {"device context", [] { return static_cast<void*>(CreateCompatibleDC(nullptr)); },
       [](void* handle) { return GetObjectType(handle) == OBJ_MEMDC; },
       [](void* handle) { ScopedDeviceContext owner(static_cast<HDC>(handle)); }},
  };
  for (const Kind& kind : kinds) {
    CaseLabel label(kind.name);
    void* handle = kind.make();
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(kind.alive(handle));
    kind.own(handle);
    EXPECT_FALSE(kind.alive(handle));
  }
}

TEST(ScopedHandlesTest, KernelAndFindHandlesTakeEitherFailureValueForNone) {
  EXPECT_FALSE(ScopedHandle().isValid());
  EXPECT_FALSE(ScopedHandle(INVALID_HANDLE_VALUE).isValid());
  EXPECT_FALSE(ScopedFindHandle().isValid());
  EXPECT_EQ(ScopedFindHandle().get(), INVALID_HANDLE_VALUE);
  EXPECT_FALSE(ScopedFindHandle(nullptr).isValid());

  testing_support::TestFolder folder;
  ASSERT_TRUE(testing_support::writeBytes(folder / L"one.txt", "1"));
  WIN32_FIND_DATAW entry;
  ScopedFindHandle search(FindFirstFileW((folder / L"*.txt").c_str(), &entry));
  ASSERT_TRUE(search.isValid());
  EXPECT_EQ(std::wstring(entry.cFileName), L"one.txt");
  EXPECT_FALSE(FindNextFileW(search.get(), &entry));
  search.reset(FindFirstFileW((folder / L"*.none").c_str(), &entry));
  EXPECT_FALSE(search.isValid());
}

}  // namespace
}  // namespace internal
}  // namespace win32
}  // namespace quon
