#include <doctest/doctest.h>

#include "core/name_maps.h"

using namespace quilvo;

TEST_CASE("the cursor hands out each element, then null, and a range for leaves it alone") {
    CNodeList<int> list;
    CHECK(list.GetNext() == nullptr);
    for (const int value : {1, 2, 3}) list.AddTailPos(value);

    CHECK(*list.GetNext() == 1);
    int sum = 0;
    for (const int value : list) sum += value;
    CHECK(sum == 6);
    list.RemoveFirst([](int value) { return value == 2; });
    CHECK(*list.GetNext() == 3);
    list.AddTailPos(4);
    CHECK(list.GetNext() == nullptr);
    CHECK(*list.GetNext() == 1);
}

TEST_CASE("the oldest entry of a name wins in a list map") {
    CNameListMap<int> map;
    map.AddTail("a", 1);
    map.AddTail("a", 2);
    CHECK(*map.Lookup("a") == 1);
    CHECK(map.Lookup("A") == nullptr);
    CHECK(map.RemoveKey("a"));
    CHECK(*map.Lookup("a") == 2);
    CHECK(map.RemoveKey("a"));
    CHECK_FALSE(map.RemoveKey("a"));
    map.AddTail("b", 3);
    CHECK(*map.Lookup("b") == 3);
    CHECK(map.GetCount() == 1);
}

TEST_CASE("a hash map holds a name once") {
    CHECK(HashName("ab") == 3331);
    CHECK(HashName("\xE9") == 4294967273U);

    CNameHashMap<std::unique_ptr<int>> map;
    CHECK_FALSE(map.Insert("a", std::make_unique<int>(1)));
    map.InitHashTable(83);
    CHECK(map.Insert("a", nullptr));
    CHECK(map.Insert("a", std::make_unique<int>(1)));
    CHECK_FALSE(map.Insert("a", std::make_unique<int>(2)));
    CHECK(map.Insert("b", std::make_unique<int>(3)));
    CHECK(map.GetCount() == 3);
    CHECK(map.GetKeyAt(0).Equals("b"));
    CHECK(map.GetKeyAt(3).IsEmpty());
    CHECK(*map.Extract("a") == 1);
    CHECK(map.Lookup("a") == nullptr);
}
