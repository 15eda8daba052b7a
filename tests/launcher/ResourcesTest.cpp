// The resources of both program files, read from the files themselves.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Files.h"
#include "tests/support/Owners.h"
#include "tests/support/Screen.h"

namespace {

// What the tests expect of one program. |file| is used both to open it and as the OriginalFilename
// its version block must carry.
struct Program {
  const wchar_t* file;
  const wchar_t* productName;
};

// The picture test walks this table by index with an array of two pictures, so a further program
// needs a change there too.
const Program kPrograms[] = {
    {L"restorix2013.exe", L"Corvadel Restorix 2013"},
    {L"kelvaro2013.exe", L"Corvadel Kelvaro 2013"},
};

std::wstring pathOf(const Program& program) {
  return testing_support::programFolder() + program.file;
}

// A program file loaded for its resources only.
class ResourceModule {
 public:
  explicit ResourceModule(const Program& program)
      : module_(LoadLibraryExW(pathOf(program).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}

  HMODULE get() const { return module_.get(); }
  // The raw bytes of resource |id| of |type|, null when there is none.
  const void* find(int id, const wchar_t* type, DWORD* size) const {
    HRSRC resource = FindResourceW(get(), MAKEINTRESOURCEW(id), type);
    if (!resource) return nullptr;
    *size = SizeofResource(get(), resource);
    return LockResource(LoadResource(get(), resource));
  }

 private:
  const testing_support::OwnedModule module_;
};

std::string narrow(const wchar_t* text) {
  std::string narrow;
  for (; *text; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

TEST(ResourcesTest, TheSplashPictureIs400By300At24BitsAndEachProgramsOwn) {
  testing_support::Picture pictures[2];
  for (int i = 0; i < 2; ++i) {
    const std::string name = narrow(kPrograms[i].file);
    ResourceModule module(kPrograms[i]);
    ASSERT_NE(module.get(), nullptr) << name;
    DWORD size = 0;
    const auto* header = static_cast<const BITMAPINFOHEADER*>(module.find(104, RT_BITMAP, &size));
    ASSERT_NE(header, nullptr) << name;
    ASSERT_GE(size, sizeof(BITMAPINFOHEADER)) << name;
    EXPECT_EQ(header->biWidth, 400) << name;
    EXPECT_EQ(header->biHeight, 300) << name;
    EXPECT_EQ(header->biBitCount, 24) << name;
    EXPECT_EQ(header->biCompression, static_cast<DWORD>(BI_RGB)) << name;
    pictures[i] = testing_support::loadBitmapPicture(module.get(), 104);
    ASSERT_FALSE(pictures[i].empty()) << name;
  }
  EXPECT_GT(testing_support::difference(pictures[0], pictures[1]), 20.0) << "the same picture";
}

#pragma pack(push, 2)
struct IconDirectoryEntry {
  BYTE width;
  BYTE height;
  BYTE colours;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytes;
  WORD id;
};
struct IconDirectory {
  WORD reserved;
  WORD type;
  WORD count;
  IconDirectoryEntry entries[1];
};
#pragma pack(pop)

TEST(ResourcesTest, Icon128HasALargeAndASmallImage) {
  for (const Program& program : kPrograms) {
    const std::string name = narrow(program.file);
    ResourceModule module(program);
    DWORD size = 0;
    const auto* group = static_cast<const IconDirectory*>(module.find(128, RT_GROUP_ICON, &size));
    ASSERT_NE(group, nullptr) << name;
    ASSERT_EQ(group->count, 2) << name;
    EXPECT_EQ(group->entries[0].width, 32) << name;
    EXPECT_EQ(group->entries[0].height, 32) << name;
    EXPECT_EQ(group->entries[1].width, 16) << name;
    EXPECT_EQ(group->entries[1].height, 16) << name;
    for (int size : {32, 16}) {
      const testing_support::OwnedIcon icon(static_cast<HICON>(
          LoadImageW(module.get(), MAKEINTRESOURCEW(128), IMAGE_ICON, size, size, 0)));
      EXPECT_NE(icon, nullptr) << name << " at " << size;
    }
  }
}

TEST(ResourcesTest, TheManifestAsksForCommonControls6) {
  for (const Program& program : kPrograms) {
    const std::string name = narrow(program.file);
    ResourceModule module(program);
    DWORD size = 0;
    const auto* text = static_cast<const char*>(module.find(1, RT_MANIFEST, &size));
    ASSERT_NE(text, nullptr) << name;
    const std::string manifest(text, size);
    const size_t dependency = manifest.find("name=\"Microsoft.Windows.Common-Controls\"");
    ASSERT_NE(dependency, std::string::npos) << name;
    EXPECT_NE(manifest.find("version=\"6.0.0.0\"", dependency), std::string::npos) << name;
    EXPECT_NE(manifest.find("publicKeyToken=\"6595b64144ccf1df\"", dependency), std::string::npos)
        << name;
  }
}

TEST(ResourcesTest, TheVersionBlockNamesTheProduct) {
  for (const Program& program : kPrograms) {
    const std::string name = narrow(program.file);
    const std::wstring path = pathOf(program);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << name;
    std::string block(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, &block[0])) << name;

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 11)) << name;
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(38, 5)) << name;
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 11)) << name;
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(38, 5)) << name;

    struct Value {
      const wchar_t* key;
      std::wstring expected;
    };
    const Value values[] = {
        {L"ProductName", program.productName}, {L"FileDescription", program.productName},
        {L"FileVersion", L"11.0.5.38"},        {L"ProductVersion", L"11.0.5.38"},
        {L"OriginalFilename", program.file},   {L"CompanyName", L"Corvadel"},
    };
    for (const Value& value : values) {
      const std::wstring query = std::wstring(L"\\StringFileInfo\\040904b0\\") + value.key;
      wchar_t* text = nullptr;
      EXPECT_TRUE(
          VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&text), &length))
          << name << " " << narrow(value.key);
      EXPECT_EQ(text ? std::wstring(text) : L"<none>", value.expected)
          << name << " " << narrow(value.key);
    }
  }
}

}  // namespace
