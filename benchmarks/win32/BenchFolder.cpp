#include "benchmarks/win32/BenchFolder.h"

#include <windows.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "quon/win32/internal/ScopedHandles.h"

namespace bench {

namespace {

std::wstring& folderPath() {
  static std::wstring path;
  return path;
}

std::set<std::wstring>& files() {
  static std::set<std::wstring> names;
  return names;
}

}  // namespace

BenchFolder::BenchFolder() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  folderPath() = std::wstring(temp) + L"quon-bench-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(folderPath().c_str(), nullptr);
  // Both lists exist before the handler is registered, so they are
  // destroyed after it ran.
  files();
  std::atexit(&BenchFolder::removeAtExit);
}

BenchFolder& BenchFolder::get() {
  static BenchFolder folder;
  return folder;
}

std::wstring BenchFolder::file(const std::wstring& name) {
  std::wstring path = folderPath() + L"\\" + name;
  files().insert(path);
  return path;
}

std::wstring BenchFolder::fileOfSize(const std::wstring& name, long long bytes) {
  const bool known = files().count(folderPath() + L"\\" + name) != 0;
  std::wstring path = file(name);
  if (known) return path;
  const quon::win32::internal::ScopedHandle out(CreateFileW(
      path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  // 251 is prime: the pattern lines up with no block size of a reader.
  std::vector<char> block(1 << 20);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i % 251);
  for (long long left = bytes; left > 0;) {
    DWORD chunk =
        static_cast<DWORD>(left < static_cast<long long>(block.size()) ? left : block.size());
    DWORD written = 0;
    if (!WriteFile(out.get(), block.data(), chunk, &written, nullptr) || written == 0) break;
    left -= written;
  }
  return path;
}

std::string fileBytes(const std::wstring& path) {
  const quon::win32::internal::ScopedHandle file(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size;
  if (!file.isValid() || !GetFileSizeEx(file.get(), &size)) return std::string();
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD got = 0;
  if (!bytes.empty() &&
      !ReadFile(file.get(), &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr)) {
    got = 0;
  }
  bytes.resize(got);
  return bytes;
}

void BenchFolder::removeAtExit() {
  // RemoveDirectoryW takes an empty folder only, so the files go first.
  for (const std::wstring& path : files()) DeleteFileW(path.c_str());
  RemoveDirectoryW(folderPath().c_str());
}

}  // namespace bench
