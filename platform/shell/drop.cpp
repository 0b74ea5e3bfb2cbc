// The drops that the desktop makes, alive until DragFinish.
#include "platform/internal/drop.h"
#include "platform/handle_table.h"

#include <utility>

namespace {

HandleTable<HDROP, DropData>& Drops() {
    static HandleTable<HDROP, DropData> drops("drop");
    return drops;
}

} // namespace

HDROP CreateDrop(DropData data) {
    return Drops().Add(std::move(data));
}

const DropData* FindDrop(HDROP drop) {
    return Drops().Find(drop);
}

void FreeDrop(HDROP drop) {
    Drops().Remove(drop);
}
