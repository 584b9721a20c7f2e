// What the game server's event loop costs as its connections grow: morvanti-server's share of a core
// and a seated player's ping (10 a second, p50 and p99) with no other client, beside 10,000 idle
// connections, and beside 3,000 moves a second spread over 3,333 three-seat tables (9,999
// connections); then its memory and the ping beside 10,000 guests in one room of a lobby, with and
// without one address opening and closing tables in a loop, while 3,330 tables are seated at once
// by 9,990 guests of that room, beside purchases of 200 accounts and 100 registrations from 20
// addresses; the ping beside 16 connections of one address asking for the list of a room of 999
// tables in a loop (reading it, and not), and beside 10,000 guests of 625 addresses logging in at
// once; last, how long a SIGTERM takes beside the lobby and its churn (`--rows lists,logins` runs
// only those rows beside the ping with no load). The connections come
// from child processes on plain epoll sockets, so that the clients are not what is measured.
// Everything is on 127.0.0.1 and ends by itself; it reports and never fails.
//   bench_server_loop [--short]   (--short: a few connections and one second a measure)
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using LoopClock = std::chrono::steady_clock;

constexpr int kLoads = 4; // child processes holding the connections
// Not constant: --short (a run that shows only that the benchmark works) makes them small.
int kConnections = 10000; // idle ones
int kTables = 3333;       // three-seat tables for the moves
int kMovesPerSecond = 3000;
int kSeconds = 15; // each measure
int kBuyers = 200, kRegistrants = 100;
const std::string kMove = "$|m|2|QS|";

double SecondsSince(LoopClock::time_point t) {
    return std::chrono::duration<double>(LoopClock::now() - t).count();
}

void RaiseFdLimitForBench() {
    rlimit r{};
    getrlimit(RLIMIT_NOFILE, &r);
    r.rlim_cur = r.rlim_max;
    setrlimit(RLIMIT_NOFILE, &r);
}

// Clock ticks of user and system time of a process, all its threads.
long ProcessTicks(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 0; i < 13 && rest >> field; ++i) {
        if (i == 11) utime = std::atol(field.c_str());
        if (i == 12) stime = std::atol(field.c_str());
    }
    return utime + stime;
}

// From 127.0.0.1, or from the loopback address `from` (host order) so that the server sees many.
int ConnectTo(int port, uint32_t from = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (from) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(from);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            ::close(fd);
            return -1;
        }
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

bool SendAll(int fd, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
        const ssize_t n = ::send(fd, s.data() + done, s.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// ---- a load process ------------------------------------------------------------------------------

struct LoadClient {
    int fd = -1;
    std::string in; // what came, kept short
    std::string name;
    long moves = 0;
};

// Reads whatever waits on any client for up to `ms`.
void DrainClients(int ep, std::vector<LoadClient>& clients, int ms) {
    epoll_event events[256];
    const int n = ::epoll_wait(ep, events, 256, ms);
    char buf[65536];
    for (int i = 0; i < n; ++i) {
        LoadClient& c = clients[events[i].data.u32];
        for (;;) {
            const ssize_t got = ::recv(c.fd, buf, sizeof buf, MSG_DONTWAIT);
            if (got <= 0) break;
            c.moves += std::count(buf, buf + got, '$');
            c.in.append(buf, static_cast<std::size_t>(got));
            if (c.in.size() > (1 << 20)) c.in.erase(0, c.in.size() - (1 << 16)); // the lobby's rows
        }
    }
}

template <class Done> bool DrainUntil(int ep, std::vector<LoadClient>& clients, Done done, int ms = 60000) {
    const auto start = LoopClock::now();
    while (!done()) {
        if (SecondsSince(start) * 1000 > ms) return false;
        DrainClients(ep, clients, 20);
    }
    return true;
}

std::string GuestName(const std::string& in) {
    const auto at = in.find("P|Guest");
    if (at == std::string::npos) return {};
    const auto end = in.find('|', at + 2);
    return end == std::string::npos ? std::string() : in.substr(at + 2, end - at - 2);
}

// The hosts (every third client) open tables, the two after each join and are seated.
bool SeatTables(int ep, std::vector<LoadClient>& clients);

// Holds `count` connections: idle, or (tables) seated three to a table, or (lobby) guests watching
// the test game's general room, or (seat) such guests who seat tables three to a table at "go", or
// (churn) guests who open and close a table in a loop at "go". Prints "ready"; then, at "go RATE
// SECONDS", the tables' hosts send RATE moves a second between them for SECONDS; at the end (or at
// the end of input) prints "done SENT ARRIVED" and ends. `base` spreads the clients over loopback
// addresses, 16 to one, from 127.0.0.0 + base on (0: all from 127.0.0.1).
int RunLoad(int port, int count, const std::string& mode, uint32_t base) {
    RaiseFdLimitForBench();
    const bool tables = mode == "tables";
    const bool lobby = mode == "lobby" || mode == "seat" || mode == "churn" || mode == "hosts" ||
                       mode == "askers" || mode == "deaf";
    // Logins: the connections log in at "go", all at once ("logins1": each from an address of its own).
    const bool logins = mode == "logins" || mode == "logins1";
    // Floods that never log in: connections that send nothing, or a byte a second, each connecting
    // again a second after the server closes it.
    const bool flood = mode == "silent" || mode == "trickle";
    // Buyers: ten accounts to an address, registered beforehand five to an address (the limit).
    const bool buyers = mode == "buyers", registrants = mode == "registrants";
    const std::size_t perAddress = buyers ? 10 : registrants ? 5 : mode == "logins1" ? 1 : 16;
    const std::string tag = std::to_string(::getpid() % 100000);
    const int ep = ::epoll_create1(EPOLL_CLOEXEC);
    std::vector<LoadClient> clients(static_cast<std::size_t>(count));
    if (buyers) {
        std::vector<LoadClient> reg(clients.size());
        for (std::size_t i = 0; i < reg.size(); ++i) {
            reg[i].fd = ConnectTo(port, (127u << 24) + base + (64u << 8) + static_cast<uint32_t>(i / 5));
            epoll_event e{};
            e.events = EPOLLIN;
            e.data.u32 = static_cast<uint32_t>(i);
            ::epoll_ctl(ep, EPOLL_CTL_ADD, reg[i].fd, &e);
            SendAll(reg[i].fd, "I|-|-|me@mail.com|b" + tag + "x" + std::to_string(i) +
                                   "|pw1|m|482|English|Auto|0|windows|");
        }
        DrainUntil(ep, reg, [&] {
            for (auto& c : reg)
                if (c.in.find("M|") == std::string::npos) return false;
            return true;
        });
        for (auto& c : reg)
            ::close(c.fd);
    }
    for (std::size_t i = 0; i < clients.size(); ++i) {
        clients[i].fd =
            ConnectTo(port, base ? (127u << 24) + base + static_cast<uint32_t>(i / perAddress) : 0);
        if (clients[i].fd < 0) {
            std::printf("failed connect %zu: %s\n", i, std::strerror(errno));
            return 1;
        }
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.u32 = static_cast<uint32_t>(i);
        ::epoll_ctl(ep, EPOLL_CTL_ADD, clients[i].fd, &e);
        if (i % 500 == 499) DrainClients(ep, clients, 0);
    }
    bool ok = true;
    if (buyers) {
        for (std::size_t i = 0; i < clients.size(); ++i)
            SendAll(clients[i].fd,
                    "A|b" + tag + "x" + std::to_string(i) + "|pw1|482|English|m|0|E|Test Game|J|0|");
        ok = DrainUntil(ep, clients, [&] {
            for (auto& c : clients)
                if (c.in.find("H|0|") == std::string::npos) return false;
            return true;
        });
    } else if (lobby) {
        for (std::size_t i = 0; i < clients.size(); ++i) {
            SendAll(clients[i].fd,
                    mode == "churn" || mode == "askers" || mode == "deaf" ? "N|482|English|m|0|J|0|"
                    : mode == "hosts" ? "N|482|English|m|0|V|Test Game|General Room|B|Test Game|-|1|0|0|J|0|"
                                      : "N|482|English|m|0|E|Test Game|V|Test Game|General Room|J|0|");
            if (i % 16 == 15) DrainClients(ep, clients, 0);
        }
        ok = DrainUntil(ep, clients, [&] {
            for (auto& c : clients)
                if (c.in.find("H|0|") == std::string::npos) return false;
            return true;
        });
        for (auto& c : clients)
            c.name = GuestName(c.in);
    } else if (tables) {
        ok = SeatTables(ep, clients);
        DrainUntil(
            ep, clients, [] { return false; }, 500);
    } else if (!logins && !flood) {
        DrainClients(ep, clients, 100);
    }
    if (registrants) DrainClients(ep, clients, 100);
    std::printf(ok ? "ready\n" : "ready (not every client was ready)\n");
    std::fflush(stdout);
    for (auto& c : clients) {
        c.in.clear();
        c.moves = 0;
    }

    char line[64] = {};
    long sent = 0;
    if (std::fgets(line, sizeof line, stdin)) {
        double rate = 0, seconds = 0;
        std::sscanf(line, "go %lf %lf", &rate, &seconds);
        std::vector<std::size_t> hosts;
        for (std::size_t i = 0; tables && i + 2 < clients.size(); i += 3)
            hosts.push_back(i);
        const auto start = LoopClock::now();
        if (mode == "seat") SeatTables(ep, clients);
        if (logins) {
            // Every connection logs in at once, as the clients of a server that comes back do.
            for (auto& c : clients)
                sent +=
                    ::send(c.fd, "N|482|English|m|0|E|Test Game|J|0|", 34, MSG_NOSIGNAL | MSG_DONTWAIT) > 0;
            DrainUntil(
                ep, clients,
                [&] {
                    for (auto& c : clients)
                        if (c.in.find("H|0|") == std::string::npos) return false;
                    return true;
                },
                static_cast<int>(seconds * 1000));
            const long in = std::count_if(clients.begin(), clients.end(), [](const LoadClient& c) {
                return c.in.find("H|0|") != std::string::npos;
            });
            std::fprintf(stderr, "%ld of %zu logged in and in the lobby after %.2f s\n", in, clients.size(),
                         SecondsSince(start));
        }
        if (buyers || registrants) {
            // Ten results deleted and VIP time bought by each buyer; a registration by each registrant.
            for (std::size_t i = 0; i < clients.size(); ++i) {
                std::string say;
                if (buyers) {
                    for (int k = 0; k < 10; ++k)
                        say += "*|Q|Test Game|";
                    say += "*|R|b" + tag + "x" + std::to_string(i) + "|J|1|";
                } else {
                    say = "I|-|-|me@mail.com|r" + tag + "x" + std::to_string(i) +
                          "|pw1|m|482|English|Auto|0|windows|J|1|";
                }
                SendAll(clients[i].fd, say);
                sent += buyers ? 11 : 1;
            }
            DrainUntil(
                ep, clients,
                [&] {
                    for (auto& c : clients)
                        if (c.in.find("H|1|") == std::string::npos) return false;
                    return true;
                },
                static_cast<int>(seconds * 1000));
        }
        if (flood) {
            const auto address = [&](std::size_t i) {
                return (127u << 24) + base + static_cast<uint32_t>(i / perAddress);
            };
            std::vector<LoopClock::time_point> closedAt(clients.size());
            std::vector<bool> open(clients.size(), true);
            auto lastByte = start;
            char buf[4096];
            while (SecondsSince(start) < seconds) {
                epoll_event events[256];
                const int n = ::epoll_wait(ep, events, 256, 20);
                for (int e = 0; e < n; ++e) {
                    const std::size_t i = events[e].data.u32;
                    if (!open[i]) continue;
                    const ssize_t got = ::recv(clients[i].fd, buf, sizeof buf, MSG_DONTWAIT);
                    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                        ::close(clients[i].fd);
                        open[i] = false;
                        closedAt[i] = LoopClock::now();
                        ++sent; // closed by the server
                    }
                }
                const auto now = LoopClock::now();
                for (std::size_t i = 0; i < clients.size(); ++i) {
                    if (open[i] || now - closedAt[i] < std::chrono::seconds(1)) continue;
                    closedAt[i] = now;
                    const int fd = ConnectTo(port, address(i));
                    if (fd < 0) continue;
                    clients[i].fd = fd;
                    open[i] = true;
                    epoll_event ev{};
                    ev.events = EPOLLIN;
                    ev.data.u32 = static_cast<uint32_t>(i);
                    ::epoll_ctl(ep, EPOLL_CTL_ADD, fd, &ev);
                }
                if (mode == "trickle" && now - lastByte >= std::chrono::seconds(1)) {
                    lastByte = now;
                    for (std::size_t i = 0; i < clients.size(); ++i)
                        if (open[i]) ::send(clients[i].fd, "A", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                }
            }
            for (std::size_t i = 0; i < clients.size(); ++i)
                if (!open[i]) clients[i].fd = -1;
        }
        std::size_t next = 0;
        while (!flood && SecondsSince(start) < seconds) {
            if (mode == "churn") {
                // As fast as the server takes it: what it does not read stays in the kernel.
                for (auto& c : clients)
                    if (::send(c.fd, "B|Test Game|-|1|0|0|*|F|", 24, MSG_NOSIGNAL | MSG_DONTWAIT) > 0) ++sent;
                DrainClients(ep, clients, 1);
                continue;
            }
            if (mode == "askers" || mode == "deaf") {
                // The room's list again and again, as fast as the server takes it; the deaf never read.
                for (auto& c : clients)
                    if (::send(c.fd, "V|Test Game|General Room|", 25, MSG_NOSIGNAL | MSG_DONTWAIT) > 0)
                        ++sent;
                if (mode == "askers")
                    DrainClients(ep, clients, 1);
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            // Behind the schedule by this many moves: one each from the next hosts in turn.
            const long due = static_cast<long>(SecondsSince(start) * rate);
            for (; sent < due && !hosts.empty(); ++sent, next = (next + 1) % hosts.size())
                SendAll(clients[hosts[next]].fd, kMove);
            DrainClients(ep, clients, hosts.empty() ? 100 : 1);
        }
        DrainUntil(
            ep, clients, [] { return false; }, 300);
    }
    long arrived = 0;
    for (auto& c : clients)
        arrived += c.moves;
    std::printf("done %ld %ld\n", sent, arrived);
    std::fflush(stdout);
    for (auto& c : clients)
        if (c.fd >= 0) ::close(c.fd);
    return 0;
}

bool SeatTables(int ep, std::vector<LoadClient>& clients) {
    bool ok = true;
    {
        for (auto& c : clients)
            if (c.name.empty()) SendAll(c.fd, "N|482|English|m|0|");
        ok = DrainUntil(ep, clients, [&] {
            for (auto& c : clients)
                if (c.name.empty() && GuestName(c.in).empty()) return false;
            return true;
        });
        for (auto& c : clients)
            if (c.name.empty()) c.name = GuestName(c.in);
        for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
            SendAll(clients[i].fd, "B|Test Game|-|1|0|0|J|1|");
        ok = DrainUntil(ep, clients,
                        [&] {
                            for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
                                if (clients[i].in.find("H|1|") == std::string::npos) return false;
                            return true;
                        }) &&
             ok;
        for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
            for (std::size_t j = 1; j <= 2; ++j)
                SendAll(clients[i + j].fd, "O|" + clients[i].name + "|-|0|0|");
        ok = DrainUntil(ep, clients,
                        [&] {
                            for (std::size_t i = 0; i + 2 < clients.size(); i += 3) {
                                const std::string& in = clients[i].in;
                                const auto first = in.find("F|Guest");
                                if (first == std::string::npos ||
                                    in.find("F|Guest", first + 1) == std::string::npos)
                                    return false;
                            }
                            return true;
                        }) &&
             ok;
        for (std::size_t i = 0; i + 2 < clients.size(); i += 3)
            SendAll(clients[i].fd, "F|C|2|" + clients[i + 1].name + "|C|3|" + clients[i + 2].name + "|G|");
    }
    return ok;
}

// ---- the measure ---------------------------------------------------------------------------------

// A child process with its output on a pipe (and its input on one when `input` is set).
struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
    FILE* in = nullptr;
};

Child Spawn(const std::vector<std::string>& argv, bool quiet) {
    int out[2], in[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(in, O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(in[0], 0);
        if (quiet) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 2);
        }
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(in[0]);
    return {pid, ::fdopen(out[0], "r"), ::fdopen(in[1], "w")};
}

// The next line of a child's output, waiting at most `ms`; empty when none came.
std::string ReadLineFrom(Child& c, int ms) {
    std::string line;
    const auto start = LoopClock::now();
    for (;;) {
        pollfd p{::fileno(c.out), POLLIN, 0};
        const int left = ms - static_cast<int>(SecondsSince(start) * 1000);
        if (left <= 0 || ::poll(&p, 1, left) <= 0) return line;
        char ch = 0;
        if (::read(p.fd, &ch, 1) != 1) return line;
        if (ch == '\n') return line;
        line += ch;
    }
}

void EndChild(Child& c, int sig) {
    if (c.pid <= 0) return;
    if (sig) ::kill(c.pid, sig);
    if (c.in) std::fclose(c.in);
    if (c.out) std::fclose(c.out);
    ::waitpid(c.pid, nullptr, 0);
    c = {};
}

// A seated player (the host of his own table) pinging `perSecond` times a second for `seconds`:
// the round trips in ms, sorted.
std::vector<double> PingFor(int fd, int perSecond, double seconds) {
    static int serial = 100;
    std::vector<double> rtt;
    const auto start = LoopClock::now();
    const auto every = std::chrono::microseconds(1000000 / perSecond);
    auto due = start;
    char buf[4096];
    while (SecondsSince(start) < seconds) {
        std::this_thread::sleep_until(due);
        due += every;
        const std::string want = "H|" + std::to_string(++serial) + "|";
        const auto sent = LoopClock::now();
        SendAll(fd, "J|" + std::to_string(serial) + "|");
        std::string in;
        while (in.find(want) == std::string::npos && SecondsSince(sent) < 10) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0) break;
                in.append(buf, static_cast<std::size_t>(n));
            }
        }
        rtt.push_back(SecondsSince(sent) * 1000);
    }
    std::sort(rtt.begin(), rtt.end());
    return rtt;
}

// Waits (at most a minute) until the server has done what the last step gave it: a second with less
// than a twentieth of a core.
void SettleServer(pid_t server) {
    const auto start = LoopClock::now();
    long before = ProcessTicks(server);
    while (SecondsSince(start) < 60) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long now = ProcessTicks(server);
        if (static_cast<double>(now - before) < 0.05 * static_cast<double>(sysconf(_SC_CLK_TCK))) return;
        before = now;
    }
}

struct Row {
    double cpu = 0; // share of one core
    std::vector<double> rtt;
};

// The server's share of a core and the player's ping over one measure.
Row MeasureRow(pid_t server, int player) {
    Row r;
    const long t0 = ProcessTicks(server);
    const auto start = LoopClock::now();
    r.rtt = PingFor(player, 10, kSeconds);
    const double seconds = SecondsSince(start);
    r.cpu =
        static_cast<double>(ProcessTicks(server) - t0) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
    return r;
}

// Fetches the site's root `count` times, one after another, from 127.0.0.1: the times until the
// answer's end, in ms, sorted.
std::vector<double> FetchTimes(int port, int count) {
    std::vector<double> times;
    char buf[65536];
    for (int i = 0; i < count; ++i) {
        const auto start = LoopClock::now();
        const int fd = ConnectTo(port);
        if (fd < 0) continue;
        SendAll(fd, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        while (SecondsSince(start) < 10) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0 && ::recv(fd, buf, sizeof buf, 0) <= 0) break;
        }
        times.push_back(SecondsSince(start) * 1000);
        ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::sort(times.begin(), times.end());
    return times;
}

void PrintWebRow(const char* what, const std::vector<double>& t) {
    if (t.empty()) return;
    std::printf("%-38s %8s %9.2f %9.2f %9.2f  (%zu fetches)\n", what, "", t[t.size() / 2],
                t[t.size() * 99 / 100], t.back(), t.size());
    std::fflush(stdout);
}

// The server's resident memory now and at its peak since ResetPeak.
std::string MemoryNote(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line, rss = "?", peak = "?";
    while (std::getline(f, line)) {
        if (line.rfind("VmRSS:", 0) == 0) rss = line.substr(6);
        if (line.rfind("VmHWM:", 0) == 0) peak = line.substr(6);
    }
    const auto trim = [](std::string v) { return v.substr(v.find_first_not_of(" \t")); };
    return "memory " + trim(rss) + ", peak " + trim(peak);
}

void ResetPeak(pid_t pid) {
    std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";
}

void PrintRow(const char* what, const Row& r, const std::string& note = {}) {
    if (r.rtt.empty()) return;
    std::printf("%-38s %7.2f%% %9.2f %9.2f %9.2f  %s\n", what, r.cpu * 100, r.rtt[r.rtt.size() / 2],
                r.rtt[r.rtt.size() * 99 / 100], r.rtt.back(), note.c_str());
    std::fflush(stdout);
}

// Starts `processes` load processes holding `count` connections between them; false unless all are
// ready. `base` (beside 0) spreads them over loopback addresses from 127.0.0.0 + base on.
bool StartLoads(std::vector<Child>& loads, const std::string& self, int port, int count,
                const std::string& mode, uint32_t base = 0, int processes = kLoads) {
    const int per = count / processes / 48 * 48;
    const int perAddress = mode == "logins1" ? 1 : 16;
    for (int k = 0; k < processes; ++k) {
        const int n = k + 1 < processes ? per : count - per * (processes - 1);
        const uint32_t from = base ? base + static_cast<uint32_t>(k * per / perAddress + 1) : 0;
        loads.push_back(Spawn(
            {self, "--load", std::to_string(port), std::to_string(n), mode, std::to_string(from)}, false));
    }
    bool ready = true;
    for (Child& c : loads) {
        const std::string line = ReadLineFrom(c, 120000);
        if (line != "ready") {
            std::fprintf(stderr, "a load process said \"%s\"\n", line.c_str());
            ready = false;
        }
    }
    return ready;
}

std::string StopLoads(std::vector<Child>& loads) {
    long sent = 0, arrived = 0;
    for (Child& c : loads) {
        if (c.in) {
            std::fclose(c.in);
            c.in = nullptr;
        }
        long s = 0, a = 0;
        std::sscanf(ReadLineFrom(c, 20000).c_str(), "done %ld %ld", &s, &a);
        sent += s;
        arrived += a;
        EndChild(c, 0);
    }
    loads.clear();
    return sent && arrived ? "moves sent " + std::to_string(sent) + ", delivered " + std::to_string(arrived) +
                                 " (of " + std::to_string(2 * sent) + ")"
                           : std::string();
}

// Logins from fresh addresses (127.4.x.y), one every half second for `seconds`, a guest's and a
// user's in turn: the time until each was answered "A", in ms, sorted (10 s for none).
struct LoginTimes {
    std::vector<double> guest, user;
};
LoginTimes TimeLogins(int port, double seconds, const std::string& user) {
    static uint32_t next = 0;
    LoginTimes t;
    const auto start = LoopClock::now();
    char buf[65536];
    for (int k = 0; SecondsSince(start) < seconds; ++k) {
        const auto at = LoopClock::now();
        const int fd = ConnectTo(port, (127u << 24) + (4u << 16) + ++next);
        const bool guest = k % 2 == 0;
        std::string in;
        if (fd >= 0) {
            SendAll(fd, guest ? "N|482|English|m|0|" : "A|" + user + "|pw1|482|English|m|0|");
            while (in.find("A|P|") == std::string::npos && SecondsSince(at) < 10) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 100) > 0) {
                    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                    if (n <= 0) break;
                    in.append(buf, static_cast<std::size_t>(n));
                }
            }
            ::close(fd);
        }
        (guest ? t.guest : t.user).push_back(in.find("A|P|") != std::string::npos ? SecondsSince(at) * 1000 : 10000);
        std::this_thread::sleep_until(at + std::chrono::milliseconds(500));
    }
    std::sort(t.guest.begin(), t.guest.end());
    std::sort(t.user.begin(), t.user.end());
    return t;
}

std::string LoginNote(const LoginTimes& t) {
    char note[200];
    const auto p = [](const std::vector<double>& v, bool max) { return v.empty() ? -1.0 : max ? v.back() : v[v.size() / 2]; };
    std::snprintf(note, sizeof note, "fresh guest login p50 %.1f max %.1f ms, user's %.1f / %.1f ms (%zu each)",
                  p(t.guest, false), p(t.guest, true), p(t.user, false), p(t.user, true), t.guest.size());
    return note;
}

// A server with its default limits of connections (10,000 in all, 16 an address): floods of
// connections that never log in, as large as those allow, each connecting again once closed;
// beside them a seated player's ping and fresh logins of a guest and a user.
void RunFloods(const std::string& self, const std::string& dir) {
    const std::string db = "/tmp/bench-server-floods-" + std::to_string(::getpid()) + ".sqlite";
    std::remove(db.c_str());
    Child server = Spawn({dir + "/morvanti-server", "--port", "0", "--web-port", "0", "--test-games", "--db", db},
                         true);
    int port = 0;
    for (int i = 0; i < 5 && !port; ++i)
        std::sscanf(ReadLineFrom(server, 5000).c_str(), "listening on %*[0-9.]:%d", &port);
    if (!port) {
        EndChild(server, SIGKILL);
        return;
    }
    const std::string user = "floodusr";
    const int reg = ConnectTo(port);
    SendAll(reg, "I|-|-|me@mail.com|" + user + "|pw1|m|482|English|Auto|0|windows|");
    const int player = ConnectTo(port);
    SendAll(player, "N|482|English|m|0|V|Test Game|General Room|B|Test Game|-|1|0|0|");
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    char buf[65536];
    while (::recv(player, buf, sizeof buf, MSG_DONTWAIT) > 0) {
    }
    ::close(reg);
    std::printf("the server with its default limits (10,000 clients, 16 an address, 5 s to log in):\n");
    const auto row = [&](const char* what) {
        LoginTimes t;
        std::thread logins([&] { t = TimeLogins(port, kSeconds, user); });
        const Row r = MeasureRow(server.pid, player);
        logins.join();
        PrintRow(what, r, LoginNote(t));
    };
    row("none");
    std::vector<Child> loads;
    for (const char* mode : {"silent", "trickle"}) {
        const bool silent = std::string(mode) == "silent";
        if (StartLoads(loads, self, port, silent ? kConnections : kConnections * 4 / 5, mode, 170u << 8)) {
            for (Child& c : loads) {
                std::fprintf(c.in, "go 0 %d\n", kSeconds + 2);
                std::fflush(c.in);
            }
            row(silent ? "10,000 silent (625 addresses)" : "8,000 sending a byte a second");
        }
        long closed = 0;
        for (Child& c : loads) {
            if (c.in) std::fclose(c.in);
            c.in = nullptr;
            long n = 0;
            std::sscanf(ReadLineFrom(c, 30000).c_str(), "done %ld", &n);
            closed += n;
            EndChild(c, 0);
        }
        if (!loads.empty()) std::printf("%-38s %ld of their connections closed by the server\n", "", closed);
        loads.clear();
        std::this_thread::sleep_for(std::chrono::seconds(6)); // the last of them closed
    }
    ::close(player);
    EndChild(server, SIGTERM);
    for (const std::string& f : {db, db + "-wal", db + "-shm"})
        std::remove(f.c_str());
}

// `rows`: only these rows (beside the ping with no load); empty: all.
int RunBench(const std::string& self, const std::string& rows) {
    const auto want = [&](const char* row) {
        return rows.empty() || ("," + rows + ",").find(std::string(",") + row + ",") != std::string::npos;
    };
    RaiseFdLimitForBench();
    const std::string dir = self.substr(0, self.rfind('/'));
    const std::string db = "/tmp/bench-server-loop-" + std::to_string(::getpid()) + ".sqlite";
    std::remove(db.c_str());
    Child server = Spawn({dir + "/morvanti-server", "--port", "0", "--web-port", "0", "--test-games", "--db",
                          db, "--max-per-address", "100000", "--max-clients", "30000"},
                         true);
    int port = 0;
    for (int i = 0; i < 5 && !port; ++i)
        std::sscanf(ReadLineFrom(server, 5000).c_str(), "listening on %*[0-9.]:%d", &port);
    if (!port) {
        std::fprintf(stderr, "the server did not start\n");
        EndChild(server, SIGKILL);
        return 1;
    }
    int webPort = 0;
    std::sscanf(ReadLineFrom(server, 5000).c_str(), "web site on %*[0-9.]:%d", &webPort);
    // Its output is no longer read: it says nothing more there.
    const int player = ConnectTo(port);
    SendAll(player, "N|482|English|m|0|V|Test Game|General Room|B|Test Game|-|1|0|0|");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    char buf[65536];
    while (::recv(player, buf, sizeof buf, MSG_DONTWAIT) > 0) {
    }

    std::printf("morvanti-server's share of a core and a seated player's ping (10 a second, ms), %d s each\n",
                kSeconds);
    std::printf("%-38s %8s %9s %9s %9s\n", "load", "CPU", "p50", "p99", "max");
    PrintRow("none", MeasureRow(server.pid, player));

    std::vector<Child> loads;
    // A room of 999 tables; 16 connections of one address asking for its list in a loop, reading it
    // and not reading it.
    if (want("lists")) {
        std::vector<Child> askers;
        if (StartLoads(loads, self, port, 999, "hosts", 96u << 8, 1)) {
            SettleServer(server.pid);
            PrintRow("999 tables open, nobody asking", MeasureRow(server.pid, player));
            for (const char* mode : {"askers", "deaf"}) {
                if (StartLoads(askers, self, port, 16, mode, 201u << 16, 1)) {
                    std::fprintf(askers[0].in, "go 0 %d\n", kSeconds + 1);
                    std::fflush(askers[0].in);
                    const Row r = MeasureRow(server.pid, player);
                    PrintRow(std::string(mode) == "askers" ? "16 askers of its list (one address)"
                                                           : "16 askers who never read it",
                             r);
                }
                StopLoads(askers);
                SettleServer(server.pid);
            }
        }
        StopLoads(loads);
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    // 10,000 guests of 625 addresses, 16 to one, logging in within the same second.
    if (want("logins")) {
        if (StartLoads(loads, self, port, kConnections, "logins", 160u << 8)) {
            for (Child& c : loads) {
                std::fprintf(c.in, "go 0 %d\n", kSeconds + 1);
                std::fflush(c.in);
            }
            const Row r = MeasureRow(server.pid, player);
            PrintRow("10,000 guests logging in at once", r, MemoryNote(server.pid));
        }
        StopLoads(loads);
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    // 10,000 guests of 10,000 addresses logging in at once, alone and beside 3,000 tables playing.
    if (want("addresses")) {
        for (const bool playing : {false, true}) {
            std::vector<Child> tables;
            if (playing) {
                // 3,000 tables: the server's 20,000 descriptors hold them beside the 10,000 logins.
                if (!StartLoads(tables, self, port, 3 * std::min(kTables, 3000), "tables", 128 << 8)) {
                    StopLoads(tables);
                    break;
                }
                SettleServer(server.pid);
                for (Child& c : tables) {
                    std::fprintf(c.in, "go %f %d\n", static_cast<double>(kMovesPerSecond) / kLoads, 3 * kSeconds + 10);
                    std::fflush(c.in);
                }
                PrintRow("3,000 moves/s over 9,000 at tables", MeasureRow(server.pid, player));
            }
            if (StartLoads(loads, self, port, kConnections, "logins1", 1u << 16)) {
                for (Child& c : loads) {
                    std::fprintf(c.in, "go 0 %d\n", kSeconds + 1);
                    std::fflush(c.in);
                }
                const Row r = MeasureRow(server.pid, player);
                PrintRow(playing ? "  and 10,000 of 10,000 addresses log in" : "10,000 guests of 10,000 addresses",
                         r, MemoryNote(server.pid));
            }
            StopLoads(loads);
            const std::string moves = StopLoads(tables);
            if (!moves.empty()) std::printf("%-38s %s\n", "", moves.c_str());
            std::this_thread::sleep_for(std::chrono::seconds(2));
        }
    }
    if (want("floods")) RunFloods(self, dir);
    if (!rows.empty()) {
        ::close(player);
        EndChild(server, SIGTERM);
        for (const std::string& f : {db, db + "-wal", db + "-shm"})
            std::remove(f.c_str());
        return 0;
    }
    if (StartLoads(loads, self, port, kConnections, "idle")) {
        SettleServer(server.pid);
        PrintRow("10,000 idle connections", MeasureRow(server.pid, player));
    }
    StopLoads(loads);
    std::this_thread::sleep_for(std::chrono::seconds(2));

    // From many addresses, 16 to one, as players come: one address's budget would seat them slowly.
    if (StartLoads(loads, self, port, 3 * kTables, "tables", 128 << 8)) {
        SettleServer(server.pid); // the lobby's news of 3,333 new tables
        for (Child& c : loads) {
            std::fprintf(c.in, "go %f %d\n", static_cast<double>(kMovesPerSecond) / kLoads, kSeconds + 1);
            std::fflush(c.in);
        }
        const Row r = MeasureRow(server.pid, player);
        PrintRow("3,000 moves/s over 9,999 at tables", r, StopLoads(loads));
    } else {
        StopLoads(loads);
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));

    // The lobby: 10,000 guests watching the room where one address opens and closes tables in a loop,
    // then 3,330 tables seated at once by 9,990 guests in it; the server's memory beside each.
    ResetPeak(server.pid);
    PrintRow("(memory with no load)", Row{0, {0}}, MemoryNote(server.pid));
    std::vector<Child> churn;
    if (StartLoads(loads, self, port, kConnections, "lobby", 256) &&
        StartLoads(churn, self, port, 16, "churn", 200u << 16, 1)) {
        SettleServer(server.pid);
        ResetPeak(server.pid);
        PrintRow("10,000 in the lobby, no churn", MeasureRow(server.pid, player), MemoryNote(server.pid));
        ResetPeak(server.pid);
        std::fprintf(churn[0].in, "go 0 %d\n", kSeconds + 1);
        std::fflush(churn[0].in);
        const Row r = MeasureRow(server.pid, player);
        PrintRow("one address churning beside them", r, MemoryNote(server.pid));
    }
    StopLoads(churn);
    StopLoads(loads);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    if (StartLoads(loads, self, port, 3 * std::min(3330, kTables), "seat", 256)) {
        SettleServer(server.pid);
        ResetPeak(server.pid);
        for (Child& c : loads) {
            std::fprintf(c.in, "go 0 %d\n", kSeconds + 1);
            std::fflush(c.in);
        }
        const Row r = MeasureRow(server.pid, player);
        PrintRow("3,330 tables seated at once", r, MemoryNote(server.pid));
    }
    StopLoads(loads);
    std::this_thread::sleep_for(std::chrono::seconds(2));

    // The account file: purchases of 200 accounts from 20 addresses, then 100 registrations from 20.
    for (const char* mode : {"buyers", "registrants"}) {
        const int count = std::string(mode) == "buyers" ? kBuyers : kRegistrants;
        if (StartLoads(loads, self, port, count, mode, 512, 1)) {
            SettleServer(server.pid);
            std::fprintf(loads[0].in, "go 0 %d\n", kSeconds);
            std::fflush(loads[0].in);
            const Row r = MeasureRow(server.pid, player);
            StopLoads(loads);
            PrintRow(std::string(mode) == "buyers" ? "2,200 purchases of 200 accounts (20 addresses)"
                                                   : "100 registrations from 20 addresses",
                     r);
        }
        StopLoads(loads);
    }

    // The web site: a page fetched from 127.0.0.1 alone, and beside 1,000 slow requests from one
    // other address that trickle a header line every 100 ms and never end.
    if (webPort) {
        PrintWebRow("web page, no load", FetchTimes(webPort, 20));
        std::vector<int> slow;
        for (int i = 0; i < 1000; ++i) {
            const int fd = ConnectTo(webPort, (127u << 24) + (9u << 8) + 1);
            if (fd >= 0) slow.push_back(fd);
            if (fd >= 0) ::send(fd, "GET / HTTP/1.1\r\n", 16, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        bool stop = false;
        std::thread trickle([&] {
            while (!stop) {
                for (const int fd : slow)
                    ::send(fd, "X: y\r\n", 6, MSG_NOSIGNAL | MSG_DONTWAIT);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        PrintWebRow("web page beside 1,000 slow from one address", FetchTimes(webPort, 20));
        stop = true;
        trickle.join();
        for (const int fd : slow)
            ::close(fd);
    }

    // SIGTERM while the churn runs beside the lobby, and with no load.
    const auto terminate = [&](const char* what) {
        const auto at = LoopClock::now();
        ::kill(server.pid, SIGTERM);
        int status = 0;
        ::waitpid(server.pid, &status, 0);
        std::printf("%-38s %.3f s, exit code %d\n", what, SecondsSince(at),
                    WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        std::fflush(stdout);
        if (server.in) std::fclose(server.in);
        if (server.out) std::fclose(server.out);
        server = {};
    };
    if (StartLoads(loads, self, port, kConnections, "lobby", 256) &&
        StartLoads(churn, self, port, 16, "churn", 200u << 16, 1)) {
        std::fprintf(churn[0].in, "go 0 %d\n", 30);
        std::fflush(churn[0].in);
        std::this_thread::sleep_for(std::chrono::seconds(5));
        terminate("SIGTERM beside lobby and churn");
    } else {
        terminate("SIGTERM");
    }
    StopLoads(churn);
    StopLoads(loads);
    ::close(player);
    EndChild(server, SIGTERM);
    for (const std::string& f : {db, db + "-wal", db + "-shm"})
        std::remove(f.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    ::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> args(argv, argv + argc);
    if (args.size() > 5 && args[1] == "--load")
        return RunLoad(std::atoi(argv[2]), std::atoi(argv[3]), args[4],
                       static_cast<uint32_t>(std::atol(argv[5])));
    if (args.size() > 1 && args[1] == "--short") {
        kConnections = 200;
        kTables = 30;
        kMovesPerSecond = 100;
        kSeconds = 1;
        kBuyers = 20;
        kRegistrants = 10;
    }
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 1;
    return RunBench(self, args.size() > 2 && args[1] == "--rows" ? args[2] : std::string());
}
