#include <windows.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "quon/core/errors/CCastError.h"
#include "quon/core/errors/CEndOfStreamError.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CFileAccessDeniedError.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/errors/CStreamClosedError.h"
#include "quon/core/stream/CMemoryIOStream.h"
#include "quon/core/stream/StreamManager.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/stream/CDiskIOStream.h"
#include "quon/win32/stream/CDiskInStream.h"
#include "quon/win32/stream/CDiskOutStream.h"
#include "quon/win32/stream/CDiskStreamFactory.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Files.h"
#include "tests/support/Processes.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"
#include "tests/support/URIs.h"

namespace quon {
namespace win32 {
namespace {

using testing_support::CaseLabel;
using testing_support::exists;
using testing_support::readBytes;
using testing_support::TestFolder;
using testing_support::uriOf;
using testing_support::uriOfPath;
using testing_support::writeBytes;

// The share mode test below shows that this mode lets a second opener read, write and also delete
// the file.
constexpr ShareMode kShare = ShareMode::kReadWrite;
constexpr CreationMode kOpen = CreationMode::kOpenExisting;
constexpr DeleteOnClose kKeep = DeleteOnClose::kNo;

// Returns an empty string if nothing was thrown. The callers then search the text for something
// that is not empty, so a missing exception fails the test just as a wrong message does.
std::string whatOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    return e.what();
  }
  return std::string();
}

// Cuts each wide character to one byte, so the result can be searched properly just for text made
// of ASCII characters.
std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

P<CDiskIOStream> ioStream(const IURI* uri, CreationMode creation = CreationMode::kOpenOrCreate,
                          DeleteOnClose deleteOnClose = kKeep) {
  return P<CDiskIOStream>::adopt(
      new CDiskIOStream(uri, kShare, creation, DiskAccess::kReadWrite, deleteOnClose));
}

// One of the nine kinds, by its try and its open form.
struct Kind {
  const char* name;
  // Both forms return the common base, which lets methods with different return types share one
  // table. The table fixes the share mode, creation mode and delete option, so a test supplies the
  // factory and the URI alone.
  std::function<P<IStreamBase>(IStreamFactory&, IURI*)> tryForm;
  std::function<P<IStreamBase>(IStreamFactory&, IURI*)> openForm;
  // Whether the stream made is an input wrapper, an output wrapper or the
  // read-write stream itself.
  enum { kIn, kOut, kIO } made;
};

// The new pointer needs a reference of its own, since the argument drops its reference on return.
// A null stream stays null, so a try form that declines a URI can still be tested as false.
template <class S>
P<IStreamBase> base(P<S> stream) {
  return P<IStreamBase>(stream.get());
}

const std::vector<Kind>& kinds() {
  // The lambdas use just the value of this constant, so they can name it without capturing it.
  // Open-or-create keeps existing content, which lets the output kinds run on a file whose size is
  // checked afterwards.
  constexpr CreationMode c = CreationMode::kOpenOrCreate;
  // Built on the first call and then shared by the tests, which is why it is returned as a
  // constant reference.
  static const std::vector<Kind> all = {
      {"in", [](IStreamFactory& f, IURI* u) { return base(f.tryOpenInStream(u, kShare)); },
       [](IStreamFactory& f, IURI* u) { return base(f.openInStream(u, kShare)); }, Kind::kIn},
      {"resetable in",
       [](IStreamFactory& f, IURI* u) { return base(f.tryOpenResetableInStream(u, kShare)); },
       [](IStreamFactory& f, IURI* u) { return base(f.openResetableInStream(u, kShare)); },
       Kind::kIn},
      {"seekable in",
       [](IStreamFactory& f, IURI* u) { return base(f.tryOpenSeekableInStream(u, kShare)); },
       [](IStreamFactory& f, IURI* u) { return base(f.openSeekableInStream(u, kShare)); },
       Kind::kIn},
      {"out",
       [](IStreamFactory& f, IURI* u) { return base(f.tryOpenOutStream(u, kShare, c, kKeep)); },
       [](IStreamFactory& f, IURI* u) { return base(f.openOutStream(u, kShare, c, kKeep)); },
       Kind::kOut},
      {"resetable out",
       [](IStreamFactory& f, IURI* u) {
         return base(f.tryOpenResetableOutStream(u, kShare, c, kKeep));
       },
       [](IStreamFactory& f, IURI* u) {
         return base(f.openResetableOutStream(u, kShare, c, kKeep));
       },
       Kind::kOut},
      {"seekable out",
       [](IStreamFactory& f, IURI* u) {
         return base(f.tryOpenSeekableOutStream(u, kShare, c, kKeep));
       },
       [](IStreamFactory& f, IURI* u) {
         return base(f.openSeekableOutStream(u, kShare, c, kKeep));
       },
       Kind::kOut},
      {"io",
       [](IStreamFactory& f, IURI* u) { return base(f.tryOpenIOStream(u, kShare, c, kKeep)); },
       [](IStreamFactory& f, IURI* u) { return base(f.openIOStream(u, kShare, c, kKeep)); },
       Kind::kIO},
      {"resetable io",
       [](IStreamFactory& f, IURI* u) {
         return base(f.tryOpenResetableIOStream(u, kShare, c, kKeep));
       },
       [](IStreamFactory& f, IURI* u) {
         return base(f.openResetableIOStream(u, kShare, c, kKeep));
       },
       Kind::kIO},
      {"seekable io",
       [](IStreamFactory& f, IURI* u) {
         return base(f.tryOpenSeekableIOStream(u, kShare, c, kKeep));
       },
       [](IStreamFactory& f, IURI* u) { return base(f.openSeekableIOStream(u, kShare, c, kKeep)); },
       Kind::kIO},
  };
  return all;
}

// Decides by the object's real class, not by the interface it was returned as. A null stream gives
// false for each kind.
bool isMade(const Kind& kind, IStreamBase* stream) {
  switch (kind.made) {
    case Kind::kIn:
      return dynamic_cast<CDiskInStream*>(stream) != nullptr;
    case Kind::kOut:
      return dynamic_cast<CDiskOutStream*>(stream) != nullptr;
    case Kind::kIO:
      return dynamic_cast<CDiskIOStream*>(stream) != nullptr;
  }
  return false;
}

TEST(DiskStreamFactoryTest, OtherSchemesAreNotTaken) {
  CDiskStreamFactory factory;
  P<IURI> uri = uriOf(L"shellid:AAAA");
  for (const Kind& kind : kinds()) {
    CaseLabel label(kind.name);
    EXPECT_FALSE(kind.tryForm(factory, uri.get()));
    EXPECT_THROW(kind.openForm(factory, uri.get()), CFileNotFoundError);
  }
}

TEST(DiskStreamFactoryTest, FileAndRelativeURIsGiveTheKindAsked) {
  TestFolder folder;
  ASSERT_TRUE(writeBytes(folder / L"a.txt", "abc"));
  wchar_t saved[MAX_PATH];
  ASSERT_NE(0u, GetCurrentDirectoryW(MAX_PATH, saved));
  ASSERT_TRUE(SetCurrentDirectoryW(folder.path().c_str()));
  CDiskStreamFactory factory;
  const struct {
    const char* name;
    P<IURI> uri;
  } uris[] = {{"file", uriOfPath(folder / L"a.txt")}, {"relative", uriOf(L"a.txt")}};
  for (const auto& form : uris) {
    for (const Kind& kind : kinds()) {
      CaseLabel label(std::string(form.name) + " " + kind.name);
      P<IStreamBase> stream = kind.tryForm(factory, form.uri.get());
      ASSERT_TRUE(stream);
      EXPECT_TRUE(isMade(kind, stream.get()));
      EXPECT_EQ(3, stream->getSize());
      stream->close();
      EXPECT_TRUE(isMade(kind, kind.openForm(factory, form.uri.get()).get()));
    }
  }
  SetCurrentDirectoryW(saved);
}

TEST(DiskStreamFactoryTest, MissingFilesAndPathlessURIsAreNotFound) {
  TestFolder folder;
  const std::wstring missing = folder / L"missing.txt";
  P<IURI> uri = uriOfPath(missing);
  CDiskStreamFactory factory;
  std::string tryText = whatOf([&] {
    try {
      factory.tryOpenInStream(uri.get(), kShare);
    } catch (const CFileNotFoundError&) {
      throw;
    }
  });
  EXPECT_NE(std::string::npos, tryText.find(narrow(missing))) << tryText;
  EXPECT_THROW(factory.openInStream(uri.get(), kShare), CFileNotFoundError);
  EXPECT_THROW(factory.tryOpenInStream(uriOf(L"?query").get(), kShare), CFileNotFoundError);
  EXPECT_THROW(factory.tryOpenIOStream(uriOfPath(folder / L"no\\such.txt").get(), kShare,
                                       CreationMode::kOpenOrCreate, kKeep),
               CFileNotFoundError);
}

TEST(DiskStreamTest, SystemRefusalsAreMapped) {
  TestFolder folder;
  EXPECT_THROW(
      CDiskInStream(uriOfPath(folder.path().substr(0, folder.path().size() - 1)).get(), kShare),
      CFileAccessDeniedError);
  std::string text = whatOf([&] { CDiskInStream(uriOfPath(folder / L"a*b").get(), kShare); });
  std::string system = narrow(testing_support::wide(getSystemErrorText(ERROR_INVALID_NAME)));
  ASSERT_FALSE(system.empty());
  EXPECT_NE(std::string::npos, text.find(system)) << text;
}

TEST(DiskStreamTest, ModesOutOfRangeAreInvalidArguments) {
  TestFolder folder;
  P<IURI> uri = uriOfPath(folder / L"x.txt");
  const struct {
    const char* name;
    int share;
    int creation;
  } cases[] = {{"share 3", 3, 1}, {"creation 0", 1, 0}, {"both", 3, 0}, {"share -1", -1, 1}};
  for (const auto& c : cases) {
    CaseLabel label(c.name);
    EXPECT_THROW(
        CDiskIOStream(uri.get(), static_cast<ShareMode>(c.share),
                      static_cast<CreationMode>(c.creation), DiskAccess::kReadWrite, kKeep),
        CInvalidArgError);
  }
  EXPECT_FALSE(exists(folder / L"x.txt"));
}

TEST(DiskStreamTest, ShareModesDecideWhatASecondOpenerMayDo) {
  TestFolder folder;
  const struct {
    const char* name;
    ShareMode share;
    bool read, write, remove;
  } cases[] = {{"none", ShareMode::kNone, false, false, false},
               {"read", ShareMode::kRead, true, false, false},
               {"read write delete", ShareMode::kReadWrite, true, true, true}};
  for (const auto& c : cases) {
    CaseLabel label(c.name);
    const std::wstring path = folder / L"shared.txt";
    ASSERT_TRUE(writeBytes(path, "abc"));
    CDiskInStream stream(uriOfPath(path).get(), c.share);
    const DWORD all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    internal::ScopedHandle reader(
        CreateFileW(path.c_str(), GENERIC_READ, all, nullptr, OPEN_EXISTING, 0, nullptr));
    internal::ScopedHandle writer(
        CreateFileW(path.c_str(), GENERIC_WRITE, all, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_EQ(c.read, reader.isValid());
    EXPECT_EQ(c.write, writer.isValid());
    reader.reset(nullptr);
    writer.reset(nullptr);
    EXPECT_EQ(c.remove, DeleteFileW(path.c_str()) != 0);
    stream.close();
    DeleteFileW(path.c_str());
  }
}

TEST(DiskStreamTest, CreationModes) {
  TestFolder folder;
  const struct {
    const char* name;
    CreationMode creation;
    bool existing;
    bool opens;
    std::int64_t size;
  } cases[] = {{"open existing, missing", CreationMode::kOpenExisting, false, false, 0},
               {"create or empty", CreationMode::kCreateOrEmpty, true, true, 0},
               {"open or create, existing", CreationMode::kOpenOrCreate, true, true, 5},
               {"open or create, missing", CreationMode::kOpenOrCreate, false, true, 0}};
  int n = 0;
  for (const auto& c : cases) {
    CaseLabel label(c.name);
    const std::wstring path = folder / (L"c" + std::to_wstring(n++) + L".txt");
    if (c.existing) {
      ASSERT_TRUE(writeBytes(path, "hello"));
    }
    P<IURI> uri = uriOfPath(path);
    if (!c.opens) {
      EXPECT_THROW(CDiskOutStream(uri.get(), kShare, c.creation, kKeep), CFileNotFoundError);
      continue;
    }
    CDiskOutStream stream(uri.get(), kShare, c.creation, kKeep);
    EXPECT_EQ(c.size, stream.getSize());
  }
}

TEST(DiskStreamTest, DeleteOnCloseRemovesTheFile) {
  TestFolder folder;
  const std::wstring closed = folder / L"closed.tmp";
  P<CDiskIOStream> stream =
      ioStream(uriOfPath(closed).get(), CreationMode::kCreateOrEmpty, DeleteOnClose::kYes);
  stream->writeAll("x", 1);
  EXPECT_TRUE(exists(closed));
  stream->close();
  EXPECT_FALSE(exists(closed));

  const std::wstring released = folder / L"released.tmp";
  P<IOutStream> out = CDiskStreamFactory().openOutStream(
      uriOfPath(released).get(), kShare, CreationMode::kCreateOrEmpty, DeleteOnClose::kYes);
  EXPECT_TRUE(exists(released));
  out = nullptr;
  EXPECT_FALSE(exists(released));
}

TEST(DiskStreamTest, SkipsStopAtTheEndOnlyWhenAsked) {
  TestFolder folder;
  ASSERT_TRUE(writeBytes(folder / L"100.bin", std::string(100, 'x')));
  const struct {
    const char* name;
    std::int64_t from;
    bool exact;
    int count;
    int answered;
    std::int64_t to;
    bool end;
  } cases[] = {{"skip into the end", 90, false, 100, 10, 100, true},
               {"skipExact past the end", 90, true, 100, -1, 190, true},
               {"skip past the end", 150, false, 10, 0, 150, true},
               {"skip inside", 10, false, 20, 20, 30, false}};
  for (const auto& c : cases) {
    CaseLabel label(c.name);
    CDiskInStream stream(uriOfPath(folder / L"100.bin").get(), kShare);
    stream.seekFromBegin(c.from);
    if (c.exact) {
      stream.skipExact(c.count);
    } else {
      EXPECT_EQ(c.answered, stream.skip(c.count));
    }
    EXPECT_EQ(c.to, stream.getPosition());
    EXPECT_EQ(c.end, stream.isEnd());
  }
}

TEST(DiskStreamTest, NegativeCountsAreInvalidArguments) {
  TestFolder folder;
  P<CDiskIOStream> stream = ioStream(uriOfPath(folder / L"n.bin").get());
  stream->writeAll("abcdef", 6);
  stream->seekFromBegin(3);
  char buffer[8];
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {{"read", [&] { stream->read(buffer, -1); }},
               {"readExact", [&] { stream->readExact(buffer, -1); }},
               {"readBytes", [&] { stream->readBytes(buffer, -1); }},
               {"skip", [&] { stream->skip(-1); }},
               {"skipExact", [&] { stream->skipExact(-1); }},
               {"skipBytes", [&] { stream->skipBytes(-1); }},
               {"write", [&] { stream->write(buffer, -1); }},
               {"writeAll", [&] { stream->writeAll(buffer, -1); }}};
  for (const auto& c : cases) {
    CaseLabel label(c.name);
    EXPECT_THROW(c.call(), CInvalidArgError);
    EXPECT_EQ(3, stream->getPosition());
    EXPECT_EQ(6, stream->getSize());
  }
}

TEST(DiskStreamTest, PositionsAndSizesBeyondFourGigabytes) {
  TestFolder folder;
  constexpr std::int64_t kFar = (std::int64_t{5} << 30) + 3;
  P<CDiskIOStream> stream = ioStream(uriOfPath(folder / L"sparse.bin").get(),
                                     CreationMode::kCreateOrEmpty, DeleteOnClose::kYes);
  stream->seekFromBegin(kFar);
  EXPECT_EQ(kFar, stream->getPosition());
  stream->writeAll("z", 1);
  EXPECT_EQ(kFar + 1, stream->getPosition());
  EXPECT_EQ(kFar + 1, stream->getSize());
  stream->seekFromEnd(-1);
  EXPECT_EQ(kFar, stream->getPosition());
  char c = 0;
  EXPECT_EQ(1, stream->read(&c, 1));
  EXPECT_EQ('z', c);
  stream->seekRelative(-kFar - 1);
  EXPECT_EQ(0, stream->getPosition());
}

TEST(DiskStreamTest, AfterCloseOnlyStateAndURIAnswer) {
  TestFolder folder;
  P<IURI> uri = uriOfPath(folder / L"c.bin");
  P<CDiskIOStream> stream = ioStream(uri.get());
  stream->close();
  stream->close();
  EXPECT_TRUE(stream->isClosed());
  EXPECT_THROW(stream->getPosition(), CStreamClosedError);
  EXPECT_THROW(stream->getSize(), CStreamClosedError);
  char c;
  EXPECT_THROW(stream->read(&c, 1), CStreamClosedError);
  EXPECT_THROW(stream->write(&c, 1), CStreamClosedError);
  EXPECT_THROW(stream->seekFromBegin(0), CStreamClosedError);
  ASSERT_TRUE(stream->getURI());
  EXPECT_EQ(testing_support::wide(uri->toString()),
            testing_support::wide(stream->getURI()->toString()));
}

TEST(DiskStreamTest, MarkersTravelBetweenDiskStreamsOnly) {
  TestFolder folder;
  ASSERT_TRUE(writeBytes(folder / L"a.bin", "0123456789"));
  CDiskInStream in(uriOfPath(folder / L"a.bin").get(), kShare);
  in.seekFromBegin(7);
  P<IStreamMarker> marker = in.createMarker();
  P<CDiskIOStream> other = ioStream(uriOfPath(folder / L"b.bin").get());
  other->resetToMarker(marker.get());
  EXPECT_EQ(7, other->getPosition());

  CMemoryIOStream memory;
  EXPECT_THROW(other->resetToMarker(memory.createMarker().get()), CCastError);
  EXPECT_THROW(other->resetToMarker(nullptr), CInvalidArgError);
  EXPECT_EQ(7, other->getPosition());
}

TEST(DiskStreamTest, WrittenBytesReadBack) {
  TestFolder folder;
  const std::wstring path = folder / L"w.bin";
  std::string data(100000, '\0');
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
  {
    CDiskOutStream out(uriOfPath(path).get(), kShare, CreationMode::kCreateOrEmpty, kKeep);
    EXPECT_EQ(static_cast<int>(data.size()),
              out.writeAll(data.data(), static_cast<int>(data.size())));
    out.flush();
  }
  EXPECT_EQ(data, readBytes(path));
  CDiskInStream in(uriOfPath(path).get(), kShare);
  std::string back(data.size(), '\0');
  in.readExact(&back[0], static_cast<int>(back.size()));
  EXPECT_EQ(data, back);
  EXPECT_THROW(in.readExact(&back[0], 1), CEndOfStreamError);
}

TEST(DiskStreamTest, ThreadsReadingOneStreamReadEveryByteOnce) {
  TestFolder folder;
  constexpr int kBytes = 64000;
  std::string data(kBytes, '\0');
  // Each two-byte cell holds its own index, so a byte read twice or lost
  // shows in the counts.
  for (int i = 0; i < kBytes / 2; ++i) {
    data[2 * i] = static_cast<char>(i & 0xFF);
    data[2 * i + 1] = static_cast<char>(i >> 8);
  }
  ASSERT_TRUE(writeBytes(folder / L"t.bin", data));
  P<IInStream> stream = openInStream(uriOfPath(folder / L"t.bin").get(), kShare);
  ASSERT_TRUE(dynamic_cast<CDiskInStream*>(stream.get()));
  std::vector<std::atomic<int>> seen(kBytes / 2);
  testing_support::runTogether(4, [&](int) {
    unsigned char cell[2];
    while (stream->read(cell, 2) == 2) seen[cell[0] | (cell[1] << 8)]++;
  });
  int wrong = 0;
  for (auto& count : seen) wrong += count != 1;
  EXPECT_EQ(0, wrong);
}

}  // namespace
}  // namespace win32
}  // namespace quon
