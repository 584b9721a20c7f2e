// The keyring plugin: one QtKeychain job, waited for in a local event loop, bounded so that a
// keyring that never answers costs a few seconds once, not a hang.
#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <qt6keychain/keychain.h>

#include "platform/KeyringPlugin.h"

namespace {
using platform::KeyringOp;
using platform::KeyringOutcome;

void Say(const QString& text, char* error, std::size_t errorSize) {
    if (!error || errorSize == 0) return;
    const QByteArray bytes = text.toUtf8();
    const std::size_t n = std::min(errorSize - 1, static_cast<std::size_t>(bytes.size()));
    std::memcpy(error, bytes.constData(), n);
    error[n] = '\0';
}
} // namespace

extern "C" __attribute__((visibility("default"))) KeyringOutcome
mg_keyring_call(KeyringOp op, const char* service, const char* key, const char* data, std::size_t size,
                void (*read)(void*, const char*, std::size_t), void* readContext, int waitMs, char* error,
                std::size_t errorSize) {
    if (!QCoreApplication::instance() || !service || !key) return KeyringOutcome::Failed;
    const QString name = QString::fromUtf8(service);
    QKeychain::Job* job = nullptr;
    if (op == KeyringOp::Store) {
        auto* w = new QKeychain::WritePasswordJob(name);
        w->setBinaryData(QByteArray(data, static_cast<qsizetype>(data ? size : 0)));
        job = w;
    } else if (op == KeyringOp::Read) {
        job = new QKeychain::ReadPasswordJob(name);
    } else {
        job = new QKeychain::DeletePasswordJob(name);
    }
    job->setKey(QString::fromUtf8(key));
    // Never the plain-text file that QtKeychain can fall back to: a secret is kept safe or not kept.
    job->setInsecureFallback(false);
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(waitMs);
    job->start();
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
        return KeyringOutcome::NoAnswer;
    }
    KeyringOutcome out = KeyringOutcome::Done;
    switch (job->error()) {
    case QKeychain::NoError:
        if (op == KeyringOp::Read && read) {
            const QByteArray secret = static_cast<QKeychain::ReadPasswordJob*>(job)->binaryData();
            read(readContext, secret.constData(), static_cast<std::size_t>(secret.size()));
        }
        break;
    case QKeychain::EntryNotFound:
        out = KeyringOutcome::NotFound;
        break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        Say(job->errorString(), error, errorSize);
        out = KeyringOutcome::NoKeyring;
        break;
    default:
        Say(job->errorString(), error, errorSize);
        out = KeyringOutcome::Failed;
        break;
    }
    job->deleteLater();
    return out;
}
