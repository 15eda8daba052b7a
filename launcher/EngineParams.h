#ifndef LAUNCHER_ENGINEPARAMS_H
#define LAUNCHER_ENGINEPARAMS_H

#include <windows.h>

#include <cstddef>
#include <cstdint>

// The parameter record handed to the engine's StartZapit, and the side
// blocks it may point to. These layouts cross into an outside library: every
// field is 32 bits, little-endian; a text is the address of a zero-terminated
// UTF-16 string or null. Bytes not listed are zero.
static_assert(sizeof(void*) == 4, "the engine speaks 32-bit records only");

// Engine modes (record offset 32).
namespace engine_mode {
// These numbers go to the engine as they are, so they must not be renumbered to close the gaps.
constexpr uint32_t kAudioCd = 0;
constexpr uint32_t kDataCd = 1;
constexpr uint32_t kCopy = 3;
constexpr uint32_t kOpenProject = 11;
constexpr uint32_t kRestore = 16;
constexpr uint32_t kRip = 17;
constexpr uint32_t kAuthoring = 26;
}  // namespace engine_mode

// Start styles (record offset 36).
namespace start_style {
constexpr uint32_t kQuiet = 0;           // kelvaro2013's start value
constexpr uint32_t kNormal = 1;          // restorix2013's, and most switches'
constexpr uint32_t kDataList = 2;        // "-datacd" with a list file
constexpr uint32_t kCompactMissing = 3;  // "-compact" without .NET Framework 4
}  // namespace start_style

constexpr uint32_t kEngineRecordCode = 25;

// The record owns nothing it points to: the texts belong to the launcher's members, the product
// settings or constants. The order of the fields is the layout, so a new field cannot be slipped
// in between.
struct EngineParams {
  uint32_t recordCode;
  // The path below |productKeyRoot|, "SOFTWARE\" and the registry key.
  const wchar_t* productKey;
  HKEY productKeyRoot;
  // The number in a reserved name is the field's byte offset; the launcher leaves these fields
  // zero.
  uint32_t reserved12;
  HICON largeIcon;
  HICON smallIcon;
  const wchar_t* productDisplayName;
  uint32_t reserved28;
  uint32_t mode;
  uint32_t startStyle;
  // Untyped, because the block depends on |mode|: EngineOpenBlock, EngineAudioBlock or
  // EngineDataBlock. Null when the launcher has no block to pass, as for kCopy, kRip and
  // kAuthoring.
  void* sideBlock;
  uint32_t reserved44;
  const wchar_t* reportTitle;
  const wchar_t* reportURL;
  const wchar_t* reportContentType;
  const wchar_t* version;
  uint32_t reserved64;
  // Null when the product code is empty.
  const wchar_t* productCode;
  uint32_t reserved72;
  // Null unless "-autoplay" came with "-selectdrive" and a value.
  const wchar_t* drive;
  // The last of the three also decides whether "-authoring" is accepted.
  uint32_t buildFields[3];
  uint32_t buildFlags;
  // Five fields of 4 bytes fill 96 to 115, so the next text is at 116.
  uint32_t reserved96[5];
  const wchar_t* internalProductId;
  const wchar_t* displayVersion;
  const wchar_t* engineVersion;
  const wchar_t* productRegistryPath;
  const wchar_t* buildStrings[6];
  const wchar_t* internalProductId2;
  const wchar_t* registryKey;
  const wchar_t* engineProductName;
  uint32_t buildValue;
};

// Mode kOpenProject.
struct EngineOpenBlock {
  uint32_t reserved;
  // A copy held by the application object until FreeEngineParamLists.
  wchar_t* projectPath;
};

// Mode kAudioCd.
struct EngineAudioBlock {
  uint32_t reserved;
  uint32_t itemCount;
  // An array of |itemCount| addresses, one path each, in the order of the list file.
  wchar_t** items;
};

// One source of a data disc.
struct EngineDataEntry {
  uint32_t kind;  // kFile or kFolder
  // For a folder the path ends in "\*.*".
  wchar_t* sourcePath;
  // The launcher puts each source in the root, "\".
  const wchar_t* targetFolder;
};

namespace data_entry_kind {
constexpr uint32_t kFile = 0;
constexpr uint32_t kFolder = 3;
}  // namespace data_entry_kind

// Mode kDataCd.
struct EngineDataBlock {
  uint32_t reserved0;
  uint32_t reserved4;
  // Counts the filled entries, which can be fewer than were allocated.
  uint32_t entryCount;
  EngineDataEntry* entries;
};

// 43 fields of 4 bytes make 172. The size alone would miss two fields that changed places:
// swapping |version| and |reserved64| keeps 172 but moves |version| from 60 to 64, which only the
// offset checks catch.
static_assert(sizeof(EngineParams) == 172, "EngineParams is 43 fields");
static_assert(offsetof(EngineParams, recordCode) == 0, "");
static_assert(offsetof(EngineParams, productKey) == 4, "");
static_assert(offsetof(EngineParams, productKeyRoot) == 8, "");
static_assert(offsetof(EngineParams, reserved12) == 12, "");
static_assert(offsetof(EngineParams, largeIcon) == 16, "");
static_assert(offsetof(EngineParams, smallIcon) == 20, "");
static_assert(offsetof(EngineParams, productDisplayName) == 24, "");
static_assert(offsetof(EngineParams, reserved28) == 28, "");
static_assert(offsetof(EngineParams, mode) == 32, "");
static_assert(offsetof(EngineParams, startStyle) == 36, "");
static_assert(offsetof(EngineParams, sideBlock) == 40, "");
static_assert(offsetof(EngineParams, reserved44) == 44, "");
static_assert(offsetof(EngineParams, reportTitle) == 48, "");
static_assert(offsetof(EngineParams, reportURL) == 52, "");
static_assert(offsetof(EngineParams, reportContentType) == 56, "");
static_assert(offsetof(EngineParams, version) == 60, "");
static_assert(offsetof(EngineParams, reserved64) == 64, "");
static_assert(offsetof(EngineParams, productCode) == 68, "");
static_assert(offsetof(EngineParams, reserved72) == 72, "");
static_assert(offsetof(EngineParams, drive) == 76, "");
static_assert(offsetof(EngineParams, buildFields) == 80, "");
static_assert(offsetof(EngineParams, buildFlags) == 92, "");
static_assert(offsetof(EngineParams, reserved96) == 96, "");
static_assert(offsetof(EngineParams, internalProductId) == 116, "");
static_assert(offsetof(EngineParams, displayVersion) == 120, "");
static_assert(offsetof(EngineParams, engineVersion) == 124, "");
static_assert(offsetof(EngineParams, productRegistryPath) == 128, "");
static_assert(offsetof(EngineParams, buildStrings) == 132, "");
static_assert(offsetof(EngineParams, internalProductId2) == 156, "");
static_assert(offsetof(EngineParams, registryKey) == 160, "");
static_assert(offsetof(EngineParams, engineProductName) == 164, "");
static_assert(offsetof(EngineParams, buildValue) == 168, "");

static_assert(sizeof(EngineOpenBlock) == 8, "");
static_assert(offsetof(EngineOpenBlock, projectPath) == 4, "");
static_assert(sizeof(EngineAudioBlock) == 12, "");
static_assert(offsetof(EngineAudioBlock, itemCount) == 4, "");
static_assert(offsetof(EngineAudioBlock, items) == 8, "");
// This size is also the step from one array element to the next: entry 2 starts at byte 24 of the
// array.
static_assert(sizeof(EngineDataEntry) == 12, "");
static_assert(offsetof(EngineDataEntry, sourcePath) == 4, "");
static_assert(offsetof(EngineDataEntry, targetFolder) == 8, "");
static_assert(sizeof(EngineDataBlock) == 16, "");
static_assert(offsetof(EngineDataBlock, reserved4) == 4, "");
static_assert(offsetof(EngineDataBlock, entryCount) == 8, "");
static_assert(offsetof(EngineDataBlock, entries) == 12, "");

#endif  // LAUNCHER_ENGINEPARAMS_H
