#pragma once

#include <QString>

inline namespace platform {

/// The font that settings and notes name where they name none.
inline constexpr auto defaultFontName = "10.Helv";

/// A font as the files have it: the size in points, a dot and the face, as in "12.Tms Rmn Bold".
struct FontName {
    /// 0 where the text gives none.
    double points = 0;
    QString face;

    static FontName parse(const QString& text);
    QString toString() const;
};

} // namespace platform
