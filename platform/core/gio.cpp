/*
 * Opens GIO once, at the first call, and returns the same object afterwards.
 */
#include "platform/core/gio.h"

inline namespace platform {

const MachineLibrary& gio() {
    // What GIO() is used with must be listed here.
    static const MachineLibrary library("libgio-2.0.so.0",
                                        {"g_object_unref", "g_desktop_app_info_new_from_filename",
                                         "g_desktop_app_info_get_string", "g_app_info_launch",
                                         "g_file_new_for_path", "g_file_query_default_handler"});
    return library;
}

} // namespace platform
