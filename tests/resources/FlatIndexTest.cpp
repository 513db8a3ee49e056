#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "resources/FlatIndex.h"

namespace {

// Grown a slot at a time with no room reserved, every key is found through each growth, and a key
// put again keeps one place with the later value.
TEST(FlatIndexTest, FindsEveryKeyThroughGrowthAndALaterValueReplacesAnEarlierOne) {
  constexpr int kKeys = 5000;
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("characters/hero" + std::to_string(i));
  FlatIndex<int> index;
  EXPECT_EQ(index.Find("anything"), nullptr);
  for (int i = 0; i < kKeys; ++i) index.Put(keys[i], i);
  for (int i = 0; i < kKeys; i += 2) index.Put(keys[i], -i);

  EXPECT_EQ(index.Size(), kKeys);
  for (int i = 0; i < kKeys; ++i) {
    const int* found = index.Find(keys[i]);
    ASSERT_NE(found, nullptr) << keys[i];
    EXPECT_EQ(*found, i % 2 ? i : -i) << keys[i];
  }
  for (const char* missing : {"", "characters/hero", "characters/hero5000", "Characters/hero1"}) {
    EXPECT_EQ(index.Find(missing), nullptr) << missing;
  }
}

// Answers given after the room was reserved stay good while the index fills up to it.
TEST(FlatIndexTest, AnAnswerStaysGoodWhileTheReservedRoomFills) {
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.push_back(std::to_string(i));
  FlatIndex<std::string> index;
  index.Reserve(keys.size());
  index.Put(keys[0], "first");
  const std::string* first = index.Find(keys[0]);
  for (std::size_t i = 1; i < keys.size(); ++i) index.Put(keys[i], keys[i]);
  EXPECT_EQ(index.Find(keys[0]), first);
  EXPECT_EQ(*first, "first");
}

}  // namespace
