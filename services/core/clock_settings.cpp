#include "services/core/clock_settings.h"

#include <algorithm>

namespace tkraall {
namespace {

constexpr std::pair<const char*, bool ClockDisplay::*> displayFlags[] = {
    {"bShowDate", &ClockDisplay::bShowDate}, {"bShowTime", &ClockDisplay::bShowTime},
    {"bOnTop", &ClockDisplay::bOnTop},       {"bShowSeconds", &ClockDisplay::bShowSeconds},
    {"bDigital", &ClockDisplay::bDigital},
};
constexpr std::pair<const char*, qint32 ClockColours::*> colourKeys[] = {
    {"lForeground", &ClockColours::lForeground},
    {"lBackground", &ClockColours::lBackground},
    {"lDimmed", &ClockColours::lDimmed},
};
constexpr const char* chimeFlags[QUARTER_COUNT] = {"bChimeHour", "bChimeQuarter", "bChimeHalf",
                                                   "bChime3Quarter"};
constexpr const char* waveKeys[QUARTER_COUNT] = {"HourChime", "QuarterChime", "HalfChime", "3QuarterChime"};

} // namespace

void ClockDisplay::read(const ProfileSection& section) {
    for (const auto& [key, flag] : displayFlags)
        GuiProfileReadData(section, key, this->*flag);
    GuiProfileReadData(section, "sDisplayType", sDisplayType);
    GuiProfileReadData(section, "sUpdate", sUpdate);
    sUpdate = std::clamp<qint16>(sUpdate, 1, longestUpdate);
}

void ClockDisplay::write(ProfileChanges& changes) const {
    for (const auto& [key, flag] : displayFlags)
        GuiProfileWriteData(changes, clockSection, key, this->*flag);
    GuiProfileWriteData(changes, clockSection, "sDisplayType", sDisplayType);
    GuiProfileWriteData(changes, clockSection, "sUpdate", sUpdate);
}

void ClockColours::read(const ProfileSection& section) {
    for (const auto& [key, colour] : colourKeys)
        GuiProfileReadData(section, key, this->*colour);
}

void ClockColours::write(ProfileChanges& changes) const {
    for (const auto& [key, colour] : colourKeys)
        GuiProfileWriteData(changes, clockSection, key, this->*colour);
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

void ClockShape::read(const ProfileSection& section) {
    GuiProfileReadData(section, "cx", cx);
    GuiProfileReadData(section, "cy", cy);
    GuiProfileReadData(section, "sElevation", sElevation);
    GuiProfileReadStrings(section, "szNonDigitalFont", szNonDigitalFont);
}

void ClockShape::write(ProfileChanges& changes) const {
    GuiProfileWriteData(changes, clockSection, "cx", cx);
    GuiProfileWriteData(changes, clockSection, "cy", cy);
    GuiProfileWriteData(changes, clockSection, "sElevation", sElevation);
    GuiProfileWriteStrings(changes, clockSection, "szNonDigitalFont", szNonDigitalFont);
}

void ChimeOptions::read(const ProfileSection& section) {
    for (int quarter = 0; quarter < QUARTER_COUNT; ++quarter)
        GuiProfileReadData(section, chimeFlags[quarter], chimesAt[quarter]);
    GuiProfileReadData(section, "bCountHour", bCountHour);
}

void ChimeOptions::write(ProfileChanges& changes) const {
    for (int quarter = 0; quarter < QUARTER_COUNT; ++quarter)
        GuiProfileWriteData(changes, clockSection, chimeFlags[quarter], chimesAt[quarter]);
    GuiProfileWriteData(changes, clockSection, "bCountHour", bCountHour);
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
