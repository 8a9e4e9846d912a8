#pragma once

#include "platform/core/file_descriptor.h"

#include <QString>

#include <optional>

inline namespace platform {

/// The user of a console program. What is only for their eyes goes to the terminal, or to standard error
/// without one, so that standard output holds just the messages.
class Console {
public:
    Console();

    /// Does nothing unless there is a terminal.
    void clearScreen() const;
    void show(const QString& text) const;
    /// To standard output.
    void print(const QString& text) const;
    /// A line on standard error.
    void complain(const QString& text) const;

    /// One key from standard input, echoed, and without waiting for Enter. Nothing at the end of the input.
    std::optional<char> readKey() const;

private:
    int screen() const;

    FileDescriptor m_terminal;
};

} // namespace platform
