#include "framework/CDC.h"

#include "framework/CBitmap.h"
#include "framework/CWnd.h"

CDC::~CDC() { DeleteDC(); }

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  DeleteDC();
  m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
  return m_hDC != nullptr;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  const BOOL deleted = ::DeleteDC(m_hDC);
  m_hDC = nullptr;
  return deleted;
}

HGDIOBJ CDC::SelectObject(CBitmap* bitmap) { return SelectObject(bitmap->GetSafeHandle()); }

HGDIOBJ CDC::SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                 DWORD rop) {
  return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY,
                  rop);
}

CPaintDC::CPaintDC(CWnd* window) : window_(window->GetSafeHwnd()) {
  m_hDC = BeginPaint(window_, &m_ps);
}

CPaintDC::~CPaintDC() {
  EndPaint(window_, &m_ps);
  // The base destructor runs next and calls DeleteDC, which does nothing once the handle is null.
  m_hDC = nullptr;  // not ours to delete
}

CClientDC::CClientDC(CWnd* window) : window_(window->GetSafeHwnd()) { m_hDC = GetDC(window_); }

CClientDC::~CClientDC() {
  if (m_hDC) ReleaseDC(window_, m_hDC);
  // Cleared for the same reason as in CPaintDC: the base destructor would otherwise delete a
  // released context.
  m_hDC = nullptr;  // not ours to delete
}
