// mg_voicegen <espeak-ng> <Sound folder> <voices.txt> <translations folder>
// Speaks the Belote voices with espeak-ng into Sound/<language>/<n>.wav (second voice: <n+100>.wav),
// plus left/ and right/ stereo copies panned to that side.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;
// The far side keeps this share of the sound, so a panned voice still reaches both ears.
constexpr double kFarSide = 0.3;

struct Voice {
    int number;
    QString english;
    QString bulgarian; // used when the translation has no entry
};

struct Language {
    QString folder;    // below Sound/
    QString voices[2]; // espeak-ng voice of variant 0 and of variant 1
};

bool Fail(const QString& what) {
    std::fprintf(stderr, "mg_voicegen: %s\n", qPrintable(what));
    return false;
}

std::uint32_t U32(const QByteArray& b, qsizetype at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t U16(const QByteArray& b, qsizetype at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}
void PutU32(QByteArray& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}
void PutU16(QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

bool ReadVoices(const QString& path, std::vector<Voice>& voices) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail("cannot read " + path);
    for (const QString& raw : QString::fromUtf8(file.readAll()).split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList fields = line.split('|');
        bool ok = false;
        const int number = fields.value(0).toInt(&ok);
        if (fields.size() != 3 || !ok || number < 1 || number >= 100) return Fail("bad line in " + path + ": " + line);
        voices.push_back({number, fields[1].trimmed(), fields[2].trimmed()});
    }
    return !voices.empty() || Fail(path + " lists no voices");
}

// The translation file is one JSON object of English text -> translated text.
QJsonObject ReadTranslation(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The 16-bit mono samples of espeak-ng's WAV file.
bool ReadSamples(const QString& path, std::vector<std::int16_t>& samples) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail("espeak-ng wrote no " + path);
    const QByteArray wav = file.readAll();
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return Fail(path + " is no WAV file");
    bool mono16 = false;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const qsizetype size = std::min<qsizetype>(U32(wav, at + 4), wav.size() - at - 8);
        if (id == "fmt " && size >= 16)
            mono16 = U16(wav, at + 8) == 1 && U16(wav, at + 10) == 1 && U32(wav, at + 12) == kSampleRate &&
                     U16(wav, at + 22) == 16;
        if (id == "data") {
            if (!mono16) return Fail(path + " is not 16-bit mono PCM at 22050 Hz");
            for (qsizetype i = at + 8; i + 1 < at + 8 + size; i += 2)
                samples.push_back(std::int16_t(U16(wav, i)));
            break;
        }
        at += 8 + size + (size & 1);
    }
    // espeak-ng leaves a long tail of silence; the games wait for each voice to end.
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < 64)
        --end;
    samples.resize(std::min(samples.size(), end + kSampleRate / 50));
    return !samples.empty() || Fail(path + " holds no samples");
}

bool WriteWav(const QString& path, const std::vector<std::int16_t>& samples, int pan) {
    const std::uint16_t channels = pan == 0 ? 1 : 2;
    const auto dataBytes = std::uint32_t(samples.size() * 2 * channels);
    QByteArray out;
    out.reserve(qsizetype(44 + dataBytes));
    out.append("RIFF");
    PutU32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, channels);
    PutU32(out, kSampleRate);
    PutU32(out, kSampleRate * 2u * channels);
    PutU16(out, std::uint16_t(2 * channels));
    PutU16(out, 16);
    out.append("data");
    PutU32(out, dataBytes);
    for (std::int16_t s : samples) {
        const auto faint = std::int16_t(s * kFarSide);
        if (pan == 0) {
            PutU16(out, std::uint16_t(s));
        } else {
            PutU16(out, std::uint16_t(pan < 0 ? s : faint));
            PutU16(out, std::uint16_t(pan < 0 ? faint : s));
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size())
        return Fail("cannot write " + path);
    return true;
}

bool Speak(const QString& espeak, const QString& voice, const QString& text, const QString& wav) {
    QProcess process;
    process.start(espeak, {"-v", voice, "-w", wav, "--", text});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return Fail(espeak + " -v " + voice + " failed on \"" + text + "\": " +
                    (process.error() == QProcess::FailedToStart
                         ? process.errorString()
                         : QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: mg_voicegen <espeak-ng> <Sound folder> <voices.txt> <translations folder>\n");
        return 2;
    }
    const QString espeak = QString::fromLocal8Bit(argv[1]);
    const QString sound = QString::fromLocal8Bit(argv[2]);
    std::vector<Voice> voices;
    if (!ReadVoices(QString::fromLocal8Bit(argv[3]), voices)) return 1;
    const QJsonObject bulgarian = ReadTranslation(QString::fromLocal8Bit(argv[4]) + "/Bulgarian/translations.js");

    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        Fail("no temporary folder");
        return 1;
    }
    const QString spoken = scratch.filePath("voice.wav");

    const Language languages[] = {{"English", {"en", "en+f3"}}, {"Bulgarian", {"bg", "bg+f3"}}};
    for (const Language& language : languages) {
        const QString folder = sound + "/" + language.folder;
        if (!QDir().mkpath(folder + "/left") || !QDir().mkpath(folder + "/right")) {
            Fail("cannot make " + folder);
            return 1;
        }
        for (const Voice& voice : voices) {
            QString text = voice.english;
            if (language.folder == "Bulgarian") text = bulgarian.value(voice.english).toString(voice.bulgarian);
            for (int variant = 0; variant < 2; ++variant) {
                std::vector<std::int16_t> samples;
                QFile::remove(spoken);
                if (!Speak(espeak, language.voices[variant], text, spoken) || !ReadSamples(spoken, samples)) return 1;
                const QString name = "/" + QString::number(voice.number + 100 * variant) + ".wav";
                if (!WriteWav(folder + name, samples, 0) || !WriteWav(folder + "/left" + name, samples, -1) ||
                    !WriteWav(folder + "/right" + name, samples, 1))
                    return 1;
            }
        }
    }
    return 0;
}
