/*
 * Builds small scenes in a headless app and checks what ray queries, rigid bodies, triggers,
 * collisions and the character controller do with them. A test usually places its colliders with
 * Shape, lets Steps advance the fixed clock, then reads transforms, velocities, ray hits or the
 * counts kept by a listener component. Several tests cast a ray straight after a change with no
 * step between, so they also demand that queries see the scene as it stands at that moment. The
 * expected numbers follow from box sizes and positions, and from a mover that shifts its object by
 * 0.1 per fixed step.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/HeadlessApp.h"

namespace engine {
namespace {

class PhysicsTest : public ::testing::Test {
protected:
    // Place and layer are set before the component is added, so the collider starts out where and
    // on the layer the test wants it. The component is returned rather than the object, which lets
    // callers chain set_size or set_radius and still reach the object through gameObject().
    template <class C>
    C* Shape(const char* name, Vector3 position, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform().set_position(position);
        object->set_layer(layer);
        return object->AddComponent<C>();
    }
    // Runs frames until the given number of fixed steps has passed.
    void Steps(int steps) { app.RunFor(steps * Time::fixedDeltaTime() + 1e-4); }

    testsupport::HeadlessApp app;
};

// One row of the ray table. The mask holds one bit per layer, so 1u << 8 accepts colliders on
// layer 8 and no others.
struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    std::uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* expected; // name of the object hit first, or "" for a miss
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name when a
// case fails, instead of a dump of its bytes.
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class RaycastTable : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

// Each row casts against the same scene, whose columns stand 5 apart on x, so a ray straight down
// meets one column at most. The ray at x 2.5 falls in the gap between the box, which ends at 0.5,
// and the sphere, which begins at 4.
TEST_P(RaycastTable, FindsTheNearestAcceptedCollider) {
    Shape<BoxCollider>("box", {0, 0, 0});
    Shape<SphereCollider>("sphere", {5, 0, 0})->set_radius(1);
    // Four points span a tetrahedron with its top at (10, 1, 0), right under the ray cast for this
    // column.
    Shape<MeshCollider>("hull", {10, 0, 0})->set_points({{-1, -1, -1}, {1, -1, -1}, {0, 1, 0}, {0, -1, 1}});
    Shape<BoxCollider>("hidden", {15, 0, 0}, Physics::kIgnoreRaycastLayer);
    Shape<BoxCollider>("layer8", {20, 0, 0}, 8);
    // The trigger is centred at y 2 and a solid box at y -2 in the same column. A ray from above
    // names the first if triggers count and the second if they are ignored, so a skipped trigger
    // must not end the search.
    BoxCollider* trigger = Shape<BoxCollider>("trigger", {25, 2, 0});
    trigger->set_isTrigger(true);
    Shape<BoxCollider>("under trigger", {25, -2, 0});

    const RayCase& c = GetParam();
    RaycastHit hit;
    bool found = Physics::Raycast(c.origin, c.direction, hit, Physics::kInfinity, c.mask, c.triggers);
    // A miss becomes an empty name without reading the hit, so hits and misses can share one
    // expected column.
    EXPECT_EQ(found ? hit.gameObject()->name() : std::string(), c.expected);
}

// Leaves out the ignore-raycast layer: the same ray at x 15 misses with this mask and finds
// "hidden" with kAllLayers.
const std::uint32_t kDefault = Physics::kDefaultRaycastLayers;
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTable,
    ::testing::Values(
        RayCase{"box from above", {0, 10, 0}, {0, -1, 0}, kDefault, QueryTriggerInteraction::UseGlobal, "box"},
        RayCase{"sphere", {5, 10, 0}, {0, -1, 0}, kDefault, QueryTriggerInteraction::UseGlobal, "sphere"},
        RayCase{"convex hull", {10, 10, 0}, {0, -1, 0}, kDefault, QueryTriggerInteraction::UseGlobal, "hull"},
        RayCase{"between shapes", {2.5f, 10, 0}, {0, -1, 0}, kDefault, QueryTriggerInteraction::UseGlobal, ""},
        RayCase{"pointing away", {0, 10, 0}, {0, 1, 0}, kDefault, QueryTriggerInteraction::UseGlobal, ""},
        RayCase{"ignore-raycast layer", {15, 10, 0}, {0, -1, 0}, kDefault, QueryTriggerInteraction::UseGlobal, ""},
        RayCase{"ignore-raycast layer asked for",
                {15, 10, 0},
                {0, -1, 0},
                Physics::kAllLayers,
                QueryTriggerInteraction::UseGlobal,
                "hidden"},
        RayCase{"layer outside the mask", {20, 10, 0}, {0, -1, 0}, 1u << 0, QueryTriggerInteraction::UseGlobal, ""},
        RayCase{"layer in the mask", {20, 10, 0}, {0, -1, 0}, 1u << 8, QueryTriggerInteraction::UseGlobal, "layer8"},
        RayCase{
            "trigger hit by default", {25, 10, 0}, {0, -1, 0}, kDefault, QueryTriggerInteraction::UseGlobal, "trigger"},
        RayCase{
            "trigger skipped", {25, 10, 0}, {0, -1, 0}, kDefault, QueryTriggerInteraction::Ignore, "under trigger"}));

TEST_F(PhysicsTest, RaycastAllSortsByDistance) {
    // The farther box is made first, so plain creation order would give the wrong answer.
    Shape<BoxCollider>("far", {0, 0, 0});
    Shape<BoxCollider>("near", {0, 3, 0});
    auto hits = Physics::RaycastAll({0, 10, 0}, {0, -1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject()->name(), "near");
    // A default box is 1 high, so the near one, centred at y 3, has its top at 3.5. From y 10 that
    // is a distance of 6.5.
    EXPECT_NEAR(hits[0].distance, 6.5f, 1e-3f);
    EXPECT_NEAR(hits[0].point.y, 3.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.y, 1.f, 1e-3f);
    EXPECT_EQ(hits[1].gameObject()->name(), "far");
}

TEST_F(PhysicsTest, InactiveObjectsAndDisabledCollidersAreNotHit) {
    BoxCollider* box = Shape<BoxCollider>("box", {0, 0, 0});
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    // Switching off the object and switching off the collider are tried separately. No step runs
    // in between, so each change has to count for the very next ray.
    box->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    box->gameObject().SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    box->set_enabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
}

TEST_F(PhysicsTest, ObjectsUnderAnInactiveContainerNeverEnterTheWorld) {
    GameObject* pool = GameObject::Create("pool");
    pool->SetActive(false);
    GameObject* copy = GameObject::Create("copy", &pool->transform());
    // The copy itself was not switched off; its parent was. The collider is therefore added while
    // inactive through the hierarchy, and must stay out of reach of rays until the copy leaves the
    // pool.
    copy->AddComponent<BoxCollider>();
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    // Leaving the parent makes the copy active, and its collider must turn up at the origin
    // without a step.
    copy->transform().SetParent(nullptr);
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
}

TEST_F(PhysicsTest, MadeKinematicABodyStopsAndStaysStill) {
    Rigidbody* body = Shape<SphereCollider>("ball", {0, 10, 0})->gameObject().AddComponent<Rigidbody>();
    Steps(10);
    EXPECT_LT(body->velocity().y, -1.f);
    body->set_isKinematic(true);
    // The speed gathered in the fall is dropped by the switch itself, before another step runs.
    EXPECT_EQ(body->velocity(), Vector3());
    Vector3 held = body->transform().position();
    Steps(10);
    EXPECT_EQ(body->transform().position(), held);
    body->set_isKinematic(false);
    Steps(10);
    // Once free again the body falls anew from the held height, so gravity must still act on it
    // after the kinematic spell.
    EXPECT_LT(body->transform().position().y, held.y - 0.1f);
}

TEST_F(PhysicsTest, AKinematicBodyMadeFreeOnAFloorAndBesideAnotherMeetsThem) {
    // Held pieces side by side on a fixed floor touch nothing; freed, they rest on the floor
    // and push each other.
    Shape<BoxCollider>("floor", {0, -0.5f, 0})->set_size({20, 1, 20});
    Rigidbody* held = Shape<BoxCollider>("held", {0, 0.5f, 0})->gameObject().AddComponent<Rigidbody>();
    // The boxes are 1 wide but stand 0.9 apart, so they overlap by 0.1 from the start. While both
    // are kinematic this overlap must be left alone.
    Rigidbody* neighbour = Shape<BoxCollider>("neighbour", {0.9f, 0.5f, 0})->gameObject().AddComponent<Rigidbody>();
    held->set_isKinematic(true);
    neighbour->set_isKinematic(true);
    Steps(10);
    EXPECT_FLOAT_EQ(neighbour->transform().position().x, 0.9f);
    held->set_isKinematic(false);
    neighbour->set_isKinematic(false);
    Steps(50);
    EXPECT_NEAR(held->transform().position().y, 0.5f, 0.05f) << "rests on the floor";
    // Freed, the pair has to separate from 0.9 to nearly a full box width. The limit of 0.99
    // leaves the solver a little remaining overlap.
    EXPECT_GT(neighbour->transform().position().x - held->transform().position().x, 0.99f) << "pushed apart";
}

TEST_F(PhysicsTest, ForceAtAPointOffTheCentreSpinsTheBody) {
    // Gravity is off, so motion comes from the applied force alone, and the bodies stand 10 apart
    // so that they cannot touch.
    auto make = [&](const char* name, float x) {
        Rigidbody* body = Shape<BoxCollider>(name, {x, 0, 0})->gameObject().AddComponent<Rigidbody>();
        body->set_useGravity(false);
        return body;
    };
    Rigidbody* centred = make("centred", 0);
    Rigidbody* offset = make("offset", 10);
    Steps(1);
    centred->AddForceAtPosition({0, 0, 100}, centred->transform().position());
    // A push of 100 along z, applied 0.5 above the centre, has a turning moment of 0.5 * 100 = 50
    // about x. The centred push has no lever arm and must give speed without spin.
    offset->AddForceAtPosition({0, 0, 100}, offset->transform().position() + Vector3{0, 0.5f, 0});
    Steps(1);
    EXPECT_GT(centred->velocity().z, 0.f);
    EXPECT_NEAR(centred->angularVelocity().Magnitude(), 0.f, 1e-5f);
    EXPECT_GT(offset->angularVelocity().Magnitude(), 0.1f);
}

// Moves its object along +z every fixed step, as the item row does.
class Conveyor : public MonoBehaviour {
protected:
    // Writes the transform directly, with no force or velocity involved. Ten steps make one unit,
    // the figure from which the tests below derive their distances.
    void FixedUpdate() override { transform().set_localPosition(transform().localPosition() + Vector3{0, 0, 0.1f}); }
};

TEST_F(PhysicsTest, KinematicChildFollowsItsParentMovedInFixedUpdate) {
    GameObject* row = GameObject::Create("row");
    row->AddComponent<Conveyor>();
    GameObject* piece = GameObject::Create("piece", &row->transform());
    piece->AddComponent<BoxCollider>();
    piece->AddComponent<Rigidbody>()->set_isKinematic(true);
    Steps(20);
    float z = row->transform().position().z;
    // 20 steps of 0.1 make 2; the tolerance allows for one step more or less.
    EXPECT_NEAR(z, 2.f, 0.15f);
    RaycastHit hit;
    // The ray is aimed where the parent now is, so it hits only if the child's collider came
    // along. The later ray at z 0 shows that no collider stayed behind at the start.
    ASSERT_TRUE(Physics::Raycast({0, 10, z}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), piece);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
}

TEST_F(PhysicsTest, FreeChildOfAMovingParentIsCarriedAlongUntilTakenOut) {
    GameObject* row = GameObject::Create("row");
    row->AddComponent<Conveyor>();
    GameObject* piece = GameObject::Create("piece", &row->transform());
    piece->AddComponent<BoxCollider>();
    // Without gravity, any movement before the piece is taken out comes from its parent.
    piece->AddComponent<Rigidbody>()->set_useGravity(false);
    Steps(10);
    EXPECT_NEAR(piece->transform().position().z, 1.f, 0.15f);
    piece->transform().SetParent(nullptr);
    float left = piece->transform().position().z;
    Steps(10);
    // Being carried must change the place without leaving a speed behind: once detached, the piece
    // stays where it was let go, though it had moved 0.1 per step until then.
    EXPECT_NEAR(piece->transform().position().z, left, 1e-3f);
}

TEST_F(PhysicsTest, AFixedColliderMovedAfterItWasPlacedIsFoundWhereItWent) {
    BoxCollider* box = Shape<BoxCollider>("box", {0, 0, 0});
    GameObject* holder = GameObject::Create("holder");
    // The holder is at the origin when it takes this box, so the box stays at (0, 0, 3). It later
    // moves through its parent alone, while the other box is moved by its own transform.
    Shape<BoxCollider>("held", {0, 0, 3})->transform().SetParent(&holder->transform());
    Steps(2);
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    EXPECT_TRUE(Physics::Raycast({0, 5, 3}, {0, -1, 0}));
    box->transform().set_position({5, 0, 0});
    // Takes the held box to (-5, 0, 3). The rays below follow at once, so both moves must reach
    // the world by the time of the query, even for colliders without a body.
    holder->transform().set_position({-5, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    EXPECT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 5, 3}, {0, -1, 0}));
    EXPECT_TRUE(Physics::Raycast({-5, 5, 3}, {0, -1, 0}));
}

// Counts the contact messages sent to its object. Adding it to one side of a pair shows what that
// side was told, and adding it later shows what a latecomer hears.
class ContactCounter : public MonoBehaviour, public ITriggerListener, public ICollisionListener {
public:
    int triggerEnters = 0, triggerStays = 0, triggerExits = 0, collisionEnters = 0;
    void OnTriggerEnter(Collider&) override { ++triggerEnters; }
    void OnTriggerStay(Collider&) override { ++triggerStays; }
    void OnTriggerExit(Collider&) override { ++triggerExits; }
    void OnCollisionEnter(const Collision&) override { ++collisionEnters; }
};

TEST_F(PhysicsTest, TriggerEnterFiresOncePerContactOnBothObjects) {
    BoxCollider* volume = Shape<BoxCollider>("volume", {0, 5, 0});
    volume->set_size({4, 1, 4});
    volume->set_isTrigger(true);
    auto* volumeCounter = volume->gameObject().AddComponent<ContactCounter>();
    SphereCollider* ball = Shape<SphereCollider>("ball", {0, 8, 0});
    ball->set_radius(0.25f);
    ball->gameObject().AddComponent<Rigidbody>();
    auto* ballCounter = ball->gameObject().AddComponent<ContactCounter>();
    // Long enough for the ball to enter at the volume's top, y 5.5, and leave below its underside
    // at 4.5, so the exit is counted as well as the enter. The volume has no body of its own and
    // must still be told.
    Steps(80);
    EXPECT_EQ(volumeCounter->triggerEnters, 1);
    EXPECT_EQ(volumeCounter->triggerExits, 1);
    EXPECT_EQ(ballCounter->triggerEnters, 1);
    EXPECT_LT(ball->transform().position().y, 4.f); // passed through
}

TEST_F(PhysicsTest, TriggerMeetsAKinematicBodyMovedByCode) {
    BoxCollider* volume = Shape<BoxCollider>("volume", {0, 0, 2});
    volume->set_isTrigger(true);
    auto* counter = volume->gameObject().AddComponent<ContactCounter>();
    GameObject* row = GameObject::Create("row");
    row->AddComponent<Conveyor>();
    // With a half depth of 0.25, the row touches the volume (z 1.5 to 2.5) while its own z lies
    // between 1.25 and 2.75. At 0.1 per step that is roughly steps 13 to 27 of the 40, so both the
    // enter and the exit fall inside the run.
    row->AddComponent<BoxCollider>()->set_size({0.5f, 0.5f, 0.5f});
    row->AddComponent<Rigidbody>()->set_isKinematic(true);
    Steps(40);
    EXPECT_EQ(counter->triggerEnters, 1);
    EXPECT_EQ(counter->triggerExits, 1);
}

TEST_F(PhysicsTest, AKinematicBodyMovedIntoAFreeOneMeetsItAndPushesItAhead) {
    // No ray asks for the world between steps, so only the step itself places the pusher.
    BoxCollider* resting = Shape<BoxCollider>("resting", {0, 0, 3});
    Rigidbody* free = resting->gameObject().AddComponent<Rigidbody>();
    free->set_useGravity(false);
    auto* counter = resting->gameObject().AddComponent<ContactCounter>();
    GameObject* pusher = GameObject::Create("pusher");
    pusher->AddComponent<Conveyor>();
    pusher->AddComponent<BoxCollider>();
    pusher->AddComponent<Rigidbody>()->set_isKinematic(true);
    // The unit boxes meet when the pusher reaches z 2, about halfway. By the end it is near z 4,
    // so the free box, kept a box width ahead, should be near 5.
    Steps(40);
    EXPECT_EQ(counter->collisionEnters, 1);
    // Passing 4 shows a lasting push and not just a nudge at first contact, as the box began at 3.
    EXPECT_GT(free->transform().position().z, 4.f) << "pushed on from where it rested";
    EXPECT_GT(free->transform().position().z, pusher->transform().position().z) << "kept ahead of the pusher";
}

// A kinematic body held inside a trigger volume, as a piece inside its item.
class HeldInATrigger : public PhysicsTest {
protected:
    HeldInATrigger() {
        volume->set_size({4, 4, 4});
        volume->set_isTrigger(true);
        held->gameObject().AddComponent<Rigidbody>()->set_isKinematic(true);
    }
    // Members are built after the base fixture's app and before the constructor body that
    // configures them. The volume is declared first so that its handle gets the lower index, on
    // which the test with the Recruiter depends.
    BoxCollider* volume = Shape<BoxCollider>("volume", {0, 0, 0});
    BoxCollider* held = Shape<BoxCollider>("held", {0, 0, 0});
};

TEST_F(HeldInATrigger, StaysReachAListenerAddedWhileThePairTouches) {
    auto* volumeCounter = volume->gameObject().AddComponent<ContactCounter>();
    Steps(5);
    // Of five steps the first brings the enter and the rest bring stays, hence at least 4.
    const int staysBefore = volumeCounter->triggerStays;
    auto* late = held->gameObject().AddComponent<ContactCounter>();
    Steps(10);
    EXPECT_EQ(volumeCounter->triggerEnters, 1);
    EXPECT_GE(staysBefore, 4);
    EXPECT_EQ(late->triggerEnters, 0);
    // The newcomer gets no enter, as the pair was already announced to the other side. Comparing
    // it with the growth of the volume's count holds whatever the exact number of steps run.
    EXPECT_EQ(late->triggerStays, volumeCounter->triggerStays - staysBefore);
    EXPECT_GE(late->triggerStays, 10);
}

TEST_F(HeldInATrigger, APairNobodyHeardEntersForAListenerGivenLater) {
    Steps(5);
    auto* late = held->gameObject().AddComponent<ContactCounter>();
    Steps(3);
    // Unlike the test above, no listener was there when the pair first touched, so the enter is
    // still owed. The three steps then give one enter and at least two stays.
    EXPECT_EQ(late->triggerEnters, 1);
    EXPECT_GE(late->triggerStays, 2);
    held->transform().set_position({0, 10, 0});
    Steps(1);
    EXPECT_EQ(late->triggerExits, 1);
}

// On its first stay, gives the other object of the pair a listener of its own.
class Recruiter : public MonoBehaviour, public ITriggerListener {
public:
    ContactCounter* recruited = nullptr;
    void OnTriggerStay(Collider& other) override {
        // Adds a component while the pair is still being told of its stay. The stored pointer
        // keeps later stays from adding another.
        if (!recruited) recruited = other.gameObject().AddComponent<ContactCounter>();
    }
};

TEST_F(HeldInATrigger, AListenerGivenInAnotherListenersStayHearsThatSameStay) {
    // The volume's side of the pair is told first.
    ASSERT_LT(volume->handle().index, held->handle().index);
    auto* recruiter = volume->gameObject().AddComponent<Recruiter>();
    Steps(3); // enter, then two stays
    ASSERT_NE(recruiter->recruited, nullptr);
    // The first stay recruits the counter, which must hear that same stay and then the second.
    // Were it heard only from the next step on, the count would be 1. This needs the volume's side
    // told first, which the assertion on the indices guards.
    EXPECT_EQ(recruiter->recruited->triggerStays, 2);
}

TEST_F(PhysicsTest, MorePairsThanTheFirstPoolHoldsComeAndGoWholeTwice) {
    BoxCollider* volume = Shape<BoxCollider>("volume", {0, 0, 0});
    volume->set_size({20, 1, 20});
    volume->set_isTrigger(true);
    auto* counter = volume->gameObject().AddComponent<ContactCounter>();
    // 65 * 65 gives 4,225 pairs.
    constexpr int kSide = 65; // more pairs than the 4,096 of the dispatcher's first pools
    for (int x = 0; x < kSide; ++x) {
        for (int z = 0; z < kSide; ++z) {
            // Centres run from -9.6 to 9.6, inside the volume's reach of 10. A spacing of 0.3
            // against a radius of 0.1 keeps the balls clear of one another.
            SphereCollider* ball = Shape<SphereCollider>("ball", {x * 0.3f - 9.6f, 0, z * 0.3f - 9.6f});
            ball->set_radius(0.1f);
            ball->gameObject().AddComponent<Rigidbody>()->set_isKinematic(true);
        }
    }
    // The counters are never reset, so the totals are 4,225 after the first round and 8,450 after
    // the second. The repeat shows that pairs can all come back after they have all ended.
    for (int round = 1; round <= 2; ++round) {
        volume->transform().set_position({0, 0, 0});
        Steps(2);
        EXPECT_EQ(counter->triggerEnters, round * kSide * kSide);
        // Moving the one volume away ends each pair at the same time.
        volume->transform().set_position({0, 50, 0});
        Steps(2);
        EXPECT_EQ(counter->triggerExits, round * kSide * kSide);
    }
}

TEST_F(PhysicsTest, FallingBodyLandsOnAFloorWithOneContact) {
    Shape<BoxCollider>("floor", {0, 0, 0})->set_size({10, 1, 10});
    SphereCollider* ball = Shape<SphereCollider>("ball", {0, 3, 0});
    ball->gameObject().AddComponent<Rigidbody>();
    auto* counter = ball->gameObject().AddComponent<ContactCounter>();
    Steps(150);
    // The floor's top is at 0.5 and the ball's radius is 0.5, so it rests at y 1. The single enter
    // means that settling must not be reported as fresh contacts.
    EXPECT_NEAR(ball->transform().position().y, 1.f, 0.05f);
    EXPECT_EQ(counter->collisionEnters, 1);
}

TEST_F(PhysicsTest, LayersCanBeToldNotToCollide) {
    Shape<BoxCollider>("floor", {0, 0, 0}, 9)->set_size({10, 1, 10});
    SphereCollider* ball = Shape<SphereCollider>("ball", {0, 3, 0}, 8);
    ball->gameObject().AddComponent<Rigidbody>();
    Physics::IgnoreLayerCollision(8, 9);
    // Read back with the layers swapped, since the setting belongs to the pair and not to an
    // order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Steps(100);
    // The floor's underside is at -0.5, so below -1 the ball has passed through.
    EXPECT_LT(ball->transform().position().y, -1.f);
}

TEST_F(PhysicsTest, AnObjectMovedToAnIgnoredLayerLetsOthersThrough) {
    BoxCollider* floor = Shape<BoxCollider>("floor", {0, 0, 0}, 9);
    floor->set_size({10, 1, 10});
    SphereCollider* ball = Shape<SphereCollider>("ball", {0, 3, 0}, 8);
    ball->gameObject().AddComponent<Rigidbody>();
    Physics::IgnoreLayerCollision(8, 10);
    // Both shapes enter the world while the floor is on layer 9, which does stop the ball. The
    // change to layer 10 must then reach a collider already placed, before the ball has fallen far
    // from y 3.
    Steps(2);
    floor->gameObject().set_layer(10);
    Steps(100);
    EXPECT_LT(ball->transform().position().y, -1.f);
}

TEST_F(PhysicsTest, CharacterControllerSlidesAlongAWall) {
    Shape<BoxCollider>("wall", {2, 1, 0})->set_size({1, 4, 10});
    Shape<BoxCollider>("floor", {0, -0.5f, 0})->set_size({20, 1, 20});
    GameObject* player = GameObject::Create("player");
    player->transform().set_position({0, 1, 0});
    auto* controller = player->AddComponent<CharacterController>();
    // The wall fills x 1.5 to 2.5, so a move of 3 would end beyond it. The controller must neither
    // go through nor stop dead: it loses the part into the wall and keeps sliding along z.
    CollisionFlags flags = controller->Move({3, 0, 1});
    EXPECT_TRUE(flags & CollisionFlags::Sides);
    // The limit works out at 1.06, short of the wall's face by nearly the player's half width.
    EXPECT_LT(player->transform().position().x, 1.5f - 0.49f + 0.05f);
    EXPECT_GT(player->transform().position().z, 0.5f);
    // The floor's top is at 0, so the requested drop of 1 is blocked almost at once and the player
    // stays near y 1, now grounded.
    controller->Move({0, -1, 0});
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(player->transform().position().y, 1.f, 0.05f);
}

} // namespace
} // namespace engine
