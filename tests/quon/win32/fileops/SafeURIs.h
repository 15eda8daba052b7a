#ifndef TESTS_QUON_WIN32_FILEOPS_SAFEURIS_H
#define TESTS_QUON_WIN32_FILEOPS_SAFEURIS_H

#include <string>

#include "quon/core/P.h"
#include "quon/text/uri/IURI.h"

namespace testing_support {

// The one way these tests make URIs for deleting, moving and copying: a
// "file" URI of |relative| (backslash-separated, a final "\" for a folder
// URI) inside |folder|, a folder the test made. Fails the test and aborts
// the process for anything that would lead outside it.
quon::P<quon::IURI> safeURI(const std::wstring& folder, const std::wstring& relative);
// |relative| inside |folder| as a Windows path, checked the same way.
std::wstring safePath(const std::wstring& folder, const std::wstring& relative);

}  // namespace testing_support

#endif  // TESTS_QUON_WIN32_FILEOPS_SAFEURIS_H
