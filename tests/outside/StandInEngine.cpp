// Stand-in for the engine library mvxcore.dll. StartZapit writes everything
// it received to engine.dump beside the DLL, reading the record by its byte
// offsets rather than through the launcher's declarations, and how many
// visible 400x300 pop-ups (splash windows) its process had when the DLL was
// loaded. Steered by environment variables the test sets for the launcher it
// starts:
//   MVXCORE_STANDIN_RESULTS  "null": leave the results null; "fail": a block
//                            whose first field is 0; else a block with 1
//   MVXCORE_STANDIN_SETMODE  a mode number written into the record after the
//                            dump, as an engine that changes it would
//   MVXCORE_STANDIN_WAIT     NAME: set event NAME-entered, then wait (at most
//                            30 s) for event NAME-release before returning
// Built a second time without FreeZapitResults (STANDIN_WITHOUT_FREE).
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/outside/StandInFiles.h"

namespace {

// Turns the start record into name=value lines that a test can compare. StartZapit walks kFields,
// reads each field by offset, adds the side block in the layout its mode implies, and appends
// everything to engine.dump before it returns or waits. It keeps the record's address, the mode
// and the results block in g_run, which FreeZapitResults needs to judge the pointer it is given
// and to look at the side block once more. The pop-up count is taken earlier, in DllMain, and
// reported by StartZapit.
enum class Kind { kNumber, kHex, kText, kIcon, kSideBlock };

// The offset is in bytes from the start of the record; the name is the key under which tests look
// the value up.
struct Field {
  unsigned offset;
  const wchar_t* name;
  Kind kind;
};

// Each field takes four bytes, pointers included, so the offsets rise by 4 from 0 to 168 and the
// record is 172 bytes long. That fits only a 32-bit build. Renaming a field here breaks the tests
// that ask for it by name.
constexpr Field kFields[] = {
    {0, L"recordCode", Kind::kNumber},
    {4, L"productKey", Kind::kText},
    {8, L"productKeyRoot", Kind::kHex},
    {12, L"reserved12", Kind::kNumber},
    {16, L"largeIcon", Kind::kIcon},
    {20, L"smallIcon", Kind::kIcon},
    {24, L"productDisplayName", Kind::kText},
    {28, L"reserved28", Kind::kNumber},
    {32, L"mode", Kind::kNumber},
    {36, L"startStyle", Kind::kNumber},
    {40, L"sideBlock", Kind::kSideBlock},
    {44, L"reserved44", Kind::kNumber},
    {48, L"reportTitle", Kind::kText},
    {52, L"reportURL", Kind::kText},
    {56, L"reportContentType", Kind::kText},
    {60, L"version", Kind::kText},
    {64, L"reserved64", Kind::kNumber},
    {68, L"productCode", Kind::kText},
    {72, L"reserved72", Kind::kNumber},
    {76, L"drive", Kind::kText},
    {80, L"buildField1", Kind::kNumber},
    {84, L"buildField2", Kind::kNumber},
    {88, L"buildField3", Kind::kNumber},
    {92, L"buildFlags", Kind::kNumber},
    {96, L"reserved96", Kind::kNumber},
    {100, L"reserved100", Kind::kNumber},
    {104, L"reserved104", Kind::kNumber},
    {108, L"reserved108", Kind::kNumber},
    {112, L"reserved112", Kind::kNumber},
    {116, L"internalProductId", Kind::kText},
    {120, L"displayVersion", Kind::kText},
    {124, L"engineVersion", Kind::kText},
    {128, L"productRegistryPath", Kind::kText},
    {132, L"buildString1", Kind::kText},
    {136, L"buildString2", Kind::kText},
    {140, L"buildString3", Kind::kText},
    {144, L"buildString4", Kind::kText},
    {148, L"buildString5", Kind::kText},
    {152, L"buildString6", Kind::kText},
    {156, L"internalProductId2", Kind::kText},
    {160, L"registryKey", Kind::kText},
    {164, L"engineProductName", Kind::kText},
    {168, L"buildValue", Kind::kNumber},
};
// Guards the number of rows only; a wrong offset within a row would still compile.
static_assert(sizeof(kFields) / sizeof(kFields[0]) == 43, "the record has 43 fields");

// These two repeat the offsets of the "mode" and "sideBlock" rows above and must change together
// with them.
constexpr unsigned kModeOffset = 32;
constexpr unsigned kSideBlockOffset = 40;

uint32_t word(const void* base, unsigned offset) {
  return *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(base) + offset);
}

void* pointer(const void* base, unsigned offset) {
  return reinterpret_cast<void*>(static_cast<uintptr_t>(word(base, offset)));
}

std::wstring number(uint32_t value) { return std::to_wstring(value); }

std::wstring hex(uint32_t value) {
  wchar_t text[16];
  wsprintfW(text, L"0x%08X", value);
  return text;
}

std::wstring text(const void* address) {
  return address ? L"\"" + std::wstring(static_cast<const wchar_t*>(address)) + L"\""
                 : std::wstring(L"null");
}

std::wstring iconSize(HICON icon) {
  if (!icon) return L"null";
  ICONINFO info;
  if (!GetIconInfo(icon, &info)) return L"invalid";
  const testing_support::TOwnedGdiObject<HBITMAP> colour(info.hbmColor);
  const testing_support::TOwnedGdiObject<HBITMAP> mask(info.hbmMask);
  BITMAP bitmap = {};
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
  const LONG height = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
  return number(bitmap.bmWidth) + L"x" + number(height);
}

std::wstring line(const std::wstring& name, const std::wstring& value) {
  return name + L"=" + value + L"\n";
}

// The side block, read as the layout of |mode|.
std::wstring dumpSideBlock(const void* block, uint32_t mode) {
  std::wstring dump;
  if (mode == 0) {
    const uint32_t count = word(block, 4);
    const void* items = pointer(block, 8);
    dump += line(L"audio.reserved", number(word(block, 0)));
    dump += line(L"audio.count", number(count));
    for (uint32_t i = 0; i < count; ++i) {
      dump += line(L"audio.item" + number(i), text(pointer(items, 4 * i)));
    }
  } else if (mode == 1) {
    const uint32_t count = word(block, 8);
    const uint8_t* entries = static_cast<const uint8_t*>(pointer(block, 12));
    dump += line(L"data.reserved0", number(word(block, 0)));
    dump += line(L"data.reserved4", number(word(block, 4)));
    dump += line(L"data.count", number(count));
    for (uint32_t i = 0; i < count; ++i) {
      const void* entry = entries + 12 * i;
      const std::wstring name = L"data.entry" + number(i);
      dump += line(name + L".kind", number(word(entry, 0)));
      dump += line(name + L".source", text(pointer(entry, 4)));
      dump += line(name + L".target", text(pointer(entry, 8)));
    }
  } else if (mode == 11) {
    dump += line(L"open.reserved", number(word(block, 0)));
    dump += line(L"open.path", text(pointer(block, 4)));
  }
  return dump;
}

// Visible top-level pop-ups of 400 by 300 in this process when it loaded us.
int g_popupsAtLoad = 0;

BOOL CALLBACK countPopup(HWND window, LPARAM) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  RECT rect;
  if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
      (GetWindowLongW(window, GWL_STYLE) & WS_POPUP) && GetWindowRect(window, &rect) &&
      rect.right - rect.left == 400 && rect.bottom - rect.top == 300) {
    ++g_popupsAtLoad;
  }
  return TRUE;
}

// The params pointer is borrowed from the launcher and read again in FreeZapitResults, so the
// record must stay alive until then.
struct Run {
  const void* params = nullptr;
  uint32_t mode = 0;
  void* results = nullptr;
};
Run g_run;

void waitIfAsked() {
  const std::wstring name = standin::setting(L"MVXCORE_STANDIN_WAIT");
  if (name.empty()) return;
  const testing_support::OwnedHandle entered(
      OpenEventW(EVENT_MODIFY_STATE, FALSE, (name + L"-entered").c_str()));
  const testing_support::OwnedHandle release(
      OpenEventW(SYNCHRONIZE, FALSE, (name + L"-release").c_str()));
  if (entered) SetEvent(entered.get());
  if (release) WaitForSingleObject(release.get(), 30000);
}

}  // namespace

extern "C" __declspec(dllexport) void WINAPI StartZapit(void* params, void** results) {
  standin::logEvent(L"StartZapit");
  std::wstring dump;
  for (const Field& field : kFields) {
    const uint32_t value = word(params, field.offset);
    switch (field.kind) {
      case Kind::kNumber:
        dump += line(field.name, number(value));
        break;
      case Kind::kHex:
        dump += line(field.name, hex(value));
        break;
      case Kind::kText:
        dump += line(field.name, text(pointer(params, field.offset)));
        break;
      case Kind::kIcon:
        dump += line(field.name, iconSize(static_cast<HICON>(pointer(params, field.offset))));
        break;
      case Kind::kSideBlock:
        dump += line(field.name, value ? L"set" : L"null");
        break;
    }
  }
  const uint32_t mode = word(params, kModeOffset);
  if (const void* block = pointer(params, kSideBlockOffset)) dump += dumpSideBlock(block, mode);
  dump += line(L"resultsPointerOnEntry", *results ? L"set" : L"null");
  dump += line(L"popupsAtLoad", number(g_popupsAtLoad));

  g_run = Run();
  g_run.params = params;
  g_run.mode = mode;
  const std::wstring behaviour = standin::setting(L"MVXCORE_STANDIN_RESULTS");
  if (behaviour != L"null") {
    int32_t* block = static_cast<int32_t*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, 64));
    block[0] = behaviour == L"fail" ? 0 : 1;
    g_run.results = block;
    *results = block;
  }
  const std::wstring newMode = standin::setting(L"MVXCORE_STANDIN_SETMODE");
  if (!newMode.empty()) {
    *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(params) + kModeOffset) =
        static_cast<uint32_t>(_wtoi(newMode.c_str()));
  }
  standin::append(L"engine.dump", dump);
  waitIfAsked();
}

#ifndef STANDIN_WITHOUT_FREE
namespace {

// Which address field of the side block the launcher must clear afterwards.
int addressFieldOffset(uint32_t mode) {
  switch (mode) {
    case 0:
      return 8;
    case 1:
      return 12;
    case 11:
      return 4;
    default:
      return -1;
  }
}

}  // namespace

extern "C" __declspec(dllexport) void WINAPI FreeZapitResults(void* results) {
  standin::logEvent(L"FreeZapitResults");
  const wchar_t* given = !results ? L"null" : results == g_run.results ? L"block" : L"other";
  std::wstring dump = line(L"free", given);
  // By now the launcher has released its copies; the side block must not
  // point at them any more.
  if (g_run.params) {
    const void* block = pointer(g_run.params, kSideBlockOffset);
    const int offset = addressFieldOffset(g_run.mode);
    if (block && offset >= 0) {
      dump += line(L"after.address", pointer(block, offset) ? L"set" : L"null");
    }
  }
  standin::append(L"engine.dump", dump);
  if (results) HeapFree(GetProcessHeap(), 0, results);
}
#endif

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    EnumWindows(countPopup, 0);
    standin::logEvent(L"mvxcore loaded");
  }
  return TRUE;
}
