/*
 * Checks how the stream manager passes open requests on to its factories: the order of asking,
 * removal, errors, calls back into the manager, and the process-wide accessor. Scripted factories
 * count how often they are asked and can run an action in the middle of a request. A table pairs
 * the try and open form of each stream kind and reduces their results to IBase pointers, so two
 * tests can run the same checks over the whole table. The manager is itself called through
 * IStreamFactory there, just as a single factory would be.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/core/stream/CStreamManager.h"
#include "quon/core/stream/StreamManager.h"
#include "tests/quon/core/stream/StreamTestSupport.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Objects.h"
#include "tests/support/Processes.h"
#include "tests/support/URIs.h"

namespace quon {
namespace {

// A factory whose every try form answers its one stream (null when it does
// not handle URIs), after running |onAsk| when set; it counts the asks.
class CScriptedFactory : public CObject, public virtual IStreamFactory {
 public:
  // A null stream is what makes the factory refuse, as answer() returns stream_ unchanged.
  explicit CScriptedFactory(bool handles)
      : stream_(handles ? testing_support::newMemoryStream() : nullptr) {}

  // Raised before onAsk runs, so an ask that ends in an error counts as well.
  int asked = 0;
  std::function<void()> onAsk;
  CMemoryIOStream* stream() const { return stream_.get(); }

  P<IInStream> tryOpenInStream(IURI*, ShareMode) override { return answer(); }
  P<IResetableInStream> tryOpenResetableInStream(IURI*, ShareMode) override { return answer(); }
  P<ISeekableInStream> tryOpenSeekableInStream(IURI*, ShareMode) override { return answer(); }
  P<IOutStream> tryOpenOutStream(IURI*, ShareMode, CreationMode, DeleteOnClose) override {
    return answer();
  }
  P<IResetableOutStream> tryOpenResetableOutStream(IURI*, ShareMode, CreationMode,
                                                   DeleteOnClose) override {
    return answer();
  }
  P<ISeekableOutStream> tryOpenSeekableOutStream(IURI*, ShareMode, CreationMode,
                                                 DeleteOnClose) override {
    return answer();
  }
  P<IIOStream> tryOpenIOStream(IURI*, ShareMode, CreationMode, DeleteOnClose) override {
    return answer();
  }
  P<IResetableIOStream> tryOpenResetableIOStream(IURI*, ShareMode, CreationMode,
                                                 DeleteOnClose) override {
    return answer();
  }
  P<ISeekableIOStream> tryOpenSeekableIOStream(IURI*, ShareMode, CreationMode,
                                               DeleteOnClose) override {
    return answer();
  }

 private:
  // Shared by all the try forms: counts, runs the action, then returns the same stream each time,
  // which lets tests compare identities. An error from the action goes straight to the caller.
  P<CMemoryIOStream> answer() {
    ++asked;
    // A copy, so that the action may replace itself.
    std::function<void()> action = onAsk;
    if (action) action();
    return stream_;
  }

  // Holding the stream here keeps it alive after a caller drops its result, so the raw pointers
  // compared in the tests stay valid.
  P<CMemoryIOStream> stream_;
};

P<CScriptedFactory> newFactory(bool handles) {
  return P<CScriptedFactory>::adopt(new CScriptedFactory(handles));
}

P<CStreamManager> newManager() { return P<CStreamManager>::adopt(new CStreamManager); }

constexpr ShareMode kShare = ShareMode::kRead;
constexpr CreationMode kCreate = CreationMode::kOpenOrCreate;
constexpr DeleteOnClose kKeep = DeleteOnClose::kNo;

// One kind of stream: its try and open forms, each answering the stream's
// IBase identity (null for none).
struct Kind {
  const char* name;
  // The result is a bare pointer and the P that carried it is gone by the time it returns. Use it
  // for comparison, or only while something else still owns the stream.
  std::function<IBase*(IStreamFactory*, IURI*)> tryForm;
  std::function<IBase*(IStreamFactory*, IURI*)> openForm;
};

// Gives pointers of different stream interfaces one common type to compare. A null P gives null.
template <class Stream>
IBase* identity(const P<Stream>& stream) {
  return stream.get();
}

// Open forms are called on the same object as the try forms. A new stream kind needs a row here,
// and the expected counts of 9 and 18 in the tests below change with it.
const Kind kKinds[] = {
    {"in", [](IStreamFactory* f, IURI* u) { return identity(f->tryOpenInStream(u, kShare)); },
     [](IStreamFactory* f, IURI* u) { return identity(f->openInStream(u, kShare)); }},
    {"resetable in",
     [](IStreamFactory* f, IURI* u) { return identity(f->tryOpenResetableInStream(u, kShare)); },
     [](IStreamFactory* f, IURI* u) { return identity(f->openResetableInStream(u, kShare)); }},
    {"seekable in",
     [](IStreamFactory* f, IURI* u) { return identity(f->tryOpenSeekableInStream(u, kShare)); },
     [](IStreamFactory* f, IURI* u) { return identity(f->openSeekableInStream(u, kShare)); }},
    {"out",
     [](IStreamFactory* f, IURI* u) {
       return identity(f->tryOpenOutStream(u, kShare, kCreate, kKeep));
     },
     [](IStreamFactory* f, IURI* u) {
       return identity(f->openOutStream(u, kShare, kCreate, kKeep));
     }},
    {"resetable out",
     [](IStreamFactory* f, IURI* u) {
       return identity(f->tryOpenResetableOutStream(u, kShare, kCreate, kKeep));
     },
     [](IStreamFactory* f, IURI* u) {
       return identity(f->openResetableOutStream(u, kShare, kCreate, kKeep));
     }},
    {"seekable out",
     [](IStreamFactory* f, IURI* u) {
       return identity(f->tryOpenSeekableOutStream(u, kShare, kCreate, kKeep));
     },
     [](IStreamFactory* f, IURI* u) {
       return identity(f->openSeekableOutStream(u, kShare, kCreate, kKeep));
     }},
    {"read-write",
     [](IStreamFactory* f, IURI* u) {
       return identity(f->tryOpenIOStream(u, kShare, kCreate, kKeep));
     },
     [](IStreamFactory* f, IURI* u) {
       return identity(f->openIOStream(u, kShare, kCreate, kKeep));
     }},
    {"resetable read-write",
     [](IStreamFactory* f, IURI* u) {
       return identity(f->tryOpenResetableIOStream(u, kShare, kCreate, kKeep));
     },
     [](IStreamFactory* f, IURI* u) {
       return identity(f->openResetableIOStream(u, kShare, kCreate, kKeep));
     }},
    {"seekable read-write",
     [](IStreamFactory* f, IURI* u) {
       return identity(f->tryOpenSeekableIOStream(u, kShare, kCreate, kKeep));
     },
     [](IStreamFactory* f, IURI* u) {
       return identity(f->openSeekableIOStream(u, kShare, kCreate, kKeep));
     }},
};

// With no factory to ask, a try form reports failure by null, while an open form raises an error
// that carries the URI.
TEST(CStreamManagerTest, WithoutAnyFactoryTryFormsGiveNullAndOpenFormsNameTheURI) {
  P<CStreamManager> manager = newManager();
  P<IURI> uri = testing_support::uriOf(L"file:///C:/nowhere/missing.bin");
  int ran = 0;
  for (const Kind& kind : kKinds) {
    testing_support::CaseLabel label(kind.name);
    EXPECT_EQ(kind.tryForm(manager.get(), uri.get()), nullptr);
    try {
      kind.openForm(manager.get(), uri.get());
      ADD_FAILURE() << "no error";
    } catch (const CFileNotFoundError& error) {
      // Stops before a null URI is dereferenced on the next line.
      ASSERT_TRUE(error.getURI());
      EXPECT_TRUE(error.getURI()->getPath()->equals(L"/C:/nowhere/missing.bin", 0, -1));
      // The message shows the path in Windows form: the URI path /C:/nowhere/missing.bin appears
      // without its leading slash, with backslashes and in quotes.
      EXPECT_NE(std::string(error.what()).find("'C:\\nowhere\\missing.bin'"), std::string::npos)
          << error.what();
    }
    try {
      // A null URI raises the same error type, so callers need no separate handler, but the error
      // then carries no URI.
      kind.openForm(manager.get(), nullptr);
      ADD_FAILURE() << "no error for a null URI";
    } catch (const CFileNotFoundError& error) {
      EXPECT_FALSE(error.getURI());
    }
    ++ran;
  }
  // Guards against a table that is empty or has lost a row, for which the loop alone would still
  // pass.
  EXPECT_EQ(ran, 9);
}

TEST(CStreamManagerTest, FirstFactoryThatOpensGivesTheStreamAndLaterOnesAreNotAsked) {
  P<CStreamManager> manager = newManager();
  P<CScriptedFactory> refusing = newFactory(false);
  P<CScriptedFactory> first = newFactory(true);
  P<CScriptedFactory> second = newFactory(true);
  // The order of adding is the order of asking. The refusing factory goes first to show that a
  // null answer moves the search on.
  manager->addFactory(refusing.get());
  manager->addFactory(first.get());
  manager->addFactory(second.get());
  P<IURI> uri = testing_support::uriOf(L"file:///C:/a");
  int ran = 0;
  for (const Kind& kind : kKinds) {
    testing_support::CaseLabel label(kind.name);
    EXPECT_EQ(kind.tryForm(manager.get(), uri.get()), static_cast<IBase*>(first->stream()));
    EXPECT_EQ(kind.openForm(manager.get(), uri.get()), static_cast<IBase*>(first->stream()));
    ++ran;
  }
  EXPECT_EQ(ran, 9);
  // Nine kinds times two forms make 18 requests. The factory counts only its try forms, so each
  // open request on the manager must also ask a try form, and just once.
  EXPECT_EQ(refusing->asked, 18);
  EXPECT_EQ(first->asked, 18);
  EXPECT_EQ(second->asked, 0);
}

// Both factories refuse, so a request runs through the whole list and the count shows how many
// entries it holds.
TEST(CStreamManagerTest, RemovalDropsOnlyTheFirstEntryOfTheSameObject) {
  P<CStreamManager> manager = newManager();
  P<CScriptedFactory> twice = newFactory(false);
  P<CScriptedFactory> stranger = newFactory(false);
  manager->addFactory(twice.get());
  manager->addFactory(twice.get());
  P<IURI> uri = testing_support::uriOf(L"file:///C:/a");

  // Removing a factory that was never added changes nothing, so both entries are asked and the
  // count is 2.
  manager->removeFactory(stranger.get());
  manager->tryOpenInStream(uri.get(), kShare);
  EXPECT_EQ(twice->asked, 2);

  // One of the two entries remains, so the next request adds a single ask: 2 + 1 = 3.
  manager->removeFactory(twice.get());
  manager->tryOpenInStream(uri.get(), kShare);
  EXPECT_EQ(twice->asked, 3);
  EXPECT_EQ(stranger->asked, 0);
}

TEST(CStreamManagerTest, FactoryErrorReachesTheCallerAndFreesTheMutex) {
  P<CStreamManager> manager = newManager();
  P<CScriptedFactory> raising = newFactory(false);
  raising->onAsk = [] { throw std::runtime_error("refused"); };
  manager->addFactory(raising.get());
  P<IURI> uri = testing_support::uriOf(L"file:///C:/a");
  // The try form turns only a null answer into null. An error raised by a factory passes through
  // it, and through the open form too.
  EXPECT_THROW(manager->tryOpenInStream(uri.get(), kShare), std::runtime_error);
  EXPECT_THROW(manager->openInStream(uri.get(), kShare), std::runtime_error);

  // Without the action the factory merely refuses, so the request below can end normally.
  raising->onAsk = nullptr;
  // The time limit turns a request that hangs on a mutex left locked into a failed check. The
  // lambda captures both P objects by value and so holds its own references to the manager and the
  // URI.
  EXPECT_TRUE(testing_support::finishesWithin(
      5000, [manager, uri] { manager->tryOpenInStream(uri.get(), kShare); }));
}

// The outer request asks the first factory, whose action adds a second one and starts a nested
// request. That one asks the first factory again, gets null, and receives its stream from the
// newly added one.
TEST(CStreamManagerTest, FactoryMayUseTheManagerOnTheSameThread) {
  P<CStreamManager> manager = newManager();
  P<CScriptedFactory> reentering = newFactory(false);
  P<CScriptedFactory> opening = newFactory(true);
  P<IURI> uri = testing_support::uriOf(L"file:///C:/a");
  // The action gets raw pointers, so it holds no references to the manager or to the factory that
  // stores it. The locals above own the objects for the length of the test.
  IStreamManager* raw = manager.get();
  CScriptedFactory* self = reentering.get();
  IStreamFactory* next = opening.get();
  IURI* rawURI = uri.get();
  reentering->onAsk = [raw, self, next, rawURI] {
    // Must come before the nested request, which asks this factory again and would otherwise run
    // the action without end. The running closure survives the reset because answer() calls a
    // copy.
    self->onAsk = nullptr;
    // The list grows while the outer request is still going through it, so the manager has to
    // allow for that.
    raw->addFactory(next);
    EXPECT_TRUE(raw->tryOpenInStream(rawURI, kShare));
  };
  manager->addFactory(reentering.get());
  EXPECT_TRUE(testing_support::finishesWithin(
      5000, [manager, uri] { manager->tryOpenInStream(uri.get(), kShare); }));
}

TEST(StreamManagerAccessorTest, OneManagerThatOpensFilesOnly) {
  // Two calls must give the same object, so a factory added through one is seen through the other.
  EXPECT_EQ(getStreamManager().get(), getStreamManager().get());
  P<IURI> other = testing_support::uriOf(L"shellid:AAAA");
  // A URI that is not a file gets null from the try form, not an error.
  EXPECT_FALSE(getStreamManager()->tryOpenSeekableIOStream(other.get(), kShare, kCreate, kKeep));
  P<IURI> missing = testing_support::uriOf(L"file:///C:/none.txt");
  // Relies on there being no such file on the machine that runs the test.
  EXPECT_THROW(openInStream(missing.get(), kShare), CFileNotFoundError);
}

}  // namespace
}  // namespace quon
