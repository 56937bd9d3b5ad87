// A callback bound to an engine object holds it weakly: once the object is destroyed the callback
// does nothing.
#include <gtest/gtest.h>

#include "core/observables/KvCallback.h"
#include "core/observables/KvObservable.h"
#include "engine/core/Engine.h"
#include "engine/object/SceneObject.h"
#include "support/Sandbox.h"

namespace {

struct Plain {
    int calls = 0;
    void Hit(int n) { calls += n; }
};

TEST(KvCallback, ATargetThatDiedIsNotCalled) {
    engine::test::Sandbox sandbox;
    engine::SceneObject* obj = sandbox.Create("Target");
    KvCallback<bool> setActive(obj, &engine::SceneObject::SetActive);
    ASSERT_TRUE(setActive);
    setActive(false);
    EXPECT_FALSE(obj->activeSelf());
    KvCallback<bool> copy = setActive;
    sandbox.engine().DestroyNow(obj);
    EXPECT_TRUE(copy.targetDied());
    EXPECT_FALSE(copy) << "reads as empty";
    copy(true);  // freed memory under the old raw pointer: the sanitiser stopped here
    setActive(true);
    EXPECT_TRUE(setActive == copy) << "identity stays for removal from a list";
}

TEST(KvCallback, PlainTargetsAndFunctionsStillCall) {
    Plain p;
    KvCallback<int> hit(&p, &Plain::Hit);
    hit(2);
    EXPECT_EQ(p.calls, 2);
    EXPECT_FALSE(hit.targetDied());
    static int free = 0;
    KvCallback<int> f(+[](int n) { free += n; });
    f(3);
    EXPECT_EQ(free, 3);
}

}  // namespace
