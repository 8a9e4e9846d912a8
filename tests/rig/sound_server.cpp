/*
 * Runs a PulseAudio server whose only sink is silent, records that sink's monitor with parec, and
 * works out from the raw samples which tones were played. The constructor brings up the server,
 * then the recorder, and only then points PULSE_SERVER at the socket. heard() adds the new output
 * to the recording and scans it all again from the start.
 */
#include "tests/rig/sound_server.h"

#include "tests/rig/wait.h"

#include <span>

namespace rig {
namespace {

constexpr int sampleRate = 48000;
constexpr int samplesPerMs = sampleRate / 1000;
/// A tone has ended when it stays this faint for a whole millisecond.
constexpr int faint = 2500;

// Counts the upward zero crossings: n of them enclose n - 1 whole periods. At 1000 Hz they lie 48
// samples apart, so 11 crossings span 480 samples, and 48000 * 10 / 480 gives 1000. With fewer
// than two there is no period to measure, and the pitch is 0.
Tone measure(std::span<const qint16> samples) {
    std::vector<qsizetype> upswings;
    for (qsizetype index = 1; index < std::ssize(samples); ++index) {
        if (samples[index - 1] < 0 && samples[index] >= 0)
            upswings.push_back(index);
    }
    const auto length = static_cast<int>(samples.size() / samplesPerMs);
    if (upswings.size() < 2)
        return {0, length};
    const auto span = static_cast<double>(upswings.back() - upswings.front());
    return {qRound(sampleRate * static_cast<double>(upswings.size() - 1) / span), length};
}

} // namespace

SoundServer::SoundServer() : m_previousAddress(qgetenv("PULSE_SERVER")) {
    const QString socket = m_folder.path("socket");
    m_server.setVariable("HOME", m_folder.path());
    m_server.setVariable("XDG_RUNTIME_DIR", m_folder.path());
    // Without rewinds the recording holds every sample once, from the first.
    m_server.launch("pulseaudio",
                    {"-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm", "--realtime=no",
                     "--load=module-null-sink sink_name=ear rate=48000 channels=1 format=s16le norewinds=1",
                     "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    waitOrThrow([&socket] { return QFile::exists(socket); }, "the sound server");

    const QString address = "unix:" + socket;
    m_recorder.launch("parec", {"--server=" + address, "--device=ear.monitor", "--rate=48000", "--channels=1",
                                "--format=s16le", "--latency-msec=20"});
    // The first bytes show that the recorder is running, so nothing played after the constructor
    // is missed.
    waitOrThrow([this] { return m_recorder.bytesAvailable() > 0; }, "the recording");
    qputenv("PULSE_SERVER", address.toLocal8Bit());
}

SoundServer::~SoundServer() {
    qputenv("PULSE_SERVER", m_previousAddress);
}

QList<Tone> SoundServer::heard() {
    m_recording += m_recorder.readAllStandardOutput();
    // A sample takes two bytes. An odd last byte is left out here and completed by a later read.
    const std::span samples(reinterpret_cast<const qint16*>(m_recording.constData()), m_recording.size() / 2);

    QList<Tone> tones;
    qsizetype first = -1;
    qsizetype lastLoud = -1;
    for (qsizetype index = 0; index < std::ssize(samples); ++index) {
        if (std::abs(samples[index]) > faint) {
            first = first < 0 ? index : first;
            // A wave is faint for a moment at each zero crossing, so the tone ends only when 48
            // samples in a row stay faint. One that is still sounding at the end of the recording
            // is not listed; a later call finds it.
            lastLoud = index;
        } else if (first >= 0 && index - lastLoud >= samplesPerMs) {
            tones.append(measure(samples.subspan(first, lastLoud - first)));
            first = -1;
        }
    }
    return tones;
}

QList<Tone> SoundServer::waitForTones(int count) {
    waitOrThrow([this, count] { return heard().size() >= count; }, QString("%1 tones").arg(count));
    return heard();
}

} // namespace rig
