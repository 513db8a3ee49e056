/*
 * Checks scene objects, their components and their hierarchy: the order of hooks, destruction,
 * cloning, lookup by name and class, notices, messages and reparenting. Probe components write the
 * hooks they receive into a journal, and tests compare it with the expected sequence, emptying it
 * first where the setup has already written to it. A probe's `during` callback runs inside a hook,
 * which lets a test change the scene in the middle of an operation. Destroy merely dooms an object
 * until the end of a frame, while DestroyImmediate acts at once, so tests of leftovers run a frame
 * before they count shared objects.
 */
#include "SceneFixture.h"
#include "velto/assets/Asset.h"
#include "velto/core/Callback.h"
#include "velto/core/Random.h"

namespace velto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ObjectTest = SceneFixture;

// The order of -1 puts its frame hooks ahead of those of a plain Probe, even one created earlier.
class EarlyProbe : public Probe {
 public:
  static void Describe(Class<EarlyProbe>& c) { c.Base<Probe>().Order(-1); }
};

class LeafProbe : public Probe {};
class SealedProbe final : public Probe {};

// Shared data that is no component: a Holder owns it through a Ref, a clone gets its own copy, and
// AddComponent refuses its class.
struct Stats : Shared {
  static void Describe(Class<Stats>& c) {
    c.Field("power", &Stats::power).Field("aim", &Stats::aim);
  }
  int power = 0;
  Handle<Transform> aim;
};

class Holder : public ScriptBehaviour {
 public:
  static void Describe(Class<Holder>& c) {
    // A field marked Script alone is not stored, so a clone does not take it over and starts from
    // the default, as `scratch` shows.
    c.Base<ScriptBehaviour>()
        .Field("targets", &Holder::targets)
        .Field("stats", &Holder::stats)
        .Field("data", &Holder::data)
        .Field("scratch", &Holder::scratch, Script)
        .Message("Hit", &Holder::Hit)
        .Message("Reset", [](Holder& self) { self.scratch = 0; });
  }
  // Captures what is in place when the hook runs: -1 means that `stats` was still missing.
  void OnCreated() override { powerAtCreation = stats ? stats->power : -1; }
  void Hit(float amount) { scratch += amount; }

  std::vector<Handle<SceneObject>> targets;
  Ref<Stats> stats;
  Ref<DataAsset> data;
  float scratch = 0;
  int powerAtCreation = 0;
};

TEST_F(ObjectTest, HooksRunInTheOrderOfTheFrame) {
  SceneObject& object = AddProbe("a").GetSceneObject();
  SceneObject::Create("b").AddComponent<EarlyProbe>();
  EXPECT_THAT(TakeJournal(), ElementsAre("a created", "a enabled", "b created", "b enabled"));
  // Hooks run in rounds, each going to both components before the next begins. "first" comes once,
  // ahead of a component's first physics hook.
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("b first", "a first", "b physics", "a physics", "b frame",
                                         "a frame", "b late", "a late"));

  const Handle<SceneObject> handle = &object;
  // A second Destroy before the frame ends adds no second pair of hooks. The doomed object gets no
  // more frame hooks but stays reachable until the end.
  Destroy(&object);
  Destroy(&object);
  EXPECT_TRUE(handle && handle->IsDoomed());
  Frames(1);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("b physics", "b frame", "b late", "a disabled", "a destroyed"));
  SceneObject::Create("takes the freed slot");
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->GetName(), Error);
}

TEST_F(ObjectTest, AnInactiveObjectIsCreatedAtItsFirstActivation) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetActive(false);
  Probe& probe = AddProbe("a", &parent.GetTransform());
  AddProbe("never", &parent.GetTransform()).GetSceneObject().SetActive(false);
  // Creation waits for an active object, not for an enabled component: the parent's activation
  // brings "created" although the probe is off, and "enabled" follows when it is switched on. The
  // other probe's own object stays inactive, so it gets no hook, not even at its destruction.
  probe.SetEnabled(false);
  EXPECT_THAT(journal, IsEmpty());

  parent.SetActive(true);
  probe.SetEnabled(true);
  parent.SetActive(false);
  DestroyImmediate(&parent);
  EXPECT_THAT(journal, ElementsAre("a created", "a enabled", "a disabled", "a destroyed"));
}

// A hook that switches another tree on or off must not keep the rest of its own from switching.
TEST_F(ObjectTest, SwitchingATreeReachesAllOfItWhileAHookSwitchesAnother) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetActive(false);
  Probe& first = AddProbe("first", &parent.GetTransform());
  AddProbe("second", &parent.GetTransform());
  SceneObject& other = AddProbe("other").GetSceneObject();
  // Turns `other` the opposite way of the hook just received, so a switch of one tree begins in
  // the middle of another's.
  first.during = [&](const std::string& hook) {
    if (hook == "enabled" || hook == "disabled") other.SetActive(hook == "disabled");
  };
  TakeJournal();

  parent.SetActive(true);
  parent.SetActive(false);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("first created", "first enabled", "other disabled", "second created",
                          "second enabled", "first disabled", "other enabled", "second disabled"));
}

TEST_F(ObjectTest, AChildThatLeavesADoomedParentLivesOn) {
  Probe& parent = AddProbe("parent");
  const Handle<Probe> child = &AddProbe("child", &parent);
  // Doom covers the whole tree but is not final: leaving the parent before the frame ends takes
  // the child out of it.
  Destroy(&parent.GetSceneObject());
  EXPECT_TRUE(child->IsDoomed());
  child->GetTransform().SetParent(nullptr);
  Frames(2);
  EXPECT_EQ(journal.back(), "child late");
}

// Every hook does something drastic to some object. Whatever happens, each component's hooks must
// come in pairs, and nothing may be left over.
TEST_F(ObjectTest, HooksMayChangeAnything) {
  const std::size_t objectsBefore = CountSharedObjects();
  Random random(7);
  std::vector<Handle<Probe>> probes;
  const auto pick = [&] { return probes[random.Range(0, int(probes.size()))].Get(); };
  int budget = 0;
  const auto meddle = [&](Probe& self, Probe& other) {
    switch (random.Range(0, 16)) {
      case 0:
        return DestroyImmediate(&other.GetSceneObject());
      case 1:
        return DestroyImmediate(&self.GetSceneObject().GetRoot());
      case 2:
        return DestroyImmediate(&self);
      case 3:
        return Destroy(&other.GetSceneObject());
      case 4:
        return other.SetEnabled(!other.IsEnabled());
      case 5:
        return self.GetSceneObject().SetActive(false);
      case 6:
        return self.GetTransform().SetParent(&other.GetTransform());
      case 7:
        return other.GetTransform().SetParent(&self.GetTransform());
      default:
        return other.GetSceneObject().SetActive(true);
    }
  };
  std::map<int, int> enabled;
  for (int round = 0; round < 300; ++round) {
    probes.clear();
    // Probes 0 and 4 are roots. The others hang from an earlier probe, so `pick` is never asked
    // for one while the list is empty.
    for (int i = 0; i < 8; ++i) probes.emplace_back(&AddProbe("p", i % 4 ? pick() : nullptr));
    for (const Handle<Probe>& probe : probes) {
      // The balance is 1 while a probe is enabled and 0 otherwise. It starts at 1 because AddProbe
      // has already run "enabled"; a frame hook sent to a disabled probe would find 0 and fail.
      enabled[probe->GetInstanceId()] = 1;
      probe->during = [&, self = probe.Get()](const std::string& hook) {
        int& balance = enabled[self->GetInstanceId()];
        balance += (hook == "enabled") - (hook == "disabled");
        EXPECT_EQ(balance, hook == "disabled" || hook == "destroyed" ? 0 : 1) << hook;
        if (hook == "destroyed") enabled.erase(self->GetInstanceId());
        // Meddling comes last, as it may destroy `self` along with the function that is running.
        // The budget ends chains of hooks that set off further hooks.
        Probe* other = pick();
        if (other && budget-- > 0) meddle(*self, *other);
      };
    }
    budget = 20;
    Frames(2);
    Scene::Clear();
  }
  Frames(1);
  // An entry goes only at "destroyed", so an empty map shows that each probe got that hook.
  EXPECT_THAT(enabled, IsEmpty());
  EXPECT_EQ(CountSharedObjects(), objectsBefore);
  EXPECT_THAT(log.TakeErrors(),
              testing::Each(testing::AnyOf(HasSubstr("own ancestor"), HasSubstr("is destroyed"))));
}

TEST_F(ObjectTest, CloningRemapsTheInsideAndSharesTheOutside) {
  SceneObject& outside = SceneObject::Create("outside");
  const Ref<SceneObject> original = SceneObject::CreateTemplate("hero");
  SceneObject& hand = SceneObject::Create("hand", &original->GetTransform());
  hand.GetTransform().SetLocalPosition({1, 2, 3});
  Holder& holder = original->AddComponent<Holder>();
  holder.targets = {&hand, &outside};
  holder.stats = Make<Stats>();
  holder.stats->power = 5;
  holder.stats->aim = &hand.GetTransform();
  holder.data = Make<DataAsset>();
  holder.scratch = 9;
  // Templates stay outside the scene, so lookup by name does not see them.
  EXPECT_EQ(SceneObject::Find("hero"), nullptr);

  SceneObject& clone = Instantiate(*original, {10, 0, 0}, FromEuler({0, 90, 0}));
  const Holder& copy = *clone.GetComponent<Holder>();
  SceneObject* copiedHand = SceneObject::Find("/hero(Clone)/hand");
  EXPECT_THAT(copy.targets, ElementsAre(copiedHand, &outside));
  // The plain Shared data is copied and its link remapped, while the asset is shared.
  EXPECT_NE(copy.stats, holder.stats);
  EXPECT_EQ(copy.stats->aim, &copiedHand->GetTransform());
  EXPECT_EQ(copy.data, holder.data);
  EXPECT_EQ(copy.powerAtCreation, 5);
  EXPECT_EQ(copy.scratch, 0);
  // Turned by 90 degrees about y, (1, 2, 3) becomes (3, 2, -1), and the root's 10 is added to x.
  EXPECT_LT(Distance(copiedHand->GetTransform().GetPosition(), Vector3(13, 2, -1)), 1e-5f);
  EXPECT_THROW(hand.GetTransform().SetParent(&outside.GetTransform()), Error);
}

// Big enough that the lookup of copies outgrows its first size, and cloned twice, so that the
// second clone cannot mistake the first one's copies for its own.
TEST_F(ObjectTest, EachCloneOfABigTreeRefersToItsOwnCopies) {
  constexpr int kObjects = 300;
  const Ref<SceneObject> original = SceneObject::CreateTemplate("tree");
  std::vector<SceneObject*> objects = {original.Get()};
  for (int i = 1; i < kObjects; ++i) {
    // Object i hangs from object (i - 1) / 2, which makes a binary tree: 1 and 2 under 0, 3 and 4
    // under 1. The root has no Holder, so a clone has 299.
    SceneObject& parent = *objects[(i - 1) / 2];
    objects.push_back(&SceneObject::Create(Format("node{0}", i), &parent.GetTransform()));
    Holder& holder = objects.back()->AddComponent<Holder>();
    holder.targets = {&parent};
    holder.stats = Make<Stats>();
    holder.stats->aim = &original->GetTransform();
  }

  std::vector<const Stats*> seen;
  for (int copy = 0; copy < 2; ++copy) {
    const SceneObject& root = Instantiate(*original);
    const std::vector<Holder*> holders = root.GetComponentsInChildren<Holder>();
    ASSERT_EQ(std::ssize(holders), kObjects - 1);
    for (const Holder* holder : holders) {
      EXPECT_EQ(holder->targets.at(0), holder->GetSceneObject().GetParent());
      EXPECT_EQ(holder->stats->aim, &root.GetTransform());
      seen.push_back(holder->stats.Get());
    }
  }
  // Both clones are still alive, so two equal addresses would mean that holders share one Stats.
  std::ranges::sort(seen);
  EXPECT_EQ(std::ranges::adjacent_find(seen), seen.end());
}

// Kept through a setter that refuses some values, so that a clone can fail halfway.
class Picky : public ScriptBehaviour {
 public:
  // Stored as a property, the value passes through SetMood when it is cloned. Writing to `mood`
  // directly skips that check, which is how a test makes an original that cannot be cloned.
  static void Describe(Class<Picky>& c) {
    c.Base<ScriptBehaviour>().Property("mood", &Picky::GetMood, &Picky::SetMood, Stored | Script);
  }
  int GetMood() const { return mood; }
  void SetMood(int value) {
    Require(value >= 0, "a mood of {0} is refused", value);
    mood = value;
  }
  int mood = 0;
};

// The copies of a clone that failed are not taken for copies by the next clone of the same tree.
TEST_F(ObjectTest, ACloneThatFailsHalfwayLeavesNoCopiesBehind) {
  const std::size_t objectsBefore = CountSharedObjects();
  SceneObject& original = SceneObject::Create("original");
  SceneObject& child = SceneObject::Create("child", &original.GetTransform());
  child.AddComponent<Holder>().targets = {&original, &child};
  Picky& picky = SceneObject::Create("picky", &original.GetTransform()).AddComponent<Picky>();
  picky.mood = -1;
  EXPECT_THROW(Instantiate(original), Error);
  EXPECT_THROW(CloneAsTemplate(original), Error);

  picky.mood = 1;
  const SceneObject& copy = Instantiate(original);
  const Holder& twin = *copy.GetComponentInChildren<Holder>();
  // A leftover of the failed attempts would show up here as a target outside `copy`.
  EXPECT_THAT(twin.targets, ElementsAre(&copy, &twin.GetSceneObject()));
  EXPECT_EQ(copy.GetComponentInChildren<Picky>()->mood, 1);
  Scene::Clear();
  Frames(1);
  EXPECT_EQ(CountSharedObjects(), objectsBefore);
}

TEST_F(ObjectTest, CloningAComponentGivesItsOwnTwin) {
  SceneObject& original = SceneObject::Create("pair");
  original.AddComponent<Holder>();
  // The whole object is cloned, and the component returned is the one at the same place, here the
  // second.
  const Ref<Holder> twin = Cast<Holder>(original.AddComponent<Holder>().Clone());
  EXPECT_EQ(twin, SceneObject::Find("pair(Clone)")->GetComponents<Holder>().at(1));
}

TEST_F(ObjectTest, ATemplateGoesWithItsLastReference) {
  const std::size_t objectsBefore = CountSharedObjects();
  Ref<SceneObject> root = SceneObject::CreateTemplate("root");
  const Handle<Probe> probe = &AddProbe("child", &root->GetTransform());
  Frames(1);
  EXPECT_TRUE(probe);
  // Nothing but `root` holds the template. The child goes with it, and its probe never runs a
  // hook, as the empty journal shows.
  root = nullptr;
  Frames(1);
  EXPECT_FALSE(probe);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(CountSharedObjects(), objectsBefore);
}

TEST_F(ObjectTest, LookupsGoByPathAndByClass) {
  Probe& ui = AddProbe("UI");
  Probe& hidden = AddProbe("Canvas", &ui);
  // Comes before the other Canvas but is inactive, so each lookup must pass over it.
  hidden.GetSceneObject().SetActive(false);
  SceneObject& canvas = SceneObject::Create("Canvas", &ui.GetTransform());
  Probe& leaf = canvas.AddComponent<LeafProbe>();
  // A path matches the end of an object's full path; a leading slash ties it to a root.
  for (const char* path : {"Canvas", "UI/Canvas", "/UI/Canvas"}) {
    EXPECT_EQ(SceneObject::Find(path), &canvas) << path;
  }
  // UI is a root, so "A/UI/Canvas" asks for a parent that it lacks; an empty last name matches
  // nothing.
  for (const char* path : {"/Canvas", "Other/Canvas", "A/UI/Canvas", "UI/", ""}) {
    EXPECT_EQ(SceneObject::Find(path), nullptr) << path;
  }
  EXPECT_THAT(Scene::FindAll<Probe>(), ElementsAre(&ui, &leaf));
  EXPECT_THAT(Scene::FindAll<Probe>(true), ElementsAre(&ui, &hidden, &leaf));
  EXPECT_EQ(leaf.GetClass().name, "Velto.LeafProbe");
  canvas.SetName("Renamed");
  EXPECT_EQ(SceneObject::Find("UI/Renamed"), &canvas);
}

// A lookup by class skips objects that hold nothing of it, which must never skip a holder.
TEST_F(ObjectTest, LookupByClassFollowsWhatIsAddedRemovedAndCloned) {
  SceneObject& object = SceneObject::Create("Object");
  EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
  Probe& leaf = object.AddComponent<LeafProbe>();
  EXPECT_EQ(object.GetComponent<Probe>(), &leaf);
  EXPECT_EQ(object.GetComponent<ScriptBehaviour>(), &leaf);
  EXPECT_EQ(object.GetComponent<EarlyProbe>(), nullptr);
  Probe& early = object.AddComponent<EarlyProbe>();
  // EarlyProbe is no LeafProbe, so one class must vanish from the lookup while their common base
  // stays.
  DestroyImmediate(&leaf);
  EXPECT_EQ(object.GetComponent<LeafProbe>(), nullptr);
  EXPECT_EQ(object.GetComponent<Probe>(), &early);
  EXPECT_THAT(object.GetComponents<Probe>(), ElementsAre(&early));

  const SceneObject& twin = Instantiate(object);
  EXPECT_NE(twin.GetComponent<EarlyProbe>(), nullptr);
  EXPECT_EQ(twin.GetComponent<LeafProbe>(), nullptr);
  EXPECT_EQ(twin.GetComponent<Transform>(), &twin.GetTransform());
}

// A cast to a class that nothing can derive from looks at the class alone.
TEST_F(ObjectTest, CastsAcceptTheClassAndWhatDerivesFromIt) {
  SceneObject& object = SceneObject::Create("Object");
  Component* plain = &object.AddComponent<Probe>();
  Component* leaf = &object.AddComponent<LeafProbe>();
  Component* sealed = &object.AddComponent<SealedProbe>();
  EXPECT_EQ(Cast<SealedProbe>(sealed), sealed);
  EXPECT_EQ(Cast<Probe>(sealed), sealed);
  EXPECT_EQ(Cast<LeafProbe>(leaf), leaf);
  Shared* const others[] = {plain, leaf, &object.GetTransform(), &object, nullptr};
  for (Shared* other : others) EXPECT_EQ(Cast<SealedProbe>(other), nullptr);
  EXPECT_EQ(Cast<LeafProbe>(plain), nullptr);
  EXPECT_EQ(Cast<SceneObject>(&object), &object);
  EXPECT_EQ(Cast<SceneObject>(sealed), nullptr);
}

// Tells the journal when its object's children change.
class ChildWatcher : public ScriptBehaviour {
 public:
  static void Describe(Class<ChildWatcher>& c) { c.Base<ScriptBehaviour>(); }
  // Logs before it calls `during`, so the entry stands even when that call destroys the watcher.
  void OnChildrenChanged() override {
    journal.push_back(GetName() + " told");
    if (during) during();
  }
  std::function<void()> during;
};

// A notice goes to the components that could take it when it began, as they are at their turn.
TEST_F(ObjectTest, ANoticeReachesOnlyThoseThereWhenItBegan) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& child = SceneObject::Create("child", &parent.GetTransform());
  SceneObject::Create("other", &parent.GetTransform());
  auto& first = parent.AddComponent<ChildWatcher>();
  ChildWatcher* second = nullptr;
  // The newcomer misses the notice that is under way, so a single entry appears.
  first.during = [&] { second = &parent.AddComponent<ChildWatcher>(); };
  child.GetTransform().SetSiblingIndex(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("parent told"));

  first.during = [&] { second->SetEnabled(false); };
  child.GetTransform().SetSiblingIndex(0);
  EXPECT_THAT(TakeJournal(), ElementsAre("parent told"));
  first.during = nullptr;
  second->SetEnabled(true);
  child.GetTransform().SetSiblingIndex(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("parent told", "parent told"));

  // Alone again, the one that can take it is told only while it runs, and may end itself.
  DestroyImmediate(second);
  first.SetEnabled(false);
  child.GetTransform().SetSiblingIndex(0);
  EXPECT_THAT(TakeJournal(), ElementsAre());
  first.SetEnabled(true);
  first.during = [&] { DestroyImmediate(&first); };
  // The first move ends the watcher after its entry, and the second move finds nobody to tell.
  child.GetTransform().SetSiblingIndex(1);
  child.GetTransform().SetSiblingIndex(0);
  EXPECT_THAT(TakeJournal(), ElementsAre("parent told"));
}

// A child moved to a new place shifts those between by one; a place out of range is the nearest
// end.
TEST_F(ObjectTest, ASiblingMovedToAPlaceShiftsThoseBetween) {
  struct Case {
    int child;
    int index;
    const char* order;
  };
  for (const Case& test :
       {Case{1, 3, "acdbe"}, Case{3, 0, "dabce"}, Case{0, 4, "bcdea"}, Case{4, 1, "aebcd"},
        Case{2, 2, "abcde"}, Case{1, 99, "acdeb"}, Case{3, -7, "dabce"}, Case{0, 1, "bacde"}}) {
    SceneObject& parent = SceneObject::Create("parent");
    std::vector<SceneObject*> children;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      children.push_back(&SceneObject::Create(name, &parent.GetTransform()));
    }
    parent.AddComponent<ChildWatcher>();
    // Moving b from 1 to 3 brings c and d one place forward: "acdbe". Index 99 means the end and
    // -7 the front.
    children[test.child]->GetTransform().SetSiblingIndex(test.index);
    std::string order;
    for (int i = 0; i < parent.GetTransform().GetChildCount(); ++i) {
      order += parent.GetTransform().GetChild(i).GetName();
      EXPECT_EQ(parent.GetTransform().GetChild(i).GetSiblingIndex(), i);
    }
    EXPECT_EQ(order, test.order) << test.child << " to " << test.index;
    // A move to its own place sends no notice; any other sends exactly one.
    const bool moved = std::string_view(test.order) != "abcde";
    EXPECT_EQ(TakeJournal().size(), moved ? 1u : 0u) << test.child << " to " << test.index;
    DestroyImmediate(&parent);
  }
  SceneObject& lone = SceneObject::Create("lone", &SceneObject::Create("alone").GetTransform());
  for (const int index : {-1, 0, 5}) {
    lone.GetTransform().SetSiblingIndex(index);
    EXPECT_EQ(lone.GetTransform().GetSiblingIndex(), 0);
  }
}

TEST_F(ObjectTest, RenamingMovesAnObjectBetweenNamesakes) {
  SceneObject& a = SceneObject::Create("a");
  SceneObject& b = SceneObject::Create("b");
  SceneObject& twin = SceneObject::Create("b");
  a.SetName("b");  // alone under its name, onto a name that others have
  EXPECT_EQ(SceneObject::Find("a"), nullptr);
  twin.SetName("c");  // shared, onto a new name
  b.SetName("d");
  EXPECT_EQ(SceneObject::Find("b"), &a);
  EXPECT_EQ(SceneObject::Find("c"), &twin);
  EXPECT_EQ(SceneObject::Find("d"), &b);
  b.Rename("e");  // from a view of a name built in place
  EXPECT_EQ(SceneObject::Find("d"), nullptr);
  EXPECT_EQ(SceneObject::Find("e"), &b);
  a.SetName("c");
  // Taking the name it already has must not enter it twice, or it could still be found after its
  // destruction.
  a.SetName("c");
  EXPECT_EQ(SceneObject::Find("b"), nullptr);
  DestroyImmediate(&twin);
  EXPECT_EQ(SceneObject::Find("c"), &a);
  DestroyImmediate(&a);
  EXPECT_EQ(SceneObject::Find("c"), nullptr);
}

TEST_F(ObjectTest, NamesChangedBetweenLookupsAreAllFoundUnderTheirLatest) {
  SceneObject& x = SceneObject::Create("x");
  SceneObject& y = SceneObject::Create("y");
  SceneObject& z = SceneObject::Create("z");
  SceneObject& q = SceneObject::Create("q");
  // No lookup happens between these changes, so they pile up: x and y swap names, and z passes
  // through "w", which must never be found.
  x.SetName("y");
  y.SetName("x");
  z.SetName("w");
  z.SetName("v");
  q.SetName("q2");
  DestroyImmediate(&y);  // while others wait behind it
  const std::pair<const char*, SceneObject*> expected[] = {
      {"x", nullptr}, {"y", &x},      {"z", nullptr}, {"w", nullptr},
      {"v", &z},      {"q", nullptr}, {"q2", &q}};
  for (const auto& [name, object] : expected) EXPECT_EQ(SceneObject::Find(name), object) << name;
  // q returns to its first name, and z is destroyed with its return still pending, so neither "z"
  // nor "v" may find it.
  q.SetName("q");
  z.SetName("z");
  DestroyImmediate(&z);
  EXPECT_EQ(SceneObject::Find("q"), &q);
  EXPECT_EQ(SceneObject::Find("z"), nullptr);
  EXPECT_EQ(SceneObject::Find("v"), nullptr);
}

TEST_F(ObjectTest, ASceneLoadDestroysTheOldBeforeItCreatesTheNew) {
  AddProbe("old");
  AddProbe("kept").GetSceneObject().KeepAcrossLoads();
  const Ref<SceneObject> roots[] = {SceneObject::CreateTemplate("a"),
                                    SceneObject::CreateTemplate("b")};
  // Both roots must be in the scene before the first hook runs, so `a` can find `b` from its own.
  roots[0]->AddComponent<Probe>().during = [](auto&) { EXPECT_TRUE(SceneObject::Find("b")); };
  journal.clear();
  Scene::Replace("next", roots);
  EXPECT_THAT(journal, ElementsAre("old disabled", "old destroyed", "a created", "a enabled"));
  EXPECT_TRUE(SceneObject::Find("kept"));
}

TEST_F(ObjectTest, MessagesPickTheArgumentThatFits) {
  SceneObject& object = SceneObject::Create("a");
  Holder& holder = object.AddComponent<Holder>();
  const std::string text = "no number";
  const int amount = 3;
  const Argument choices[] = {ArgumentOf(text), ArgumentOf(amount)};
  // Hit takes a float: the text is passed over and the int 3 converts. Without a fitting argument
  // nothing is called, while Reset, which takes none, runs whatever is offered.
  EXPECT_TRUE(object.SendMessage("Hit", choices));
  EXPECT_FALSE(object.SendMessage("Hit", ArgumentOf(text)));
  EXPECT_FALSE(object.SendMessage("Unknown"));
  EXPECT_EQ(holder.scratch, 3);
  EXPECT_TRUE(object.SendMessage("Reset", choices));
  EXPECT_EQ(holder.scratch, 0);
}

TEST_F(ObjectTest, ACallbackMayDropItself) {
  Callback<int(Transform&, int)> callback;
  // The text is read after the callback has cleared itself, so the captures must live until the
  // call returns: 100 + 0 + 1 = 101. An empty callback returns 0 instead of throwing.
  callback = [&, text = std::string(100, 'x')](Transform& transform, int extra) {
    callback = nullptr;
    return static_cast<int>(text.size()) + transform.GetChildCount() + extra;
  };
  Transform& transform = SceneObject::Create("a").GetTransform();
  EXPECT_EQ(callback(transform, 1), 101);
  EXPECT_EQ(callback(transform, 1), 0);
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPoseAndTheScaleKeepsItsSign) {
  Transform& parent = SceneObject::Create("parent").GetTransform();
  Transform& child = SceneObject::Create("child").GetTransform();
  parent.SetLocalPose({1, 0, 0}, FromEuler({0, 90, 0}), {-2, 2, 2});
  child.SetPosition({1, 4, 2});
  // The world offset (0, 4, 2) turned back by 90 degrees is (-2, 4, 0), and divided by the scale
  // (-2, 2, 2) it is the local position (1, 2, 0).
  child.SetParent(&parent);
  EXPECT_LT(Distance(child.GetPosition(), Vector3(1, 4, 2)), 1e-5f);
  EXPECT_LT(Distance(child.GetLocalPosition(), Vector3(1, 2, 0)), 1e-5f);
  EXPECT_LT(Distance(child.GetWorldScale(), kOne), 1e-5f);
  EXPECT_LT(Angle(child.GetRotation(), Quaternion()), 0.1f);

  child.SetLocalPose({}, {}, {1, 1, 3});
  // Translate moves along the parent's own axes: its forward points to +x, which takes it from x =
  // 1 to 2.
  parent.Translate(kForward);
  EXPECT_EQ(child.GetWorldScale(), Vector3(-2, 2, 6));
  EXPECT_LT(Distance(child.GetPosition(), Vector3(2, 0, 0)), 1e-5f);
}

TEST_F(ObjectTest, TheHierarchyRefusesWhatWouldBreakIt) {
  Transform& top = SceneObject::Create("top").GetTransform();
  Transform* bottom = &top;
  // `top` counts as the first level, so the loop stops with the chain at kMaxDepth.
  for (int i = 1; i < SceneObject::kMaxDepth; ++i) {
    bottom = &SceneObject::Create("link", bottom).GetTransform();
  }
  EXPECT_THROW(SceneObject::Create("too deep", bottom), Error);
  EXPECT_THROW(top.SetParent(bottom), Error);
  EXPECT_THROW(top.SetParent(&top), Error);
  // The one child has index 0. A Transform cannot be destroyed apart from its object.
  EXPECT_THROW(top.GetChild(1), Error);
  EXPECT_THROW(Destroy(&top), Error);
  EXPECT_THROW(top.GetSceneObject().AddComponent(ClassOf<Stats>()), Error);
}

}  // namespace
}  // namespace velto
