#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/Cast.h"
#include "quon/core/P.h"
#include "quon/core/errors/CCastError.h"

namespace {

using quon::CastNode;
using quon::CObject;
using quon::IBase;
using quon::mustCast;
using quon::P;
using quon::probeCast;

class IFoo : public virtual IBase {};

// IBase is a virtual base of IFoo, so the object converts to IBase* without ambiguity although it
// is reached through two parents.
class CFoo : public CObject, public virtual IFoo {};

// Answers queryCast as configured: refusing, redirecting or offering
// alternatives. The library's own classes never do; the protocol must still
// honour objects that do.
class CSteering : public CObject {
 public:
  // With these defaults the object behaves like an ordinary one: it agrees, and offers neither a
  // redirect nor alternatives.
  bool agree = true;
  // Neither pointer owns its target; the World of the case keeps the objects and nodes alive while
  // the casts run.
  IBase* redirect = nullptr;
  CastNode* alternatives = nullptr;

  bool queryCast(const std::type_info&, IBase** redirectOut, CastNode** alternativesOut) override {
    *redirectOut = redirect;
    *alternativesOut = alternatives;
    return agree;
  }
};

// A steering object that is an IFoo itself.
class CSteeringFoo : public CSteering, public virtual IFoo {};

// Objects of one case; the expected results name one of them.
struct World {
  P<CFoo> foo = P<CFoo>::adopt(new CFoo);
  P<CFoo> otherFoo = P<CFoo>::adopt(new CFoo);
  P<CObject> plain = P<CObject>::adopt(new CObject);
  P<CSteering> steering = P<CSteering>::adopt(new CSteering);
  P<CSteeringFoo> steeringFoo = P<CSteeringFoo>::adopt(new CSteeringFoo);
  P<CSteering> helper = P<CSteering>::adopt(new CSteering);
  // The two nodes are linked from the start, so a case with a single alternative has to clear
  // first.next. As first points into its own World, a World must not be copied or moved.
  CastNode second = {nullptr, nullptr};
  CastNode first = {nullptr, &second};
};

enum class Which { kNull, kFoo, kOtherFoo, kSteeringFoo, kThrows };

// The IFoo that |which| names in |w|.
IFoo* pick(World& w, Which which) {
  switch (which) {
    case Which::kFoo:
      return w.foo.get();
    case Which::kOtherFoo:
      return w.otherFoo.get();
    case Which::kSteeringFoo:
      return w.steeringFoo.get();
    default:
      return nullptr;
  }
}

struct CastCase {
  const char* name;
  std::function<IBase*(World&)> setUp;  // returns the object to cast
  Which probeFollowing;                 // probeCast<IFoo>(object, true)
  Which probeNotFollowing;              // probeCast<IFoo>(object, false)
  Which must;                           // mustCast<IFoo>(object)
};

const CastCase kCastCases[] = {
    {"null object", [](World&) -> IBase* { return nullptr; }, Which::kNull, Which::kNull,
     Which::kNull},
    {"plain object of the type", [](World& w) -> IBase* { return w.foo.get(); }, Which::kFoo,
     Which::kFoo, Which::kFoo},
    {"plain object of another type", [](World& w) -> IBase* { return w.plain.get(); }, Which::kNull,
     Which::kNull, Which::kThrows},
    {"refuses although of the type",
     [](World& w) -> IBase* {
       w.steeringFoo->agree = false;
       return w.steeringFoo.get();
     },
     Which::kNull, Which::kNull, Which::kThrows},
    {"redirects to an object of the type",
     [](World& w) -> IBase* {
       w.steering->redirect = w.foo.get();
       return w.steering.get();
     },
     Which::kFoo, Which::kNull, Which::kFoo},
    {"redirect wins over its own type",
     [](World& w) -> IBase* {
       w.steeringFoo->redirect = w.foo.get();
       return w.steeringFoo.get();
     },
     Which::kFoo, Which::kSteeringFoo, Which::kFoo},
    {"redirects to an object of another type",
     [](World& w) -> IBase* {
       w.steeringFoo->redirect = w.plain.get();
       return w.steeringFoo.get();
     },
     Which::kNull, Which::kSteeringFoo, Which::kThrows},
    {"redirect chain is followed",
     [](World& w) -> IBase* {
       w.helper->redirect = w.foo.get();
       w.steering->redirect = w.helper.get();
       return w.steering.get();
     },
     Which::kFoo, Which::kNull, Which::kFoo},
    {"first alternative of the type wins",
     [](World& w) -> IBase* {
       w.first.object = w.plain.get();
       w.second.object = w.otherFoo.get();
       w.steering->alternatives = &w.first;
       return w.steering.get();
     },
     Which::kOtherFoo, Which::kOtherFoo, Which::kOtherFoo},
    {"own type comes before alternatives",
     [](World& w) -> IBase* {
       w.first.object = w.foo.get();
       w.first.next = nullptr;
       w.steeringFoo->alternatives = &w.first;
       return w.steeringFoo.get();
     },
     Which::kSteeringFoo, Which::kSteeringFoo, Which::kSteeringFoo},
    {"alternative's redirect is not followed",
     [](World& w) -> IBase* {
       w.helper->redirect = w.foo.get();
       w.first.object = w.helper.get();
       w.first.next = nullptr;
       w.steering->alternatives = &w.first;
       return w.steering.get();
     },
     Which::kNull, Which::kNull, Which::kThrows},
    {"refusing alternative is skipped",
     [](World& w) -> IBase* {
       w.steeringFoo->agree = false;
       w.first.object = w.steeringFoo.get();
       w.second.object = w.foo.get();
       w.steering->alternatives = &w.first;
       return w.steering.get();
     },
     Which::kFoo, Which::kFoo, Which::kFoo},
};

TEST(CastProtocolTest, StepsOfProbeAndMustSucceedCasts) {
  for (const CastCase& c : kCastCases) {
    World w;
    IBase* object = c.setUp(w);
    EXPECT_EQ(probeCast<IFoo>(object), pick(w, c.probeFollowing))
        << c.name << ": probe following redirects";
    EXPECT_EQ(probeCast<IFoo>(object, false), pick(w, c.probeNotFollowing))
        << c.name << ": probe not following redirects";
    if (c.must == Which::kThrows) {
      EXPECT_THROW(mustCast<IFoo>(object), quon::CCastError) << c.name << ": must-succeed cast";
    } else {
      EXPECT_EQ(mustCast<IFoo>(object), pick(w, c.must)) << c.name << ": must-succeed cast";
    }
  }
}

TEST(CastProtocolTest, CastToIBaseIsTheObjectOrItsRedirect) {
  World w;
  EXPECT_EQ(probeCast<IBase>(w.plain.get()), static_cast<IBase*>(w.plain.get()));
  EXPECT_EQ(mustCast<IBase>(nullptr), nullptr);

  w.steering->agree = false;
  EXPECT_EQ(probeCast<IBase>(w.steering.get()), nullptr);
  EXPECT_THROW(mustCast<IBase>(w.steering.get()), quon::CCastError);

  w.steering->agree = true;
  w.steering->redirect = w.foo.get();
  EXPECT_EQ(probeCast<IBase>(w.steering.get()), static_cast<IBase*>(w.foo.get()));
  EXPECT_EQ(probeCast<IBase>(w.steering.get(), false), static_cast<IBase*>(w.steering.get()));
  EXPECT_EQ(mustCast<IBase>(w.steering.get()), static_cast<IBase*>(w.foo.get()));
}

TEST(CastProtocolTest, CastToAClassFindsTheObject) {
  World w;
  IBase* asBase = w.foo.get();
  EXPECT_EQ(probeCast<CFoo>(asBase), w.foo.get());
  EXPECT_EQ(probeCast<const CFoo>(asBase), w.foo.get());
  EXPECT_EQ(probeCast<CSteering>(asBase), nullptr);
}

}  // namespace
