/*
 * Checks what a caller sees of an error: which handlers catch it, and the name, description and
 * accessors it gives. The first test throws each error of a table, keeps a clone, then throws it
 * again for each handler of a second table, so the class hierarchy is compared in both directions.
 * The others build errors directly and look at how placeholders are filled, what a clone shares
 * with its source, and how stored texts replace the defaults. Stored texts sit in one process-wide
 * localizer, so the test that sets them clears them after each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "quon/core/errors/CCastError.h"
#include "quon/core/errors/CEndOfEnumError.h"
#include "quon/core/errors/CEndOfStreamError.h"
#include "quon/core/errors/CFileAccessDeniedError.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/errors/CInvalidVolumeIDError.h"
#include "quon/core/errors/CMethodNotImplementedError.h"
#include "quon/core/errors/CNoSuchObjectError.h"
#include "quon/core/errors/CParseError.h"
#include "quon/core/errors/CReadOnlyError.h"
#include "quon/core/errors/CStreamClosedError.h"
#include "quon/core/errors/CURIFormatError.h"
#include "quon/core/errors/CURITypeNotSupportedError.h"
#include "quon/core/localizer/IStringLocalizer.h"
#include "quon/core/localizer/Localize.h"
#include "quon/text/CString.h"
#include "quon/text/IString.h"
#include "tests/quon/core/errors/CTestURI.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::CTestURI;
using testing_support::wide;

// URIs of the cases, kept alive by the test program.
const P<CTestURI> kFile = CTestURI::create(L"file", L"", L"/C:/dir/a.txt", L"file:///C:/dir/a.txt");
// The scheme is in capitals, yet the message must still show a path: host and path join to
// \\server\share\x, not to the URI's text.
const P<CTestURI> kShare =
    CTestURI::create(L"FILE", L"server", L"/share/x", L"FILE://server/share/x");
const P<CTestURI> kWeb = CTestURI::create(L"http", L"h", L"/x", L"http://h/x");
// Texts that hold the placeholders themselves.
const P<CTestURI> kPlaceholderFile =
    CTestURI::create(L"file", L"", L"/C:/d/%URI%.txt", L"file:///C:/d/%URI%.txt");
// For messages that quote the URI's text; kPlaceholderFile serves those that quote a path.
const P<CTestURI> kPlaceholderURI = CTestURI::create(L"x", nullptr, L"%URI%", L"x:%URI%");
const P<CTestURI> kObjectPlaceholder =
    CTestURI::create(L"x", nullptr, L"%OBJECTDESC%", L"x:%OBJECTDESC%");

// Runs raise and tells whether a handler for E receives what it throws. A handler also takes
// derived classes, so throwing CFileNotFoundError gives true for E = CError and false for E =
// CStreamError.
template <class E>
bool catches(const std::function<void()>& raise) {
  try {
    raise();
  } catch (const E&) {
    // Taking the exception by const reference leaves the thrown object whole; nothing is sliced or
    // copied to find the answer.
    return true;
  } catch (...) {
    // Swallows an exception of another class, so that a wrong handler shows up as a failed
    // expectation and not as an exception leaving the test.
    return false;
  }
  // Reached only when raise returned without throwing; no handler ran, so the answer is the same
  // as for a foreign exception.
  return false;
}

// Ties a class name to the instantiation of catches for that class, since a template argument
// can't be picked by a string at run time.
struct Handler {
  // Must be spelled exactly as in ErrorCase::classes, because the two are matched as text.
  const char* name;
  bool (*catches)(const std::function<void()>&);
};

// The test asks only about the classes listed here. A new error class needs its row, or a name
// given for it in a case's class list is never looked at.
const Handler kHandlers[] = {
    {"std::exception", &catches<std::exception>},
    {"CException", &catches<CException>},
    {"CError", &catches<CError>},
    {"CURIError", &catches<CURIError>},
    {"CFileError", &catches<CFileError>},
    {"CFileNotFoundError", &catches<CFileNotFoundError>},
    {"CFileAccessDeniedError", &catches<CFileAccessDeniedError>},
    {"CURITypeNotSupportedError", &catches<CURITypeNotSupportedError>},
    {"CURIFormatError", &catches<CURIFormatError>},
    {"CStreamError", &catches<CStreamError>},
    {"CStreamClosedError", &catches<CStreamClosedError>},
    {"CEndOfStreamError", &catches<CEndOfStreamError>},
    {"CInvalidVolumeIDError", &catches<CInvalidVolumeIDError>},
    {"CParseError", &catches<CParseError>},
    {"CNoSuchObjectError", &catches<CNoSuchObjectError>},
    {"CReadOnlyError", &catches<CReadOnlyError>},
    {"CObjectError", &catches<CObjectError>},
    {"CMethodNotImplementedError", &catches<CMethodNotImplementedError>},
    {"CInvalidObjectStateError", &catches<CInvalidObjectStateError>},
    {"CEndOfEnumError", &catches<CEndOfEnumError>},
    {"CCastError", &catches<CCastError>},
    {"CInvalidArgError", &catches<CInvalidArgError>},
};

// Its bases up to the root, below its own class.
const std::vector<std::string> kURIBases = {"CURIError", "CError", "CException", "std::exception"};
const std::vector<std::string> kObjectBases = {"CObjectError", "CError", "CException",
                                               "std::exception"};

// One error to throw and what must be seen of it. Both the handlers that must catch it and, by
// their absence from the list, those that must not are given by classes.
struct ErrorCase {
  const char* name;
  // Called once for the clone and once more for each row of kHandlers, so it has to throw the same
  // error every time.
  std::function<void()> raise;
  std::vector<std::string> classes;  // every class whose handler catches it
  const wchar_t* expectedName;       // null: the null string
  std::wstring expectedDescription;
};

// Takes own by value and appends the bases to that copy, so the shared base lists stay as they
// are. For example, with({"CFileError"}, kURIBases) gives CFileError, CURIError, CError,
// CException and std::exception. The order has no effect on the test, which only searches the
// list.
std::vector<std::string> with(std::vector<std::string> own, const std::vector<std::string>& bases) {
  own.insert(own.end(), bases.begin(), bases.end());
  return own;
}

// The parentheses are empty because the case passes neither an object nor a type to describe. The
// part after the colon is the reason that the error class supplies itself.
const std::wstring kEndOfEnum =
    L"The object is in an invalid state (): end of enumeration already reached.";

TEST(ErrorClassesTest, NamesDescriptionsAndHandlers) {
  // These lists build on each other: with({"CFileNotFoundError"}, fileClasses) later yields six
  // names, from the class itself to std::exception.
  const std::vector<std::string> fileClasses = with({"CFileError"}, kURIBases);
  const std::vector<std::string> streamClasses = with({"CStreamError"}, kURIBases);
  const std::vector<std::string> errorClasses = {"CError", "CException", "std::exception"};
  const ErrorCase cases[] = {
      {"exception keeps a null name",
       [] { throw CException(String(L"d"), String()); },
       {"CException", "std::exception"},
       nullptr,
       L"d"},
      {"error with null texts", [] { throw CError(String(), String()); }, errorClasses, L"Error",
       L"Unspecified error"},
      {"error with empty texts", [] { throw CError(String(L""), String("")); }, errorClasses, L"",
       L""},
      {"URI error without a URI", [] { throw CURIError(String(L"at %URI% and %URI%"), nullptr); },
       kURIBases, L"Error", L"at <uri unknown> and <uri unknown>"},
      {"URI error with a file URI", [] { throw CURIError(String(L"at %URI%"), kFile.get()); },
       kURIBases, L"Error", L"at C:\\dir\\a.txt"},
      {"URI error with a null description", [] { throw CURIError(String(), kFile.get()); },
       kURIBases, L"Error", L"Unspecified error"},
      {"file error with another scheme gives its text",
       [] { throw CFileError(String(L"x %URI%"), kWeb.get()); }, fileClasses, L"Error",
       L"x http://h/x"},
      {"file not found without a URI", [] { throw CFileNotFoundError(); },
       with({"CFileNotFoundError"}, fileClasses), L"Error", L"The file was not found."},
      {"file not found names the path", [] { throw CFileNotFoundError(kFile.get()); },
       with({"CFileNotFoundError"}, fileClasses), L"Error",
       L"The file 'C:\\dir\\a.txt' was not found."},
      {"file not found on a share", [] { throw CFileNotFoundError(kShare.get()); },
       with({"CFileNotFoundError"}, fileClasses), L"Error",
       L"The file '\\\\server\\share\\x' was not found."},
      {"file access denied", [] { throw CFileAccessDeniedError(kFile.get()); },
       with({"CFileAccessDeniedError"}, fileClasses), L"Error",
       L"The access of the file 'C:\\dir\\a.txt' was denied."},
      {"URI type names the URI's text, not the path",
       [] { throw CURITypeNotSupportedError(kFile.get()); },
       with({"CURITypeNotSupportedError"}, kURIBases), L"Error",
       L"This type of URI ('file:///C:/dir/a.txt') is not supported."},
      {"URI type without a URI", [] { throw CURITypeNotSupportedError(nullptr); },
       with({"CURITypeNotSupportedError"}, kURIBases), L"Error",
       L"This type URI is not supported."},
      {"URI format", [] { throw CURIFormatError(kWeb.get()); },
       with({"CURIFormatError"}, kURIBases), L"Error",
       L"The URI ('http://h/x') has an invalid format."},
      {"URI format without a URI", [] { throw CURIFormatError(nullptr); },
       with({"CURIFormatError"}, kURIBases), L"Error", L"The URI has an invalid format."},
      {"stream error", [] { throw CStreamError(String(L"s %URI%"), kFile.get()); }, streamClasses,
       L"Error", L"s C:\\dir\\a.txt"},
      {"stream closed", [] { throw CStreamClosedError(); },
       with({"CStreamClosedError"}, streamClasses), L"Error", L"The stream has been closed."},
      {"end of stream", [] { throw CEndOfStreamError(); },
       with({"CEndOfStreamError"}, streamClasses), L"Error", L"Unexpected end of data stream."},
      {"end of stream with a URI", [] { throw CEndOfStreamError(kFile.get()); },
       with({"CEndOfStreamError"}, streamClasses), L"Error",
       L"Unexpected end of data stream (uri: 'file:///C:/dir/a.txt')."},
      {"invalid volume id", [] { throw CInvalidVolumeIDError(String(L"osfs:X")); },
       with({"CInvalidVolumeIDError"}, errorClasses), L"Invalid Volume ID Error",
       L"Invalid volume id: osfs:X"},
      {"parse error with a null description", [] { throw CParseError(String()); },
       with({"CParseError"}, errorClasses), L"Parse error", L"Unspecified error"},
      {"parse error", [] { throw CParseError(String(L"bad digit")); },
       with({"CParseError"}, errorClasses), L"Parse error", L"bad digit"},
      {"no such object by default", [] { throw CNoSuchObjectError(String()); },
       with({"CNoSuchObjectError"}, errorClasses), L"Error", L"No such object."},
      {"no such object as given", [] { throw CNoSuchObjectError(String(L"")); },
       with({"CNoSuchObjectError"}, errorClasses), L"Error", L""},
      {"read-only", [] { throw CReadOnlyError(String(L"desktop")); },
       with({"CReadOnlyError"}, errorClasses), L"Error",
       L"The object (desktop) is read-only and cannot be changed."},
      {"object error", [] { throw CObjectError(nullptr, nullptr, String()); }, kObjectBases,
       L"Object error", L"unknown object"},
      {"method not implemented, empty method",
       [] { throw CMethodNotImplementedError(String(L""), nullptr, nullptr); },
       with({"CMethodNotImplementedError"}, kObjectBases), L"Object error",
       L"Method not implemented (): unspecified method."},
      {"invalid state of a class",
       [] { throw CInvalidObjectStateError(String(L"why"), nullptr, &typeid(CString)); },
       with({"CInvalidObjectStateError"}, kObjectBases), L"Object error",
       L"The object is in an invalid state (object class: quon::CString): why."},
      {"end of enumeration without object or type", [] { throw CEndOfEnumError(nullptr, nullptr); },
       with({"CEndOfEnumError", "CInvalidObjectStateError"}, kObjectBases), L"Object error",
       kEndOfEnum},
      {"cast error", [] { throw CCastError(kWeb.get(), typeid(IString)); },
       with({"CCastError"}, kObjectBases), L"Cast error",
       L"Error casting a 'testing_support::CTestURI' object to 'quon::IString'."},
      {"invalid argument with only its text",
       [] { throw CInvalidArgError(String(L"n < 0"), String(), nullptr, nullptr); },
       with({"CInvalidArgError"}, kObjectBases), L"Object error",
       L"An invalid argument was passed to method 'unspecified method' of '': n < 0"},
      {"invalid argument with a method and type",
       [] { throw CInvalidArgError(String(L""), String(L"seek"), nullptr, &typeid(CString)); },
       with({"CInvalidArgError"}, kObjectBases), L"Object error",
       L"An invalid argument was passed to method 'seek' of 'object class: quon::CString': "
       L"unspecified argument"},
  };
  for (const ErrorCase& c : cases) {
    CaseLabel label(c.name);
    P<CException> caught;
    try {
      c.raise();
    } catch (const CException& error) {
      // The thrown object ends with this handler, so the checks below read a clone. They thereby
      // also show that clone() carries the name and the description over.
      caught = error.clone();
    }
    // Stops the whole test if nothing was thrown, since the lines below would use a null pointer.
    ASSERT_TRUE(caught);
    // wide() gives an empty text for the null string as well, so null and empty names can be told
    // apart only by this check.
    EXPECT_EQ(c.expectedName == nullptr, caught->getName()->isNull());
    EXPECT_EQ(c.expectedName ? c.expectedName : L"", wide(caught->getName()));
    EXPECT_EQ(c.expectedDescription, wide(caught->getDescription()));
    for (const Handler& handler : kHandlers) {
      // std::find compares each std::string with the handler's name by content, not by address.
      bool expected =
          std::find(c.classes.begin(), c.classes.end(), handler.name) != c.classes.end();
      // Checks both answers. For the file not found cases CFileError must catch, and CStreamError,
      // which shares the base CURIError, must not.
      EXPECT_EQ(expected, handler.catches(c.raise)) << "handler " << handler.name;
    }
  }
}

// A value put into a text (a path, a URI's text, an argument) is never read
// again for placeholders, whatever it holds.
TEST(ErrorClassesTest, FilledValuesAreNeverReadAgain) {
  // Each describe returns the String by value, because the error it asks is a temporary that is
  // gone once the lambda returns.
  struct Case {
    const char* name;
    std::function<String()> describe;
    std::wstring expected;
  } cases[] = {
      {"file not found of a file named %URI%",
       [] { return CFileNotFoundError(kPlaceholderFile.get()).getDescription(); },
       L"The file 'C:\\d\\%URI%.txt' was not found."},
      {"access denied of a file named %URI%",
       [] { return CFileAccessDeniedError(kPlaceholderFile.get()).getDescription(); },
       L"The access of the file 'C:\\d\\%URI%.txt' was denied."},
      {"URI error of a file named %URI%",
       [] {
         // Both occurrences are filled with a path that holds the marker itself. A second pass
         // over the filled text would nest the path in itself and give C:\d\C:\d\%URI%.txt.txt.
         return CURIError(String(L"at %URI% and %URI%"), kPlaceholderFile.get()).getDescription();
       },
       L"at C:\\d\\%URI%.txt and C:\\d\\%URI%.txt"},
      {"URI type of a URI holding %URI%",
       [] { return CURITypeNotSupportedError(kPlaceholderURI.get()).getDescription(); },
       L"This type of URI ('x:%URI%') is not supported."},
      {"URI format of a URI holding %URI%",
       [] { return CURIFormatError(kPlaceholderURI.get()).getDescription(); },
       L"The URI ('x:%URI%') has an invalid format."},
      {"end of stream of a URI holding %URI%",
       [] { return CEndOfStreamError(kPlaceholderURI.get()).getDescription(); },
       L"Unexpected end of data stream (uri: 'x:%URI%')."},
      {"file error of a text filled already",
       [] {
         // With no URI at hand, filling %URI% would mean writing something like the "<uri
         // unknown>" of the CURIError case. kAsGiven makes the constructor take the text as
         // finished.
         return CFileError(String(L"moved x:%URI%"), nullptr, CFileError::Text::kAsGiven)
             .getDescription();
       },
       L"moved x:%URI%"},
      {"invalid argument whose text holds %OBJECTDESC%",
       [] {
         return CInvalidArgError(String(L"n is %OBJECTDESC%"), String(L"m"), kWeb.get(), nullptr)
             .getDescription();
       },
       L"An invalid argument was passed to method 'm' of 'object: http://h/x': n is %OBJECTDESC%"},
      {"invalid state of an object whose text holds %OBJECTDESC%",
       [] {
         // Here the value put in for the object holds the object's marker. Replacing until no
         // marker is left would never end, as each round brings a new one.
         return CInvalidObjectStateError(String(L"why"), kObjectPlaceholder.get(), nullptr)
             .getDescription();
       },
       L"The object is in an invalid state (object: x:%OBJECTDESC%): why."},
      {"method not implemented named %OBJECTDESC%",
       [] {
         // Neither object nor type is given, so the object's description is empty. A search that
         // reached the method's name would wipe it out and leave "Method not implemented (): .".
         return CMethodNotImplementedError(String(L"%OBJECTDESC%"), nullptr, nullptr)
             .getDescription();
       },
       L"Method not implemented (): %OBJECTDESC%."},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    ++ran;
    EXPECT_EQ(c.expected, wide(c.describe()));
  }
  // Guards against a table without rows, with which the loop would pass having checked nothing.
  EXPECT_GT(ran, 0);
}

TEST(ErrorClassesTest, AccessorsOfTheMembers) {
  CInvalidArgError arg(String(L"a"), String(L"m"), nullptr, nullptr);
  EXPECT_EQ(L"a", wide(arg.getArgument()));
  EXPECT_EQ(L"m", wide(arg.getMethod()));
  CInvalidObjectStateError state(String(L"r"), kWeb.get(), nullptr);
  EXPECT_EQ(L"r", wide(state.getReason()));
  // The error keeps the very object it was given, not a clone as it does for a URI below. The cast
  // brings both pointers to the same base class before they are compared.
  EXPECT_EQ(static_cast<IBase*>(kWeb.get()), state.getObject());
  // No type was passed, so it is taken from the object: kWeb is a CTestURI.
  EXPECT_EQ(&typeid(CTestURI), state.getType());
  // An error built without a URI gives a null pointer here, so callers have to check before using
  // it.
  EXPECT_TRUE(CFileNotFoundError().getURI().isNull());
  CFileNotFoundError found(kFile.get());
  P<IURI> kept = found.getURI();
  ASSERT_TRUE(kept);
  EXPECT_NE(static_cast<IURI*>(kFile.get()), kept.get());  // its own clone
  // The clone differs from kFile only as an object; its text is the same.
  EXPECT_EQ(L"file:///C:/dir/a.txt", wide(kept->toString()));
}

// Cloning an error is cheaper than building one: the clone gets a count of its own but shares the
// strings and the URI object with its source.
TEST(ErrorClassesTest, CloneKeepsClassTextsAndTheURIObject) {
  P<CFileNotFoundError> source = P<CFileNotFoundError>::adopt(new CFileNotFoundError(kFile.get()));
  // Raises the source's count to two, so that the clone's count of 1 below can't be a copied
  // value.
  P<CException> second = source;  // two counted pointers hold the source
  P<IURI> uri = source->getURI();
  // Read while uri itself already holds one reference, so the later differences come from the
  // clone alone.
  const int uriReferences = dynamic_cast<CReferencable&>(*uri).referenceCount();
  P<CException> clone = source->clone();
  // clone() is called for its CException result; the cast shows that the object behind it still
  // has the source's class.
  ASSERT_NE(nullptr, dynamic_cast<CFileNotFoundError*>(clone.get()));
  // Compares addresses: the clone points to the same string object, not to an equal one.
  EXPECT_EQ(source->getName().get(), clone->getName().get());
  EXPECT_EQ(source->getDescription().get(), clone->getDescription().get());
  // The same URI object as in the source, whereas the constructor makes a clone of the URI it is
  // given.
  EXPECT_EQ(uri.get(), dynamic_cast<CURIError&>(*clone).getURI().get());
  EXPECT_EQ(1, clone->referenceCount());
  EXPECT_EQ(uriReferences + 1, dynamic_cast<CReferencable&>(*uri).referenceCount());
  clone = nullptr;  // its last pointer destroys the clone, which lets its URI go
  EXPECT_EQ(uriReferences, dynamic_cast<CReferencable&>(*uri).referenceCount());
}

// A keyed text stored in the process-wide localizer replaces the default,
// and its placeholders are filled, every occurrence.
TEST(ErrorClassesTest, KeyedTextsComeFromTheLocalizer) {
  // Stored texts go through the same filling as the defaults: "%FILE% / %FILE%" gives the path
  // twice, and a path that holds %URI% is not filled again. The key in capitals must find its text
  // as well. In the last row the stored text replaces only the reason, and the sentence around it
  // stays.
  struct Case {
    const char* key;
    const wchar_t* stored;
    std::function<String()> describe;
    std::wstring expected;
  } cases[] = {
      {"quon.CFileNotFoundError.GeneralDesc", L"gone",
       [] { return CFileNotFoundError().getDescription(); }, L"gone"},
      {"QUON.CFILENOTFOUNDERROR.DESC", L"%FILE% / %FILE%",
       [] { return CFileNotFoundError(kFile.get()).getDescription(); },
       L"C:\\dir\\a.txt / C:\\dir\\a.txt"},
      {"quon.CFileNotFoundError.Desc", L"%FILE% | %URI%",
       [] { return CFileNotFoundError(kPlaceholderFile.get()).getDescription(); },
       L"C:\\d\\%URI%.txt | C:\\d\\%URI%.txt"},
      {"quon.CFileAccessDeniedError.Desc", L"denied %FILE%",
       [] { return CFileAccessDeniedError(kFile.get()).getDescription(); },
       L"denied C:\\dir\\a.txt"},
      {"quon.CURITypeNotSupportedError.Desc", L"%URI%!",
       [] { return CURITypeNotSupportedError(kFile.get()).getDescription(); },
       L"file:///C:/dir/a.txt!"},
      {"quon.CURITypeNotSupportedError.GeneralDesc", L"no type",
       [] { return CURITypeNotSupportedError(nullptr).getDescription(); }, L"no type"},
      {"quon.CURIFormatError.Desc", L"bad %URI%",
       [] { return CURIFormatError(kWeb.get()).getDescription(); }, L"bad http://h/x"},
      {"quon.CURIFormatError.GeneralDesc", L"bad",
       [] { return CURIFormatError(nullptr).getDescription(); }, L"bad"},
      {"quon.CNoSuchObjectError.desc", L"none",
       [] { return CNoSuchObjectError(String()).getDescription(); }, L"none"},
      {"quon.readOnlyErrorObjectDesc", L"%DESC% fixed (%DESC%)",
       [] { return CReadOnlyError(String(L"d")).getDescription(); }, L"d fixed (d)"},
      {"quon.CEndOfEnumError.desc", L"over",
       [] { return CEndOfEnumError(nullptr, nullptr).getDescription(); },
       L"The object is in an invalid state (): over."},
  };
  const P<IStringLocalizer>& localizer = getStringLocalizer();
  for (const Case& c : cases) {
    CaseLabel label(c.key);
    // Taken before anything is stored, to be compared again once the text is cleared.
    std::wstring byDefault = wide(c.describe());
    localizer->setText(String(c.key), String(c.stored));
    EXPECT_EQ(c.expected, wide(c.describe()));
    // The localizer outlives this test, so a text left in it would change the descriptions that
    // later cases and tests expect.
    localizer->clear();
    // An error built after the clearing has its default text again, so no stored text is
    // remembered elsewhere.
    EXPECT_EQ(byDefault, wide(c.describe()));
  }
}

}  // namespace
}  // namespace quon
