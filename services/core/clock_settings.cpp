#include "services/core/clock_settings.h"

#include <algorithm>

namespace tkraall {
namespace {

constexpr const char* waveKeys[QUARTER_COUNT] = {"HourChime", "QuarterChime", "HalfChime", "3QuarterChime"};

} // namespace

void ClockDisplay::read(const ProfileSection& section) {
    readKeys(section, *this);
    sUpdate = std::clamp<qint16>(sUpdate, 1, longestUpdate);
}

bool isClockSetUp(const ProfileSection& section) {
    constexpr ClockColours none{0, 0, 0};
    ClockColours colours = none;
    colours.read(section);
    return colours != none;
}

QSize ClockShape::size(int screenWidth) const {
    if (cx < 1 || cy < 1)
        return usualSize;
    return QSize(cx, cy).boundedTo({screenWidth, greatestHeight}).expandedTo(smallestSize);
}

QString readWaveFile(const Profile& settings, Quarter quarter) {
    QString path;
    GuiProfileReadStrings(settings.section(clockSection), waveKeys[quarter], path);
    return path;
}

void writeWaveFile(ProfileChanges& changes, Quarter quarter, const QString& path) {
    GuiProfileWriteStrings(changes, clockSection, waveKeys[quarter], path);
}

} // namespace tkraall
