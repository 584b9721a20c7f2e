#pragma once
// Ludo tables on the wire without a view: a host object that keeps a receive buffer and reads it as
// the view's pump does, the relay's mapping of a sent text to what each client receives, and a
// table's state as one client sees it, so that clients in different seats can be compared.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "games/nssc/NSSC.h"
#include "online/Dlg432Players.h"
#include "res/Resources.h"
#include "tests/support/ServerRelay.h"
#include "view/PlenvoView.h"

namespace ludowire {

inline std::size_t Ix(int i) {
    return static_cast<std::size_t>(i);
}

// Host seat of seat k for a client at host seat r.
inline int HostSeatOf(int k, int r) {
    return (r + k - 2) % 4 + 1;
}

inline std::vector<std::string> Split(const std::string& s, char by = '|') {
    std::vector<std::string> f;
    std::string cur;
    for (char c : s) {
        if (c == by) {
            f.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    f.push_back(cur);
    return f;
}

// A fake view with a receive buffer: fields are taken as the view takes them, and a game message
// is handed to the game with its letter.
class BufferHost : public FakeGameHost {
public:
    BufferHost() : FakeGameHost("NSSC") {}
    std::string buffer;
    std::vector<std::string> reports;
    CNSSC* game = nullptr;
    CDlg432Players* seatDialog = nullptr;
    bool notVip = false;

    CDlg432Players* SeatDialog() const override { return seatDialog; }
    bool IsNotVip(const std::string&) const override { return notVip; }

    void ReportToServer(const std::string& text) override { reports.push_back(text); }
    std::string ReceiveString(int maxLength) override { return CPlenvoView::ReceiveStringFrom(buffer, maxLength); }
    bool IsMessageComplete(int separators, const std::string& putBack) override {
        int n = 0;
        for (char c : buffer)
            n += c == '|';
        if (n >= separators) return true;
        buffer.insert(0, putBack);
        return false;
    }
    // Feeds text and runs the pump until it waits for more.
    void Feed(const std::string& text) {
        buffer += text;
        while (!buffer.empty()) {
            if (buffer.back() != '|') return;
            const std::string code = ReceiveString(1);
            ASSERT_EQ(code, "$") << buffer;
            const std::string letter = ReceiveString(1);
            if (!game->KnowsGameMessage(letter)) {
                reports.push_back("unknown " + letter);
                buffer.clear();
                return;
            }
            if (!game->OnGameMessage(letter)) return;
        }
    }
};

// What the server's relay makes of `sent` (a text the client at host seat `from` sent, without its
// closing "|") for the client at host seat `to` (`watcher`: a watcher, in the host's numbering),
// by the server's own rows. `asker`: the receiver waits for the seat `to`. Empty: it does not go there.
inline std::string Relayed(const std::string& sent, int from, int to, bool watcher, bool asker = false) {
    // The view closes each text with "|" on the wire.
    return serverrelay::Relayed("NSSC", sent.rfind("$", 0) == 0 ? sent + "|" : sent, from, to, watcher, 1, asker);
}

// The board as the client at host seat r sees it, from a game in the host's numbering (r 1: as it
// stands). Two clients agree when View(host, r) == View(client, 1). After a game's end each client
// has its own phase (its end boxes, its answer), so `withPhase` may leave it out.
inline std::string View(const CNSSC& g, int r, bool withPhase = true) {
    std::ostringstream o;
    for (int q = 1; q <= 4; ++q) {
        const int p = HostSeatOf(q, r);
        o << "p" << q << ":";
        for (int k = 1; k <= 4; ++k)
            o << " " << CNSSC::TurnedCode(g.m_pos[p][k], p, r);
        o << " ";
    }
    const int t = nssc::IsPlayer(g.m_SeatOnTurn) ? nssc::TurnedSeat(g.m_SeatOnTurn, r) : 0;
    o << "| turn " << t << " die " << g.m_dieValue << " last " << g.m_lastThrow << " pending " << g.m_throwPending;
    if (withPhase) o << " phase " << g.m_Phase;
    return o.str();
}

// One client of a table: its view, its game, its seat (a watcher: 1, the host's numbering).
struct Client {
    // `persons`: the host's seats given to persons when its table opened.
    Client(int seat_, bool host, bool watcher_, const std::string& name,
           const std::vector<std::pair<int, std::string>>& persons = {})
        : seat(seat_), watcher(watcher_) {
        view.game = &g;
        g.m_SoundOn = 0;
        g.SetView(&view);
        g.m_Watching = watcher;
        g.m_Name[1] = name;
        g.m_RunDialog = [this](CDialog& box) {
            const int id = box.TemplateId();
            const bool question = id == res::IDD_YESNO;
            boxes.push_back(question        ? static_cast<CYESNO&>(box).m_Text
                            : id == res::IDD_OK ? static_cast<COK&>(box).m_Text
                                                : std::string("info"));
            return question ? answer : IDOK;
        };
        if (host) g.m_Name = {"", name, "Computer2", "Computer3", "Computer4"};
        for (const auto& [s, n] : persons) {
            g.m_SeatPerson[Ix(s)] = true;
            g.m_Name[Ix(s)] = n;
            g.m_StartName[Ix(s)] = n;
        }
        g.StartOnline(host);
        view.sent.clear();
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    // The reports since the last look.
    std::size_t Reports() {
        const std::size_t n = view.reports.size();
        view.reports.clear();
        return n;
    }
    BufferHost view;
    CNSSC g;
    int seat;
    bool watcher;
    bool asker = false;
    std::vector<std::string> boxes;
    int answer = IDOK;
};

// Everything `from` sent since the last call goes to each of `to` as the relay delivers it.
inline void Deliver(Client& from, const std::vector<Client*>& to) {
    const std::vector<std::string> sent = from.view.sent;
    from.view.sent.clear();
    for (Client* c : to) {
        if (c == &from) continue;
        std::string text;
        for (const std::string& s : sent) {
            text += Relayed(s, from.seat, c->seat, c->watcher, c->asker);
            // The host's seat state seats its asker: what the host sends next reaches him.
            if (c->asker && s.rfind("$|q|" + std::to_string(c->seat) + "|", 0) == 0) c->asker = false;
        }
        if (!text.empty()) c->view.Feed(text);
    }
}

} // namespace ludowire
