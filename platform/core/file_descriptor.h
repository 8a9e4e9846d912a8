/*
 * Holds a descriptor that can be moved but not copied; a moved-from constructor argument is left
 * with -1, so it closes nothing.
 */
#pragma once

#include <unistd.h>

#include <utility>

inline namespace platform {

/// Owns a POSIX descriptor and closes it.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        // The old descriptor passes to `other` and is closed when that is destroyed, not here.
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (isOpen())
            ::close(m_descriptor);
    }

    bool isOpen() const { return m_descriptor >= 0; }
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

} // namespace platform
