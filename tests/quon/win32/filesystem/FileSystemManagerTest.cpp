/*
 * Runs a file system manager against three or four fake file systems and one process-wide
 * instance, to pin down which file system gets a call and in what order they are asked. The fakes
 * and listeners append their names and calls to a shared vector of strings, so an expected order
 * is written as a plain list. A fixture registers the fakes a, b and c in that order, and the
 * expected lists depend on it. Other tests follow volume events from a fake through the manager to
 * its listeners, and check when the manager is subscribed to the fakes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/containers/CArray.h"
#include "quon/core/errors/CInvalidVolumeIDError.h"
#include "quon/core/errors/CURITypeNotSupportedError.h"
#include "quon/win32/filesystem/CFileSystemManager.h"
#include "quon/win32/filesystem/FileSystemManager.h"
#include "quon/win32/volume/CFileSystemVolume.h"
#include "tests/support/Strings.h"
#include "tests/support/URIs.h"

namespace quon {
namespace {

using testing_support::uriOf;
using testing_support::wide;
using Log = std::vector<std::string>;

P<IEnum> enumOf(const std::vector<std::string>& texts) {
  P<CArray> items = CArray::create();
  for (const std::string& text : texts) items->add(String::copyLatin1(text.c_str()).get());
  return items->getEnum();
}

// Empties the enumeration, so a second call on the same one gives nothing. Each wide character is
// narrowed to one char, which keeps ASCII text only; the fakes' names are ASCII.
std::vector<std::string> textsOf(P<IEnum> items) {
  std::vector<std::string> texts;
  while (items->hasMore()) {
    std::wstring text = wide(String(nextAsString(*items)));
    texts.emplace_back(text.begin(), text.end());
  }
  return texts;
}

// A file system that accepts one URI scheme and ids starting with its name,
// and writes every call it gets into |log| as "<name>.<call>".
class FakeFileSystem : public CObject, public virtual IFileSystem {
 public:
  // The log is held by reference and must outlive the fake, which may still be called while a
  // manager is being destroyed.
  FakeFileSystem(std::string name, std::string scheme, Log& log)
      : name_(std::move(name)), scheme_(std::move(scheme)), log_(log) {}

  // Plain pointers, with duplicates kept, so a size of 1 shows that the manager subscribed once
  // and not once per listener.
  std::vector<IFileSystemVolumeListener*> listeners;

  bool supportsURI(const IURI* uri) override {
    note("supportsURI");
    return uri->isScheme(String::copyLatin1(scheme_.c_str()));
  }
  bool supportsVolumeID(const String& id) override {
    note("supportsVolumeID");
    // A prefix test: the fake "a" accepts "a:1" and refuses "q:1".
    return id->startsWith(name_.c_str(), 0);
  }
  P<IFileSystemVolume> getVolumeForURI(const IURI*) override {
    note("getVolumeForURI");
    return win32::createFileSystemVolume(String::copyLatin1(name_.c_str()));
  }
  P<IFileSystemVolume> getVolume(const String& id) override {
    note("getVolume");
    return win32::createFileSystemVolume(id);
  }
  P<IEnum> getVolumes(const String& filter) override {
    note("getVolumes");
    // The first text shows whether the filter arrived as null: fake a gives "a-1-null" or "a-1-f",
    // then "a-2".
    return enumOf({name_ + "-1-" + (filter->isNull() ? "null" : "f"), name_ + "-2"});
  }
  void addVolumeListener(IFileSystemVolumeListener* listener) override {
    note("addVolumeListener");
    listeners.push_back(listener);
  }
  // Logged but not put into the list, so a manager that subscribed this way would fail the checks
  // on the list's size.
  void addOwnedVolumeListener(IFileSystemVolumeListener*) override { note("addOwned"); }
  void removeVolumeListener(IFileSystemVolumeListener* listener) override {
    note("removeVolumeListener");
    for (auto at = listeners.begin(); at != listeners.end(); ++at) {
      if (*at == listener) {
        listeners.erase(at);
        // Leaving at once is needed, since erase makes the iterator invalid. One call takes out
        // one entry, even if the listener is there twice.
        break;
      }
    }
  }
  std::int64_t getAvailableSpace(const IURI*) override {
    note("getAvailableSpace");
    return 5;
  }
  P<IEnum> getRoots() override { return enumOf({name_ + "-root"}); }
  P<IEnum> getPathURIs(const IURI*) override {
    note("getPathURIs");
    return enumOf({});
  }
  P<IFileObjectCursor> createFolderCursor(const IURI*, const String&) override {
    note("createFolderCursor");
    // Null is enough here: the dispatch test looks at the log and not at the result.
    return nullptr;
  }
  P<IFileObjectCursor> createShellFolderCursor(const IURI*) override {
    note("createShellFolderCursor");
    return nullptr;
  }
  bool isVirtualURI(const IURI*) override {
    note("isVirtualURI");
    return true;
  }
  P<IFileObject> getFileObject(const IURI*) override {
    note("getFileObject");
    return nullptr;
  }
  P<IURI> getIconURI() override { return nullptr; }
  P<IBase> getExtraObject(void*) override { return nullptr; }

  // Tells the file system's listeners as a real one would.
  void arrive() {
    // Walks the live vector, so the set of subscribers must not change during the walk. The
    // manager may lose some of its own listeners meanwhile, but must keep at least one, or it
    // would unsubscribe in the middle of this loop.
    for (IFileSystemVolumeListener* listener : listeners) listener->volumesArrived(this);
  }

 private:
  void note(const char* call) { log_.push_back(name_ + "." + call); }

  std::string name_;
  std::string scheme_;
  Log& log_;
};

class Listener : public CObject, public virtual IFileSystemVolumeListener {
 public:
  Listener(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void volumesArrived(IFileSystem* from) override { told("arrived", from); }
  void volumesRemoved(IFileSystem* from) override { told("removed", from); }
  IFileSystem* lastFrom = nullptr;
  // Runs after each event is logged.
  std::function<void()> onTold;

 private:
  void told(const char* what, IFileSystem* from) {
    log_.push_back(name_ + "." + what);
    lastFrom = from;
    // Called last, so a callback that removes listeners finds this event already in the log. An
    // empty function is skipped, as calling one would throw.
    if (onTold) onTold();
  }
  std::string name_;
  Log& log_;
};

// Members are destroyed in reverse order, so the log, declared first, outlives the manager and the
// fakes that write into it. Fakes a and b share the scheme "x" to show which of two candidates
// wins; c takes "y" and so refuses the URI used for dispatch.
struct Fixture {
  Log log;
  P<CFileSystemManager> manager = P<CFileSystemManager>::adopt(new CFileSystemManager());
  P<FakeFileSystem> a = P<FakeFileSystem>::adopt(new FakeFileSystem("a", "x", log));
  P<FakeFileSystem> b = P<FakeFileSystem>::adopt(new FakeFileSystem("b", "x", log));
  P<FakeFileSystem> c = P<FakeFileSystem>::adopt(new FakeFileSystem("c", "y", log));
  Fixture() {
    manager->addFileSystem(a.get());
    manager->addFileSystem(b.get());
    manager->addFileSystem(c.get());
    // Drops whatever registration logged, so each test starts from an empty list.
    log.clear();
  }
};

// For "x:/item" a walk from the last asks c, which refuses, then b, which accepts and gets the
// call; a is never asked. The isVirtualURI case runs the other way and ends at a at once. Swapping
// either direction changes which of a and b answers.
TEST(FileSystemManagerTest, DispatchOrders) {
  struct Case {
    const char* name;
    void (*call)(IFileSystem&, const IURI*);
    Log expected;
  } cases[] = {
      {"getVolumeForURI from the last",
       [](IFileSystem& m, const IURI* u) { m.getVolumeForURI(u); },
       {"c.supportsURI", "b.supportsURI", "b.getVolumeForURI"}},
      {"getAvailableSpace",
       [](IFileSystem& m, const IURI* u) { m.getAvailableSpace(u); },
       {"c.supportsURI", "b.supportsURI", "b.getAvailableSpace"}},
      {"getPathURIs",
       [](IFileSystem& m, const IURI* u) { m.getPathURIs(u); },
       {"c.supportsURI", "b.supportsURI", "b.getPathURIs"}},
      {"createFolderCursor",
       [](IFileSystem& m, const IURI* u) { m.createFolderCursor(u, String("*")); },
       {"c.supportsURI", "b.supportsURI", "b.createFolderCursor"}},
      {"createShellFolderCursor",
       [](IFileSystem& m, const IURI* u) { m.createShellFolderCursor(u); },
       {"c.supportsURI", "b.supportsURI", "b.createShellFolderCursor"}},
      {"getFileObject",
       [](IFileSystem& m, const IURI* u) { m.getFileObject(u); },
       {"c.supportsURI", "b.supportsURI", "b.getFileObject"}},
      {"isVirtualURI from the first",
       [](IFileSystem& m, const IURI* u) { m.isVirtualURI(u); },
       {"a.supportsURI", "a.isVirtualURI"}},
      {"supportsURI stops at the first yes",
       [](IFileSystem& m, const IURI* u) { m.supportsURI(u); },
       {"c.supportsURI", "b.supportsURI"}},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps one case's calls out of the next one's log.
    Fixture f;
    c.call(*f.manager, uriOf(L"x:/item").get());
    EXPECT_EQ(f.log, c.expected) << c.name;
  }
}

// No fake has the scheme "z" or a name that starts "q:1". Calls that need a file system then
// throw, while supportsURI just answers false.
TEST(FileSystemManagerTest, NothingAccepts) {
  Fixture f;
  P<IURI> other = uriOf(L"z:/item");
  // Caught by hand, since the error must also carry the refused URI, which EXPECT_THROW could not
  // look into.
  try {
    f.manager->getFileObject(other.get());
    ADD_FAILURE() << "no error";
  } catch (const CURITypeNotSupportedError& error) {
    ASSERT_TRUE(error.getURI());
    EXPECT_EQ(wide(error.getURI()->toString()), L"z:/item");
  }
  EXPECT_THROW(f.manager->isVirtualURI(other.get()), CURITypeNotSupportedError);
  EXPECT_FALSE(f.manager->supportsURI(other.get()));
  try {
    f.manager->getVolume(String("q:1"));
    ADD_FAILURE() << "no error";
  } catch (const CInvalidVolumeIDError& error) {
    EXPECT_EQ(wide(error.getDescription()), L"Invalid volume id: q:1");
  }
  // The failed lookups above logged their questions too, and these must go before the order is
  // compared.
  f.log.clear();
  f.manager->getVolume(String("a:1"));
  EXPECT_EQ(f.log,
            (Log{"c.supportsVolumeID", "b.supportsVolumeID", "a.supportsVolumeID", "a.getVolume"}));
}

// Collecting runs from first to last, the reverse of the order in which most single calls are
// offered. Each file system's items stay together, and the filter is passed on, null or not.
TEST(FileSystemManagerTest, CollectsFirstToLast) {
  Fixture f;
  EXPECT_EQ(textsOf(f.manager->getVolumes(String())),
            (std::vector<std::string>{"a-1-null", "a-2", "b-1-null", "b-2", "c-1-null", "c-2"}));
  EXPECT_EQ(textsOf(f.manager->getVolumes(String("x")))[0], "a-1-f");
  EXPECT_EQ(textsOf(f.manager->getRoots()),
            (std::vector<std::string>{"a-root", "b-root", "c-root"}));
}

TEST(FileSystemManagerTest, SubscribedExactlyWhileItHasListeners) {
  Fixture f;
  Log told;
  P<Listener> first = P<Listener>::adopt(new Listener("first", told));
  P<Listener> second = P<Listener>::adopt(new Listener("second", told));
  // Registration alone must not subscribe the manager; its first listener does.
  EXPECT_TRUE(f.a->listeners.empty());

  f.manager->addVolumeListener(first.get());
  EXPECT_EQ(f.log, (Log{"c.addVolumeListener", "b.addVolumeListener", "a.addVolumeListener"}));
  f.manager->addOwnedVolumeListener(second.get());
  // The second listener adds no second subscription. With two, each event would reach every
  // listener twice.
  EXPECT_EQ(f.a->listeners.size(), 1u);

  // A file system added while there are listeners is subscribed at once.
  P<FakeFileSystem> d = P<FakeFileSystem>::adopt(new FakeFileSystem("d", "x", f.log));
  f.manager->addFileSystem(d.get());
  EXPECT_EQ(d->listeners.size(), 1u);
  // Removal must end the subscription even though the manager still has listeners, or d would go
  // on calling a manager that no longer holds it.
  f.manager->removeFileSystem(d.get());
  EXPECT_TRUE(d->listeners.empty());

  // Told last to first, with the manager as the file system.
  f.b->arrive();
  EXPECT_EQ(told, (Log{"second.arrived", "first.arrived"}));
  // Fake b passed itself as the source, so this shows that the manager puts itself in its place.
  // The cast gives the same base pointer type that the listener stored.
  EXPECT_EQ(first->lastFrom, static_cast<IFileSystem*>(f.manager.get()));
  EXPECT_EQ(second->lastFrom, static_cast<IFileSystem*>(f.manager.get()));

  f.manager->removeVolumeListener(first.get());
  // One listener is left, so the subscription stays; it ends with the removal of the second.
  EXPECT_EQ(f.a->listeners.size(), 1u);
  f.manager->removeVolumeListener(second.get());
  EXPECT_TRUE(f.a->listeners.empty());
  EXPECT_TRUE(f.c->listeners.empty());
}

// The listeners sit at 0, 1 and 2 and the walk starts at 2. After the callback only index 0 is
// left, so stepping down to 1 would read past the end; the walk must go on at 0. The second is
// therefore never told.
TEST(FileSystemManagerTest, ListenerThatRemovesTwoDuringAnEventEndsTheWalkSafely) {
  Fixture f;
  Log told;
  P<Listener> first = P<Listener>::adopt(new Listener("first", told));
  P<Listener> second = P<Listener>::adopt(new Listener("second", told));
  P<Listener> third = P<Listener>::adopt(new Listener("third", told));
  f.manager->addVolumeListener(first.get());
  f.manager->addVolumeListener(second.get());
  f.manager->addVolumeListener(third.get());
  // Told first, the last one removes itself and the one before it: the
  // walk goes on below the new count.
  third->onTold = [&] {
    f.manager->removeVolumeListener(third.get());
    f.manager->removeVolumeListener(second.get());
  };
  f.b->arrive();
  EXPECT_EQ(told, (Log{"third.arrived", "first.arrived"}));
  f.manager->removeVolumeListener(first.get());
  EXPECT_TRUE(f.b->listeners.empty());
}

TEST(FileSystemManagerTest, GoneManagerIsNoLongerCalled) {
  Log log, told;
  P<FakeFileSystem> kept = P<FakeFileSystem>::adopt(new FakeFileSystem("k", "x", log));
  P<Listener> listener = P<Listener>::adopt(new Listener("l", told));
  {
    // The inner block ends the manager's life while the fake lives on. A subscription left behind
    // would be a dangling pointer in the fake's list.
    P<CFileSystemManager> manager = P<CFileSystemManager>::adopt(new CFileSystemManager());
    manager->addFileSystem(kept.get());
    manager->addOwnedVolumeListener(listener.get());
    EXPECT_EQ(kept->listeners.size(), 1u);
  }
  EXPECT_TRUE(kept->listeners.empty());
}

// Uses the real shared manager with no fakes. It takes file and shellid URIs but not winresicon
// ones, and a volume id needs its "osfs:" prefix: the bare "C:\" is refused.
TEST(FileSystemManagerTest, ProcessManagerHasTheOperatingSystemFileSystem) {
  IFileSystemManager& manager = *getFileSystemManager();
  EXPECT_TRUE(manager.supportsURI(uriOf(L"file:///C:/x").get()));
  EXPECT_TRUE(manager.supportsURI(uriOf(L"shellid:/").get()));
  P<IURI> icon = uriOf(L"winresicon:/C:/x.dll");
  EXPECT_FALSE(manager.supportsURI(icon.get()));
  try {
    manager.getFileObject(icon.get());
    ADD_FAILURE() << "no error";
  } catch (const CURITypeNotSupportedError& error) {
    ASSERT_TRUE(error.getURI());
    EXPECT_EQ(wide(error.getURI()->toString()), L"winresicon:/C:/x.dll");
  }
  EXPECT_TRUE(manager.getVolume(String(L"osfs:C:\\")));
  EXPECT_THROW(manager.getVolume(String(L"C:\\")), CInvalidVolumeIDError);
}

}  // namespace
}  // namespace quon
