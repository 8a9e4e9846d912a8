#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <map>
#include <string_view>

inline namespace platform {

/// A library of the machine that is opened when it is first needed rather than when the program starts.
/// Printing and sound pull dozens of libraries in behind them (encryption, Kerberos, codecs), and a start
/// that loaded them all would spend a good part of its time on work that most sessions never use.
///
/// It is opened with all the functions that its user names, or not at all; it is never closed, so that a
/// function taken from it stays valid. The declarations still come from the library's own headers:
///     const auto connect = library.function<decltype(::httpConnect2)>("httpConnect2");
class MachineLibrary {
public:
    MachineLibrary(const char* soname, std::initializer_list<const char*> functions);
    Q_DISABLE_COPY_MOVE(MachineLibrary)
    ~MachineLibrary() = default;

    /// False where the library or one of its functions is missing.
    bool isOpen() const { return !m_functions.empty(); }

    /// One of the functions named when it was opened, or null if it is not open. A name that was left out of
    /// the list is a fault of the program, and ends it with that name rather than with a call to nowhere.
    template <typename Function>
    Function* function(std::string_view name) const {
        if (!isOpen())
            return nullptr;
        const auto found = m_functions.find(name);
        if (found == m_functions.end())
            notNamed(name);
        return reinterpret_cast<Function*>(found->second);
    }

private:
    [[noreturn]] static void notNamed(std::string_view name);

    std::map<std::string_view, void*> m_functions;
};

} // namespace platform
