/*
 * Looks up the named functions of a library and keeps all of them or none.
 */
#include "platform/core/machine_library.h"

#include <dlfcn.h>

inline namespace platform {

MachineLibrary::MachineLibrary(const char* soname, std::initializer_list<const char*> functions) {
    void* handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return;
    // Filled apart from the member, which thus stays empty if a name is missing.
    std::map<std::string_view, void*> found;
    for (const char* name : functions) {
        void* address = ::dlsym(handle, name);
        if (!address) {
            ::dlclose(handle);
            return;
        }
        // The key only views the name, so the caller's strings must outlive this object.
        found.emplace(name, address);
    }
    m_functions = std::move(found);
}

void MachineLibrary::notNamed(std::string_view name) {
    qFatal("%.*s was not named when its library was opened", static_cast<int>(name.size()), name.data());
}

} // namespace platform
