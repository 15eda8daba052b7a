// The command-line tokenizer. Blanks separate tokens and runs of blanks give
// no empty ones; a quote opens a token that only the next quote ends, so
// blanks inside stay, and the quotes around a token are removed from it; a
// quoted empty text is an empty token that still counts.
#include "launcher/CCommandLineTokens.h"

namespace {

// The first |c| at or after a start that only grows: each search goes on
// from where the last one ended, so that a whole line costs one pass.
class CNextOf {
 public:
  CNextOf(const CString& text, wchar_t c) : m_text(text), m_c(c) {}

  // The first |c| at or after |start|, -1 when there is none.
  int From(int start) {
    if (m_found != -1 && m_found < start) m_found = m_text.Find(m_c, start);
    return m_found;
  }

 private:
  const CString& m_text;
  const wchar_t m_c;
  int m_found = -2;  // below any start: not searched yet
};

}  // namespace

CCommandLineTokens::CCommandLineTokens(const CString& commandLine) {
  CString text = commandLine;
  text.Trim();
  const int length = text.GetLength();
  CNextOf quotes(text, L'"');
  CNextOf blanks(text, L' ');
  bool quotedPiece = false;  // the delimiters are {quote} alone, not {quote, blank}
  for (int p = -1; p < length;) {
    const int start = p + 1;
    int end;
    const int quote = quotes.From(start);
    if (quotedPiece) {
      end = quote < 0 ? length : quote;
    } else {
      const int blank = blanks.From(start);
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
      CString piece = text.Mid(start, end - start);
      if (piece.GetAt(0) == L'"') piece = piece.Mid(1);
      if (!piece.IsEmpty() && piece.GetAt(piece.GetLength() - 1) == L'"') {
        piece = piece.Mid(0, piece.GetLength() - 1);
      }
      m_tokens.push_back(piece);
    }
    p = end;
  }
}

CString CCommandLineTokens::GetAt(int index) const {
  if (index < 0 || index >= GetCount()) return CString();
  return m_tokens[static_cast<std::size_t>(index)];
}
