/*
 * Gives out handles for lists of resources and finds a resource's bytes by module, type and id; it
 * also keeps the one host dispatcher, null until set.
 */
#include "platform/module.h"

#include "platform/handle_table.h"

namespace {

// Only the span is stored, so the resource array must outlive its module.
HandleTable<HINSTANCE, std::span<const Resource>> modules("module");
HostDispatcher hostDispatcher = nullptr;

} // namespace

HINSTANCE RegisterModule(std::span<const Resource> resources) {
    return modules.Add(resources);
}

void UnregisterModule(HINSTANCE module) {
    modules.Remove(module);
}

std::span<const BYTE> FindResource(HINSTANCE module, ResourceType type, ResourceId id) {
    if (const auto* resources = modules.Find(module)) {
        for (const Resource& resource : *resources) {
            if (resource.id == id && resource.type == type) {
                return resource.bytes;
            }
        }
    }
    // An unknown module and a missing resource both give an empty span.
    return {};
}

void SetHostDispatcher(HostDispatcher dispatcher) {
    hostDispatcher = dispatcher;
}

HostDispatcher GetHostDispatcher() {
    return hostDispatcher;
}
