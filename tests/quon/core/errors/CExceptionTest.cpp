/*
 * Checks the texts, object references, cloning and catching of the exception classes, and the
 * narrow text that what() gives. For a wide description what() converts into a buffer kept for
 * each thread in the exception text slot, while a zero-terminated code-page description is
 * returned as it stands. Tests that replace or release the slot's object run in a thread of their
 * own, which leaves the main thread's buffer alone. One test switches the C run time's locale and
 * ends by setting "C" again.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "quon/core/CThreadLocalStorageManager.h"
#include "quon/core/IThreadLocalStorage.h"
#include "quon/core/ThreadLocalStorage.h"
#include "quon/core/errors/CCastError.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CException.h"
#include "quon/core/errors/CMethodNotImplementedError.h"
#include "quon/core/errors/CObjectError.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/core/memory/CMemoryManager.h"
#include "quon/text/CCPString.h"
#include "quon/text/CLatin1CharEncoding.h"
#include "quon/text/CString.h"
#include "quon/text/Encodings.h"
#include "quon/text/IString.h"
#include "quon/text/String.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::wide;

// The pointer carries no reference, so the tests rely on the library to keep the encoding alive.
IBase* latin1Encoding() { return getLatin1Encoding().get(); }

TEST(CExceptionTest, NamesAndDescriptions) {
  struct Case {
    const char* name;
    // The member is a plain CException, so the derived errors in the table are sliced to their
    // base as it is built. The expected name and description must therefore be held in the base
    // part, not worked out by an override.
    CException error;
    // A null name and an empty one both read as L"" through wide; this flag tells the first row
    // from the third.
    bool nullName;
    std::wstring expectedName, expectedDescription;
  } cases[] = {
      {"exception keeps a null name", CException(String(L"d"), String()), true, L"", L"d"},
      {"error with nulls", CError(String(), String()), false, L"Error", L"Unspecified error"},
      {"error with empty texts", CError(String(L""), String("")), false, L"", L""},
      {"error as given", CError(String(L"what"), String(L"who")), false, L"who", L"what"},
      {"object error named", CObjectError(nullptr, nullptr, String()), false, L"Object error",
       L"unknown object"},
      {"cast error named", CCastError(latin1Encoding(), typeid(IString)), false, L"Cast error",
       L"Error casting a 'quon::CLatin1CharEncoding' object to 'quon::IString'."},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    EXPECT_EQ(c.nullName, c.error.getName()->isNull());
    EXPECT_EQ(c.expectedName, wide(c.error.getName()));
    EXPECT_EQ(c.expectedDescription, wide(c.error.getDescription()));
  }
}

TEST(CExceptionTest, ObjectDescriptions) {
  // An object is described by its run-time class, although the table passes it as a plain IBase. A
  // type without an object gives the "object class:" form instead.
  const std::wstring encoding = L"object: quon::CLatin1CharEncoding object";
  struct Case {
    const char* name;
    IBase* object;
    const std::type_info* type;
    String description;
    std::wstring expected;
  } cases[] = {
      {"object", latin1Encoding(), nullptr, String(), encoding},
      {"type only", nullptr, &typeid(CString), String(), L"object class: quon::CString"},
      {"neither", nullptr, nullptr, String(), L"unknown object"},
      {"placeholder everywhere", latin1Encoding(), nullptr,
       String(L"[%OBJECTDESC%] and [%OBJECTDESC%]"),
       L"[" + encoding + L"] and [" + encoding + L"]"},
      {"placeholder keeps outside text", nullptr, nullptr, String(L"\x20AC %OBJECTDESC%"),
       L"\x20AC unknown object"},
      {"no placeholder", latin1Encoding(), nullptr, String("plain"), L"plain"},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    CObjectError error(c.object, c.type, c.description);
    EXPECT_EQ(c.expected, wide(error.getDescription()));
    EXPECT_EQ(c.object, error.getObject());
  }
  // Without a type argument, the error takes the type from the object itself.
  CObjectError typed(latin1Encoding(), nullptr, String());
  EXPECT_EQ(&typeid(CLatin1CharEncoding), typed.getType());
  // The caller's fallback is used when neither object nor type is known; the error's own
  // description says "unknown object" in that case.
  CObjectError none(nullptr, nullptr, String());
  EXPECT_EQ(L"fallback", wide(none.getObjectDescription(String(L"fallback"))));
}

TEST(CExceptionTest, MethodNotImplementedTexts) {
  struct Case {
    const char* name;
    String method;
    IBase* object;
    const std::type_info* type;
    std::wstring expected;
  } cases[] = {
      {"nothing known", String(), nullptr, nullptr,
       L"Method not implemented (): unspecified method."},
      {"empty method", String(L""), nullptr, nullptr,
       L"Method not implemented (): unspecified method."},
      {"method and object", String(L"find"), latin1Encoding(), nullptr,
       L"Method not implemented (object: quon::CLatin1CharEncoding object): find."},
      {"method and type", String("trim"), nullptr, &typeid(CString),
       L"Method not implemented (object class: quon::CString): trim."},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    CMethodNotImplementedError error(c.method, c.object, c.type);
    EXPECT_EQ(c.expected, wide(error.getDescription()));
    EXPECT_EQ(L"Object error", wide(error.getName()));
    // The error returns the very string object it was given, not a copy. The wording "unspecified
    // method" for a null or empty method goes into the description only.
    EXPECT_EQ(c.method.get(), error.getMethod().get());
  }
}

TEST(CExceptionTest, ObjectErrorsHoldTheirObject) {
  P<IString> text = CString::makeEmptyLatin1();
  CReferencable& counted = dynamic_cast<CReferencable&>(*text);
  // Later counts are measured against this one rather than against 1, so the test does not depend
  // on who else holds the empty string.
  const int before = counted.referenceCount();
  {
    CCastError error(text.get(), typeid(CCPString));
    EXPECT_EQ(before + 1, counted.referenceCount());
    // A copied error takes a reference of its own; the end of the block has to give back both.
    CCastError copy(error);
    EXPECT_EQ(before + 2, counted.referenceCount());
  }
  EXPECT_EQ(before, counted.referenceCount());
}

TEST(CExceptionTest, CloneKeepsClassAndSharesTexts) {
  CCastError error(latin1Encoding(), typeid(IString));
  // The original lives on the stack, so its count must never fall to zero through a pointer. This
  // constructor adds a reference instead of adopting one, and clearing the holder gives back just
  // that one.
  P<CException> holder(&error);  // a second reference to the original
  P<CException> clone = error.clone();
  holder = nullptr;
  ASSERT_NE(nullptr, dynamic_cast<CCastError*>(clone.get()));
  EXPECT_NE(&error, clone.get());
  // Comparing the string pointers shows that the clone shares the texts; equal but separate copies
  // would fail.
  EXPECT_EQ(error.getName().get(), clone->getName().get());
  EXPECT_EQ(error.getDescription().get(), clone->getDescription().get());
  EXPECT_EQ(latin1Encoding(), dynamic_cast<CCastError&>(*clone).getObject());
  // The copy is a new object with one owner, whatever references its source
  // had, so that its pointer frees it.
  EXPECT_EQ(1, clone->referenceCount());

  CMethodNotImplementedError method(String(L"m"), nullptr, nullptr);
  P<CException> methodClone = method.clone();
  ASSERT_NE(nullptr, dynamic_cast<CMethodNotImplementedError*>(methodClone.get()));
  EXPECT_EQ(L"m", wide(dynamic_cast<CMethodNotImplementedError&>(*methodClone).getMethod()));
  EXPECT_NE(nullptr, dynamic_cast<CError*>(CError(String(), String()).clone().get()));
}

TEST(CExceptionTest, HandlersOfEveryBaseCatch) {
  auto raise = [] { throw CCastError(latin1Encoding(), typeid(IString)); };
  EXPECT_THROW(raise(), CCastError);
  EXPECT_THROW(raise(), CObjectError);
  EXPECT_THROW(raise(), CError);
  EXPECT_THROW(raise(), CException);
  // A std::exception handler matches only where that base is public and unambiguous, so this also
  // guards the inheritance of the error classes.
  EXPECT_THROW(raise(), std::exception);
  try {
    throw CMethodNotImplementedError(String(L"x"), nullptr, nullptr);
  } catch (const std::exception& error) {
    EXPECT_STREQ("Method not implemented (): x.", error.what());
  }
}

TEST(CExceptionTest, WhatGivesCodePageText) {
  // The literal is split after \xDF because a hex escape takes every hex digit that follows, and
  // the next letter, e, is one. The splits further down have the same reason.
  CError first(String(L"Gr\xFC\xDF"
                      L"e \x20AC!"),
               String());
  const char* text = first.what();
  EXPECT_STREQ(
      "Gr\xFC\xDF"
      "e !",
      text);  // the euro sign has no code-page form
  // From here on the text seen through the first pointer is replaced, so a caller that needs it
  // longer has to copy it.
  CError second(String("other"), String());
  // One buffer per thread, reused: the first pointer now shows the second text.
  EXPECT_EQ(text, second.what());
  EXPECT_STREQ("other", text);

  // A zero-terminated code-page description is its own narrow text.
  String narrow = String::toCPString(String("own"));
  CError own(narrow, String());
  EXPECT_EQ(narrow->getData(), own.what());

  // A pair (U+1F600) has no code-page form, a lone surrogate is no code point.
  CError pairs(String(L"a\xD83D\xDE00"
                      L"b\xDC00"
                      L"c"),
               String());
  EXPECT_STREQ("abc", pairs.what());

  // Only the address is compared after the join, because the buffer belonged to a thread that has
  // ended. The main thread's buffer still exists, so the two cannot share an address.
  const char* elsewhere = nullptr;
  std::thread thread([&] { elsewhere = first.what(); });
  thread.join();
  EXPECT_NE(text, elsewhere);
}

// Runs of ASCII across the wide loops' blocks, units 0x80-0xFF (their forms
// kept per thread), units above with and without a form, surrogates.
TEST(CExceptionTest, WhatOfAWideDescriptionGivesItsCodePageForm) {
  // These are 37 units, all ASCII, so copying them one by one into a std::string gives the
  // expected bytes.
  const std::wstring ascii40 = L"C:\\Users\\someone\\Documents\\report.txt";
  struct Case {
    const char* name;
    std::wstring description;
    std::string expected;
  } cases[] = {
      {"empty", L"", ""},
      {"ASCII, a block and a half", ascii40, std::string(ascii40.begin(), ascii40.end())},
      {"0x80 to 0xFF between runs", ascii40 + L"\x00E9t\x00E9" + ascii40 + L"\x0080\x00FF",
       std::string(ascii40.begin(), ascii40.end()) + "\xE9t\xE9" +
           std::string(ascii40.begin(), ascii40.end()) + "\x80\xFF"},
      {"only high units", L"\x00C4\x00D6\x00DC\x00E4\x00F6\x00FC\x00DF\x00A0\x00B5",
       "\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xA0\xB5"},
      {"no form above 0xFF",
       L"a\x0100"
       L"b\x20AC" +
           ascii40,
       "ab" + std::string(ascii40.begin(), ascii40.end())},
      {"surrogates dropped", L"\xD83D\xDE00x\xDC00y\xD800", "xy"},
  };
  testing_support::forBothLoops([&](const char* loops) {
    for (const Case& c : cases) {
      // The label carries the name of the loop variant as well as the row, so a failure tells
      // which of the two went wrong.
      CaseLabel label(std::string(loops) + ", " + c.name);
      CError error(
          String::copyWideChars(c.description.data(), static_cast<int>(c.description.size())),
          String());
      EXPECT_EQ(c.expected, std::string(error.what()));
    }
  });
}

// The forms of 0x80-0xFF follow the run time's code page when it changes:
// what() gives what the general conversion gives there.
TEST(CExceptionTest, WhatFollowsTheRunTimesCodePage) {
  // One error object is asked under each locale in turn, so a text cached from an earlier call
  // would fail the later checks.
  CError error(String(L"\x00E9\x0416"), String());
  // Converts the description afresh under the current locale, as the reference for what(). The
  // length comes from the byte size, not from a search for a terminator.
  auto general = [&] {
    String text = String::toCPString(error.getDescription());
    return std::string(static_cast<const char*>(text->getData()),
                       static_cast<std::size_t>(text->getByteSize()));
  };
  // The text is copied into a std::string because later what() calls may reuse the buffer; a kept
  // pointer would then show the newer text.
  const std::string inC = error.what();
  EXPECT_EQ("\xE9", inC);  // U+0416 has no form in the C locale
  // setlocale returns null when the locale cannot be set, and the checks below would then compare
  // the wrong code page.
  ASSERT_NE(nullptr, std::setlocale(LC_CTYPE, ".1251"));
  EXPECT_EQ(general(), std::string(error.what()));
  EXPECT_NE(inC, std::string(error.what()));  // Zhe has a form there
  ASSERT_NE(nullptr, std::setlocale(LC_CTYPE, ".1252"));
  EXPECT_EQ(general(), std::string(error.what()));
  // Checks that the first result comes back after two changes, and leaves the tests that follow in
  // the "C" locale.
  ASSERT_NE(nullptr, std::setlocale(LC_CTYPE, "C"));
  EXPECT_EQ(inC, std::string(error.what()));
}

// A memory block that another puts in the slot takes the text from then on.
TEST(CExceptionTest, WhatWritesIntoTheBlockFoundInTheSlot) {
  std::thread thread([] {
    CError error(String(L"text"), String());
    // This first call lets what() put its own buffer in the slot, so that the next lines replace a
    // buffer already in use.
    error.what();
    P<CMemoryBlock> other = CMemoryBlock::create(0);
    getExceptionTextStorage()->setObject(other.get());
    const char* text = error.what();
    // The data pointer is read after what() has run, since writing the text may have to give the
    // block new storage.
    EXPECT_EQ(reinterpret_cast<const char*>(other->getData()), text);
    EXPECT_STREQ("text", text);
    // A pooled block is a memory block too.
    P<IMemoryBlock> pooled =
        P<IMemoryManager>::adopt(new CMemoryManager(CMemoryManager::kLibraryClassCount))
            ->getBlock(8);
    // The pointer to the manager was a temporary, so the block is used here after that pointer has
    // let go. Its 8 bytes are enough for "text" and its terminator, which need 5.
    getExceptionTextStorage()->setObject(pooled.get());
    text = error.what();
    EXPECT_EQ(reinterpret_cast<const char*>(pooled->getData()), text);
    EXPECT_STREQ("text", text);
    // Empties this thread's slots before it ends; the local pointers still hold their blocks until
    // the lambda returns.
    getThreadLocalStorageManager()->releaseThread(CThreadLocalStorageManager::kCallingThread);
  });
  thread.join();
}

// The buffer is the thread's object in the exception text slot: releasing
// the thread's library data lets it go, and any other object found there is
// replaced rather than raising from what().
TEST(CExceptionTest, WhatKeepsItsBufferInTheThreadSlot) {
  std::thread thread([] {
    CError error(String(L"text"), String());
    const char* first = error.what();
    IBase* buffer = getExceptionTextStorage()->getObject();
    // A failed assertion returns from the lambda only, so the join below is still reached.
    ASSERT_NE(nullptr, buffer);
    EXPECT_EQ(first, error.what());

    // A plain CObject is no memory block and cannot take text, so what() has to put a new buffer
    // in its place.
    P<CObject> foreign = P<CObject>::adopt(new CObject);
    getExceptionTextStorage()->setObject(foreign.get());
    EXPECT_STREQ("text", error.what());
    EXPECT_NE(static_cast<IBase*>(foreign.get()), getExceptionTextStorage()->getObject());
    // The remaining reference is the test's own pointer; a count of 2 would mean that the replaced
    // object was still held.
    EXPECT_EQ(1, foreign->referenceCount());  // the slot let it go

    getThreadLocalStorageManager()->releaseThread(CThreadLocalStorageManager::kCallingThread);
    EXPECT_EQ(nullptr, getExceptionTextStorage()->getObject());
    EXPECT_STREQ("text", error.what());
    EXPECT_NE(nullptr, getExceptionTextStorage()->getObject());
    // The what() call after the first release filled the slot again, so it has to be released a
    // second time.
    getThreadLocalStorageManager()->releaseThread(CThreadLocalStorageManager::kCallingThread);
  });
  thread.join();
}

}  // namespace
}  // namespace quon
