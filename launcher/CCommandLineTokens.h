#ifndef LAUNCHER_CCOMMANDLINETOKENS_H
#define LAUNCHER_CCOMMANDLINETOKENS_H

#include <vector>

#include "framework/CString.h"

// The tokens of a command line, split once when the object is made (the
// rules are in CCommandLineTokens.cpp); every answer comes from that split.
class CCommandLineTokens {
 public:
  explicit CCommandLineTokens(const CString& commandLine);

  // The number of tokens.
  int GetCount() const { return static_cast<int>(m_tokens.size()); }
  // Token |index| without its quotes; empty when there is no such token.
  CString GetAt(int index) const;
  // Tokens 0 and 1, but only when there are at least two tokens; else empty.
  CString GetFirstArgument() const { return GetCount() >= 2 ? GetAt(0) : CString(); }
  CString GetSecondArgument() const { return GetCount() >= 2 ? GetAt(1) : CString(); }

 private:
  std::vector<CString> m_tokens;
};

#endif  // LAUNCHER_CCOMMANDLINETOKENS_H
