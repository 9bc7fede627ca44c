#pragma once
#include "content/StoryItemData.h"

namespace wl {

// A catalogue story held by its place and id instead of its address: the catalogue is replaced
// whenever it is loaded again, and an address into the old one would dangle.
class StoryItemRef {
public:
    StoryItemRef() = default;
    // sid's entry of the catalogue (sid may also be an entry's copy: then the first entry with
    // its id); none for null.
    static StoryItemRef To(const StoryItemData* sid);

    // The entry in the catalogue as it is now: the one at the remembered place while it still
    // has the id, else the first entry with the id; null for none or a story no longer listed.
    StoryItemData* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    int id() const { return id_; }
    void Reset() { *this = StoryItemRef(); }

private:
    bool set_ = false;
    int index_ = -1;
    int id_ = 0;
};

}  // namespace wl
