#pragma once

#include "platform/core/font_name.h"
#include "platform/core/profile.h"

#include <QSize>

// Section PMClock of tkraall.ini, in the groups in which the settings notebook shows it.
// In every read() an absent key leaves its value as it is.
namespace tkraall {

inline constexpr auto clockSection = "PMClock";

enum DisplayType : qint16 { DISPLAY_DATE_FIRST = 0, DISPLAY_TIME_FIRST = 1 };

/// What the face shows, and how often.
struct ClockDisplay {
    static constexpr qint16 longestUpdate = 60;

    bool bShowDate = true;
    bool bShowTime = true;
    /// Every time text of the program follows this one.
    bool bShowSeconds = true;
    bool bDigital = true;
    bool bOnTop = false;
    /// A DisplayType; any other value means the time alone.
    qint16 sDisplayType = DISPLAY_DATE_FIRST;
    /// Seconds between ticks. Reading brings it into the range from 1 to longestUpdate.
    qint16 sUpdate = 1;

    void read(const ProfileSection& section);
    void write(ProfileChanges& changes) const;
};

struct ClockColours {
    qint32 lForeground = 0x00FF00;
    qint32 lBackground = 0x000000;
    /// Takes the place of the foreground while the clock is not the active window.
    qint32 lDimmed = 0x008000;

    bool operator==(const ClockColours&) const = default;

    void read(const ProfileSection& section);
    void write(ProfileChanges& changes) const;
};

/// Whether the clock has been set up. Three colours that are all black or absent say that it has not.
bool isClockSetUp(const ProfileSection& section);

/// The size of the clock, its panel and the font of its text face.
struct ClockShape {
    static constexpr QSize usualSize{300, 30};
    static constexpr QSize smallestSize{50, 10};
    static constexpr int greatestHeight = 50;

    /// Below 1 where no size is stored.
    qint32 cx = 0;
    qint32 cy = 0;
    /// Negative is sunken.
    qint16 sElevation = -2;
    QString szNonDigitalFont = defaultFontName;

    /// The stored size, as far as it is a usable one.
    QSize size(int screenWidth) const;

    void read(const ProfileSection& section);
    void write(ProfileChanges& changes) const;
};

/// The quarters of an hour, by their minute divided by 15.
enum Quarter { FULL_HOUR, QUARTER_PAST, HALF_PAST, QUARTER_TO, QUARTER_COUNT };

struct ChimeOptions {
    std::array<bool, QUARTER_COUNT> chimesAt{};
    /// The chime of the full hour strikes the hour.
    bool bCountHour = false;

    void read(const ProfileSection& section);
    void write(ProfileChanges& changes) const;
};

/// Empty if none is stored.
QString readWaveFile(const Profile& settings, Quarter quarter);
void writeWaveFile(ProfileChanges& changes, Quarter quarter, const QString& path);

} // namespace tkraall
