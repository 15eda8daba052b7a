// The command-line tokenizer. Blanks separate tokens and runs of blanks give
// no empty ones; a quote opens a token that only the next quote ends, so
// blanks inside stay, and the quotes around a token are removed from it; a
// quoted empty text is an empty token that still counts.
#include "launcher/CTovrinApp.h"

namespace {

// Walks the tokens of |commandLine|. With |wanted| >= 0 stores that token,
// unquoted, in |token| and stops there; answers the number of tokens seen.
int WalkTokens(const CString& commandLine, int wanted, CString* token) {
  CString text = commandLine;
  text.Trim();
  const int length = text.GetLength();
  bool quotedPiece = false;  // the delimiters are {quote} alone, not {quote, blank}
  int count = 0;
  for (int p = -1; p < length;) {
    const int start = p + 1;
    int end;
    const int quote = text.Find(L'"', start);
    if (quotedPiece) {
      end = quote < 0 ? length : quote;
    } else {
      const int blank = text.Find(L' ', start);
      if (quote < 0) {
        end = blank < 0 ? length : blank;
      } else if (blank < 0) {
        end = length;  // an opening quote with no blank after it: the rest is one piece
      } else {
        end = quote < blank ? quote : blank;
      }
    }
    if (end < length) quotedPiece = text.GetAt(end) == L'"' && !quotedPiece;
    if (end > start) {
      if (count == wanted) {
        CString piece = text.Mid(start, end - start);
        if (piece.GetAt(0) == L'"') piece = piece.Mid(1);
        if (!piece.IsEmpty() && piece.GetAt(piece.GetLength() - 1) == L'"') {
          piece = piece.Mid(0, piece.GetLength() - 1);
        }
        *token = piece;
        return count + 1;
      }
      ++count;
    }
    p = end;
  }
  return count;
}

}  // namespace

CString CTovrinApp::GetCommandLineToken(int index) const {
  CString token;
  if (index >= 0) WalkTokens(GetCmdLine(), index, &token);
  return token;
}

int CTovrinApp::GetCommandLineTokenCount() const { return WalkTokens(GetCmdLine(), -1, nullptr); }

CString CTovrinApp::GetFirstArgument() const {
  return GetCommandLineTokenCount() >= 2 ? GetCommandLineToken(0) : CString();
}

CString CTovrinApp::GetSecondArgument() const {
  return GetCommandLineTokenCount() >= 2 ? GetCommandLineToken(1) : CString();
}
