/*
 * Feeds JSON text to the resource loader and checks the assets, templates and errors that come
 * out. A test registers texts under file names with AddResources, loads one by name and inspects
 * the result. The round trips pass the loaded object through WriteStoredForm, load that text as
 * "copy" and run the same Expect function on it, so reader and writer are held to one set of
 * values. Failures are read from the log, which TakeErrors empties, so errors must be taken before
 * the next load whose errors are to be told apart.
 */
#include <atomic>
#include <cmath>
#include <thread>

#include "AssetFixture.h"
#include "velto/assets/StoredForm.h"

namespace velto {
namespace {

using StoredFormTest = AssetFixture;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Mixes the ways a value may be written: a layer or stance by name or by number, an asset by path
// (notes) or in place (parent), and infinity as a string, since JSON has no number for it. The
// comment inside is part of the test too.
constexpr const char* kMoveset = R"({
  "class": "Moveset",  // speed is left out
  "lives": 7, "mask": ["Default", "Hero"], "stances": ["Crouching", 5],
  "facing": [0, 90, 0], "tint": "#ff000000", "box": [1, 2, 3, 4],
  "jump": [[0, 0], [1, 0.1, "inf"]],
  "moves": {"12": {"damage": 30, "next": {"stun": 9}}},
  "notes": "Texts/Notes", "parent": {"lives": 1}
})";

// References beginning with "./" or "/" lead to parts of the template itself, while a bare
// "bullet" names a resource. "./Arm:Turret:1" picks a component by class and position, counted
// from 0, so it means Arm's second Turret, the one with range 2. The colon in "rig:Muzzle" belongs
// to an object's name and must not be taken for that separator.
constexpr const char* kTower = R"({
  "layer": "UI", "position": [1, 2, 3],
  "components": [
    {"class": "Turret", "muzzle": "./Arm/rig:Muzzle", "twin": "./Arm:Turret:1", "bullet": "bullet",
     "move": {"damage": 4, "stun": 5}}],
  "children": [{"name": "Arm",
    "components": [{"class": "Turret", "range": 1}, {"class": "Turret", "range": 2, "twin": "/"}],
    "children": [{"name": "rig:Muzzle", "active": false}]}]
})";

void ExpectMoveset(const Moveset& set) {
  EXPECT_EQ(set.livesWhenEnabled, 7);
  // The text gives no speed, so the field keeps the value it has without one.
  EXPECT_EQ(set.speed, 1.5f);
  // Default is bit 0 and Hero is bit 9, as layers.json says, which makes 1 | 512 = 513.
  EXPECT_EQ(set.mask, 1 | 1 << 9);
  EXPECT_THAT(set.stances, ElementsAre(Stance::Crouching, Stance::Airborne));
  EXPECT_NEAR((set.facing * kForward).x, 1, 1e-5);
  // The last pair of digits is alpha: "#ff000000" is full red with alpha 0, not opaque black.
  EXPECT_EQ(set.tint, Color(1, 0, 0, 0));
  EXPECT_EQ(set.box, Rect(1, 2, 3, 4));
  EXPECT_THAT(set.jump.keys, ElementsAre(Keyframe{0, 0}, Keyframe{1, 0.1f, INFINITY}));
  EXPECT_EQ(set.moves.at(12)->damage, 30);
  EXPECT_EQ(set.moves.at(12)->next->stun, 9);
  // Compares identity, not content: the reference must give the very asset that a direct load
  // gives, although the two paths differ in case.
  EXPECT_EQ(set.notes, Resources::Load<TextAsset>("texts/notes"));
  EXPECT_EQ(set.parent->livesWhenEnabled, 1);
}

// Takes the root of a tower, whether instance or template. References are compared with parts
// found below that same root, so a clone whose fields still pointed into its template would fail
// here.
void ExpectTower(SceneObject& tower) {
  Turret& turret = *tower.GetComponent<Turret>();
  EXPECT_EQ(tower.GetLayer(), 5);
  EXPECT_EQ(tower.GetTransform().GetLocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(turret.muzzle.Get(), tower.GetTransform().Find("Arm/rig:Muzzle"));
  EXPECT_FALSE(turret.muzzle->GetSceneObject().IsActiveSelf());
  EXPECT_EQ(turret.twin->range, 2);
  // The "/" in Arm's second Turret leads back to the root, where the first Turret is meant.
  EXPECT_EQ(turret.twin->twin.Get(), &turret);
  EXPECT_EQ(turret.bullet, Resources::Load<SceneObject>("bullet"));
}

TEST_F(StoredFormTest, DataAssetsReadEveryKindOfFieldAndSurviveBeingWritten) {
  AddResources(
      {{"layers.json", R"({"9": "Hero"})"}, {"texts/notes.txt", "hi"}, {"Ken.asset", kMoveset}});
  // The lookup ignores case, yet the asset's name keeps the spelling of its file, "Ken".
  const Ref<Moveset> ken = Resources::Load<Moveset>("ken");
  EXPECT_EQ(ken->GetName(), "Ken");
  ExpectMoveset(*ken);

  AddResources({{"copy.asset", WriteStoredForm(*ken)}});
  ExpectMoveset(*Resources::Load<Moveset>("copy"));
}

TEST_F(StoredFormTest, TemplatesReferToTheirOwnPartsAndSurviveBeingWritten) {
  AddResources({{"Tower.template", kTower}, {"bullet.template", "{}"}});
  const Ref<SceneObject> tower = Resources::Load<SceneObject>("tower");
  // Loading a template must not put it into the scene; Instantiate does that.
  EXPECT_EQ(SceneObject::Find("Tower"), nullptr);
  SceneObject& instance = Instantiate(*tower);
  EXPECT_EQ(instance.GetName(), "Tower(Clone)");
  ExpectTower(instance);

  AddResources({{"copy.template", WriteStoredForm(*tower)}});
  ExpectTower(*Resources::Load<SceneObject>("copy"));
}

TEST_F(StoredFormTest, ExtendingAmendsACopyOfTheBase) {
  AddResources({{"tower.template", kTower}, {"bullet.template", "{}"}});
  const Ref<SceneObject> base = Resources::Load<SceneObject>("tower");
  // This file takes the name of the one it extends, so "tower" here has to mean the earlier file
  // and not lead back to itself. Listed components are matched with the base's by class and order:
  // the first Turret amends the existing one, and the second, having no counterpart on the root,
  // is added.
  AddResources({{"tower.template", R"({
    "extends": "tower",
    "components": [{"class": "Turret", "move": {"damage": 40}}, {"class": "Turret", "range": 3}],
    "overrides": {"Arm": {"children": [{"extends": "bullet", "scale": [2, 2, 2]}]}}
  })"}});

  const Ref<SceneObject> tower = Resources::Load<SceneObject>("tower");
  ExpectTower(*tower);
  const std::vector<Turret*> turrets = tower->GetComponents<Turret>();
  ASSERT_EQ(turrets.size(), 2u);
  EXPECT_EQ(turrets[0]->move->damage, 40);
  // The record is amended field by field: damage goes from 4 to 40, and stun stays 5 because the
  // new text does not mention it.
  EXPECT_EQ(turrets[0]->move->stun, 5);
  EXPECT_EQ(turrets[1]->range, 3);
  ASSERT_NE(tower->GetTransform().Find("Arm/bullet"), nullptr);
  EXPECT_EQ(tower->GetTransform().Find("Arm/bullet")->GetLocalScale(), Vector3(2));
  // The base was loaded before and is still held, so amending it in place would show here.
  EXPECT_EQ(base->GetComponent<Turret>()->move->damage, 4);
  EXPECT_EQ(base->GetTransform().Find("Arm/bullet"), nullptr);
}

TEST_F(StoredFormTest, AMistakeIsReportedWithFileAndFieldAndLoadsNothing) {
  std::string deep;
  // Builds 5000 nested records with matching closing braces. The JSON is well formed, so depth is
  // the one thing wrong with it.
  for (int i = 0; i < 5000; ++i) deep += R"({"next":)";
  deep += "null" + std::string(5000, '}');
  // Each report is a part of the expected message. Paths in it name the way to the mistake, with
  // list positions counted from 0, as in "children[1].components[0].twin".
  const struct {
    std::string file, text, report;
  } cases[] = {
      {"a.asset", R"({"class": "Moveset", )", "a.asset: parse error at line 1"},
      {"a.asset", "[]", "a.asset: expected an object"},
      {"a.asset", R"({"class": "Nobody"})", "a.asset: class: there is no class \"Nobody\""},
      {"a.asset", R"({"class": "Turret"})", "class: Velto.Turret is not a Velto.Asset"},
      {"a.asset", R"({"class": "Moveset", "lifes": 1})", "lifes: Velto.Moveset has no such"},
      {"a.asset", R"({"class": "Moveset", "lives": 256})", "lives: 256 is out of range"},
      {"a.asset", R"({"class": "Moveset", "speed": 1e60})", "speed: 1E+60 is out of range"},
      {"a.asset", R"({"class": "Moveset", "stances": [0, 2]})", "stances[1]: Velto.Stance has no"},
      {"a.asset", R"({"class": "Moveset", "facing": [1]})", "facing: expected a list of 3"},
      {"a.asset", R"({"class": "Moveset", "moves": {"1": {"stun": 0.5}}})", "moves.1.stun: exp"},
      {"a.asset", R"({"class": "Moveset", "moves": {"1": )" + deep + "}}", "nested too deeply"},
      {"a.template", R"({"childs": []})", "a.template: childs: a scene object has no such key"},
      {"a.template", R"({"layer": 32})", "layer: 32 is not a layer"},
      {"a.template", R"({"extends": "b"})", "extends: there is no template \"b\""},
      {"a.template", R"({"overrides": {"Arm": {}}})", "overrides.Arm: there is no such"},
      {"a.template", R"({"children": [{}, {"components": [{"class": "Turret", "twin": ".."}]}]})",
       "children[1].components[0].twin: \"..\" has no such Velto.Turret"},
  };
  int folder = 0;
  for (const auto& [file, text, report] : cases) {
    // A new folder for each case keeps its file apart from those of the same name in earlier
    // cases.
    const std::string path = Format("{0}/{1}", ++folder, file);
    AddResources({{path, text}});
    EXPECT_FALSE(Resources::Load<Object>(path)) << report;
    // Exactly one error is allowed, so a mistake must not set off further reports on the way out.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(report)));
  }
}

TEST_F(StoredFormTest, AMissingAssetOnlyLeavesItsFieldEmpty) {
  AddResources({{"a.asset", R"({"class": "Moveset", "lives": 1, "notes": "gone"})"}});
  EXPECT_EQ(Resources::Load<Moveset>("a")->lives, 1);
  // The whole list is compared: one error for the reference, and none for the asset around it,
  // which still loads.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("a.asset: notes: there is no Velto.TextAsset \"gone\""));
}

TEST_F(StoredFormTest, CirclesChainsAndRunawayGrowthAreCutShort) {
  FileSet files = {{"a.asset", R"({"class": "Moveset", "parent": "b"})"},
                   {"b.asset", R"({"class": "Moveset", "parent": "a"})"},
                   {"wide20.template", "{}"}};
  // long0 extends long1 and so on. The last one names long100, which does not exist, but the limit
  // of 32 must end the walk well before that.
  for (int i = 0; i < 100; ++i) {
    files[Format("long{0}.template", i)] = Format(R"({{"extends": "long{0}"}})", i + 1);
  }
  // Each level holds four copies of the next, so wide0 would grow to 4^20 leaves, about 1.1
  // trillion, from 21 tiny files. Doubled braces in the patterns come out as single ones.
  for (int i = 0; i < 20; ++i) {
    files[Format("wide{0}.template", i)] = Format(R"({{"children": [{0}, {0}, {0}, {0}]}})",
                                                  Format(R"({{"extends": "wide{0}"}})", i + 1));
  }
  AddResources(files);

  // The circle is reported in b.asset, where it closes; "a" itself still loads, with its parent
  // left empty.
  EXPECT_FALSE(Resources::Load<Moveset>("a")->parent);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("b.asset: parent: \"a\" leads back")));
  EXPECT_FALSE(Resources::Load<SceneObject>("long0"));
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("chain longer than 32")));
  EXPECT_FALSE(Resources::Load<SceneObject>("wide0"));
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("more than 200000 components")));
}

TEST_F(StoredFormTest, AMalformedFileIsTriedOnceInALoadHoweverOftenItIsReferredTo) {
  constexpr int kFiles = 12;
  FileSet files = {{Format("bad{0}.template", kFiles), "{}"}};
  // Each file refers twice to the next before its own mistake. Without remembering failures the
  // tries would double at each step, 1 + 2 + 4 and so on up to 2048, or 4095 in all, instead of
  // 12.
  for (int i = 0; i < kFiles; ++i) {
    files[Format("bad{0}.template", i)] =
        Format(R"({{"components": [{0}, {0}, {{"class": "Turret", "range": "far"}}]}})",
               Format(R"({{"class": "Turret", "bullet": "bad{0}"}})", i + 1));
  }
  AddResources(files);

  for (int load = 0; load < 2; ++load) {
    EXPECT_FALSE(Resources::Load<SceneObject>("bad0"));
    // The second round must report the same 12 again: a failure is remembered within one load, not
    // beyond it.
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("range: expected")).Times(kFiles));
  }
}

// As the player's own version service does on its threads while the game loads.
TEST_F(StoredFormTest, ThreadsReadStoredFormsSideBySide) {
  constexpr int kThreads = 4;
  constexpr int kReads = 20'000;
  // How long a chain of records this thread reads before it is nested too deeply.
  const auto longestChain = [] {
    // Wraps one more record around the text each round until reading throws. Since the text with
    // this many links failed, the longest that was read has one link fewer.
    std::string json = "null";
    for (int links = 0;; ++links) {
      try {
        Move move;
        ReadStoredForm(json, move);
      } catch (const Error&) {
        return links - 1;
      }
      json = R"({"next": )" + json + '}';
    }
  };
  // Measured before and after the threads run: if they shared a count of the depth and upset it,
  // the limit on this thread would have moved, even if no read had failed.
  const int longest = longestChain();

  // Shared by the threads, hence atomic; between them they make 80,000 reads.
  std::atomic<int> failures = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kReads; ++i) {
        try {
          std::vector<std::vector<std::vector<int>>> read;
          ReadStoredForm("[[[1, 2], [3]], [[4]]]", read);
        } catch (const Error&) {
          ++failures;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(longestChain(), longest);
}

}  // namespace
}  // namespace velto
