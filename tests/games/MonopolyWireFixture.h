#pragma once
// Monopoly tables on the wire without a view: a host object that keeps a receive buffer and reads it
// as the view's pump does, the relay's mapping of a sent text to what each client receives, and a
// table's state as one client sees it, so that clients in different seats can be compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "app/INFO.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "games/monopoly/Monopoly.h"
#include "online/Dlg432Players.h"
#include "tests/support/ServerRelay.h"
#include "view/PlenvoView.h"

namespace monowire {

inline std::size_t Ix(int i) {
    return static_cast<std::size_t>(i);
}

// Host seat of seat k for a client at host seat r, and host seat h as that client numbers it.
inline int HostSeatOf(int k, int r) {
    return (r + k - 2) % 4 + 1;
}
inline int Turned(int h, int r) {
    return (h - r + 8) % 4 + 1;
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
    BufferHost() : FakeGameHost("Monopoly") {}
    std::string buffer;
    std::vector<std::string> reports;
    CMonopoly* game = nullptr;
    CDlg432Players* seatDialog = nullptr;
    bool notVip = false;
    int cleared = 0;

    CDlg432Players* SeatDialog() const override { return seatDialog; }
    bool IsNotVip(const std::string&) const override { return notVip; }
    void ClearGame() override { ++cleared; }

    void ReportToServer(const std::string& text) override { reports.push_back(text); }
    std::string ReceiveString(int maxLength) override {
        return CPlenvoView::ReceiveStringFrom(buffer, maxLength);
    }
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
    return serverrelay::Relayed("Monopoly", sent.rfind("$", 0) == 0 ? sent + "|" : sent, from, to, watcher, 1, asker);
}

// The table as the client at host seat r sees it, from a game in the host's numbering (r 1: as it
// stands). Two clients agree when View(host, r) == View(client, 1).
inline std::string View(const CMonopoly& g, int r) {
    std::ostringstream o;
    const auto seat = [r](int s) { return s >= 1 && s <= 4 ? Turned(s, r) : s; };
    o << "turn " << seat(g.m_SeatOnTurn) << " phase " << g.m_Phase << " dice " << g.m_nDie1 << g.m_nDie2
      << " card " << seat(g.m_nJailCardHolder) << "\n";
    for (int k = 1; k <= 4; ++k) {
        const std::size_t h = Ix(HostSeatOf(k, r));
        o << "seat " << k << ": " << g.m_fMoney[h].cents << " at " << g.m_pnPosition[h] << " jail "
          << g.m_nJailTurns[h] << " miss " << g.m_nMissTurns[h] << " in " << int{g.m_bInGame[h]} << " offers";
        for (const auto& e : g.m_aOfferList[h])
            o << " " << e.kind << ":"
              << (e.kind == monopoly::kBuyOffer ? seat(e.arg / 100) * 100 + e.arg % 100 : e.arg) << ":"
              << e.cents;
        o << "\n";
    }
    for (int q = 1; q <= 36; ++q) {
        const std::size_t u = Ix(q);
        o << q << ":" << seat(g.m_pnOwner[u]) << "/" << g.m_pnBuildings[u] << "/" << int{g.m_bMortgaged[u]}
          << int{g.m_bTradeable[u]} << "/" << g.m_fRent[u].cents << " ";
    }
    return o.str();
}

// One client of a table: its view, its game, its seat (a watcher: 1, the host's numbering).
struct Client {
    // `persons`: the host's seats held by persons when its table opened.
    Client(int seat_, bool host, bool watcher_, const std::string& name,
           const std::vector<std::pair<int, std::string>>& persons = {})
        : seat(seat_), watcher(watcher_) {
        view.game = &g;
        g.m_SoundOn = 0;
        g.SetView(&view);
        g.m_Watching = watcher;
        g.m_Name[1] = name;
        g.m_RunDialog = [this](CDialog& d) {
            if (auto* ok = dynamic_cast<COK*>(&d)) boxes.push_back(ok->m_Text);
            if (dynamic_cast<CINFO*>(&d)) boxes.push_back("info");
            if (auto* ask = dynamic_cast<CYESNO*>(&d)) {
                boxes.push_back(ask->m_Text);
                return answer;
            }
            return IDOK;
        };
        if (host) g.m_Name = {"", name, "Computer2", "Computer3", "Computer4"};
        for (const auto& [s, n] : persons) {
            g.SetSeatPerson(s, true);
            g.m_Name[Ix(s)] = n;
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
    CMonopoly g;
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
            // The host's seat snapshot seats its asker: what the host sends next reaches him.
            if (c->asker && s.rfind("$|q|" + std::to_string(c->seat) + "|", 0) == 0) c->asker = false;
        }
        if (!text.empty()) c->view.Feed(text);
    }
    // A person's moves reach the host alone, which sends on at once what it took.
    if (from.g.m_TableCreator) return;
    for (Client* c : to)
        if (c != &from && c->g.m_TableCreator && !c->view.sent.empty()) {
            std::vector<Client*> everybody = to;
            if (std::find(to.begin(), to.end(), &from) == to.end()) everybody.push_back(&from);
            Deliver(*c, everybody);
        }
}

} // namespace monowire
