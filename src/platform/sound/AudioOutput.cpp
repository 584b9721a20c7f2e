// The sound plugin: the only code that links Qt Multimedia.
#include "platform/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The audio output lives on a thread of its own, so that a waited sound can hold the GUI thread
// (as the games expect) while the samples keep flowing to the device.
class AudioWorker : public QObject {
public:
    // False when there is no output device or it refuses the format.
    bool Start(const QByteArray& pcm, const QAudioFormat& format, std::string& error) {
        Stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            error = "no audio output device";
            return false;
        }
        if (!device.isFormatSupported(format)) {
            error = "the audio device does not take this format";
            return false;
        }
        m_buffer = std::make_unique<QBuffer>();
        m_buffer->setData(pcm);
        m_buffer->open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(device, format);
        QAudioSink* sink = m_sink.get();
        QObject::connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
            if (state == QAudio::IdleState && m_sink.get() == sink)
                QMetaObject::invokeMethod(
                    this,
                    [this, sink] {
                        if (m_sink.get() == sink) Stop();
                    },
                    Qt::QueuedConnection);
        });
        m_sink->start(m_buffer.get());
        if (m_sink->error() != QAudio::NoError) {
            error = "the audio device failed to start";
            Stop();
            return false;
        }
        return true;
    }
    void Stop() {
        if (m_sink) {
            m_sink->disconnect(this);
            m_sink->stop();
        }
        m_sink.reset();
        m_buffer.reset();
    }

private:
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
};

class QtAudioOutput : public platform::AudioOutput {
public:
    QtAudioOutput() : m_worker(new AudioWorker) {
        m_thread->setObjectName("sound");
        m_worker->moveToThread(m_thread.get());
        m_thread->start();
    }
    // Reached only after Shutdown ended the thread.
    ~QtAudioOutput() override { delete m_worker; }

    bool Start(const char* pcm, std::size_t bytes, int sampleRate, int channels,
               platform::SampleFormat format, char* error, std::size_t errorSize) override {
        QAudioFormat f;
        f.setSampleRate(sampleRate);
        f.setChannelCount(channels);
        f.setSampleFormat(format == platform::SampleFormat::Float   ? QAudioFormat::Float
                          : format == platform::SampleFormat::UInt8 ? QAudioFormat::UInt8
                          : format == platform::SampleFormat::Int16 ? QAudioFormat::Int16
                                                                    : QAudioFormat::Int32);
        const QByteArray samples(pcm, static_cast<qsizetype>(bytes));
        std::string reason;
        bool started = false;
        AudioWorker* worker = m_worker;
        QMetaObject::invokeMethod(
            worker, [&] { started = worker->Start(samples, f, reason); }, Qt::BlockingQueuedConnection);
        if (!started && error && errorSize > 0) {
            const std::size_t n = std::min(reason.size(), errorSize - 1);
            std::memcpy(error, reason.data(), n);
            error[n] = '\0';
        }
        return started;
    }

    void Stop() override {
        AudioWorker* worker = m_worker;
        QMetaObject::invokeMethod(
            worker, [worker] { worker->Stop(); }, Qt::BlockingQueuedConnection);
    }

    bool Shutdown() override {
        Stop();
        m_thread->quit();
        if (m_thread->wait(2000)) return true;
        (void)m_thread.release(); // still busy in the device: leave it and the worker to the process's end
        m_worker = nullptr;
        return false;
    }

private:
    std::unique_ptr<QThread> m_thread = std::make_unique<QThread>();
    AudioWorker* m_worker;
};

} // namespace

extern "C" __attribute__((visibility("default"))) platform::AudioOutput* mg_new_audio_output() {
    if (!QCoreApplication::instance()) return nullptr;
    return new QtAudioOutput;
}
