#include "quon/win32/internal/TComPtr.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <unknwn.h>

#include <functional>
#include <utility>

#include "tests/support/CaseLabel.h"

namespace quon {
namespace win32 {
namespace internal {
namespace {

using testing_support::CaseLabel;

// A COM object that only counts its references; it starts with the one
// that a COM call would hand out.
class CountedObject : public IUnknown {
 public:
  ULONG references = 1;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid != IID_IUnknown) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<IUnknown*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
};

using Pointer = TComPtr<IUnknown>;

TEST(TComPtrTest, HoldsOneReferencePerPointerOnEveryWayOut) {
  struct Case {
    const char* name;
    std::function<void(CountedObject&)> use;
    ULONG left;  // references after the case, the handed-out one included
  };
  const Case cases[] = {
      {"adopted", [](CountedObject& object) { Pointer held = Pointer::adopt(&object); }, 0},
      {"copied",
       [](CountedObject& object) {
         const Pointer held = Pointer::adopt(&object);
         const Pointer copy = held;
         EXPECT_EQ(object.references, 2u);
         EXPECT_EQ(copy.get(), &object);
       },
       0},
      {"copied over another",
       [](CountedObject& object) {
         CountedObject other;
         Pointer held = Pointer::adopt(&object);
         Pointer second = Pointer::adopt(&other);
         second = held;
         EXPECT_EQ(other.references, 0u);
         EXPECT_EQ(object.references, 2u);
       },
       0},
      {"moved",
       [](CountedObject& object) {
         Pointer held = Pointer::adopt(&object);
         const Pointer moved = std::move(held);
         EXPECT_FALSE(held);
         EXPECT_EQ(object.references, 1u);
       },
       0},
      {"assigned to itself",
       [](CountedObject& object) {
         Pointer held = Pointer::adopt(&object);
         const Pointer& same = held;
         held = same;
         EXPECT_EQ(object.references, 1u);
         EXPECT_EQ(held.get(), &object);
       },
       0},
      {"reset",
       [](CountedObject& object) {
         Pointer held = Pointer::adopt(&object);
         held.reset();
         EXPECT_FALSE(held);
         EXPECT_EQ(object.references, 0u);
       },
       0},
      {"detached",
       [](CountedObject& object) {
         Pointer held = Pointer::adopt(&object);
         EXPECT_EQ(held.detach(), &object);
         EXPECT_EQ(held.get(), nullptr);
       },
       1},
      {"received over a held one",
       [](CountedObject& object) {
         CountedObject other;
         Pointer held = Pointer::adopt(&other);
         IUnknown** slot = held.receive();
         EXPECT_EQ(other.references, 0u);
         EXPECT_EQ(*slot, nullptr);
         *slot = &object;
       },
       0},
      {"received from QueryInterface",
       [](CountedObject& object) {
         const Pointer held = Pointer::adopt(&object);
         Pointer asked;
         ASSERT_EQ(held->QueryInterface(IID_IUnknown, asked.receiveVoid()), S_OK);
         EXPECT_EQ(asked.get(), &object);
         EXPECT_EQ(object.references, 2u);
       },
       0},
      {"left by an exception",
       [](CountedObject& object) {
         try {
           const Pointer held = Pointer::adopt(&object);
           throw 1;
         } catch (int) {
         }
       },
       0},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    CountedObject object;
    c.use(object);
    EXPECT_EQ(object.references, c.left);
  }
}

}  // namespace
}  // namespace internal
}  // namespace win32
}  // namespace quon
