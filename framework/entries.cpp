// The entries of a control library, compiled into each one. Start-up keeps the module instance and
// registers the resources; the host then asks for the model. Nothing runs at unload but the module's
// own unregistration.
#include "framework/control.h"

namespace {

// Stands for the library's start-up entry: runs when the library is loaded, before any export.
struct Module {
    HINSTANCE instance = RegisterModule(LibraryResources());

    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module() { UnregisterModule(instance); }
};

const Module module;

} // namespace

HINSTANCE ModuleInstance() {
    return module.instance;
}

QUILLORY_EXPORT BOOL VBINITCC(WORD /*hostVersion*/, BOOL /*runtime*/) {
    if (kControlLibrary.startUp != nullptr) {
        kControlLibrary.startUp();
    }
    return VBRegisterModel(ModuleInstance(), kControlLibrary.model);
}

// Static data, read in place: the same record before and after VBINITCC.
QUILLORY_EXPORT const MODELINFO* VBGETMODELINFO(WORD /*hostVersion*/) {
    static const MODEL* const models[] = {kControlLibrary.model, nullptr};
    static const MODELINFO info{VB_VERSION, models};
    return &info;
}

QUILLORY_EXPORT void VBTERMCC() {}

// The exit entry: answers 1 and does nothing else.
QUILLORY_EXPORT int WEP(int /*exitType*/) {
    return 1;
}
