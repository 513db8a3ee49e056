/*
 * Drives colliders and rigidbodies from Lua scripts and checks ray hits, overlaps, motion and
 * press events. Scripts place objects with a helper defined in SetUp; for events, a Listener is
 * attached by object name and writes what it hears into a shared list, which is compared after
 * some frames. A repeat of the latest event is not added, so the list does not depend on how many
 * steps an overlap lasts.
 */
#include "support/LuaTest.h"
#include "velto/device/Input.h"
#include "velto/physics/Collider.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

using testing::ElementsAre;

std::vector<std::string> heard;

class Listener : public ScriptBehaviour {
 public:
  void OnOverlapBegin(Collider& other) override { Note("begin " + other.GetName()); }
  void OnOverlapKeep(Collider& other) override { Note("keep " + other.GetName()); }
  void OnOverlapLeave(Collider& other) override { Note("leave " + other.GetName()); }
  void OnCollisionBegin(const Collision& collision) override {
    Note(Format("hit {0} {1:F0}", collision.collider->GetName(), collision.normal.y));
  }
  void OnPressDown() override { Note("down"); }
  void OnPressUp() override { Note("up"); }

 private:
  static void Note(const std::string& event) {
    if (heard.empty() || heard.back() != event) heard.push_back(event);
  }
};

class PhysicsTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    heard.clear();
    Run(R"(
      V2, V3 = Velto.Vector2, Velto.Vector3
      function place(name, class, x, y, z)
        local object = Velto.SceneObject(name)
        object.transform.position = V3(x, y, z)
        return object:AddComponent(class)
      end)");
  }
  static void Listen(const char* name) { SceneObject::Find(name)->AddComponent<Listener>(); }
};

TEST_F(PhysicsTest, RaysAndBoundsFollowTheTransformAtOnce) {
  // The pill's lower cap is centred at y = 0.4, so the ray enters it sqrt(0.25 - 0.16) = 0.3
  // before z = 20, at 19.7. Mask 256 is 1 << 8, the box's new layer. Scaled by -2, the centre 0.25
  // moves to x = -0.5, and the half-width 1 puts the minimum at -1.5. A ray that starts inside the
  // box does not hit it.
  Run(R"(
    local box = place("box", Velto.BoxCollider, 0, 0, 400)
    local ball = place("ball", Velto.SphereCollider, 0, 0, 10)
    local pill = place("pill", Velto.CapsuleCollider, 0, 0.9, 20)
    local ray = Velto.Ray(V3(0, 0, 0), V3(0, 0, 1))
    local hits = Velto.Physics.RaycastAll(ray)
    expectEqual(#hits, 3)
    expectNear({hits[1].distance, hits[2].distance, hits[3].distance}, {9.5, 19.7, 399.5}, 0.01)
    expectNear(hits[3].normal, V3(0, 0, -1), 0.01)
    expectEqual(Velto.Physics.Raycast(ray, 9), nil)

    box.sceneObject.layer = 8
    box.transform.localScale = V3(-2, 1, 10)
    box.center = V3(0.25, 0, 0)
    expectNear(box.bounds.min, V3(-1.5, -0.5, 395))
    expectNear(Velto.Physics.Raycast(ray, 500, 256).point, V3(0, 0, 395), 0.01)
    expectEqual(box:Raycast(Velto.Ray(V3(0, 0, 400), V3(0, 0, 1)), 500), nil)

    pill.transform.eulerAngles = V3(0, 0, 90)
    expectNear(pill.bounds.size, V3(2, 1, 1))
    ball.enabled = false
    expectEqual(Velto.Physics.Raycast(ray).collider, box)
    expectEqual(Velto.Physics.OverlapSphere(V3(0, 0, 15), 6), {pill}))");
}

TEST_F(PhysicsTest, AMeshColliderHasItsTrianglesNotTheirBox) {
  // The point (3, 3) lies in the triangle's 4 by 4 box but beyond its slanted edge, where x + y =
  // 4. The direction of length 2 still gives a distance in world units.
  Run(R"(
    local mesh = Velto.Mesh()
    mesh.vertices = {V3(0, 0, 0), V3(0, 4, 0), V3(4, 0, 0)}
    mesh.triangles = {0, 1, 2}
    place("wall", Velto.MeshCollider, 0, 0, 5).sharedMesh = mesh
    expectNear(Velto.Physics.Raycast(V3(1, 1, 0), V3(0, 0, 2)).distance, 5)
    expectEqual(Velto.Physics.Raycast(V3(3, 3, 0), V3(0, 0, 1)), nil))");
}

TEST_F(PhysicsTest, ABodyFallsThroughATriggerAndRestsOnTheFloor) {
  Run(R"(
    place("floor", Velto.BoxCollider, 0, -0.5, 0).size = V3(20, 1, 20)
    place("zone", Velto.BoxCollider, 0, 3, 0).isTrigger = true
    body = place("crate", Velto.BoxCollider, 0, 6, 0).sceneObject:AddComponent(Velto.Rigidbody)
    body.interpolation = Velto.RigidbodyInterpolation.Interpolate)");
  Listen("crate");
  Frames(120);
  EXPECT_THAT(heard, ElementsAre("begin zone", "keep zone", "leave zone", "hit floor 1"));
  Run(R"(
    expectNear(body.transform.position, V3(0, 0.5, 0), 0.05)
    expectEqual(body.collisionFlags, Velto.CollisionFlags.Below)
    body.transform.position = V3(5, 50, 0)
    body.mass = 2
    body.constraints = Velto.RigidbodyConstraints.FreezePositionY
    body:AddForce(V3(6, 6, 0), Velto.ForceMode.Impulse))");
  // An impulse of 6 on mass 2 gives speed 3, so x = 8 means that 30 frames last one second. The
  // frozen axis holds against both gravity and the impulse's y part.
  Frames(30);
  Run("expectNear(body.transform.position, V3(8, 50, 0), 0.1)");
}

TEST_F(PhysicsTest, ABodyHearsOfTheOverlapsOfCollidersBelowIt) {
  // The wheel has the collider and the cart the body; the events go to the body's object.
  Run(R"(
    place("zone", Velto.BoxCollider, 0, 3, 0).isTrigger = true
    place("wheel", Velto.SphereCollider, 0, 6, 0).transform.parent =
        place("cart", Velto.Rigidbody, 0, 6, 0).transform)");
  Listen("cart");
  Frames(60);
  EXPECT_THAT(heard, ElementsAre("begin zone", "keep zone", "leave zone"));
}

TEST_F(PhysicsTest, AbsurdNumbersTakeABodyOutOfPlay) {
  // The impulses are just below the largest float, about 3.4e38, so further sums can overflow.
  Run(R"(
    place("floor", Velto.BoxCollider, 0, 0, 0).size = V3(1e38, 0, -1)
    for _, y in ipairs{0, 0, 1e30} do
      local body = place("ball", Velto.SphereCollider, 0, y, 0).sceneObject:AddComponent(Velto.Rigidbody)
      body:AddForce(V3(3e38, 0, 0), Velto.ForceMode.Impulse)
      body:AddTorque(V3(3e38, 0, 0), Velto.ForceMode.Impulse)
      body.drag = math.huge
    end)");
  Frames(10);
  EXPECT_TRUE(IsFinite(SceneObject::Find("ball")->GetTransform().GetPosition()));
}

TEST_F(PhysicsTest, APressEndsOnTheColliderWhereItBegan) {
  Run(R"(place("eye", Velto.Camera, 0, 0, 0); place("box", Velto.BoxCollider, 0, 0, 5))");
  Listen("box");
  // 640 360 is over the box and 10 10 is not. The first press ends on the box without having begun
  // there, so the box hears nothing of it; the second sends its up to the box though it is
  // released elsewhere.
  for (const char* event :
       {"touch down 0 10 10", "touch up 0 640 360", "touch down 0 640 360", "touch up 0 10 10"}) {
    Input::Inject(event);
    Frames(2);
  }
  EXPECT_THAT(heard, ElementsAre("down", "up"));
}

TEST_F(PhysicsTest, FlatCollidersAnswerPointsAndRays) {
  // The circle's radius 0.5 grows by its scale to 2, and its z plays no part. The polygon is
  // concave: at x = 2 it reaches only up to y = 1, so (2, 2) is outside.
  Run(R"(
    local circle = place("circle", Velto.CircleCollider2D, 10, 0, 100)
    circle.transform.localScale = V3(4, 4, 1)
    local notch = place("notch", Velto.PolygonCollider2D, 0, 0, 0)
    notch.points = {V2(0, 0), V2(4, 0), V2(4, 4), V2(2, 1), V2(0, 4)}
    expectEqual(Velto.Physics2D.OverlapPoint(V2(11.9, 0)), circle)
    expectEqual(Velto.Physics2D.OverlapPoint(V2(0.5, 2)), notch)
    expectEqual(Velto.Physics2D.OverlapPoint(V2(2, 2)), nil)

    local hit = Velto.Physics2D.Raycast(V2(6, 0.5), V2(-3, 0))
    expectNear({hit.distance, hit.normal.x}, {2, 1})
    expectNear(Velto.Physics2D.Raycast(V2(6, 0), V2(1, 0)).point, V2(8, 0))
    circle.enabled = false
    expectEqual(circle:OverlapPoint(V2(10, 0)), false))");
}

}  // namespace
}  // namespace velto
