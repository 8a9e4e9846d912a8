/*
 * Turns text into the bytes of a named code page through iconv, and on failure marks the running
 * test as failed and returns an empty array.
 */
#include "tests/rig/code_pages.h"

#include <QScopeGuard>

#include <gtest/gtest.h>
#include <iconv.h>

namespace rig {

QByteArray inCodePage(const QString& text, const char* codePage) {
    iconv_t converter = iconv_open(codePage, "UTF-8");
    if (reinterpret_cast<std::intptr_t>(converter) == -1) {
        ADD_FAILURE() << "The C library has no converter to " << codePage;
        return {};
    }
    const auto close = qScopeGuard([converter] { iconv_close(converter); });
    QByteArray utf8 = text.toUtf8();
    // No code page takes more than four bytes for a character.
    QByteArray converted(4 * utf8.size(), Qt::Uninitialized);
    char* in = utf8.data();
    char* out = converted.data();
    std::size_t inLeft = utf8.size();
    std::size_t outLeft = converted.size();
    // iconv() moves both pointers and lowers both counts as it goes, so after an error `in` stands
    // at the character that it could not write.
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        ADD_FAILURE()
            << codePage << " has no place for what begins "
            << QByteArray(in, static_cast<qsizetype>(std::min<std::size_t>(inLeft, 12))).toStdString();
        return {};
    }
    // For "é" in CP1252, two UTF-8 bytes reserve eight, one is written, and the array shrinks to
    // that one.
    converted.truncate(out - converted.data());
    return converted;
}

} // namespace rig
