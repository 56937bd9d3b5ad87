#pragma once

// Item states under "DressupItem" + pet + type + item. The stored key joins the three numbers with
// nothing between them, so only single digits keep two items apart (pet 1/type 1/item 10 and pet
// 11/type 1/item 0 would share one key); anything else is refused with a log line.
class DressupItemStore {
public:
    static constexpr int kMaxNumber = 9;

    // False, and logged, for numbers whose key could be another item's.
    static bool Fits(int dogId, int type, int id);
    // 0 (locked) for a refused item.
    static int State(int dogId, int type, int id);
    // False, storing nothing, for a refused item.
    static bool SetState(int dogId, int type, int id, int state);
};
