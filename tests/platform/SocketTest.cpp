// The client socket against a real listener on the loopback address.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Socket.h"
#include "platform/testkit/TestKit.h"

namespace {

// Runs Qt's event loop until `done` holds, for at most `ms` milliseconds.
bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    QTimer wake; // bounds each wait for events
    wake.start(10);
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

class SocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
        socket.SetEvents(
            {[this](bool ok) { connects.push_back(ok); }, [this] { ++receives; }, [this](bool) { ++closes; }});
        platform::SetLogCapture(&log);
    }
    void TearDown() override { platform::SetLogCapture(nullptr); }

    // Connects the client and returns the listener's end of the connection.
    QTcpSocket* Accept() {
        socket.Connect("127.0.0.1", listener.serverPort());
        EXPECT_TRUE(PumpUntil([&] { return !connects.empty() && listener.hasPendingConnections(); }));
        return listener.nextPendingConnection();
    }

    QTcpServer listener;
    platform::ClientSocket socket;
    std::vector<bool> connects;
    int receives = 0;
    int closes = 0;
    std::string log;
};

TEST_F(SocketTest, ExchangesBytesBothWaysAndReceivesInPieces) {
    QTcpSocket* peer = Accept();
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(connects, std::vector<bool>{true});
    EXPECT_TRUE(socket.IsConnected());
    testkit::Clock().Advance(60000);
    EXPECT_EQ(connects, std::vector<bool>{true}) << "the time limit ends with the connect";
    EXPECT_TRUE(socket.IsConnected());

    ASSERT_TRUE(socket.Send("A|guest|"));
    QByteArray got;
    ASSERT_TRUE(PumpUntil([&] {
        got += peer->readAll();
        return got.size() >= 8;
    }));
    EXPECT_EQ(got, "A|guest|");

    peer->write("welcome|table");
    ASSERT_TRUE(PumpUntil([&] { return receives > 0 && peer->bytesToWrite() == 0; }));
    std::string in;
    ASSERT_TRUE(PumpUntil([&] {
        in += socket.Receive(4);
        return in.size() >= 13;
    }));
    EXPECT_EQ(in, "welcome|table");
    EXPECT_EQ(socket.Receive(), "");
    EXPECT_EQ(closes, 0);
}

TEST_F(SocketTest, TheServerClosingFiresOnCloseOnceAndLeavesTheLastBytesReadable) {
    QTcpSocket* peer = Accept();
    ASSERT_NE(peer, nullptr);
    peer->write("bye|");
    peer->flush();
    peer->disconnectFromHost();
    ASSERT_TRUE(PumpUntil([&] { return closes > 0; }));
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_EQ(socket.Receive(), "bye|");
    EXPECT_FALSE(socket.Send("late|"));
    PumpUntil([] { return false; }, 50);
    EXPECT_EQ(closes, 1);
}

TEST_F(SocketTest, ClosingOurEndSendsWhatWasQueuedAndFiresNoOnClose) {
    QTcpSocket* peer = Accept();
    ASSERT_NE(peer, nullptr);
    ASSERT_TRUE(socket.Send("D|"));
    socket.Close();
    EXPECT_FALSE(socket.IsConnected());
    QByteArray got;
    bool gone = false;
    QObject::connect(peer, &QAbstractSocket::disconnected, [&] { gone = true; });
    ASSERT_TRUE(PumpUntil([&] {
        got += peer->readAll();
        return gone;
    }));
    got += peer->readAll();
    EXPECT_EQ(got, "D|");
    EXPECT_EQ(closes, 0);
}

TEST_F(SocketTest, AConnectionThatCannotBeMadeReportsFailure) {
    const quint16 port = listener.serverPort();
    listener.close();
    socket.Connect("127.0.0.1", port);
    ASSERT_TRUE(PumpUntil([&] { return !connects.empty(); }));
    EXPECT_EQ(connects, std::vector<bool>{false});
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_FALSE(socket.Send("x"));
    EXPECT_NE(log.find("[socket] connect failed"), std::string::npos) << log;
    testkit::Clock().Advance(60000);
    EXPECT_EQ(connects, std::vector<bool>{false}) << "a refused connect fails once";

    connects.clear();
    socket.Connect("127.0.0.1", 70000);
    ASSERT_TRUE(PumpUntil([&] { return !connects.empty(); }));
    EXPECT_EQ(connects, std::vector<bool>{false}) << "a port out of range fails like any other";
    testkit::Clock().Advance(60000);
    EXPECT_EQ(connects, std::vector<bool>{false});
}

// A listener whose queue of handshaken connections is full: the system drops further handshakes,
// so a connect to it stays pending.
struct FullListener {
    QTcpServer server;
    std::vector<std::unique_ptr<QTcpSocket>> fillers;
    bool Fill() {
        server.setListenBacklogSize(1);
        if (!server.listen(QHostAddress::LocalHost, 0)) return false;
        server.pauseAccepting(); // nothing leaves the system's queue
        for (int i = 0; i < 8; ++i) {
            auto filler = std::make_unique<QTcpSocket>();
            filler->connectToHost(QHostAddress::LocalHost, server.serverPort());
            QTcpSocket* f = filler.get();
            fillers.push_back(std::move(filler));
            if (!PumpUntil([f] { return f->state() == QAbstractSocket::ConnectedState; }, 300)) return true;
        }
        return false;
    }
};

TEST_F(SocketTest, AConnectStillPendingWhenItsTimeRunsOutIsAbortedAndFailsOnce) {
    FullListener full;
    ASSERT_TRUE(full.Fill()) << "no pending connect can be made on this machine";
    socket.Connect("127.0.0.1", full.server.serverPort(), 3000);
    // A second one whose owner lets it go from its own time-out event.
    auto owned = std::make_unique<platform::ClientSocket>();
    owned->SetEvents({[&](bool) { owned.reset(); }, {}, {}});
    owned->Connect("127.0.0.1", full.server.serverPort(), 1000);
    PumpUntil([&] { return !connects.empty(); }, 100);
    ASSERT_TRUE(connects.empty()) << "the connect is still pending";
    testkit::Clock().Advance(2990);
    EXPECT_EQ(owned, nullptr);
    PumpUntil([] { return false; }, 20);
    EXPECT_TRUE(connects.empty());
    testkit::Clock().Advance(10);
    EXPECT_EQ(connects, std::vector<bool>{false});
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_FALSE(socket.Send("A|"));
    EXPECT_NE(log.find("connect failed: no answer in time"), std::string::npos) << log;

    // The queue frees up: the aborted attempt does not come back to life.
    full.fillers.clear();
    full.server.resumeAccepting();
    PumpUntil([] { return false; }, 200);
    testkit::Clock().Advance(60000);
    EXPECT_EQ(connects, std::vector<bool>{false});
    EXPECT_EQ(closes, 0);

    // The same socket connects again at once.
    connects.clear();
    QTcpSocket* peer = Accept();
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(connects, std::vector<bool>{true});
}

TEST_F(SocketTest, AConnectMadeAgainWhilePendingReportsOnlyTheNewAttempt) {
    FullListener full;
    ASSERT_TRUE(full.Fill());
    socket.Connect("127.0.0.1", full.server.serverPort(), 3000);
    QTcpSocket* peer = Accept(); // to the good listener, with the default limit
    ASSERT_NE(peer, nullptr);
    testkit::Clock().Advance(60000);
    EXPECT_EQ(connects, std::vector<bool>{true});
    EXPECT_TRUE(socket.IsConnected());
}

// The descriptor of our end of a loopback connection, found by its two ports.
int DescriptorOf(quint16 localPort, quint16 remotePort) {
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return -1;
    int found = -1;
    while (dirent* e = ::readdir(dir)) {
        const int fd = std::atoi(e->d_name);
        struct stat st {};
        if (fd <= 2 || ::fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
        sockaddr_in self{}, peer{};
        socklen_t n1 = sizeof self, n2 = sizeof peer;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&self), &n1) != 0 || self.sin_family != AF_INET)
            continue;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &n2) != 0) continue;
        if (ntohs(self.sin_port) == localPort && ntohs(peer.sin_port) == remotePort) found = fd;
    }
    ::closedir(dir);
    return found;
}

TEST_F(SocketTest, TheOrderedCloseAndTheErrorCloseAreToldApartAndEachFiresOnce) {
    std::vector<bool> ends;
    socket.SetEvents(
        {[this](bool ok) { connects.push_back(ok); }, {}, [&](bool error) { ends.push_back(error); }});
    struct Case {
        const char* what;
        std::function<void(QTcpSocket&)> end;
        bool error;
    };
    const Case cases[] = {
        {"the server closes in order", [](QTcpSocket& peer) { peer.disconnectFromHost(); }, false},
        {"the server drops its end", [](QTcpSocket& peer) { peer.abort(); }, false},
        {"our end fails",
         [this](QTcpSocket& peer) {
             // A descriptor that cannot be read takes the place of ours: the next read fails.
             const int fd = DescriptorOf(peer.peerPort(), listener.serverPort());
             ASSERT_GE(fd, 0);
             const int broken = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
             ASSERT_GE(broken, 0);
             ::dup2(broken, fd);
             ::close(broken);
         },
         true},
    };
    for (const Case& c : cases) {
        ends.clear();
        connects.clear();
        QTcpSocket* peer = Accept();
        ASSERT_NE(peer, nullptr) << c.what;
        c.end(*peer);
        ASSERT_TRUE(PumpUntil([&] { return !ends.empty(); })) << c.what;
        PumpUntil([] { return false; }, 50);
        EXPECT_EQ(ends, std::vector<bool>{c.error}) << c.what;
        EXPECT_FALSE(socket.IsConnected()) << c.what;
        delete peer;
    }
    EXPECT_NE(log.find("[socket] connection failed"), std::string::npos) << log;
}

TEST_F(SocketTest, EveryWaitingByteIsDrainedPastTheReadBufferAndLaterBytesBringANewEvent) {
    std::string in;
    int events = 0;
    socket.SetEvents({[this](bool ok) { connects.push_back(ok); },
                      [&] {
                          ++events;
                          for (std::string chunk; !(chunk = socket.Receive(65536)).empty();)
                              in += chunk;
                      },
                      {}});
    QTcpSocket* peer = Accept();
    ASSERT_NE(peer, nullptr);
    // More than the socket's own read buffer holds, sent at once.
    QByteArray big(10 << 20, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>('a' + i % 23);
    peer->write(big);
    ASSERT_TRUE(PumpUntil([&] { return in.size() >= static_cast<std::size_t>(big.size()); }, 20000))
        << in.size();
    EXPECT_EQ(in.size(), static_cast<std::size_t>(big.size()));
    EXPECT_TRUE(in == big.toStdString()) << "the bytes arrive whole and in order";

    const int before = events;
    peer->write("more|");
    ASSERT_TRUE(PumpUntil([&] { return events > before; }));
    EXPECT_EQ(in.substr(in.size() - 5), "more|");
}

TEST_F(SocketTest, TheOwnerMayDeleteTheSocketFromItsOwnEvent) {
    auto owned = std::make_unique<platform::ClientSocket>();
    bool closed = false;
    owned->SetEvents({{}, {}, [&](bool) {
                          owned.reset();
                          closed = true;
                      }});
    owned->Connect("127.0.0.1", listener.serverPort());
    ASSERT_TRUE(PumpUntil([&] { return listener.hasPendingConnections() && owned->IsConnected(); }));
    QTcpSocket* peer = listener.nextPendingConnection();
    peer->abort();
    ASSERT_TRUE(PumpUntil([&] { return closed; }));
    EXPECT_EQ(owned, nullptr);
    PumpUntil([] { return false; }, 50); // the socket goes from the event loop without a fault
}

} // namespace

namespace {

TEST_F(SocketTest, AHandlerThatThrowsIsLoggedAndTheNextEventStillArrives) {
    int calls = 0;
    socket.SetEvents({[this](bool ok) { connects.push_back(ok); },
                      [&] {
                          ++calls;
                          socket.Receive();
                          if (calls == 1) throw std::runtime_error("bad message");
                      },
                      [this](bool) { ++closes; }});
    QTcpSocket* peer = Accept();
    ASSERT_NE(peer, nullptr);
    peer->write("first|");
    peer->flush();
    ASSERT_TRUE(PumpUntil([&] { return calls >= 1; }));
    peer->write("second|");
    peer->flush();
    ASSERT_TRUE(PumpUntil([&] { return calls >= 2; }));
    EXPECT_NE(log.find("bad message"), std::string::npos);
}

} // namespace
