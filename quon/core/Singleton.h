#ifndef QUON_CORE_SINGLETON_H
#define QUON_CORE_SINGLETON_H

#include <atomic>
#include <cstdint>
#include <new>
#include <typeinfo>
#include <utility>

#include "quon/core/P.h"

namespace quon {

class Mutex;

// The library's global lock: one re-entrant lock that serialises the making
// of every service, made on its first use (which may come from any static
// constructor) and never destroyed: a static made before it may still build
// strings or ask for services in its exit destructor.
const Mutex& getSingletonMutex();

// Whether a service is released when the process exits.
enum class SingletonRelease {
  // The holder drops its object at exit, in reverse order of completion;
  // later calls of its accessor raise CError (Mend: the plain accessor
  // would wait for ever on markers that nothing writes again).
  kAtExit,
  // The object lives until the process ends: constants that anything,
  // exit-time code and the error raised for a released service included,
  // may need (the shared encodings and null strings). Mend: released at
  // exit, as the plain steps release every service, they would be gone
  // while exit-time code still builds strings.
  kNever,
};

// The record behind one service accessor. It is all zero before first use
// and trivially destructible, so it needs no static construction: the
// object is released by the exit destructor that its first making
// registers, which puts services in reverse order of completion on the run
// time's exit list (a service made inside another's maker goes after it).
class CSingletonHolder {
 public:
  // Written, in this order, once the object is complete.
  static constexpr std::uint32_t kMarker1 = 0x3d92a405;
  static constexpr std::uint32_t kMarker2 = 0x73df5089;

  constexpr CSingletonHolder() noexcept
      : marker1_(0), marker2_(0), released_(false), created_(false) {}
  CSingletonHolder(const CSingletonHolder&) = delete;
  CSingletonHolder& operator=(const CSingletonHolder&) = delete;

  // Whether the object is complete; takes no lock.
  bool isComplete() const noexcept {
    return marker1_.load(std::memory_order_acquire) == kMarker1 &&
           marker2_.load(std::memory_order_acquire) == kMarker2;
  }

  // Whether the exit destructor has dropped the object; takes no lock.
  bool isReleased() const noexcept { return released_.load(std::memory_order_acquire); }

  // Under the global lock: unless another call made the object already,
  // runs |make| (which stores the object) and registers |exitDestructor|
  // (when not null) with the run time's exit list. An error of |make|
  // reaches the caller and leaves the holder as it was, so that the next
  // call tries again. Returns once the object is complete. Once the holder
  // is released it raises CError ("service used after its release: " and
  // the name of |type|) at once instead of waiting for an object that will
  // never come.
  void setUp(void (*make)(CSingletonHolder&), void (*exitDestructor)(), const std::type_info& type);

 protected:
  // Clears the markers and enters the released state.
  void markReleased() noexcept {
    marker1_.store(0, std::memory_order_relaxed);
    marker2_.store(0, std::memory_order_relaxed);
    released_.store(true, std::memory_order_release);
  }

 private:
  [[noreturn]] static void raiseReleased(const std::type_info& type);

  std::atomic<std::uint32_t> marker1_;
  std::atomic<std::uint32_t> marker2_;
  std::atomic<bool> released_;
  bool created_;  // guarded by the global lock; set while and after making
};

// The holder of a P<T>, kept in raw storage so that the holder itself stays
// trivially destructible.
template <class T>
class TSingletonHolder : public CSingletonHolder {
 public:
  constexpr TSingletonHolder() noexcept : storage_() {}

  // Valid once isComplete().
  const P<T>& object() const noexcept {
    return *std::launder(reinterpret_cast<const P<T>*>(storage_));
  }

  // Takes over the maker's reference.
  void store(P<T>&& object) noexcept { new (storage_) P<T>(std::move(object)); }

  // Clears the markers and marks the holder released, then drops the object.
  void release() noexcept {
    markReleased();
    std::launder(reinterpret_cast<P<T>*>(storage_))->~P<T>();
  }

 private:
  alignas(P<T>) unsigned char storage_[sizeof(P<T>)];
};

namespace internal {

// One holder per accessor, with the two functions its set-up needs.
template <class T, P<T> (*Maker)()>
struct SingletonOf {
  static TSingletonHolder<T> holder;
  static void make(CSingletonHolder&) { holder.store(Maker()); }
  static void exitDestructor() { holder.release(); }
};

template <class T, P<T> (*Maker)()>
TSingletonHolder<T> SingletonOf<T, Maker>::holder;

}  // namespace internal

// Returns the process-wide service that Maker makes on its first use; the
// service is released at exit, in reverse order of first use. Every service
// accessor of the library is one call of this template:
//
//   const P<IFoo>& getFoo() { return getSingleton<IFoo, &makeFoo>(); }
//
// where makeFoo returns the new object adopted by a P (count 1). A maker may
// use other accessors, but never, directly or through them, its own: that
// call would wait for ever on the object its own thread is making. Once the
// service exists a call costs two comparisons and takes no lock. After its
// release at exit, a call raises CError.
template <class T, P<T> (*Maker)(), SingletonRelease Release = SingletonRelease::kAtExit>
inline const P<T>& getSingleton() {
  using Singleton = internal::SingletonOf<T, Maker>;
  if (!Singleton::holder.isComplete()) {
    Singleton::holder.setUp(
        &Singleton::make,
        Release == SingletonRelease::kAtExit ? &Singleton::exitDestructor : nullptr, typeid(T));
  }
  return Singleton::holder.object();
}

// Whether the service that Maker makes has been released at exit; takes no
// lock and raises nothing. Code that may run at exit asks it before it uses
// a service it can do without:
//
//   if (isSingletonReleased<IFoo, &makeFoo>()) return kDefaultText;
template <class T, P<T> (*Maker)()>
inline bool isSingletonReleased() noexcept {
  return internal::SingletonOf<T, Maker>::holder.isReleased();
}

}  // namespace quon

#endif  // QUON_CORE_SINGLETON_H
