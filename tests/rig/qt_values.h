/*
 * Prints Qt strings, lists, byte arrays, points, sizes and rectangles in GoogleTest's failure
 * output as QDebug renders them.
 */
#pragma once

#include <QByteArray>
#include <QDebug>
#include <QRect>
#include <QStringList>

#include <ostream>

// So that a failed comparison shows Qt's values as text. GoogleTest finds these by name.

#define RIG_PRINT_WITH_QDEBUG(Type)                                                                          \
    inline void PrintTo(const Type& value, std::ostream* stream) {                                           \
        *stream << qUtf8Printable(QDebug::toString(value));                                                  \
    }

RIG_PRINT_WITH_QDEBUG(QString)
RIG_PRINT_WITH_QDEBUG(QStringList)
RIG_PRINT_WITH_QDEBUG(QByteArray)
RIG_PRINT_WITH_QDEBUG(QPoint)
RIG_PRINT_WITH_QDEBUG(QSize)
RIG_PRINT_WITH_QDEBUG(QRect)

inline std::ostream& operator<<(std::ostream& stream, const QString& text) {
    // Writes the bare text, without the quotes that QDebug puts around a string, so that a QString
    // can be streamed into an assertion message.
    return stream << qUtf8Printable(text);
}
