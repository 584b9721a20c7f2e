#include "platform/Download.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <set>

#include "platform/Log.h"
#include "platform/Wnd.h"

namespace platform {

namespace {
std::set<Download::Impl*>& Live() {
    static auto* live = new std::set<Download::Impl*>; // outlives every static Download
    return *live;
}
} // namespace

struct Download::Impl {
    Impl() { Live().insert(this); }
    ~Impl() { Live().erase(this); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    std::unique_ptr<QNetworkAccessManager> network;
    QNetworkReply* reply = nullptr;
    QFile file;
    QTimer idle;
    DownloadRequest request;
    Done done;
    std::uint64_t bytes = 0;
    std::uint64_t announced = 0; // Content-Length, 0 when absent
    // Receives the reply's signals; going first with this object, it cuts off every handler.
    QObject context;

    std::string part; // this transfer's own temporary file beside the final one

    const std::string& PartPath() const { return part; }

    // Two programs of one user share the download folder: each writes its own temporary file, and
    // the rename puts a whole file in place whoever finishes first.
    static std::string NewPartPath(const std::string& path) {
        static std::atomic<unsigned> serial{0};
        return path + "." + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".part";
    }

    // A reply is let go later, since it may be the sender being handled right now; going, it
    // aborts a transfer still running.
    void Drop(QNetworkReply* r) {
        r->disconnect(&context);
        if (!r->isFinished()) // from the event loop, so that it also happens inside a modal loop
            QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
        r->deleteLater();
    }

    // Drops the transfer and its temporary file; no callback.
    void Abandon() {
        idle.stop();
        if (reply) {
            Drop(reply);
            reply = nullptr;
        }
        if (file.isOpen()) file.close();
        if (!part.empty()) std::remove(part.c_str());
        part.clear();
        done = nullptr;
    }

    // At the program's end: the transfer is aborted and its reply and network manager deleted here
    // and now, so that none of Qt's network work outlives the objects it reports to.
    void End() {
        idle.stop();
        done = nullptr;
        if (reply) {
            reply->disconnect(&context);
            reply->abort();
            delete reply;
            reply = nullptr;
        }
        if (file.isOpen()) file.close();
        if (!part.empty()) std::remove(part.c_str());
        part.clear();
        network.reset();
    }

    // Ends the transfer; the owner's callback comes last, since it may delete the Download.
    void Finish(DownloadResult result) {
        Done cb = std::move(done);
        done = nullptr;
        idle.stop();
        if (reply) {
            Drop(reply);
            reply = nullptr;
        }
        result.bytes = bytes;
        if (result.ok) {
            file.flush();
            const bool written = file.error() == QFileDevice::NoError;
            file.close();
            if (!written) {
                result.ok = false;
                result.error = "cannot write " + PartPath();
            } else if (std::rename(PartPath().c_str(), request.path.c_str()) != 0) {
                result.ok = false;
                result.error = "cannot rename " + PartPath() + " to " + request.path;
            }
        }
        if (!result.ok) {
            if (file.isOpen()) file.close();
            std::remove(PartPath().c_str());
            Log("download", request.url + ": " + result.error);
        }
        if (cb) platform::GuardedCall("OnDownloadDone", [&] { cb(result); });
    }

    void Fail(int status, std::string error) {
        DownloadResult r;
        r.httpStatus = status;
        r.error = std::move(error);
        Finish(std::move(r));
    }

    int Status() const {
        return reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }

    // Takes what has arrived; false when the transfer has been ended because of it.
    bool TakeData() {
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty()) return true;
        bytes += static_cast<std::uint64_t>(chunk.size());
        if (bytes > request.maxBytes) {
            Fail(Status(), "larger than " + std::to_string(request.maxBytes) + " bytes");
            return false;
        }
        if (request.expectedBytes && bytes > request.expectedBytes) {
            Fail(Status(), "more than the " + std::to_string(request.expectedBytes) + " bytes expected");
            return false;
        }
        if (file.write(chunk) != chunk.size()) {
            Fail(Status(), "cannot write " + PartPath());
            return false;
        }
        return true;
    }

    void OnHeaders() {
        const int status = Status();
        if (status >= 400) { // a redirection is followed, or refused when the reply finishes
            Fail(status, "HTTP status " + std::to_string(status));
            return;
        }
        bool ok = false;
        const qulonglong length = reply->header(QNetworkRequest::ContentLengthHeader).toULongLong(&ok);
        announced = ok ? length : 0;
        if (announced > request.maxBytes)
            Fail(status, "announces " + std::to_string(announced) + " bytes, above the cap");
        else if (request.expectedBytes && announced && announced != request.expectedBytes)
            Fail(status, "announces " + std::to_string(announced) + " bytes, expected " +
                             std::to_string(request.expectedBytes));
    }

    void OnReadyRead() {
        idle.start();
        if (!TakeData()) return;
        if (auto progress = request.onProgress) // last: the owner may cancel from here
            platform::GuardedCall("OnDownloadProgress",
                                  [&] { progress(bytes, request.expectedBytes ? request.expectedBytes : announced); });
    }

    void OnFinished() {
        const int status = Status();
        if (status && (status < 200 || status > 299)) {
            Fail(status, "HTTP status " + std::to_string(status));
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            Fail(status, reply->errorString().toStdString());
            return;
        }
        if (!TakeData()) return;
        if (announced && bytes != announced) {
            Fail(status, "got " + std::to_string(bytes) + " of " + std::to_string(announced) + " bytes");
            return;
        }
        if (request.expectedBytes && bytes != request.expectedBytes) {
            Fail(status, "got " + std::to_string(bytes) + " bytes, expected " +
                             std::to_string(request.expectedBytes));
            return;
        }
        DownloadResult r;
        r.ok = true;
        r.httpStatus = status;
        Finish(std::move(r));
    }
};

Download::Download() : m_impl(std::make_unique<Impl>()) {
    m_impl->idle.setSingleShot(true);
    Impl* impl = m_impl.get();
    QObject::connect(&impl->idle, &QTimer::timeout, &impl->context, [impl] {
        impl->Fail(impl->Status(),
                   "timed out after " + std::to_string(impl->request.timeoutMs) + " ms without data");
    });
}

Download::~Download() {
    Cancel();
}

void Download::Start(DownloadRequest request, Done done) {
    Impl* impl = m_impl.get();
    auto refuse = [impl, &done](std::string error) {
        Log("download", error);
        DownloadResult r;
        r.error = std::move(error);
        // Outcomes always arrive later, from the event loop, never inside Start.
        QMetaObject::invokeMethod(
            &impl->context,
            [cb = std::move(done), r] {
                if (cb) platform::GuardedCall("OnDownloadDone", [&] { cb(r); });
            },
            Qt::QueuedConnection);
    };
    if (Running()) {
        refuse("another download is running: " + request.url);
        return;
    }
    const QUrl url(QString::fromStdString(request.url), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
        refuse("not a web address: " + request.url);
        return;
    }
    if (request.path.empty()) {
        refuse("no file named for " + request.url);
        return;
    }
    impl->request = std::move(request);
    impl->bytes = 0;
    impl->announced = 0;
    impl->part = Impl::NewPartPath(impl->request.path);
    impl->file.setFileName(QString::fromStdString(impl->PartPath()));
    if (!impl->file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const std::string part = impl->PartPath();
        impl->request = DownloadRequest{};
        impl->part.clear();
        refuse("cannot write " + part);
        return;
    }
    impl->done = std::move(done);
    if (!impl->network) impl->network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setMaximumRedirectsAllowed(5);
    impl->reply = impl->network->get(req);
    impl->reply->setReadBufferSize(256 << 10); // a sender faster than us waits instead of filling memory
    QObject::connect(impl->reply, &QNetworkReply::metaDataChanged, &impl->context,
                     [impl] { impl->OnHeaders(); });
    QObject::connect(impl->reply, &QIODevice::readyRead, &impl->context, [impl] { impl->OnReadyRead(); });
    QObject::connect(impl->reply, &QNetworkReply::finished, &impl->context, [impl] { impl->OnFinished(); });
    impl->idle.setInterval(impl->request.timeoutMs > 0 ? impl->request.timeoutMs : 30000);
    impl->idle.start();
}

void Download::Cancel() {
    if (m_impl->reply) m_impl->Abandon();
}

bool Download::Running() const {
    return m_impl->reply != nullptr;
}

void EndAllDownloads() {
    const std::set<Download::Impl*> live = Live();
    for (Download::Impl* impl : live)
        impl->End();
    // Replies let go earlier are still waiting for the event loop: they go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace platform
