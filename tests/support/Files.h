#ifndef TESTS_SUPPORT_FILES_H
#define TESTS_SUPPORT_FILES_H

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

// Writes |bytes| as the whole content of |path|; false on failure.
bool writeBytes(const std::wstring& path, const std::string& bytes);

// The content of |path|, empty when it cannot be read.
std::string readBytes(const std::wstring& path);

// |path|'s content read as UTF-16LE without a byte-order mark.
std::wstring readUtf16(const std::wstring& path);

bool exists(const std::wstring& path);
// Whether |path| names a folder (or a link to one).
bool isFolder(const std::wstring& path);

// The folder of the running test program, with a trailing backslash.
std::wstring programFolder();

// Makes |path| a file of |length| bytes without writing them: no disk space,
// no time to write. False on failure.
bool makeSparseFile(const std::wstring& path, LONGLONG length);

// The UTF-16 code units of |text|, little-endian, or big-endian with |bigEndian|.
std::string utf16Bytes(const std::wstring& text, bool bigEndian = false);

// The lines of |text|, each ended by "\n" (the last one may lack it).
std::vector<std::wstring> splitLines(const std::wstring& text);

// A list file: the byte-order mark FF FE, then |lines| each ended by CR LF.
std::string littleEndianListFile(const std::wstring& lines);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_FILES_H
