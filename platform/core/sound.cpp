#include "platform/core/sound.h"

#include "platform/core/machine_library.h"

#include <pulse/simple.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

inline namespace platform {
namespace {

constexpr int samplesPerMs = 48;
constexpr int sampleRate = samplesPerMs * 1000;
constexpr int lowestHertz = 37;
constexpr int highestHertz = sampleRate / 2 - 1;
constexpr double loudness = 0.3 * 32767;
/// A tone swells and fades over this many samples; a sudden edge would click.
constexpr qint64 edge = 3 * samplesPerMs;
/// Little is handed over at a time, so that a stop takes effect at once.
constexpr qint64 chunk = 20 * samplesPerMs;

/// Opened at the first tone: the sound server's library brings a row of codecs with it.
const MachineLibrary& pulse() {
    static const MachineLibrary library(
        "libpulse-simple.so.0", {"pa_simple_new", "pa_simple_free", "pa_simple_write", "pa_simple_drain"});
    return library;
}

/// One of its functions, by the name that its header declares it under.
#define PULSE(name) (pulse().function<decltype(::name)>(#name))

using Stream = std::unique_ptr<pa_simple, decltype(&pa_simple_free)>;

/// Null where there is no sound server, or no library to reach one.
Stream openStream() {
    if (!pulse().isOpen())
        return {nullptr, nullptr};
    constexpr auto serverDefault = static_cast<uint32_t>(-1);
    const pa_sample_spec format{PA_SAMPLE_S16NE, sampleRate, 1};
    const pa_buffer_attr buffer{serverDefault, 10 * chunk * sizeof(qint16), serverDefault, serverDefault,
                                serverDefault};
    return {PULSE(pa_simple_new)(nullptr, "PM Tackoras", PA_STREAM_PLAYBACK, nullptr, "Tune", &format,
                                 nullptr, &buffer, nullptr),
            PULSE(pa_simple_free)};
}

qint16 sampleOf(const Tone& tone, qint64 index, qint64 length) {
    if (tone.hertz < lowestHertz || tone.hertz > highestHertz)
        return 0;
    const double swell = static_cast<double>(std::min({index, length - index, edge})) / edge;
    const double angle = 2 * std::numbers::pi * tone.hertz * static_cast<double>(index) / sampleRate;
    return static_cast<qint16>(loudness * swell * std::sin(angle));
}

bool play(pa_simple* stream, const Tone& tone, const std::stop_token& stop) {
    const qint64 length = qint64{tone.milliseconds} * samplesPerMs;
    std::vector<qint16> samples;
    for (qint64 start = 0; start < length; start += chunk) {
        samples.clear();
        for (qint64 index = start; index < std::min(start + chunk, length); ++index)
            samples.push_back(sampleOf(tone, index, length));
        if (stop.stop_requested() ||
            PULSE(pa_simple_write)(stream, samples.data(), samples.size() * sizeof(qint16), nullptr) < 0)
            return false;
    }
    return true;
}

} // namespace

void GuiSound(const QList<Tone>& tones, std::stop_token stop) {
    if (std::ranges::none_of(tones, [](const Tone& tone) { return tone.milliseconds > 0; }))
        return;
    const Stream stream = openStream();
    if (stream &&
        std::ranges::all_of(tones, [&](const Tone& tone) { return play(stream.get(), tone, stop); }))
        PULSE(pa_simple_drain)(stream.get(), nullptr);
}

} // namespace platform
