#ifndef TESTS_QUON_WIN32_SHELL_FAKESHELLFOLDER_H
#define TESTS_QUON_WIN32_SHELL_FAKESHELLFOLDER_H

#include <shlobj.h>

#include <cstring>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

namespace quon {
namespace win32 {
namespace fake {

// A shell folder that answers only what the tests ask: ParseDisplayName
// accepts only |accepted| (and records every name), QueryInterface offers
// an IShellIcon when |icon| is set, GetUIObjectOf an IExtractIconW when
// |extract| is set, GetDisplayNameOf answers |displayName| in task memory
// (STRRET_WSTR) and then runs |onDisplayName| when one is set. It lives on
// the test's stack: its count starts at 1 and never frees it.
class FakeFolder : public IShellFolder, public IShellIcon, public IExtractIconW {
 public:
  std::wstring accepted;
  std::vector<std::wstring> parsed;
  bool icon = false;
  bool extract = false;
  std::wstring displayName;
  std::function<void()> onDisplayName;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IShellFolder) {
      *out = static_cast<IShellFolder*>(this);
    } else if (iid == IID_IShellIcon && icon) {
      *out = static_cast<IShellIcon*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++count_; }
  ULONG STDMETHODCALLTYPE Release() override { return --count_; }
  HRESULT STDMETHODCALLTYPE ParseDisplayName(HWND, IBindCtx*, LPWSTR name, ULONG*,
                                             PIDLIST_RELATIVE* list, ULONG*) override {
    parsed.push_back(name);
    if (accepted != name) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    *list = static_cast<PIDLIST_RELATIVE>(CoTaskMemAlloc(2));
    (*list)->mkid.cb = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EnumObjects(HWND, SHCONTF, IEnumIDList**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE BindToObject(PCUIDLIST_RELATIVE, IBindCtx*, REFIID, void**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE BindToStorage(PCUIDLIST_RELATIVE, IBindCtx*, REFIID, void**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE CompareIDs(LPARAM, PCUIDLIST_RELATIVE, PCUIDLIST_RELATIVE) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE CreateViewObject(HWND, REFIID, void**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetAttributesOf(UINT, PCUITEMID_CHILD_ARRAY, SFGAOF*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetUIObjectOf(HWND, UINT, PCUITEMID_CHILD_ARRAY, REFIID iid, UINT*,
                                          void** out) override {
    *out = nullptr;
    if (iid != IID_IExtractIconW || !extract) return E_NOINTERFACE;
    *out = static_cast<IExtractIconW*>(this);
    AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDisplayNameOf(PCUITEMID_CHILD, SHGDNF, STRRET* name) override {
    const std::size_t bytes = (displayName.size() + 1) * sizeof(wchar_t);
    name->uType = STRRET_WSTR;
    name->pOleStr = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
    if (!name->pOleStr) return E_OUTOFMEMORY;
    std::memcpy(name->pOleStr, displayName.c_str(), bytes);
    if (onDisplayName) onDisplayName();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetNameOf(HWND, PCUITEMID_CHILD, LPCWSTR, SHGDNF,
                                      PITEMID_CHILD*) override {
    return E_NOTIMPL;
  }
  // IShellIcon: index 7 closed, 8 open.
  HRESULT STDMETHODCALLTYPE GetIconOf(PCUITEMID_CHILD, UINT flags, int* index) override {
    *index = (flags & GIL_OPENICON) ? 8 : 7;
    return S_OK;
  }
  // IExtractIconW: "C:\icons.dll", -3 closed, -4 open.
  HRESULT STDMETHODCALLTYPE GetIconLocation(UINT flags, LPWSTR file, UINT size, int* index,
                                            UINT* out) override {
    if (size < 2000) return E_INVALIDARG;
    wcscpy(file, L"C:\\icons.dll");
    *index = (flags & GIL_OPENICON) ? -4 : -3;
    *out = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Extract(LPCWSTR, UINT, HICON*, HICON*, UINT) override {
    return E_NOTIMPL;
  }

  // References beyond the test's own.
  ULONG extraReferences() const { return count_ - 1; }

 private:
  ULONG count_ = 1;
};

}  // namespace fake
}  // namespace win32
}  // namespace quon

#endif  // TESTS_QUON_WIN32_SHELL_FAKESHELLFOLDER_H
