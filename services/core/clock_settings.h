#pragma once

#include "platform/core/font_name.h"
#include "platform/core/profile_keys.h"

#include <QSize>

// Section PMClock of tkraall.ini, in the groups in which the settings notebook shows it.
// In every read() an absent key leaves its value as it is; profile_keys.h says how the keys are listed.
namespace tkraall {

inline constexpr auto clockSection = "PMClock";

enum DisplayType : qint16 { DISPLAY_DATE_FIRST = 0, DISPLAY_TIME_FIRST = 1 };

/// What the face shows, and how often.
struct ClockDisplay {
    static constexpr auto sectionName = clockSection;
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

    static void forEachKey(auto& self, const auto& key) {
        key("bShowDate", self.bShowDate);
        key("bShowTime", self.bShowTime);
        key("bOnTop", self.bOnTop);
        key("bShowSeconds", self.bShowSeconds);
        key("bDigital", self.bDigital);
        key("sDisplayType", self.sDisplayType);
        key("sUpdate", self.sUpdate);
    }
    void read(const ProfileSection& section);
    void write(ProfileChanges& changes) const { writeKeys(changes, *this); }
};

struct ClockColours {
    static constexpr auto sectionName = clockSection;

    qint32 lForeground = 0x00FF00;
    qint32 lBackground = 0x000000;
    /// Takes the place of the foreground while the clock is not the active window.
    qint32 lDimmed = 0x008000;

    bool operator==(const ClockColours&) const = default;

    static void forEachKey(auto& self, const auto& key) {
        key("lForeground", self.lForeground);
        key("lBackground", self.lBackground);
        key("lDimmed", self.lDimmed);
    }
    void read(const ProfileSection& section) { readKeys(section, *this); }
    void write(ProfileChanges& changes) const { writeKeys(changes, *this); }
};

/// Whether the clock has been set up. Three colours that are all black or absent say that it has not.
bool isClockSetUp(const ProfileSection& section);

/// The size of the clock, its panel and the font of its text face.
struct ClockShape {
    static constexpr auto sectionName = clockSection;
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

    static void forEachKey(auto& self, const auto& key) {
        key("cx", self.cx);
        key("cy", self.cy);
        key("sElevation", self.sElevation);
        key("szNonDigitalFont", self.szNonDigitalFont);
    }
    void read(const ProfileSection& section) { readKeys(section, *this); }
    void write(ProfileChanges& changes) const { writeKeys(changes, *this); }
};

/// The quarters of an hour, by their minute divided by 15.
enum Quarter { FULL_HOUR, QUARTER_PAST, HALF_PAST, QUARTER_TO, QUARTER_COUNT };

struct ChimeOptions {
    static constexpr auto sectionName = clockSection;

    std::array<bool, QUARTER_COUNT> chimesAt{};
    /// The chime of the full hour strikes the hour.
    bool bCountHour = false;

    static void forEachKey(auto& self, const auto& key) {
        key("bChimeHour", self.chimesAt[FULL_HOUR]);
        key("bChimeQuarter", self.chimesAt[QUARTER_PAST]);
        key("bChimeHalf", self.chimesAt[HALF_PAST]);
        key("bChime3Quarter", self.chimesAt[QUARTER_TO]);
        key("bCountHour", self.bCountHour);
    }
    void read(const ProfileSection& section) { readKeys(section, *this); }
    void write(ProfileChanges& changes) const { writeKeys(changes, *this); }
};

/// Empty if none is stored.
QString readWaveFile(const Profile& settings, Quarter quarter);
void writeWaveFile(ProfileChanges& changes, Quarter quarter, const QString& path);

} // namespace tkraall
