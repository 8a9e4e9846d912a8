#pragma once

#include "platform/core/machine_library.h"

// GIO has a field called "signals", which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <memory>

inline namespace platform {

/// GIO, opened at the first desktop entry or file that is opened or shown: it brings libraries for mounts,
/// block devices and SELinux with it, which a start does not need. GLib itself is linked, as Qt needs it too.
const MachineLibrary& gio();

/// One of its functions, by the name that its header declares it under.
#define GIO(name) (gio().function<decltype(::name)>(#name))

struct GObjectUnref {
    void operator()(gpointer object) const { GIO(g_object_unref)(object); }
};

/// Owns one reference to a GObject.
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

} // namespace platform
