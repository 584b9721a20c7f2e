// The desktop keyring through QtKeychain. Each call waits for its job in a local event loop, bounded
// so that a keyring that never answers costs a few seconds once, not a hang.
#include "platform/Keyring.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include "platform/Log.h"

namespace platform {

namespace {
KeyringBackend* g_keyringBackend = nullptr;

constexpr int kJobMs = 3000;
const char* const kService = "Morvanti Games";

// Set once a call found no keyring (or none that answers): later calls fail at once.
bool g_unavailable = false;

enum class Outcome { Done, NotFound, Failed };

// Runs a job to its end or to the time limit. A job that outlives the limit deletes itself when it
// finishes at last.
Outcome Run(QKeychain::Job* job, QByteArray* read = nullptr) {
    if (g_unavailable || !QCoreApplication::instance()) {
        delete job;
        return Outcome::Failed;
    }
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
    limit.start(kJobMs);
    job->start();
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        Log("keyring", "the keyring did not answer");
        g_unavailable = true;
        QObject::disconnect(job, nullptr, &loop, nullptr);
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
        return Outcome::Failed;
    }
    Outcome out = Outcome::Done;
    switch (job->error()) {
    case QKeychain::NoError:
        if (read) *read = static_cast<QKeychain::ReadPasswordJob*>(job)->binaryData();
        break;
    case QKeychain::EntryNotFound:
        out = Outcome::NotFound;
        break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        Log("keyring", "no keyring: " + job->errorString().toStdString());
        g_unavailable = true;
        out = Outcome::Failed;
        break;
    default:
        Log("keyring", "failed: " + job->errorString().toStdString());
        out = Outcome::Failed;
        break;
    }
    job->deleteLater();
    return out;
}

QString Service() {
    return QString::fromUtf8(kService);
}

QString Key(const std::string& key) {
    return QString::fromStdString(key);
}
} // namespace

void SetKeyringBackend(KeyringBackend* backend) {
    g_keyringBackend = backend;
}

bool StoreSecret(const std::string& key, const std::string& secret) {
    if (g_keyringBackend) return g_keyringBackend->Store(key, secret);
    auto* job = new QKeychain::WritePasswordJob(Service());
    job->setKey(Key(key));
    job->setBinaryData(QByteArray::fromStdString(secret));
    return Run(job) == Outcome::Done;
}

bool ReadSecret(const std::string& key, std::string& secret) {
    secret.clear();
    if (g_keyringBackend) return g_keyringBackend->Read(key, secret);
    auto* job = new QKeychain::ReadPasswordJob(Service());
    job->setKey(Key(key));
    QByteArray data;
    if (Run(job, &data) != Outcome::Done) return false;
    secret = data.toStdString();
    return true;
}

bool DeleteSecret(const std::string& key) {
    if (g_keyringBackend) return g_keyringBackend->Delete(key);
    auto* job = new QKeychain::DeletePasswordJob(Service());
    job->setKey(Key(key));
    // Nothing stored under the key is as good as deleted.
    return Run(job) != Outcome::Failed;
}

bool KeyringAvailable() {
    if (g_keyringBackend) return g_keyringBackend->Available();
    // A read of a key that nobody stores: a keyring that answers says "not found".
    auto* job = new QKeychain::ReadPasswordJob(Service());
    job->setKey(QStringLiteral("keyring-probe"));
    return Run(job) != Outcome::Failed;
}

} // namespace platform
