// copyFileUnique: a copy into a folder under a free name through the
// stream layer, from "file" URIs and from a scheme that a test file system
// and a test stream factory serve. Only inside the test's own folder.

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/core/stream/CStringInStream.h"
#include "quon/core/stream/IStreamFactory.h"
#include "quon/core/stream/IStreamManager.h"
#include "quon/core/stream/StreamManager.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/fileobject/IFileObject.h"
#include "quon/win32/filesystem/FileSystemManager.h"
#include "quon/win32/filesystem/IFileSystemManager.h"
#include "quon/win32/system/ICopyProgressListener.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "tests/quon/win32/fileops/SafeURIs.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Com.h"
#include "tests/support/Files.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"
#include "tests/support/URIs.h"

namespace {

using namespace quon;
using testing_support::CaseLabel;
using testing_support::ComOnThisThread;
using testing_support::exists;
using testing_support::readBytes;
using testing_support::safePath;
using testing_support::safeURI;
using testing_support::TestFolder;
using testing_support::uriOf;
using testing_support::uriText;
using testing_support::wide;
using testing_support::writeBytes;

// 200000 bytes: four blocks of the copy.
const std::string& content() {
  // Built on the first call and kept, so the pointer that the test stream gets stays valid. The
  // text holds no zero byte, which matters because that stream is given no length. The letters
  // repeat every 26 bytes and 65535 % 26 is 15, so the second block starts with "p": a repeated or
  // swapped block does not compare equal.
  static const std::string text = [] {
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>('a' + i % 26);
    return bytes;
  }();
  return text;
}

// Shared by the file system and the stream factory, so both claim exactly the same URIs.
bool isTestScheme(const IURI* uri) { return uri->isScheme(String(L"quontest")); }

// A file of the test scheme: its name is the URI's fragment.
class NamedObject : public CObject, public virtual IFileObject {
 public:
  explicit NamedObject(String name) : name_(name) {}
  int getType() override { return 0; }
  bool isFile() override { return true; }
  bool isFolder() override { return false; }
  bool isContainer() override { return false; }
  bool containsFileSystemItems() override { return false; }
  // The name that a copy of this item is expected to get in the target folder when it is free.
  String getName() override { return name_; }
  // Has to agree with the length of the stream that TestStreamFactory opens, as the listener test
  // expects the last position and the size to be equal.
  std::int64_t getSize() override { return static_cast<std::int64_t>(content().size()); }
  // -1 is what shell items also answer for a time they do not have.
  std::int64_t getLastAccessTime() override { return -1; }
  std::int64_t getLastWriteTime() override { return -1; }
  std::int64_t getCreationTime() override { return -1; }
  void setCreationTime(std::int64_t) override {}
  int getAttributes() override { return 0; }
  void setAttributes(int) override {}
  P<IURI> getURI() override { return P<IURI>(); }
  P<IURI> getIconURI(bool) override { return P<IURI>(); }
  String getTypeName() override { return String(); }

 private:
  String name_;
};

// Answers for "quontest" URIs only. Its working part is supportsURI() and getFileObject(); the
// volume, root, cursor and icon calls are stubs that give null, zero or false.
class TestFileSystem : public CObject, public virtual IFileSystem {
 public:
  bool supportsURI(const IURI* uri) override { return isTestScheme(uri); }
  bool supportsVolumeID(const String&) override { return false; }
  P<IFileSystemVolume> getVolumeForURI(const IURI*) override { return nullptr; }
  P<IFileSystemVolume> getVolume(const String&) override { return nullptr; }
  P<IEnum> getVolumes(const String&) override { return nullptr; }
  void addVolumeListener(IFileSystemVolumeListener*) override {}
  void addOwnedVolumeListener(IFileSystemVolumeListener*) override {}
  void removeVolumeListener(IFileSystemVolumeListener*) override {}
  std::int64_t getAvailableSpace(const IURI*) override { return 0; }
  P<IEnum> getRoots() override { return nullptr; }
  P<IEnum> getPathURIs(const IURI*) override { return nullptr; }
  P<IFileObjectCursor> createFolderCursor(const IURI*, const String&) override { return nullptr; }
  P<IFileObjectCursor> createShellFolderCursor(const IURI*) override { return nullptr; }
  bool isVirtualURI(const IURI*) override { return true; }
  // The name comes from the fragment, so quontest:/a#copy.bin is an item called "copy.bin" and the
  // path "/a" plays no part. Any fragment yields an object; nothing is ever missing in this
  // scheme.
  P<IFileObject> getFileObject(const IURI* uri) override {
    return P<IFileObject>::adopt(new NamedObject(uri->getFragment()));
  }
  P<IURI> getIconURI() override { return nullptr; }
  P<IBase> getExtraObject(void*) override { return nullptr; }
};

// Opens plain input streams for the test scheme and nothing else. All other requests get null, so
// the "file" URIs the copies are written to are left to another factory.
class TestStreamFactory : public CObject, public virtual IStreamFactory {
 public:
  // Each call gives a new stream that starts at the first byte, so a test can copy from the scheme
  // more than once. Null for other schemes means that this factory does not serve them.
  P<IInStream> tryOpenInStream(IURI* uri, ShareMode) override {
    return isTestScheme(uri) ? P<IInStream>::adopt(new CStringInStream(content().c_str()))
                             : P<IInStream>();
  }
  // Null for the test scheme too: its items can be read from front to back but neither reset nor
  // sought.
  P<IResetableInStream> tryOpenResetableInStream(IURI*, ShareMode) override { return nullptr; }
  P<ISeekableInStream> tryOpenSeekableInStream(IURI*, ShareMode) override { return nullptr; }
  P<IOutStream> tryOpenOutStream(IURI*, ShareMode, CreationMode, DeleteOnClose) override {
    return nullptr;
  }
  P<IResetableOutStream> tryOpenResetableOutStream(IURI*, ShareMode, CreationMode,
                                                   DeleteOnClose) override {
    return nullptr;
  }
  P<ISeekableOutStream> tryOpenSeekableOutStream(IURI*, ShareMode, CreationMode,
                                                 DeleteOnClose) override {
    return nullptr;
  }
  P<IIOStream> tryOpenIOStream(IURI*, ShareMode, CreationMode, DeleteOnClose) override {
    return nullptr;
  }
  P<IResetableIOStream> tryOpenResetableIOStream(IURI*, ShareMode, CreationMode,
                                                 DeleteOnClose) override {
    return nullptr;
  }
  P<ISeekableIOStream> tryOpenSeekableIOStream(IURI*, ShareMode, CreationMode,
                                               DeleteOnClose) override {
    return nullptr;
  }
};

// Registers the test scheme's file system and stream factory while it
// lives.
class TestScheme {
 public:
  TestScheme()
      : fileSystem_(P<IFileSystem>::adopt(new TestFileSystem())),
        factory_(P<IStreamFactory>::adopt(new TestStreamFactory())) {
    // The managers are shared by the whole program, so from here on the scheme is visible
    // everywhere until the destructor runs. Tests that copy from "quontest" need a TestScheme
    // alive during the call.
    getFileSystemManager()->addFileSystem(fileSystem_.get());
    getStreamManager()->addFactory(factory_.get());
  }
  ~TestScheme() {
    // Takes both out again in reverse order, or later tests would still find them. The members
    // hold the objects until after this body, so the pointers handed over are valid.
    getStreamManager()->removeFactory(factory_.get());
    getFileSystemManager()->removeFileSystem(fileSystem_.get());
  }

 private:
  P<IFileSystem> fileSystem_;
  P<IStreamFactory> factory_;
};

// Records every call of the copy and tells it when to stop.
class Progress : public CObject, public virtual ICopyProgressListener {
 public:
  explicit Progress(int stopAfter) : stopAfter_(stopAfter) {}
  bool onCopyProgress(const String& name, std::int64_t position, std::int64_t size) override {
    calls.push_back({wide(name), position, size});
    // The current call is already in |calls| when it is compared, so stopAfter counts the call
    // that stops. With 2 the first call answers 1 < 2, go on, and the second 2 < 2, stop.
    return static_cast<int>(calls.size()) < stopAfter_;
  }
  struct Call {
    std::wstring name;
    std::int64_t position;
    std::int64_t size;
  };
  std::vector<Call> calls;

 private:
  int stopAfter_;
};

// The name of |uri|'s item after the last "/".
std::wstring lastName(const P<IURI>& uri) {
  const std::wstring text = uriText(uri);
  // For a URI that ends in "/" this is empty. Without any "/" find_last_of gives npos, which wraps
  // to 0 when 1 is added, so the whole text comes back.
  return text.substr(text.find_last_of(L'/') + 1);
}

TEST(CopyFileUniqueTest, FileURIsAreNotCopiedUnlessWrittenInCapitals) {
  TestFolder folder;
  ASSERT_TRUE(writeBytes(safePath(folder.path(), L"source.txt"), "data"));
  const P<IURI> target = safeURI(folder.path(), L"target\\");
  const P<IURI> source = safeURI(folder.path(), L"source.txt");
  // A source written with "file" comes back as it is, since it can be used where it lies. The
  // target folder is not even created, as the check below shows.
  const P<IURI> same = getSystem()->copyFileUnique(target.get(), source.get(), nullptr);
  EXPECT_EQ(uriText(source), uriText(same));
  EXPECT_FALSE(exists(safePath(folder.path(), L"target")));

  std::wstring capitals = uriText(source);
  // Replaces the four characters of "file". The scheme still names the same file, but the source
  // now goes through the whole copy.
  capitals.replace(0, 4, L"FILE");
  const P<IURI> copy = getSystem()->copyFileUnique(target.get(), uriOf(capitals).get(), nullptr);
  // The target folder did not exist before; the copy creates it.
  EXPECT_EQ(uriText(target) + L"source.txt", uriText(copy));
  EXPECT_EQ("data", readBytes(safePath(folder.path(), L"target\\source.txt")));
}

TEST(CopyFileUniqueTest, TheFolderURIIsAFolderWithOrWithoutTheFinalSlash) {
  TestScheme scheme;
  struct Case {
    const char* name;
    const wchar_t* folder;
  } cases[] = {{"final slash", L"target\\"}, {"no final slash", L"target"}};
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    // A new folder for each case. In a shared one the second copy would find copy.bin taken and
    // get another name.
    TestFolder folder;
    const P<IURI> target = safeURI(folder.path(), c.folder);
    const P<IURI> copy =
        getSystem()->copyFileUnique(target.get(), uriOf(L"quontest:/a#copy.bin").get(), nullptr);
    EXPECT_EQ(uriText(safeURI(folder.path(), L"target\\copy.bin")), uriText(copy));
    // Compares with == inside EXPECT_TRUE, so a failure does not print two texts of 200000 bytes.
    EXPECT_TRUE(content() == readBytes(safePath(folder.path(), L"target\\copy.bin")));
    // Resolving a name against "target" without its slash would replace that last segment and put
    // the copy beside the folder. This is where it would then lie.
    EXPECT_FALSE(exists(safePath(folder.path(), L"copy.bin")));
    ++ran;
  }
  EXPECT_EQ(2, ran);
}

TEST(CopyFileUniqueTest, NamesOfCopies) {
  ComOnThisThread com;
  TestScheme scheme;
  TestFolder folder;
  // These two files take the names that two of the cases ask for, which forces a number into the
  // name of the copy.
  ASSERT_TRUE(writeBytes(safePath(folder.path(), L"report.final.txt"), "taken"));
  ASSERT_TRUE(writeBytes(safePath(folder.path(), L"notes"), "taken"));
  // The URI of the test folder itself, ending in "/". No item called "x" has to exist.
  const P<IURI> target = safeURI(folder.path(), L"x")->getFolder();
  struct Case {
    const char* name;
    // In the last case the fragment decodes to a<b>c|d"e.txt. Windows allows none of these four
    // characters in a file name, and each one becomes "_".
    const wchar_t* source;
    std::wstring prefix;  // the copy's name starts so
    std::wstring suffix;  // and ends so; a number between when they differ
  } cases[] = {
      {"free name", L"quontest:/a#free.bin", L"free.bin", L""},
      {"taken name", L"quontest:/a#report.final.txt", L"report-", L".txt"},
      {"taken name without a dot", L"quontest:/a#notes", L"notes-", L""},
      {"forbidden characters", L"quontest:/a#a%3Cb%3Ec%7Cd%22e.txt", L"a_b_c_d_e.txt", L""},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    const P<IURI> copy = getSystem()->copyFileUnique(target.get(), uriOf(c.source).get(), nullptr);
    ASSERT_TRUE(copy);
    const std::wstring name = lastName(copy);
    // Protects the cuts below: with a shorter name the unsigned subtractions would wrap and substr
    // would throw.
    ASSERT_GE(name.size(), c.prefix.size() + c.suffix.size()) << name;
    EXPECT_EQ(c.prefix, name.substr(0, c.prefix.size())) << name;
    EXPECT_EQ(c.suffix, name.substr(name.size() - c.suffix.size())) << name;
    // What is left between prefix and suffix. For "report-4711.txt" that is 15 - 7 - 4 = 4
    // characters, "4711".
    const std::wstring number =
        name.substr(c.prefix.size(), name.size() - c.prefix.size() - c.suffix.size());
    // When a case has no suffix and its prefix is the entire name, nothing may be left over.
    if (c.suffix.empty() && c.prefix == name) {
      EXPECT_TRUE(number.empty());
    } else if (!number.empty()) {
      // stol throws when the middle does not start with a number, which fails the test as well.
      EXPECT_LE(std::stol(number), 99999) << name;
    }
    EXPECT_EQ(content(), readBytes(safePath(folder.path(), name)));
    ++ran;
  }
  EXPECT_EQ(4, ran);
}

TEST(CopyFileUniqueTest, TheListenerSeesEveryBlockAndCanStop) {
  TestScheme scheme;
  TestFolder folder;
  const P<IURI> target = safeURI(folder.path(), L"x")->getFolder();
  // 1000 lies far above the number of calls, so this listener never stops the copy.
  P<Progress> all = P<Progress>::adopt(new Progress(1000));
  ASSERT_TRUE(
      getSystem()->copyFileUnique(target.get(), uriOf(L"quontest:/a#all.bin").get(), all.get()));
  ASSERT_EQ(4u, all->calls.size());  // 3 × 65535 + 3395
  EXPECT_EQ(L"all.bin", all->calls[0].name);
  // The position counts the bytes up to the end of the reported block, so the first call gives
  // 65535 and not 0, and the last one gives the full size.
  EXPECT_EQ(65535, all->calls[0].position);
  EXPECT_EQ(200000, all->calls.back().position);
  EXPECT_EQ(200000, all->calls.back().size);

  P<Progress> stopper = P<Progress>::adopt(new Progress(2));
  // A stopped copy ends with a null URI and without an exception.
  EXPECT_FALSE(getSystem()->copyFileUnique(target.get(), uriOf(L"quontest:/a#stop.bin").get(),
                                           stopper.get()));
  // No further call follows the one that answered false. That second call stands for bytes 65536
  // to 131070, and as the file ends up with 65535 bytes, the refused block is not in it.
  EXPECT_EQ(2u, stopper->calls.size());
  // The part written before the stop stays.
  EXPECT_EQ(content().substr(0, 65535), readBytes(safePath(folder.path(), L"stop.bin")));
}

// The desktop does have a file object, as a source needs, but no stream can be opened for it. The
// copy then reports the source as not found.
TEST(CopyFileUniqueTest, AShellItemHasNoStream) {
  ComOnThisThread com;
  TestFolder folder;
  const P<IURI> target = safeURI(folder.path(), L"x")->getFolder();
  EXPECT_THROW(getSystem()->copyFileUnique(target.get(), uriOf(L"shellid:/").get(), nullptr),
               CFileNotFoundError);
}

}  // namespace
