/*
 * Stands in front of the C library's file functions, so that calls from the program and its
 * libraries arrive here before they go on to the real ones. For files in one watched folder it
 * keeps their names by descriptor, counts the calls while armed, and lets the chosen one fail
 * without carrying it out. It also records which contents and names have changed since their last
 * sync, and which renames came too early. All of this lives in a single Watch behind one mutex, so
 * a process can watch one folder at a time.
 */
#include "tests/failed_writes/failing_calls.h"

#include <QDir>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rig {
namespace {

/// What is known of the folder. Guarded by its mutex, which no call that is handed on holds.
struct Watch {
    /// Forgets all but the mutex.
    void reset() {
        // With no folder and no known descriptors, no call matches any more, and all of them pass
        // through uncounted.
        folder.clear();
        armed = false;
        failing = calls = unnamed = 0;
        failed.clear();
        files.clear();
        unsyncedContents.clear();
        unsyncedNames.clear();
        unsafe.clear();
    }

    std::mutex mutex;
    std::string folder;
    bool armed = false;
    int failing = 0;
    int calls = 0;
    std::string failed;

    /// The open files of the folder, by name: "." for the folder, "(unnamed 2)" for a file without one yet.
    std::map<int, std::string> files;
    // Numbers the files without a name, so that two of them do not share one entry in the sets
    // below.
    int unnamed = 0;
    std::set<std::string> unsyncedContents;
    std::set<std::string> unsyncedNames;
    std::vector<std::string> unsafe;
};

// Made at first use, since a library may open a file before the globals of this file would have
// been constructed.
Watch& watch() {
    static Watch watch;
    return watch;
}

/// The name within the folder, or nothing if the path lies elsewhere.
std::optional<std::string> nameOf(Watch& watch, const char* path) {
    if (watch.folder.empty() || path == nullptr)
        return {};
    const std::string_view given(path);
    if (given == watch.folder)
        return ".";
    // The added slash keeps a sibling out: with the folder /tmp/a, the path /tmp/ab/x does not
    // match, while /tmp/a/x gives "x". Paths are compared as text, so a relative one does not
    // match either.
    if (given.starts_with(watch.folder + '/'))
        return std::string(given.substr(watch.folder.size() + 1));
    // A file that Qt opens without a name is given one through this link.
    if (given.starts_with("/proc/self/fd/")) {
        // The prefix is 14 characters long, so "/proc/self/fd/7" is looked up as descriptor 7.
        const auto found = watch.files.find(std::atoi(path + 14));
        if (found != watch.files.end())
            return found->second;
    }
    return {};
}

std::optional<std::string> nameOf(Watch& watch, int descriptor) {
    const auto found = watch.files.find(descriptor);
    return found == watch.files.end() ? std::nullopt : std::optional(found->second);
}

/// Counts a call on a file of the folder, and says whether it is the one to fail.
bool isToFail(Watch& watch, const char* what, const std::string& name) {
    // Calls made before arming do not count, so opening the stores does not shift the numbers. The
    // caller must hold the mutex.
    if (!watch.armed)
        return false;
    // Only equality fails a call: with failing at 3, calls 1 and 2 pass, the third fails, and the
    // fourth and later ones pass again.
    if (++watch.calls != watch.failing)
        return false;
    watch.failed = std::string(what) + ' ' + name;
    return true;
}

// Finds the next definition of the function after this one in the loader's search order. Calling
// it by its plain name would come back to the wrapper and recurse.
template <typename Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

// Reports failure as the C functions do, by -1 and errno.
int failWith(int error) {
    errno = error;
    return -1;
}

int opened(const char* what, const char* path, int flags, mode_t mode,
           const std::function<int(const char*, int, mode_t)>& open) {
    Watch& w = watch();
    std::optional<std::string> name;
    bool isNew = false;
    {
        const std::scoped_lock lock(w.mutex);
        name = nameOf(w, path);
        if (name && isToFail(w, what, *name))
            return failWith(EIO);
        // This must be asked before the open, which would itself create the file. stat is not
        // wrapped here, so calling it under the mutex cannot lock twice.
        struct stat status {};
        isNew = name && (flags & O_CREAT) != 0 && ::stat(path, &status) != 0;
    }
    const int descriptor = open(path, flags, mode);
    // The bookkeeping below may change errno, which the caller reads after a failed open, so it is
    // kept and put back.
    const int error = errno;
    const std::scoped_lock lock(w.mutex);
    // The system reuses descriptor numbers. A stale entry would give this file the name of an
    // earlier one, even if it lies outside the folder.
    w.files.erase(descriptor);
    if (descriptor >= 0 && name) {
        // O_TMPFILE includes the bit of O_DIRECTORY, so all its bits are compared; otherwise
        // opening the folder to sync it would pass for an unnamed file. The path given with
        // O_TMPFILE is the folder's, hence the new name.
        if ((flags & O_TMPFILE) == O_TMPFILE)
            name = "(unnamed " + std::to_string(++w.unnamed) + ")";
        w.files[descriptor] = *name;
        if (isNew)
            w.unsyncedNames.insert(*name);
        // Truncating changes the contents without any write, so it needs a sync as well.
        if ((flags & O_TRUNC) != 0)
            w.unsyncedContents.insert(*name);
    }
    errno = error;
    return descriptor;
}

// Callers pass a mode only with these flags, and reading an argument that was not passed is
// undefined.
mode_t modeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

/// A call on an open file that changes it, or, for a sync, puts it on the disk.
template <typename Call>
auto onFile(const char* what, int descriptor, Call call) {
    Watch& w = watch();
    std::optional<std::string> name;
    {
        const std::scoped_lock lock(w.mutex);
        name = nameOf(w, descriptor);
        // A write fails as on a full disk, the rest as on a broken one. The real function is not
        // called, so the file stays as it was and a failed sync leaves its marks standing.
        if (name && isToFail(w, what, *name))
            return static_cast<decltype(call())>(failWith(std::string_view(what) == "write" ? ENOSPC : EIO));
    }
    const auto result = call();
    if (name && result >= 0) {
        const int error = errno;
        const std::scoped_lock lock(w.mutex);
        // Syncing a file settles its contents but not its entry in the folder. A new file that was
        // written and synced therefore still has an unsynced name until the folder itself, ".", is
        // synced, which settles all names at once.
        if (std::string_view(what) != "sync")
            w.unsyncedContents.insert(*name);
        else if (*name == ".")
            w.unsyncedNames.clear();
        else
            w.unsyncedContents.erase(*name);
        errno = error;
    }
    return result;
}

/// A call that gives a file a name, or takes one away. `from` is empty for a removal.
int onNames(const char* what, const std::optional<std::string>& from, const std::optional<std::string>& to,
            const std::function<int()>& call) {
    Watch& w = watch();
    // Neither name lies in the folder, so the call is neither counted nor recorded.
    if (!from && !to)
        return call();
    {
        const std::scoped_lock lock(w.mutex);
        // The failure is reported under the new name if there is one. A removal passes its name as
        // `from` and has no `to`, so it is reported under `from`.
        if (isToFail(w, what, to.value_or(from.value_or("?"))))
            return failWith(EIO);
        // Checked before the call, because the marks move to the new name afterwards. Writing
        // a.tmp and renaming it to a without a sync in between adds a line here.
        if (std::string_view(what) == "rename" && from && to && w.unsyncedContents.contains(*from))
            w.unsafe.push_back("renamed " + *from + " to " + *to + " before its contents were on the disk");
    }
    const int result = call();
    if (result == 0) {
        const int error = errno;
        const std::scoped_lock lock(w.mutex);
        // Read before the sets change. The target loses the mark of the contents it had before,
        // and takes over the mark of the file that now bears its name.
        const bool wasUnsynced = from && w.unsyncedContents.contains(*from);
        if (to) {
            w.unsyncedNames.insert(*to);
            w.unsyncedContents.erase(*to);
            if (wasUnsynced)
                w.unsyncedContents.insert(*to);
        }
        // A link leaves the old name in place, and an unnamed file has no entry to lose. For a
        // rename or a removal, the disappearance of the old name must reach the disk too, so it
        // counts as unsynced.
        if (from && std::string_view(what) != "link" && !from->starts_with("(unnamed")) {
            w.unsyncedNames.insert(*from);
            w.unsyncedContents.erase(*from);
        }
        errno = error;
    }
    return result;
}

// A relative path under an open folder's descriptor is not resolved and gives nothing. This takes
// the mutex, which is not recursive, so it must not be called with the mutex held.
std::optional<std::string> nameAt(int folder, const char* path) {
    Watch& w = watch();
    const std::scoped_lock lock(w.mutex);
    return folder == AT_FDCWD || (path != nullptr && path[0] == '/') ? nameOf(w, path) : std::nullopt;
}

} // namespace

// Starts from a clean record. The path is made absolute and encoded as Qt encodes file names,
// because it is compared with the bytes that reach the C functions. Files already open are not
// known by descriptor.
FailingCalls::FailingCalls(const QString& folder) {
    const std::scoped_lock lock(watch().mutex);
    watch().reset();
    watch().folder = QFile::encodeName(QDir(folder).absolutePath()).toStdString();
}

// Clears the shared record, so a second object alive at the same time would stop watching too.
FailingCalls::~FailingCalls() {
    const std::scoped_lock lock(watch().mutex);
    watch().reset();
}

// Counting restarts, so 1 means the next call on the folder. The marks for unsynced contents and
// names stay, and still include what was changed before arming.
void FailingCalls::arm(int failing) {
    const std::scoped_lock lock(watch().mutex);
    watch().armed = true;
    watch().failing = failing;
    watch().calls = 0;
    watch().failed.clear();
}

// Stops the counting and failing only. The count and the failed call can still be read, and
// changes and syncs are still recorded.
void FailingCalls::disarm() {
    const std::scoped_lock lock(watch().mutex);
    watch().armed = false;
}

int FailingCalls::calls() const {
    const std::scoped_lock lock(watch().mutex);
    return watch().calls;
}

// Gives the call and the file, such as "sync rivlet.dat", or an empty text if the count never
// reached the chosen number. Callers use that to tell that there are no more calls to try.
QString FailingCalls::failed() const {
    const std::scoped_lock lock(watch().mutex);
    return QString::fromStdString(watch().failed);
}

QStringList FailingCalls::unsafeSwitches() const {
    const std::scoped_lock lock(watch().mutex);
    QStringList lines;
    for (const std::string& line : watch().unsafe)
        lines += QString::fromStdString(line);
    return lines;
}

// Empty only once each changed file has been synced and, after the last change of a name, the
// folder too.
QStringList FailingCalls::unsynced() const {
    const std::scoped_lock lock(watch().mutex);
    QStringList lines;
    for (const std::string& name : watch().unsyncedContents)
        lines += "the contents of " + QString::fromStdString(name);
    for (const std::string& name : watch().unsyncedNames)
        lines += "the name " + QString::fromStdString(name);
    return lines;
}

} // namespace rig

// The C library's functions, as every library of the program calls them. Their parameters are named for
// what they are here, not as the C library's headers name them.
using namespace rig;

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    // Looked up once, at the first call. Being static, it can be used in the lambda without a
    // capture.
    static auto* next = real<int(const char*, int, ...)>("open");
    return opened("open", path, flags, mode, [](const char* p, int f, mode_t m) { return next(p, f, m); });
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static auto* next = real<int(const char*, int, ...)>("open64");
    // Reported as "open", like the other variants, so that results do not depend on which one a
    // library calls.
    return opened("open", path, flags, mode, [](const char* p, int f, mode_t m) { return next(p, f, m); });
}

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static auto* next = real<int(int, const char*, int, ...)>("openat");
    // Paths that cannot be placed in the folder go straight on. The mode is 0 if the flags call
    // for none, and is then ignored.
    if (!nameAt(folder, path))
        return next(folder, path, flags, mode);
    return opened("open", path, flags, mode,
                  [folder](const char* p, int f, mode_t m) { return next(folder, p, f, m); });
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static auto* next = real<int(int, const char*, int, ...)>("openat64");
    if (!nameAt(folder, path))
        return next(folder, path, flags, mode);
    return opened("open", path, flags, mode,
                  [folder](const char* p, int f, mode_t m) { return next(folder, p, f, m); });
}

int close(int descriptor) {
    static auto* next = real<int(int)>("close");
    {
        // The entry goes before the descriptor is closed. Afterwards another thread could be given
        // the same number at once, and erasing then would drop the entry of its new file. Closing
        // is not counted and never made to fail.
        const std::scoped_lock lock(watch().mutex);
        watch().files.erase(descriptor);
    }
    return next(descriptor);
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
    static auto* next = real<ssize_t(int, const void*, size_t)>("write");
    return onFile("write", descriptor, [&] { return next(descriptor, bytes, count); });
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    static auto* next = real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    // Counted as a write, so it also fails with ENOSPC.
    return onFile("write", descriptor, [&] { return next(descriptor, bytes, count, offset); });
}

int ftruncate(int descriptor, off_t length) __THROW {
    static auto* next = real<int(int, off_t)>("ftruncate");
    // A change of length marks the contents as unsynced, just as a write does.
    return onFile("truncate", descriptor, [&] { return next(descriptor, length); });
}

int ftruncate64(int descriptor, off64_t length) __THROW {
    static auto* next = real<int(int, off64_t)>("ftruncate64");
    return onFile("truncate", descriptor, [&] { return next(descriptor, length); });
}

int fsync(int descriptor) {
    static auto* next = real<int(int)>("fsync");
    return onFile("sync", descriptor, [&] { return next(descriptor); });
}

int fdatasync(int descriptor) {
    static auto* next = real<int(int)>("fdatasync");
    // Treated like fsync: it clears the mark on the file's contents.
    return onFile("sync", descriptor, [&] { return next(descriptor); });
}

int rename(const char* from, const char* to) __THROW {
    static auto* next = real<int(const char*, const char*)>("rename");
    return onNames("rename", nameAt(AT_FDCWD, from), nameAt(AT_FDCWD, to), [&] { return next(from, to); });
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) __THROW {
    static auto* next = real<int(int, const char*, int, const char*, unsigned)>("renameat2");
    // Both names are looked up before onNames takes the mutex. The flags are passed on but not
    // considered, so each successful call is recorded as a plain rename.
    return onNames("rename", nameAt(fromFolder, from), nameAt(toFolder, to),
                   [&] { return next(fromFolder, from, toFolder, to, flags); });
}

int link(const char* from, const char* to) __THROW {
    static auto* next = real<int(const char*, const char*)>("link");
    return onNames("link", nameAt(AT_FDCWD, from), nameAt(AT_FDCWD, to), [&] { return next(from, to); });
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) __THROW {
    static auto* next = real<int(int, const char*, int, const char*, int)>("linkat");
    std::optional<std::string> source = nameAt(fromFolder, from);
    // With this flag and an empty path, the first argument is the file's own descriptor rather
    // than a folder's. That is how a file opened without a name can get one, so its name, such as
    // "(unnamed 1)", is looked up by descriptor.
    if ((flags & AT_EMPTY_PATH) != 0 && from[0] == '\0') {
        const std::scoped_lock lock(watch().mutex);
        source = nameOf(watch(), fromFolder);
    }
    return onNames("link", source, nameAt(toFolder, to),
                   [&] { return next(fromFolder, from, toFolder, to, flags); });
}

int unlink(const char* path) __THROW {
    static auto* next = real<int(const char*)>("unlink");
    // With no second name, a successful removal leaves the name unsynced until the folder is
    // synced, and drops the mark on the contents.
    return onNames("remove", nameAt(AT_FDCWD, path), {}, [&] { return next(path); });
}

int unlinkat(int folder, const char* path, int flags) __THROW {
    static auto* next = real<int(int, const char*, int)>("unlinkat");
    return onNames("remove", nameAt(folder, path), {}, [&] { return next(folder, path, flags); });
}

} // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
