// The peer at a Monopoly table: the game class at a quick pace, and the own seat played as a person
// plays it: the dice thrown, the prompts answered (buy, jail, luck card, offers accepted and refused
// by turns), a building now and then, a buy offer for another's square on every other turn, money
// raised by selling and mortgaging when in debt. Each act goes through the mouse where the table
// takes it (a click on the die or on the prompt's button) and through the plain entry point
// (LocalThrow, AnswerPrompt, the prompt a card button would show) where the click changed nothing.
// It records what it saw in the table's numbering (the host's) after every call into the table
// that changed it:
//   play-monopoly N SEAT   N > 0: until N games are over; N < 0: until -N records were made;
//                          N = 0: until someone says "recorded" in the chat; after end-mid-turn it
//                          then goes on to its own next throw, and ends before its walk or the
//                          landing's question is done
//   record GAME K T <turn> | <cash 1..4 in cents> | <squares 1..4> | <jail turns> | <in game> |
//                 <owner/buildings/mortgaged of squares 1..36> | <offers of seat 1> / <2> / <3> / <4>
// use-monopoly-short: every game starts with 600 in every purse, so that seats go bankrupt and
// games end within a run (every side sets them at the same point of the game's messages).
// An after-lead line goes out right after the own seat's turn passed on; "*" in it is the seat on
// turn, "#" a square the own seat owns (both in the sender's numbering).
// use-monopoly-forger: "play-monopoly -N SEAT" sends a throw of his own ("$|d|8|1|7") once N records
// were made and his turn starts, which his own game never hears of, and goes silent: his table
// neither throws nor answers for him again, not even at his own time-outs, and takes in none of
// the host's tables for his seat.
// use-monopoly-quick: a host with short purses whose turn time is 3 seconds and its clock's grace
// short (kPeerQuickGrace), and its wait for a ready too (kPeerQuickWait), so that its clock of a
// person runs out soon.
// use-monopoly-laggard: short purses; at his first turn once 10 records were made he waits, his
// own clock stopped, until the host's time-out step for him reaches him; before his table reads it
// he throws by himself, so that his throw reaches the host after the host's step (as over a slow
// line), and then plays on as the plain peer does.
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "PeerGame.h"
#include "app/INFO.h"
#include "app/OK.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "games/GameFactory.h"
#include "games/monopoly/Monopoly.h"
#include "games/table/Messages.h"
#include "online/ChatBar.h"
#include "online/OnlineLink.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "view/PlenvoView.h"

namespace {

using table::U;
using Money = monopoly::Money;

// The table class of the program with its entry points watched: after each call the peer looks at
// what it changed.
class MonopolyPeerTable : public CMonopoly {
public:
    std::function<void()> m_AfterCall;
    std::function<void()> m_GameStarts;
    // The letter of the message the current call took, else empty.
    std::string m_Letter;

    // Before a message is read (its fields still in the buffer).
    std::function<void(const std::string& letter)> m_BeforeMessage;

    bool OnGameMessage(std::string letter) override {
        if (m_BeforeMessage) m_BeforeMessage(letter);
        const int games = m_nGamesStarted;
        const bool done = CMonopoly::OnGameMessage(letter);
        // The host's start message (a snapshot starts a game too, but carries the purses).
        if (letter == "b" && games != m_nGamesStarted && m_GameStarts) m_GameStarts();
        m_Letter = done ? letter : "";
        After();
        m_Letter.clear();
        return done;
    }
    void SendDealMessages() override {
        // The host's game started just now: its purses before anything is sent or played.
        if (m_GameStarts) m_GameStarts();
        CMonopoly::SendDealMessages();
    }
    void BiddingStep() override {
        CMonopoly::BiddingStep();
        After();
    }
    void TurnClockTick() override {
        CMonopoly::TurnClockTick();
        After();
    }
    void OnLButtonDown(CGameHost* view, CPoint p) override {
        CMonopoly::OnLButtonDown(view, p);
        After();
    }
    void OnLButtonUp(CGameHost* view, CPoint p) override {
        CMonopoly::OnLButtonUp(view, p);
        After();
    }
    void After() {
        if (m_AfterCall) m_AfterCall();
    }
    // The forger's program, silent, reads past the host's tables for his seat.
    bool m_IgnoreHostsTables = false;
    void OnLetter(char letter, table::FieldReader& in) override {
        if (letter == 'x' && m_IgnoreHostsTables) {
            for (int i = 0; i < 4; ++i)
                in.Text(65536);
            return;
        }
        CMonopoly::OnLetter(letter, in);
    }
};

class PeerMonopoly : public PeerGame {
public:
    enum class Kind { Plain, Forger, Quick, Laggard };
    explicit PeerMonopoly(bool shortPurse, Kind kind = Kind::Plain)
        : m_ShortPurse(shortPurse), m_Kind(kind) {}
    std::string LobbyTitle() const override { return "Monopoly"; }
    std::string GameId() const override { return "Monopoly"; }
    std::string CreateCode() const override { return "Monopoly"; }
    ~PeerMonopoly() override {
        if (m_View) m_View->m_MakeOnlineGame = nullptr;
    }
    void Use(PeerTable& t) override {
        // The program's own class, watched call by call from its making on (a program without it
        // has no Monopoly table).
        m_Registered = dynamic_cast<CMonopoly*>(games::MakeOnlineGame("Monopoly", 0).get()) != nullptr;
        m_View = &t.View();
        t.View().m_MakeOnlineGame = [this, &t](const std::string& id,
                                               int arg) -> std::unique_ptr<CGameEntry> {
            if (id != "Monopoly" || !m_Registered) return games::MakeOnlineGame(id, arg);
            auto table = std::make_unique<MonopolyPeerTable>();
            Hook(t, *table);
            return table;
        };
        rnd::Seed(34u);
        // The turn step as often as the timers go (Speed[2] in tenths, at the peer's pace).
        platform::WriteProfileInt("Options", "Speed[2]", 1);
        t.View().RearmSpeedTimers();
    }
    Result Play(PeerTable& t, int games, int seat, std::string& why) override;
    bool KnowsWatchers(PeerTable& t) override {
        const auto* g = dynamic_cast<const CMonopoly*>(t.View().CurrentGame());
        return g && g->m_bWatchersPresent;
    }
    void AnswerInMove(PeerTable& t, CDialog& top) override { t.AnswerOwnBox(&top); }
    // The host gives a person a computer's seat in the middle of another person's turn, once that
    // person's moves came since the request: the new player's snapshot holds those, and the moves
    // on their way while it travels follow it. Meanwhile the host plays its own turns, so that the
    // table does not wait on the question.
    bool HoldsBox(PeerTable& t, CDialog& top) override;

private:
    static bool IsSeatQuestion(const std::string& text) {
        return text.find(CMain::Tr("Would you like to replace the computer")) != std::string::npos;
    }
    // The own seat's seat k in the table's numbering.
    int TableSeat(int k) const { return monopoly::IsSeat(k) ? (m_Seat + k - 2) % monopoly::kSeats + 1 : k; }
    std::string Look(const CMonopoly& g) const;
    void Emit(PeerTable& t, const std::string& body);
    void Watch(PeerTable& t, MonopolyPeerTable& g);
    void Hook(PeerTable& t, MonopolyPeerTable& g);
    void StartPurses(CMonopoly& g);
    // One act of the own seat on its turn; false when it had nothing to do.
    bool Act(PeerTable& t, MonopolyPeerTable& g);
    bool Answer(PeerTable& t, MonopolyPeerTable& g, int button);
    bool Throw(PeerTable& t, MonopolyPeerTable& g);
    // A prompt that a click on a card button or a mark shows, answered with its first button.
    bool ByPrompt(MonopolyPeerTable& g, int code, int square);
    bool RaiseMoney(MonopolyPeerTable& g);
    bool MakeBuyOffer(MonopolyPeerTable& g);
    std::string Hostile(const CMonopoly& g, const std::string& line) const;
    // The laggard's own throw, made as the host's time-out step reaches him.
    void Cross(PeerTable& t, MonopolyPeerTable& g, const std::string& letter);
    bool m_Lagging = false, m_Crossed = false;
    int m_OwnLimit = 0;

    bool m_ShortPurse = false;
    Kind m_Kind = Kind::Plain;
    bool m_Registered = false;
    CPlenvoView* m_View = nullptr;
    int m_Seat = 1;
    bool m_Synced = false;
    int m_GamesSeen = -1;
    std::string m_LastBody;
    int m_Game = 0;
    int m_InGame = 0;
    int m_Records = 0;
    int m_Over = 0;
    bool m_Ended = false;
    int m_Clicks = 0, m_Calls = 0;
    int m_Answers = 0;
    int m_OwnTurns = 0;
    bool m_OfferTried = false;
    int m_LastTurn = 0;
    const CMonopoly* m_Hooked = nullptr;
    PeerHeldSeatBox m_Held; // the host's seat box, read while HoldsBox says so
};

// How long the host reads the seat question at most, waiting for another person's moves.
constexpr int kMonopolyPeerHoldMs = 8000;

bool PeerMonopoly::HoldsBox(PeerTable& t, CDialog& top) {
    const auto* ok = dynamic_cast<const COK*>(&top);
    const auto* g = dynamic_cast<const CMonopoly*>(t.View().CurrentGame());
    if (!ok || !g || !IsSeatQuestion(ok->m_Text)) return false;
    if (!m_Held.Holds(&top)) m_Held.Hold(&top, m_Records);
    const int turn = g->m_SeatOnTurn;
    const bool personOnTurn = g->m_Phase == 1 && monopoly::IsSeat(turn) && turn != 1 && g->m_SeatPerson[U(turn)];
    return m_Held.KeepsUp(t, top, m_Records, personOnTurn, kMonopolyPeerHoldMs);
}

std::string PeerMonopoly::Look(const CMonopoly& g) const {
    std::array<int, monopoly::kSeats + 1> at{}; // local seat of host seat h
    for (int k = 1; k <= monopoly::kSeats; ++k)
        at[U(TableSeat(k))] = k;
    std::string o = "T " + std::to_string(TableSeat(g.m_SeatOnTurn)) + " |";
    for (int h = 1; h <= monopoly::kSeats; ++h)
        o += " " + std::to_string(g.m_fMoney[U(at[U(h)])].cents);
    o += " |";
    for (int h = 1; h <= monopoly::kSeats; ++h)
        o += " " + std::to_string(g.m_pnPosition[U(at[U(h)])]);
    o += " |";
    for (int h = 1; h <= monopoly::kSeats; ++h)
        o += " " + std::to_string(g.m_nJailTurns[U(at[U(h)])]);
    o += " |";
    for (int h = 1; h <= monopoly::kSeats; ++h)
        o += " " + std::to_string(int{g.m_bInGame[U(at[U(h)])]});
    o += " |";
    for (int q = 1; q <= monopoly::kSquares; ++q) {
        const std::size_t u = U(q);
        o += " " + std::to_string(TableSeat(g.m_pnOwner[u]));
        if (g.m_pnBuildings[u] > 0) o += "+" + std::to_string(g.m_pnBuildings[u]);
        if (g.m_bMortgaged[u]) o += "m";
    }
    o += " |";
    for (int h = 1; h <= monopoly::kSeats; ++h) {
        if (h > 1) o += " /";
        for (const monopoly::OfferEntry& e : g.m_aOfferList[U(at[U(h)])]) {
            const int arg =
                e.kind == monopoly::kBuyOffer ? TableSeat(e.arg / 100) * 100 + e.arg % 100 : e.arg;
            o += " " + std::to_string(e.kind) + ":" + std::to_string(arg) + ":" + std::to_string(e.cents);
        }
    }
    return o;
}

void PeerMonopoly::Emit(PeerTable& t, const std::string& body) {
    if (body == m_LastBody) return;
    m_LastBody = body;
    ++m_InGame;
    ++m_Records;
    t.Report("record " + std::to_string(m_Game) + " " + std::to_string(m_InGame) + " " + body);
}

void PeerMonopoly::StartPurses(CMonopoly& g) {
    if (!m_ShortPurse) return;
    for (int k = 1; k <= monopoly::kSeats; ++k) {
        g.m_fMoney[U(k)] = Money::Units(600);
        g.ComputeCapital(k);
    }
    g.m_BankBook = Money::Units(monopoly::kStartCash - 600) * monopoly::kSeats;
}

void PeerMonopoly::Watch(PeerTable& t, MonopolyPeerTable& g) {
    // The records begin at a game's start (the host's own, or its start message) or at a whole
    // table taken in (a watcher, a seat taker).
    if (g.m_Phase == 0) return;
    if (g.m_nGamesStarted != m_GamesSeen && m_Synced && g.m_Letter == "x") {
        // The host's table for this seat: the same game goes on from it.
        m_GamesSeen = g.m_nGamesStarted;
        t.Report("# host's table taken in");
    }
    if (g.m_nGamesStarted != m_GamesSeen) {
        // A table taken in whole: a snapshot's.
        const bool state = g.m_Letter == "v" || g.m_Letter == "w";
        m_GamesSeen = g.m_nGamesStarted;
        m_Synced = true;
        ++m_Game;
        m_InGame = 0;
        m_Ended = false;
        m_LastBody.clear();
        t.Report("# game " + std::to_string(m_Game) + (state ? " (taken in from a state)" : ""));
    }
    if (!m_Synced) return;
    Emit(t, Look(g));
    if (g.m_Phase == 2 && !m_Ended) {
        m_Ended = true;
        ++m_Over;
        t.Report("# game over " + std::to_string(m_Game));
    }
}

void PeerMonopoly::Hook(PeerTable& t, MonopolyPeerTable& g) {
    if (m_Hooked == &g) return;
    m_Hooked = &g;
    g.m_AfterCall = [this, &t, &g] { Watch(t, g); };
    g.m_GameStarts = [this, &g] { StartPurses(g); };
    if (m_Kind == Kind::Laggard)
        g.m_BeforeMessage = [this, &t, &g](const std::string& letter) { Cross(t, g, letter); };
    // The boxes and questions of the game, answered as a person would: yes to a new game and to a
    // person for a computer's seat, no to the ignore list.
    // (A box comes up in the middle of an action, which this side then finishes: the table is
    // recorded when the call is over, as every other side records it.)
    g.m_RunDialog = [&t](CDialog& dialog) -> int {
        if (auto* ok = dynamic_cast<COK*>(&dialog); ok && IsSeatQuestion(ok->m_Text)) {
            // Read while HoldsBox says so, then answered by the runner.
            t.NoteBox(ok->m_Text);
            return dialog.DoModal();
        }
        if (auto* ok = dynamic_cast<COK*>(&dialog)) {
            t.NoteBox(ok->m_Text);
            t.Report("# box: " + ok->m_Text);
            return IDOK;
        }
        if (auto* info = dynamic_cast<CINFO*>(&dialog)) {
            t.NoteBox(info->m_Text);
            t.Report("# notice: " + info->m_Text);
            return IDOK;
        }
        if (auto* ask = dynamic_cast<CYESNO*>(&dialog)) {
            t.NoteBox(ask->m_Text);
            const bool yes =
                ask->m_Text.find(CMain::Tr("New Game")) != std::string::npos ||
                ask->m_Text.find(CMain::Tr("Would you like to replace the computer")) != std::string::npos;
            t.Report(std::string("# question (answered ") + (yes ? "Yes" : "No") + "): " + ask->m_Text);
            return yes ? IDOK : IDCANCEL;
        }
        return dialog.DoModal();
    };
}

bool PeerMonopoly::Answer(PeerTable& t, MonopolyPeerTable& g, int button) {
    const monopoly::Prompt before = g.m_Prompt;
    const std::size_t queued = g.m_aPromptQueue.size();
    const CPoint at = before.Buttons() == 1 ? g.m_ptPromptOk : button == 1 ? g.m_ptPromptYes : g.m_ptPromptNo;
    const CPoint in(at.x + 3, at.y + 3);
    g.OnLButtonDown(&t.View(), in);
    g.OnLButtonUp(&t.View(), in);
    if (!(g.m_Prompt == before) || g.m_aPromptQueue.size() != queued) {
        ++m_Clicks;
        return true;
    }
    ++m_Calls;
    const bool done = g.AnswerPrompt(button);
    g.After();
    return done;
}

bool PeerMonopoly::Throw(PeerTable& t, MonopolyPeerTable& g) {
    const int position = g.m_pnPosition[1], turn = g.m_SeatOnTurn;
    const monopoly::Prompt prompt = g.m_Prompt;
    const CPoint die = g.m_ptDie[0];
    g.OnLButtonDown(&t.View(), die);
    g.OnLButtonUp(&t.View(), die);
    if (g.m_pnPosition[1] != position || g.m_SeatOnTurn != turn || !(g.m_Prompt == prompt)) {
        ++m_Clicks;
        return true;
    }
    ++m_Calls;
    const bool done = g.LocalThrow();
    g.After();
    return done;
}

bool PeerMonopoly::ByPrompt(MonopolyPeerTable& g, int code, int square) {
    g.m_Prompt = monopoly::Prompt{code, square, 0};
    ++m_Calls;
    const bool done = g.AnswerPrompt(1);
    g.After();
    return done;
}

bool PeerMonopoly::RaiseMoney(MonopolyPeerTable& g) {
    for (int q = 1; q <= monopoly::kSquares; ++q)
        if (g.m_pnOwner[U(q)] == 1 && g.m_bCanSell[U(q)]) return ByPrompt(g, 302, q);
    for (int q = 1; q <= monopoly::kSquares; ++q)
        if (g.m_pnOwner[U(q)] == 1 && g.m_bMortgageable[U(q)] && g.m_bTradeable[U(q)] &&
            !g.m_bMortgaged[U(q)])
            return ByPrompt(g, 402, q);
    for (int q = 1; q <= monopoly::kSquares; ++q)
        if (g.m_pnOwner[U(q)] == 1 && g.m_bTradeable[U(q)] && g.m_pnBuildings[U(q)] == 0)
            return ByPrompt(g, 602, q);
    g.LocalBankruptcyTest();
    g.After();
    return true;
}

bool PeerMonopoly::MakeBuyOffer(MonopolyPeerTable& g) {
    for (int q = 1; q <= monopoly::kSquares; ++q) {
        const std::size_t u = U(q);
        const int owner = g.m_pnOwner[u];
        if (owner <= 1 || !(g.m_bOfferable[u] || g.m_bMortgaged[u]) || !g.CanMakeOffer(1, q)) continue;
        const double rate = g.m_bMortgaged[u] ? g.m_fSellRate - g.m_fMortgageRate : g.m_fSellRate;
        const double least = g.m_fPrice[u].Value() * rate;
        if (g.m_fMoney[1].Value() < least + 300) continue;
        // As the card's Buy button shows it: the amount selector at its least amount.
        g.m_Prompt = monopoly::Prompt{5002, q, 0};
        g.PrepareOfferAmounts(1, owner, q);
        ++m_Calls;
        g.AnswerPrompt(1);
        g.After();
        return true;
    }
    return false;
}

bool PeerMonopoly::Act(PeerTable& t, MonopolyPeerTable& g) {
    const std::size_t one = 1;
    if (!g.m_Prompt.Empty()) {
        const int code = g.m_Prompt.code;
        int button = 1;
        if (g.m_Prompt.Buttons() == 2) {
            ++m_Answers;
            if (code == 102)
                button = m_Answers % 5 == 0 ? 2 : 1;
            else if (code == 10002 || g.m_Prompt.IsOffer())
                button = m_Answers % 2 + 1;
            else if (code == 5002 || code == 6002)
                button = 2;
        }
        return Answer(t, g, button);
    }
    if (g.m_fMoney[one] < Money{}) return RaiseMoney(g);
    if (g.m_nJailTurns[one] > 0 || g.m_nMissTurns[one] > 0) return false;
    if (!m_OfferTried) {
        m_OfferTried = true;
        if (m_OwnTurns % 2 == 0 && MakeBuyOffer(g)) return true;
        for (int q = 1; q <= monopoly::kSquares; ++q)
            if (g.m_pnOwner[U(q)] == 1 && g.m_bCanBuild[U(q)] &&
                g.m_fMoney[one] >= g.m_fBuildPrice[U(q)] + Money::Units(250))
                return ByPrompt(g, 202, q);
    }
    return Throw(t, g);
}

std::string PeerMonopoly::Hostile(const CMonopoly& g, const std::string& line) const {
    std::string text = line;
    for (std::size_t at = text.find('*'); at != std::string::npos; at = text.find('*'))
        text.replace(at, 1, std::to_string(g.m_SeatOnTurn));
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#')) {
        int square = 0;
        for (int q = 1; q <= monopoly::kSquares && square == 0; ++q)
            if (g.m_pnOwner[U(q)] == 1) square = q;
        if (square == 0) return {};
        text.replace(at, 1, std::to_string(square));
    }
    return text;
}

void PeerMonopoly::Cross(PeerTable& t, MonopolyPeerTable& g, const std::string& letter) {
    // While he waits at the start of his turn, an action reaching him is the host's for him.
    if (!m_Lagging || letter != "d" || g.m_Phase != 1 || g.m_SeatOnTurn != 1 || g.m_nStepsToGo != 0) return;
    m_Lagging = false;
    m_Crossed = true;
    g.m_TurnLimit = g.m_TurnCountdown = m_OwnLimit;
    if (!Throw(t, g)) return t.Report("# crossing throw failed");
    t.Report("# crossed the host's time-out step with a throw");
}

PeerGame::Result PeerMonopoly::Play(PeerTable& t, int games, int seat, std::string& why) {
    m_Seat = std::clamp(seat, 1, monopoly::kSeats);
    if (!m_Registered) return why = "the program has no Monopoly table", Result::Fail;
    auto* g = dynamic_cast<MonopolyPeerTable*>(t.View().CurrentGame());
    if (!g) return why = "no Monopoly table", games == 0 && t.ChatRecorded() ? Result::Done : Result::Wait;
    CDialog* top = PeerTopDialog();
    const bool done = games > 0   ? m_Over >= games
                      : games < 0 ? m_Records >= -games
                                  : t.ChatRecorded();
    why = std::to_string(m_Over) + " game(s) over, game " + std::to_string(m_Game) + " record " +
          std::to_string(m_InGame) + ", " + std::to_string(m_Records) + " records, phase " +
          std::to_string(g->m_Phase) + ", turn " + std::to_string(g->m_SeatOnTurn) + ", prompt " +
          std::to_string(g->m_Prompt.code) + ", steps " + std::to_string(g->m_nStepsToGo) + ", cash " +
          std::to_string(g->m_fMoney[1].cents) + ", jail " + std::to_string(g->m_nJailTurns[1]) + ", miss " +
          std::to_string(g->m_nMissTurns[1]) + (g->m_bTurnStepsEnabled ? "" : ", steps disabled") +
          (g->m_TableCreator ? ", host" : "") + (g->m_Watching ? ", watching" : "") +
          (top ? ", dialog " + std::to_string(top->TemplateId()) : "") + ", buffer \"" +
          (t.View().OnlineLink() ? t.View().OnlineLink()->ReceiveBuffer().substr(0, 40) : "") + "\"";
    const auto ownActs = [&] {
        t.Report("# own acts: " + std::to_string(m_Clicks) + " by the mouse, " + std::to_string(m_Calls) +
                 " by the entry points");
    };
    if (m_Kind == Kind::Quick && g->m_TurnLimit != 3) {
        g->m_TurnLimit = 3;
        g->m_TurnCountdown = std::min(g->m_TurnCountdown, 3);
    }
    if (m_Kind == Kind::Quick) {
        g->m_SeatClock.SetGrace(kPeerQuickGrace);
        g->m_SeatClock.SetWaitBound(kPeerQuickWait);
    }
    if (m_Kind == Kind::Forger && games < 0 && m_Records >= -games && !top && m_Synced && !g->m_Watching &&
        g->m_Phase == 1 && g->m_bTurnStepsEnabled && g->m_SeatOnTurn == 1 && g->m_nStepsToGo == 0 &&
        g->m_Prompt.Empty() && g->m_nJailTurns[1] == 0 && g->m_nMissTurns[1] == 0 &&
        g->m_fMoney[1] >= Money{}) {
        t.View().SendGame("$|d|8|1|7");
        // His own game never threw: it waits, and its clock with it; nor does it take in the host's
        // tables for his seat.
        g->m_TurnLimit = g->m_TurnCountdown = 1000000;
        g->m_IgnoreHostsTables = true;
        t.Report("# forged a throw");
        return Result::Done;
    }
    if (m_Kind == Kind::Laggard && !m_Crossed && !m_Lagging && m_Records >= 10 && !top && m_Synced &&
        !g->m_Watching && g->m_Phase == 1 && g->m_bTurnStepsEnabled && g->m_SeatOnTurn == 1 &&
        g->m_nStepsToGo == 0 && g->m_Prompt.Empty() && g->m_nJailTurns[1] == 0 && g->m_nMissTurns[1] == 0 &&
        g->m_fMoney[1] >= Money{}) {
        // His own clock waits too: the host's runs out first.
        m_Lagging = true;
        m_OwnLimit = g->m_TurnLimit;
        g->m_TurnLimit = g->m_TurnCountdown = 1000000;
        t.Report("# lagging");
    }
    if (m_Lagging) return why = "waiting for the host's time-out step", Result::Wait;
    if (done && !top && !t.endMidTurn && m_Kind != Kind::Forger) {
        ownActs();
        return Result::Done;
    }
    if ((top && !m_Held.Holds(top)) || g->m_Watching || !m_Synced || g->m_Phase != 1 || !g->m_bTurnStepsEnabled)
        return Result::Wait;
    if (g->m_SeatOnTurn != m_LastTurn) {
        m_LastTurn = g->m_SeatOnTurn;
        if (m_LastTurn == 1) {
            ++m_OwnTurns;
            m_OfferTried = false;
        }
    }
    if (g->m_SeatOnTurn != 1 || g->m_nStepsToGo != 0) return Result::Wait;
    Act(t, *g);
    if (done && t.endMidTurn && g->m_SeatOnTurn == 1 && (g->m_nStepsToGo > 0 || !g->m_Prompt.Empty())) {
        // Thrown, the walk or the landing's question not done: the step after this one leaves the
        // table here.
        t.endMidTurn = false;
        ownActs();
        t.Report("# ended in the own turn, " + std::to_string(g->m_nStepsToGo) + " steps to go, prompt " +
                 std::to_string(g->m_Prompt.code));
        return Result::Done;
    }
    if (g->m_SeatOnTurn != 1 && !t.afterLead.empty()) {
        std::vector<std::string> waiting;
        int sent = 0;
        for (const std::string& line : t.afterLead) {
            const std::string text = Hostile(*g, line);
            if (text.empty()) {
                waiting.push_back(line);
                continue;
            }
            t.View().SendGame(text);
            ++sent;
        }
        if (sent > 0) t.Report("# hostile messages " + std::to_string(sent));
        t.afterLead = waiting;
    }
    return Result::Wait;
}

const PeerGameRegistration kMonopolyPeer{
    {"monopoly", "monopoly", [] { return std::make_unique<PeerMonopoly>(false); }}};
const PeerGameRegistration kMonopolyShortPeer{
    {"monopoly-short", "monopoly", [] { return std::make_unique<PeerMonopoly>(true); }}};
const PeerGameRegistration kMonopolyForger{
    {"monopoly-forger", "monopoly",
     [] { return std::make_unique<PeerMonopoly>(true, PeerMonopoly::Kind::Forger); }}};
const PeerGameRegistration kMonopolyLaggard{
    {"monopoly-laggard", "monopoly",
     [] { return std::make_unique<PeerMonopoly>(true, PeerMonopoly::Kind::Laggard); }}};
const PeerGameRegistration kMonopolyQuick{
    {"monopoly-quick", "monopoly",
     [] { return std::make_unique<PeerMonopoly>(true, PeerMonopoly::Kind::Quick); }}};

} // namespace
