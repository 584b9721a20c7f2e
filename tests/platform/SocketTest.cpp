// The client socket against a real listener on the loopback address.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Socket.h"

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

    connects.clear();
    socket.Connect("127.0.0.1", 70000);
    ASSERT_TRUE(PumpUntil([&] { return !connects.empty(); }));
    EXPECT_EQ(connects, std::vector<bool>{false}) << "a port out of range fails like any other";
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
