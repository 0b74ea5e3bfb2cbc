// Finding, loading, checking and describing control libraries.
#include "host/internal.h"
#include "host/value.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>

namespace host {
namespace {

using detail::Entry;
using detail::LibraryImpl;

constexpr std::array<const char*, 29> kStandardPropertyNames = {
    "CtlName",  "Index",    "hWnd",     "BackColor",  "ForeColor",      "Left",
    "Top",      "Width",    "Height",   "Enabled",    "Visible",        "MousePointer",
    "Caption",  "FontName", "FontBold", "FontItalic", "FontStrikethru", "FontUnderline",
    "FontSize", "TabIndex", "Parent",   "DragMode",   "DragIcon",       "BorderStyle",
    "TabStop",  "Tag",      nullptr,    "Text",       "BorderStyle"};

constexpr std::array<const char*, 12> kStandardEventNames = {
    "Click",    "DblClick", "DragDrop",  "DragOver",  "GotFocus",  "KeyDown",
    "KeyPress", "KeyUp",    "LostFocus", "MouseDown", "MouseMove", "MouseUp"};

std::string Hex(DWORD value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%x", static_cast<unsigned>(value));
    return buffer;
}

std::string Quoted(const char* text) {
    return Value::Text(text == nullptr ? "" : text).Print();
}

std::string Upper(std::string text) {
    for (char& c : text) {
        c = AnsiUpperChar(c);
    }
    return text;
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

// Libraries are looked for in the caller's folders, the build tree beside the executable, then the
// installation that holds the executable.
std::vector<std::filesystem::path> SearchFolders(const Options& options) {
    std::vector<std::filesystem::path> folders = options.libraryPath;
    const std::filesystem::path bin = ExecutableFolder();
    if (!bin.empty()) {
        folders.push_back(bin.parent_path() / "controls");
        folders.push_back(bin.parent_path() / "lib" / "quillory" / "controls");
    }
    return folders;
}

// The number of value texts of an enumeration list, which ends with an empty text.
int EnumCount(const char* list) {
    int count = 0;
    for (const char* text = list; *text != '\0'; text += std::char_traits<char>::length(text) + 1) {
        ++count;
    }
    return count;
}

std::size_t FieldSize(DWORD type) {
    switch (type) {
    case DT_HSZ:
        return sizeof(HSZ);
    case DT_SHORT:
    case DT_BOOL:
        return 2;
    case DT_LONG:
    case DT_COLOR:
        return 4;
    case DT_ENUM:
        return 1;
    case DT_REAL:
        return sizeof(float);
    case DT_PICTURE:
        return sizeof(HPIC);
    default:
        return 0;
    }
}

bool Malformed(std::string* fault, const std::string& what) {
    *fault = "malformed model: " + what;
    return false;
}

bool CheckProperty(const MODEL& model, const PROPINFO& info, std::string* fault) {
    if (info.name == nullptr || info.name[0] == '\0') {
        return Malformed(fault, "a property without a name");
    }
    const std::string name = info.name;
    const DWORD type = info.fl & DT_TYPE_MASK;
    if (FieldSize(type) == 0) {
        return Malformed(fault, "property " + name + " has the unknown type " + std::to_string(type));
    }
    const bool stored = (info.fl & (PF_fSetData | PF_fGetData)) != 0 && (info.fl & PF_fPropArray) == 0;
    if (stored && info.offsetData + FieldSize(type) > model.cbCtlExtra) {
        return Malformed(fault, "property " + name + " lies outside the instance record");
    }
    if (type == DT_ENUM && (info.enumList == nullptr || EnumCount(info.enumList) != info.enumMax + 1)) {
        return Malformed(fault, "enumeration " + name + " does not list its " +
                                    std::to_string(info.enumMax + 1) + " values");
    }
    return true;
}

bool CheckEvent(const EVENTINFO& info, std::string* fault) {
    if (info.name == nullptr || info.name[0] == '\0') {
        return Malformed(fault, "an event without a name");
    }
    if (info.cParms > 0 && info.parmTypes == nullptr) {
        return Malformed(fault, std::string("event ") + info.name + " has no parameter types");
    }
    for (int i = 0; i < info.cParms; ++i) {
        const WORD type = info.parmTypes[i];
        if (type != ET_I2 && type != ET_I4 && type != ET_HLSTR) {
            return Malformed(fault, std::string("event ") + info.name + " has a parameter of unknown type");
        }
    }
    return true;
}

bool Decode(const MODEL& model, LibraryImpl* library, std::string* fault) {
    if (model.usVersion != VB_VERSION) {
        return Malformed(fault, "version " + Hex(model.usVersion));
    }
    if (model.className == nullptr || model.className[0] == '\0') {
        return Malformed(fault, "no class name");
    }
    if (model.ctlProc == nullptr) {
        return Malformed(fault, "no control procedure");
    }
    if (model.properties == nullptr) {
        return Malformed(fault, "no property list");
    }
    library->properties.clear();
    library->events.clear();
    constexpr std::size_t kMaxEntries = 256;
    for (const PPROPINFO* item = model.properties; *item != nullptr; ++item) {
        if (library->properties.size() == kMaxEntries) {
            return Malformed(fault, "the property list has no end");
        }
        Entry entry;
        if (IsStandardItem(*item)) {
            entry.standardCode = StandardItemCode(*item);
            if (entry.standardCode >= static_cast<int>(kStandardPropertyNames.size()) ||
                kStandardPropertyNames[entry.standardCode] == nullptr) {
                return Malformed(fault, "unknown standard property " + std::to_string(entry.standardCode));
            }
        } else {
            entry.property = *item;
            if (!CheckProperty(model, *entry.property, fault)) {
                return false;
            }
        }
        library->properties.push_back(entry);
    }
    library->propertyNames = detail::IndexNames(library->properties);
    for (const PEVENTINFO* item = model.events; item != nullptr && *item != nullptr; ++item) {
        if (library->events.size() == kMaxEntries) {
            return Malformed(fault, "the event list has no end");
        }
        Entry entry;
        if (IsStandardItem(*item)) {
            entry.standardCode = StandardItemCode(*item);
            if (entry.standardCode >= static_cast<int>(kStandardEventNames.size())) {
                return Malformed(fault, "unknown standard event " + std::to_string(entry.standardCode));
            }
        } else {
            entry.event = *item;
            if (!CheckEvent(*entry.event, fault)) {
                return false;
            }
        }
        library->events.push_back(entry);
    }
    return true;
}

template <class F>
F Export(void* handle, const char* name) {
    return reinterpret_cast<F>(dlsym(handle, name));
}

bool Fail(Failure* failure, std::string where, std::string what) {
    if (failure != nullptr) {
        *failure = {std::move(where), std::move(what)};
    }
    return false;
}

} // namespace

namespace detail {

const char* StandardPropertyText(int code) {
    return code >= 0 && code < static_cast<int>(kStandardPropertyNames.size()) && kStandardPropertyNames[code]
               ? kStandardPropertyNames[code]
               : "";
}

std::string StandardPropertyName(int code) {
    return StandardPropertyText(code);
}

std::string StandardEventName(int code) {
    return code >= 0 && code < static_cast<int>(kStandardEventNames.size()) ? kStandardEventNames[code] : "";
}

bool AcceptModel(Host::State* host, HINSTANCE module, const MODEL* model) {
    LibraryImpl* library = host->registering;
    if (library == nullptr || model == nullptr || library->model != nullptr) {
        host->registrationFault = "a model registered outside its library's start";
        return false;
    }
    if (!Decode(*model, library, &host->registrationFault)) {
        return false;
    }
    library->module = module;
    library->model = model;
    return true;
}

void UnloadLibrary(Host::State* host, LibraryImpl* library) {
    if (library->model != nullptr) {
        UnregisterClass(library->windowClass.c_str(), library->module);
    }
    if (library->terminate != nullptr) {
        library->terminate();
    }
    if (library->exit != nullptr) {
        library->exit(0);
    }
    dlclose(library->handle);
    host->libraryLoads.Remove();
}

} // namespace detail

namespace detail {

Library* LoadLibrary(Host::State* state, const std::string& nameOrPath, Failure* failure) {
    namespace fs = std::filesystem;
    fs::path file;
    std::error_code error;
    if (nameOrPath.empty()) {
        Fail(failure, "\"\"", "no library of that name");
        return nullptr;
    }
    // A name with a folder is a path, and so is one with an extension that names a file here.
    if (nameOrPath.find('/') != std::string::npos ||
        (fs::path(nameOrPath).has_extension() && fs::exists(nameOrPath, error))) {
        file = nameOrPath;
        if (!fs::is_regular_file(file, error)) {
            Fail(failure, nameOrPath, "no such library");
            return nullptr;
        }
    } else {
        std::string deliverable = Upper(nameOrPath);
        if (!deliverable.ends_with(".VBX")) {
            deliverable += ".VBX";
        }
        for (const fs::path& folder : SearchFolders(state->options)) {
            if (fs::is_regular_file(folder / deliverable, error)) {
                file = folder / deliverable;
                break;
            }
        }
        if (file.empty()) {
            Fail(failure, nameOrPath, "no library of that name");
            return nullptr;
        }
    }
    file = fs::weakly_canonical(file, error);
    for (const auto& library : state->libraries) {
        if (library->file == file) {
            return library.get();
        }
    }

    const std::string where = file.string();
    void* handle = dlopen(where.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        std::string why = reason != nullptr ? reason : "unknown reason";
        if (why.starts_with(where + ": ")) {
            why.erase(0, where.size() + 2); // the loader names the file first, as the place already does
        }
        Fail(failure, where, "not a library: " + why);
        return nullptr;
    }
    state->libraryLoads.Add();
    auto library = std::make_unique<LibraryImpl>();
    library->file = file;
    library->handle = handle;
    auto unload = [&](std::string what) {
        library->model = nullptr;
        detail::UnloadLibrary(state, library.get());
        Fail(failure, where, std::move(what));
        return nullptr;
    };

    const auto init = Export<VBINITCC_PROC>(handle, "VBINITCC");
    const auto info = Export<VBGETMODELINFO_PROC>(handle, "VBGETMODELINFO");
    library->terminate = Export<VBTERMCC_PROC>(handle, "VBTERMCC");
    library->exit = Export<LibraryImpl::WEP_PROC>(handle, "WEP");
    for (const auto& [name, found] : {std::pair{"VBINITCC", init != nullptr},
                                      {"VBGETMODELINFO", info != nullptr},
                                      {"VBTERMCC", library->terminate != nullptr},
                                      {"WEP", library->exit != nullptr}}) {
        if (!found) {
            library->terminate = nullptr;
            library->exit = nullptr;
            return unload(std::string("the export ") + name + " is missing");
        }
    }

    state->registering = library.get();
    state->registrationFault.clear();
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): every export was found above
    const bool accepted = init(VB_VERSION, state->options.mode == Mode::Run) != 0;
    state->registering = nullptr;
    if (!accepted || library->model == nullptr) {
        const std::string fault = state->registrationFault;
        library->model = nullptr;
        return unload(fault.empty() ? "registration refused" : fault);
    }
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): every export was found above
    const MODELINFO* models = info(VB_VERSION);
    if (models == nullptr || models->models == nullptr || models->models[0] != library->model ||
        models->models[1] != nullptr) {
        library->model = nullptr;
        return unload("malformed model: the model information does not list the registered model alone");
    }

    // The control procedure must be one of the library's own exports.
    Dl_info symbol{};
    if (dladdr(reinterpret_cast<void*>(library->model->ctlProc), &symbol) == 0 ||
        symbol.dli_sname == nullptr ||
        dlsym(handle, symbol.dli_sname) != reinterpret_cast<void*>(library->model->ctlProc)) {
        library->model = nullptr;
        return unload("the control procedure is not exported");
    }

    const MODEL& model = *library->model;
    for (const auto& other : state->libraries) {
        if (lstrcmpi(other->model->className, model.className) == 0) {
            library->model = nullptr;
            return unload(std::string("the class ") + model.className + " is already loaded from " +
                          other->file.string());
        }
    }
    library->windowClass = std::string("Thunder") + model.className;
    WNDCLASS windowClass;
    if (model.parentClass != nullptr) {
        if (!GetClassInfo(HINSTANCE{}, model.parentClass, &windowClass)) {
            library->model = nullptr;
            return unload(std::string("malformed model: no standard class ") + model.parentClass);
        }
        library->parentProc = windowClass.lpfnWndProc;
    } else {
        windowClass.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    }
    windowClass.style = model.flWndStyle;
    windowClass.lpfnWndProc = detail::ControlWindowProc;
    windowClass.hInstance = library->module;
    windowClass.lpszClassName = library->windowClass.c_str();
    windowClass.lpszMenuName = nullptr;
    if (!RegisterClass(windowClass)) {
        library->model = nullptr;
        return unload("cannot register the window class " + library->windowClass);
    }
    state->libraries.push_back(std::move(library));
    return state->libraries.back().get();
}

Library* FindLibraryOfClass(Host::State* state, std::string_view className, Failure* failure) {
    const auto find = [&]() -> Library* {
        for (const auto& library : state->libraries) {
            if (lstrcmpi(library->model->className, std::string(className).c_str()) == 0) {
                return library.get();
            }
        }
        return nullptr;
    };
    if (Library* library = find()) {
        return library;
    }
    // Deliverables are named apart from their classes: look through every library that can be found.
    std::error_code error;
    for (const auto& folder : SearchFolders(state->options)) {
        std::vector<std::filesystem::path> files;
        for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
            if (item.path().extension() == ".VBX") {
                files.push_back(item.path());
            }
        }
        std::sort(files.begin(), files.end());
        // A library loaded already is known by its resolved name without resolving its path again: a form
        // of many classes looks through the folder once for each.
        const std::filesystem::path real = std::filesystem::weakly_canonical(folder, error);
        for (const auto& file : files) {
            const std::filesystem::path resolved = real / file.filename();
            if (std::none_of(state->libraries.begin(), state->libraries.end(), [&](const auto& library) {
                    return library->file.native() == resolved.native();
                })) {
                LoadLibrary(state, file.string(), nullptr);
            }
            if (Library* library = find()) {
                return library;
            }
        }
    }
    if (className.empty()) {
        Fail(failure, "", "a control class needs a name");
        return nullptr;
    }
    // Most often the library is not where the host looks: say where that is.
    std::string looked;
    for (const auto& folder : SearchFolders(state->options)) {
        looked += (looked.empty() ? "" : ", ") + folder.string();
    }
    Fail(failure, "",
         "unknown control class " + std::string(className) + ": no library in " +
             (looked.empty() ? "no folder" : looked) + " registers it");
    return nullptr;
}

} // namespace detail

Library* Host::Load(const std::string& nameOrPath, Failure* failure) {
    return detail::Serves(state_.get(), failure) ? detail::LoadLibrary(state_.get(), nameOrPath, failure)
                                                 : nullptr;
}

Library* Host::LibraryOfClass(std::string_view className, Failure* failure) {
    return detail::Serves(state_.get(), failure)
               ? detail::FindLibraryOfClass(state_.get(), className, failure)
               : nullptr;
}

const std::filesystem::path& Library::File() const {
    return static_cast<const LibraryImpl*>(this)->file;
}

std::string Library::Name() const {
    return Upper(File().stem().string());
}

const MODEL& Library::Model() const {
    return *static_cast<const LibraryImpl*>(this)->model;
}

std::span<const BYTE> Library::Resource(int type, int id) const {
    return FindResource(static_cast<const LibraryImpl*>(this)->module, static_cast<ResourceType>(type),
                        static_cast<ResourceId>(id));
}

std::vector<std::string> Library::Describe() const {
    const auto* library = static_cast<const LibraryImpl*>(this);
    const MODEL& model = *library->model;
    std::vector<std::string> lines = {
        std::string("class ") + model.className,
        "parent-class " + Quoted(model.parentClass),
        "model-flags " + Hex(model.fl),
        "class-style " + Hex(model.flWndStyle),
        "window-style " + Hex(model.flWndStyleEx),
        "record-size " + std::to_string(model.cbCtlExtra),
        "default-property " + std::to_string(model.nDefProp),
        "default-event " + std::to_string(model.nDefEvent),
        "value-property " + std::to_string(model.nValueProp),
    };
    for (std::size_t i = 0; i < library->properties.size(); ++i) {
        const Entry& entry = library->properties[i];
        std::string line = "property " + std::to_string(i) + " ";
        if (entry.property == nullptr) {
            lines.push_back(line + detail::StandardPropertyName(entry.standardCode) + " standard");
            continue;
        }
        const PROPINFO& info = *entry.property;
        line += std::string(info.name) + " type=" + std::to_string(info.fl & DT_TYPE_MASK) +
                " flags=" + Hex(info.fl & ~DT_TYPE_MASK) + " offset=" + std::to_string(info.offsetData) +
                " default=" + std::to_string(info.dataDefault);
        if ((info.fl & DT_TYPE_MASK) == DT_ENUM) {
            line += " values=";
            bool first = true;
            for (const char* text = info.enumList; *text != '\0';
                 text += std::char_traits<char>::length(text) + 1) {
                line += (first ? "" : ", ") + Quoted(text);
                first = false;
            }
        }
        lines.push_back(line);
    }
    for (std::size_t i = 0; i < library->events.size(); ++i) {
        const Entry& entry = library->events[i];
        const std::string line = "event " + std::to_string(i) + " ";
        if (entry.event == nullptr) {
            lines.push_back(line + detail::StandardEventName(entry.standardCode) + " standard");
        } else {
            lines.push_back(line + entry.event->name + " profile=" + Quoted(entry.event->parmProfile));
        }
    }
    return lines;
}

} // namespace host
