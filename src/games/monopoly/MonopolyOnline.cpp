// Monopoly's online table: the letters every client receives, the host's start messages, the two
// snapshots, and the people who ask for a seat, take it and leave. Every client runs the game and
// replays the acting client's moves, in the host's order: a person's action reaches the host alone
// (only for his own seat), which takes it only for the seat on turn and where the rule allows it,
// and sends on what it took; every other client hears actions from the host alone and replays them
// by the same rule, never for a seat it plays itself, so the table stays in step whatever a client
// sends. Nothing from the wire reaches an array unchecked.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "games/GameHost.h"
#include "games/monopoly/Monopoly.h"
#include "games/table/ChipTable.h"
#include "games/table/TableKit.h"
#include "online/Dlg432Players.h"
#include "platform/Log.h"

namespace {
using table::U;
using namespace monopoly;

const CRect kMonopolyOnlinePauseBox(648, 462, 790, 487);
const CRect kMonopolyOnlineWholeTable(0, 0, kTableWidth, kTableHeight);

// The longest snapshot the server passes on (its longest field); a real one stays far below it.
constexpr std::size_t kMonopolyOnlineSnapshot = 65536;
// The lists a snapshot may carry: each seat's offers and the offer memory.
constexpr int kMonopolyOnlineMaxOffers = 1000;
constexpr int kMonopolyOnlineMaxMemory = 1000;
// The largest amount a trade may name: its cents fit the offer list's int.
constexpr std::int64_t kMonopolyOnlineMaxCents = 1'000'000'000;
// The last item of a seat snapshot: the moves it holds of those the server kept for the new
// player. The host sends every move itself after the snapshot, so its own count is 0.
constexpr int kMonopolyOnlineMaxHeld = 100'000;
// Watchers waiting for the first game (their numbers are three digits).
constexpr std::size_t kMonopolyOnlineMaxWaiting = 1000;

constexpr table::Letter kMonopolyOnlineLetters[] = {
    {'a', 1, table::Receiver::NotHost, "seat name"},
    {'b', 1, table::Receiver::NotHost, "game start"},
    {'c', 1, table::Receiver::NotHost, "pawn shift"},
    {'d', 3}, // action, seat, value
    {'e', 6}, // trade code, acting seat, other seat, amount, square, square
    {'f', 0},
    {'g', 1},
    {'h', 1, table::Receiver::Host, "ready notice"},
    {'i', 2}, // seat, luck card
    {'j', 2}, // seat, casino value
    {'k', 1, table::Receiver::Host, "seat notice"},
    {'l', 1},
    {'m', 0},
    {'n', 0},
    {'o', 1, table::Receiver::Host, "ready flags"},
    {'p', 3},
    {'q', 1, table::Receiver::NotHost, "seat answer"},
    {'r', 0},
    {'s', 2, table::Receiver::NotHost, "seat taken"},
    {'t', 0},
    {'u', 1},
    {'v', 1, table::Receiver::Watcher, "watcher snapshot"},
    {'w', 1, table::Receiver::Player, "seat snapshot"},
    {'x', 4, table::Receiver::Player, "host's table"}, // the snapshot, its turn step, sender, host
    {'y', 1, table::Receiver::Host, "table taken notice"},
};

std::string MonopolyOnlineInt(int v) {
    return CMain::IntToStr(v);
}

// Seat s of the sender as the client at the sender's seat r numbers it.
int MonopolyOnlineTurned(int s, int r) {
    return ((s - r + 2 * kSeats) % kSeats) + 1;
}

// Money as the messages carry it: two decimals, exact from the cents ("-0.05", "2000.00").
std::string MonopolyOnlineMoney(Money m) {
    const std::int64_t c = m.cents < 0 ? -m.cents : m.cents;
    const std::int64_t frac = c % 100;
    return std::string(m.cents < 0 ? "-" : "") + std::to_string(c / 100) + "." + (frac < 10 ? "0" : "") +
           std::to_string(frac);
}

// An amount from the wire in whole cents: an optional "-", then table::ParseAmount's strict form
// (digits, at most two decimals), within the offer list's range.
std::optional<std::int64_t> MonopolyOnlineCents(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string body = negative ? text.substr(1) : text;
    if (!table::ParseAmount(body)) return std::nullopt;
    const std::size_t dot = body.find('.');
    std::int64_t cents = 0;
    for (std::size_t i = 0; i < body.size() && i != dot; ++i)
        cents = cents * 10 + (body[i] - '0');
    cents *= 100;
    if (dot != std::string::npos) {
        const std::string frac = body.substr(dot + 1);
        cents += (frac[0] - '0') * 10 + (frac.size() > 1 ? frac[1] - '0' : 0);
    }
    if (cents > kMonopolyOnlineMaxCents) return std::nullopt;
    return negative ? -cents : cents;
}

// A money item of a snapshot (the same form); a bad one marks the record bad.
Money MonopolyOnlineNeedMoney(table::StateItems& items) {
    const auto item = items.Next();
    const auto cents = item ? MonopolyOnlineCents(*item) : std::nullopt;
    items.Require(cents.has_value());
    return Money{cents.value_or(0)};
}

std::string MonopolyOnlineItem(int v) {
    return CMain::IntToStr(v) + "?";
}

// A seat's name area.
CRect MonopolyOnlineNameArea(CPoint p) {
    return CRect(p.x - 3, p.y - 3, p.x + 120, p.y + 23);
}

bool MonopolyOnlineAwaitsMover(const CMonopoly& g, int seat) {
    const int q = g.m_pnPosition[U(seat)];
    if (!IsSquare(q)) return false;
    switch (KindOf(q)) {
    case SquareKind::Luck:
    case SquareKind::Casino:
        return true;
    case SquareKind::Jail:
        return g.m_nJailTurns[U(seat)] == 0;
    default:
        return GroupOf(q) != 0 && g.m_pnOwner[U(q)] == 0;
    }
}
} // namespace

// ---- the host's messages ------------------------------------------------------------------------

void CMonopoly::SendSeatMessages() {
    if (!m_Online || !m_TableCreator || m_Watching) return;
    for (int r = 2; r <= kSeats; ++r) {
        if (!m_SeatPerson[U(r)]) continue;
        for (int k = 2; k <= kSeats; ++k)
            SendGame("$|a|" + MonopolyOnlineInt(r) + "|" +
                     table::CleanName(m_Name[U(table::HostSeatOf(k, r, kSeats))]));
        // Every client numbers the seats from itself: without its shift a person seated from the
        // start would see his own pawn in the host's seat-1 colour.
        SendPawnShift(r);
    }
    if (m_bWatchersPresent)
        SendGame("$|t|1|" + table::CleanName(m_Name[2]) + "|" + table::CleanName(m_Name[3]) + "|" +
                 table::CleanName(m_Name[4]));
}

void CMonopoly::SendDealMessages() {
    if (!m_Online || !m_TableCreator || m_Watching || !IsSeat(m_SeatOnTurn)) return;
    const int t = m_SeatOnTurn;
    for (int r = 2; r <= kSeats; ++r) {
        if (!m_SeatPerson[U(r)]) continue;
        m_bComputerSeat[U(r)] = 0;
        SendGame("$|b|" + MonopolyOnlineInt(r) + "|" + MonopolyOnlineInt(MonopolyOnlineTurned(t, r)));
    }
    if (m_bWatchersPresent) SendGame("$|*|a|" + MonopolyOnlineInt(t));
    SendWaitingWatcherSnapshots();
}

void CMonopoly::SendWaitingWatcherSnapshots() {
    if (!m_TableCreator || m_Watching || m_nGamesStarted == 0) return;
    const std::vector<int> waiting = std::move(m_aWaitingWatchers);
    m_aWaitingWatchers.clear();
    for (const int n : waiting)
        SendWatcherSnapshot(n);
}

void CMonopoly::SendPawnShift(int seat) {
    if (seat < 2 || seat > kSeats) return;
    const int own = m_nPawnShift >= 1 && m_nPawnShift <= kSeats ? m_nPawnShift : 1;
    SendGame("$|c|" + MonopolyOnlineInt(seat) + "|" + MonopolyOnlineInt((own + seat - 2) % kSeats + 1));
}

void CMonopoly::SendCasinoValue(int seat, int value) {
    SendGame("$|f|" + MonopolyOnlineInt(seat) + "|" + MonopolyOnlineInt(value));
}

// ---- the snapshots ------------------------------------------------------------------------------

std::string CMonopoly::SnapshotPayload(int r, bool watcher) const {
    if (watcher) r = 1;
    const auto seat = [r](int s) { return IsSeat(s) ? MonopolyOnlineTurned(s, r) : s; };
    std::string p;
    if (watcher)
        for (int k = 1; k <= kSeats; ++k)
            p += table::CleanName(m_Name[U(k)]) + "?";
    else
        for (int k = 2; k <= kSeats; ++k)
            p += table::CleanName(m_Name[U(table::HostSeatOf(k, r, kSeats))]) + "?";
    p += MonopolyOnlineItem(m_Phase) + MonopolyOnlineItem(seat(m_SeatOnTurn)) + MonopolyOnlineItem(m_nDie1) +
         MonopolyOnlineItem(m_nDie2) + MonopolyOnlineItem(m_nStepsToGo) +
         MonopolyOnlineItem(m_bTurnStepsEnabled ? 1 : 0) + MonopolyOnlineItem(m_bGameEndDone ? 1 : 0) +
         MonopolyOnlineItem(seat(m_nJailCardHolder)) +
         MonopolyOnlineItem(static_cast<int>(m_aOfferMemory.size())) + MonopolyOnlineItem(seat(m_nFirstSeat));
    for (int q = 1; q <= kSquares; ++q) {
        const auto u = U(q);
        p += MonopolyOnlineItem(seat(m_pnOwner[u])) + MonopolyOnlineItem(m_pnBuildings[u]) +
             MonopolyOnlineMoney(m_fRent[u]) + "?";
        for (const std::uint8_t f : {m_bMortgaged[u], m_bMortgageable[u], m_bOfferable[u], m_bTradeable[u],
                                     m_bCanBuild[u], m_bCanSell[u]})
            p += f ? "1?" : "0?";
    }
    for (int k = 1; k <= kSeats; ++k) {
        const auto u = U(table::HostSeatOf(k, r, kSeats));
        p += MonopolyOnlineMoney(m_fMoney[u]) + "?" + MonopolyOnlineItem(m_pnPosition[u]) +
             MonopolyOnlineItem(m_nMissTurns[u]) + MonopolyOnlineItem(m_nJailTurns[u]) +
             (m_bInGame[u] ? "1?" : "0?") + MonopolyOnlineItem(static_cast<int>(m_aOfferList[u].size()));
    }
    for (const OfferMemoryEntry& e : m_aOfferMemory)
        p += MonopolyOnlineItem(seat(e.offerer)) + MonopolyOnlineItem(seat(e.owner)) +
             MonopolyOnlineItem(e.wanted) + MonopolyOnlineItem(e.offered) + MonopolyOnlineItem(e.life);
    for (int k = 1; k <= kSeats; ++k)
        for (const OfferEntry& e : m_aOfferList[U(table::HostSeatOf(k, r, kSeats))]) {
            const int arg = e.kind == kBuyOffer ? seat(e.arg / 100) * 100 + e.arg % 100 : e.arg;
            p += MonopolyOnlineItem(e.kind) + MonopolyOnlineItem(arg) + MonopolyOnlineItem(e.cents);
        }
    if (watcher)
        p += MonopolyOnlineItem(m_nPawnShift);
    else
        p += MonopolyOnlineItem(0);
    return p;
}

// Both snapshots end with an empty field of their own, which the server takes off.
void CMonopoly::SendWatcherSnapshot(int watcher) {
    SendGame("$|z|" + MonopolyOnlineInt(watcher) + "|" + SnapshotPayload(1, true) + "|");
}

void CMonopoly::SendSeatSnapshot(int seat) {
    if (seat < 2 || seat > kSeats) return;
    SendGame("$|q|" + MonopolyOnlineInt(seat) + "|" + SnapshotPayload(seat, false) + "|");
}

bool CMonopoly::SendSeatTable(int seat) {
    if (!m_Online || !m_TableCreator || m_Watching || m_bRetired || m_Phase != 1 || seat < 2 ||
        seat > kSeats || !m_SeatPerson[U(seat)])
        return false;
    // What the seat's turn waits for, which a snapshot does not hold: its throw, its landing's word
    // or its end of turn.
    const Due due = DueOf(seat);
    const int waits = seat != m_SeatOnTurn  ? 0
                      : due == Due::Landing ? 1
                      : due == Due::TurnEnd ? 2
                      : due == Due::Unknown ? 3
                                            : 0;
    platform::Log("monopoly", "the host's table sent to seat " + std::to_string(seat));
    SendGame("$|j|" + MonopolyOnlineInt(seat) + "|" + SnapshotPayload(seat, false) + "|" +
             MonopolyOnlineInt(waits));
    return true;
}

void CMonopoly::TakeHostsTable(const std::string& text, int waits) {
    m_bTakingHostsStep = false;
    m_bTakingHostsTable = true;
    const bool taken = ReadSnapshot(text, false);
    m_bTakingHostsTable = false;
    if (!taken || m_bRetired) {
        if (!m_bRetired) SendGame("$|i");
        return;
    }
    m_TurnCountdown = m_TurnLimit;
    // What this client sent before it was made on another table: the host sends it again where it
    // takes any of that, and judges what this client sends after its answer as ever.
    SendGame("$|i");
    if (m_Phase != 1 || m_SeatOnTurn != 1 || m_nStepsToGo != 0) return;
    m_nDueSeat = 1;
    if (waits == 1) {
        // Its pawn stands where the host's step left it, and its landing's word is this seat's.
        m_Due = Due::Landing;
        MovePawn(1, 0);
    } else {
        // Only its end of turn left (as after the host's own step for it), its throw, or not known.
        m_Due = waits == 2 ? Due::TurnEnd : waits == 0 ? Due::None : Due::Unknown;
    }
}

bool CMonopoly::ReadSnapshot(const std::string& payload, bool watcher) {
    m_bStagingWatcher = watcher;
    return table::TakeTableState(*this, *this, payload);
}

bool CMonopoly::StageTableState(table::StateItems& items, std::string& why) {
    StagedTable st;
    const bool watcher = m_bStagingWatcher;
    for (int k = watcher ? 1 : 2; k <= kSeats; ++k) {
        st.names[U(k)] = items.NeedName();
        // A watcher keeps its own seat 1 name when the first is empty; every other seat has one.
        items.Require(!st.names[U(k)].empty() || (watcher && k == 1));
    }
    st.phase = items.NeedNumber(0, 2);
    st.turn = items.NeedNumber(st.phase == 0 ? 0 : 1, kSeats);
    st.die1 = items.NeedNumber(1, 6);
    st.die2 = items.NeedNumber(1, 6);
    st.steps = items.NeedNumber(0, 12);
    st.stepsEnabled = items.NeedFlag();
    st.gameEndDone = items.NeedFlag();
    st.jailCardHolder = items.NeedNumber(0, kSeats);
    const int memory = items.NeedNumber(0, kMonopolyOnlineMaxMemory);
    st.firstSeat = items.NeedNumber(1, kSeats);
    if (!items.Good()) {
        why = "a name or turn value out of range or missing";
        return false;
    }
    for (int q = 1; q <= kSquares; ++q) {
        StagedSquare& sq = st.squares[U(q)];
        const bool ownable = GroupOf(q) != 0;
        sq.owner = items.NeedNumber(ownable ? 0 : -1, ownable ? kSeats : -1);
        const bool buildable = GroupOf(q) >= 1 && GroupOf(q) <= 8;
        sq.buildings = items.NeedNumber(ownable ? 0 : -1, buildable ? 5 : ownable ? 0 : -1);
        sq.rent = MonopolyOnlineNeedMoney(items);
        items.Require(sq.rent >= Money{});
        sq.mortgaged = items.NeedFlag();
        sq.mortgageable = items.NeedFlag();
        sq.offerable = items.NeedFlag();
        sq.tradeable = items.NeedFlag();
        sq.canBuild = items.NeedFlag();
        sq.canSell = items.NeedFlag();
        // Buildings stand only on a seat's street, never on a mortgaged one.
        items.Require(sq.buildings <= 0 || (sq.owner >= 1 && !sq.mortgaged));
        items.Require(sq.owner >= 1 || !sq.mortgaged);
    }
    if (!items.Good()) {
        why = "a square out of range or missing";
        return false;
    }
    int offers = 0;
    for (int k = 1; k <= kSeats; ++k) {
        StagedSeat& s = st.seats[U(k)];
        s.cash = MonopolyOnlineNeedMoney(items);
        s.position = items.NeedNumber(-1, kSquares);
        s.miss = items.NeedNumber(0, 1);
        s.jail = items.NeedNumber(0, 3);
        s.inGame = items.NeedFlag();
        // A seat out of the game has its pawn off the board; one in the game stands on a square.
        items.Require(s.inGame ? IsSquare(s.position) : s.position == -1);
        const int n = items.NeedNumber(0, kMonopolyOnlineMaxOffers);
        s.offers.resize(U(n));
        offers += n;
    }
    for (int q = 1; q <= kSquares; ++q) {
        const int owner = st.squares[U(q)].owner;
        items.Require(owner < 1 || st.seats[U(owner)].inGame);
    }
    // The lists that follow must be there whole before a count sizes anything.
    items.Require(items.Remaining() >= U(5 * memory + 3 * offers));
    if (!items.Good()) {
        why = "a seat out of range or missing";
        return false;
    }
    st.memory.resize(U(memory));
    for (OfferMemoryEntry& e : st.memory) {
        e.offerer = items.NeedNumber(1, kSeats);
        e.owner = items.NeedNumber(1, kSeats);
        e.wanted = items.NeedNumber(1, kSquares);
        e.offered = items.NeedNumber(1, kSquares);
        e.life = items.NeedNumber(0, 5);
    }
    for (int k = 1; k <= kSeats; ++k)
        for (OfferEntry& e : st.seats[U(k)].offers) {
            e.kind = items.NeedNumber(kBuyOffer, kExchangeOffer);
            items.Require(e.kind == kBuyOffer || e.kind == kExchangeOffer);
            e.arg = items.NeedNumber(101, kSquares * 100 + kSquares);
            const int high = e.arg / 100, low = e.arg % 100;
            items.Require(IsSquare(low) && (e.kind == kBuyOffer ? IsSeat(high) : IsSquare(high)));
            e.cents = items.NeedNumber(-static_cast<int>(kMonopolyOnlineMaxCents),
                                       static_cast<int>(kMonopolyOnlineMaxCents));
        }
    if (watcher && !items.Done()) st.pawnShift = items.NeedNumber(1, kSeats);
    if (!watcher) st.movesTaken = items.NeedNumber(0, kMonopolyOnlineMaxHeld);
    if (!items.Good()) {
        why = "an offer out of range or missing";
        return false;
    }
    if (!items.Done()) {
        why = "more than one table";
        return false;
    }
    m_Staged = std::move(st);
    return true;
}

void CMonopoly::ApplyStagedState() {
    const StagedTable& st = m_Staged;
    const bool watcher = m_bStagingWatcher;
    StartGame();
    if (watcher) {
        if (!st.names[1].empty()) m_Name[1] = st.names[1];
        for (int k = 2; k <= kSeats; ++k)
            m_Name[U(k)] = st.names[U(k)];
    } else {
        for (int k = 2; k <= kSeats; ++k) {
            const auto u = U(k);
            // The sender's computer names follow its numbering.
            m_Name[u] = table::IsComputerSeatName(st.names[u], kSeats) ? table::ComputerName(k) : st.names[u];
            // The seats' users stay where the same game goes on.
            if (m_Name[u] != table::ComputerName(k) && !m_bTakingHostsTable) m_strSeatUser[u] = m_Name[u];
        }
    }
    m_bStartNoticeSent = true;
    m_Phase = st.phase;
    m_SeatOnTurn = st.turn;
    m_nDie1 = st.die1;
    m_nDie2 = st.die2;
    m_nStepsToGo = st.steps;
    // A snapshot built inside a bankruptcy carries 0; that bankruptcy's message went out before it,
    // so the flag would keep this client's turn step idle for good.
    m_bTurnStepsEnabled = 1;
    m_bGameEndDone = st.gameEndDone ? 1 : 0;
    m_nJailCardHolder = st.jailCardHolder;
    m_nFirstSeat = st.firstSeat;
    m_nPanelSeat = m_nFirstSeat;
    for (int q = 1; q <= kSquares; ++q) {
        const auto u = U(q);
        const StagedSquare& sq = st.squares[u];
        m_pnOwner[u] = sq.owner;
        m_pnBuildings[u] = sq.buildings;
        m_fRent[u] = sq.rent;
        m_bMortgaged[u] = sq.mortgaged;
        m_bMortgageable[u] = sq.mortgageable;
        m_bOfferable[u] = sq.offerable;
        m_bTradeable[u] = sq.tradeable;
        m_bCanBuild[u] = sq.canBuild;
        m_bCanSell[u] = sq.canSell;
    }
    Money cash;
    for (int k = 1; k <= kSeats; ++k) {
        const auto u = U(k);
        const StagedSeat& s = st.seats[u];
        m_fMoney[u] = s.cash;
        cash += s.cash;
        ComputeCapital(k);
        m_pnPosition[u] = s.position;
        if (s.position >= 1) ArrangePawns(s.position);
        m_nMissTurns[u] = s.miss;
        m_nJailTurns[u] = s.jail;
        m_bInGame[u] = s.inGame;
        m_aOfferList[u] = s.offers;
    }
    // What the seats hold less than they began with is the bank's (held offers, rents, taxes).
    m_BankBook = Money::Units(kStartCash) * kSeats - cash;
    m_aOfferMemory = st.memory;
    if (watcher) {
        if (st.pawnShift > 0) LoadPawnPictures(st.pawnShift);
    } else {
        TakeOverSeatOffers();
    }
    UpdateBuildOptions();
    // A snapshot built inside a bankruptcy's box has the bankrupt seat on turn: its sender passes
    // the turn on when the box closes, without a message.
    if (m_Phase == 1 && IsSeat(m_SeatOnTurn) && !m_bInGame[U(m_SeatOnTurn)]) NextPlayer();
    // Whatever the seat on turn has done of its turn is not known here: its next action decides.
    m_nDueSeat = m_SeatOnTurn;
    m_Due = Due::Unknown;
    // A throw its sender had not walked yet (its own or its computer's): every other client walked
    // it as the throw's message came, so this one does now. Its own seat walks on its turn step.
    if (m_Phase == 1 && m_nStepsToGo > 0 && IsSeat(m_SeatOnTurn) && m_SeatOnTurn != 1) {
        const int walker = m_SeatOnTurn;
        MovePawn(walker, m_nStepsToGo);
        if (m_bRetired) return;
        NoteLanding(walker);
    }
    if (!m_pView) return;
    for (int k = 1; k <= kSeats; ++k)
        m_pView->OnSeatPlayerChanged(k);
    if (watcher) m_pView->InvalidateTableRect(kMonopolyOnlineWholeTable, false);
}

void CMonopoly::RefuseTableState(const std::string& why) {
    Report((m_bStagingWatcher ? "watcher snapshot refused: " : "seat snapshot refused: ") + why);
}

// ---- reception ----------------------------------------------------------------------------------

std::span<const table::Letter> CMonopoly::GameLetters() const {
    return kMonopolyOnlineLetters;
}

bool CMonopoly::OnGameMessage(std::string letter) {
    return table::ReceiveGameMessage(m_pView, *this, letter);
}

bool CMonopoly::KnowsGameMessage(const std::string& letter) const {
    return table::KnowsLetter(*this, letter);
}

void CMonopoly::OnLetter(char letter, table::FieldReader& in) {
    switch (letter) {
    case 'a': {
        const std::string name = in.Name(12);
        if (name.empty()) {
            in.Report("empty seat name ignored");
            break;
        }
        for (int k = 2; k <= kSeats; ++k) {
            if (!m_Name[U(k)].empty()) continue;
            m_Name[U(k)] = table::IsComputerSeatName(name, kSeats) ? table::ComputerName(k) : name;
            if (m_pView) m_pView->OnSeatPlayerChanged(k);
            return;
        }
        in.Report("seat name with every seat named ignored: " + name);
        break;
    }
    case 'b':
        table::ReceiveStarter(in, kSeats, [this](int seat) {
            if (m_SoundOn == 1) m_Sound.Play(1112, "center", 0, 0);
            StartGame();
            m_nDueSeat = 0;
            m_Due = Due::None;
            m_SeatOnTurn = seat;
            m_nStarter = seat;
            m_Phase = 1;
            if (m_Watching && m_pView) m_pView->Invalidate(true);
        });
        break;
    case 'c':
        table::ReceiveColours(in, kSeats, "pawn shift", [this](int shift) {
            LoadPawnPictures(shift);
            if (m_pView) m_pView->Invalidate(false);
        });
        break;
    case 'd':
        ReceiveAction(in);
        break;
    case 'e':
        ReceiveTrade(in);
        break;
    case 'i':
        ReceiveLuckCard(in);
        break;
    case 'j':
        ReceiveCasino(in);
        break;
    case 'g':
        ReceiveUserLeft(in.Name(12));
        break;
    case 'h': {
        const auto seat = in.Number(2, kSeats, "ready seat");
        if (seat) m_bComputerSeat[U(*seat)] = 1;
        break;
    }
    case 'k':
    case 'o':
        table::ReceiveSeatNotice(
            letter, in,
            [this](int seat, bool on) {
                m_SeatPerson[U(seat)] = on;
                // The computer is always ready for the next game.
                if (!on) m_bComputerSeat[U(seat)] = 1;
                // A seat that changed hands may be played again from the start of its step.
                if (m_nDueSeat == seat && m_Due != Due::None) m_Due = Due::Unknown;
            },
            [this](int seat, bool on) { m_bComputerSeat[U(seat)] = on ? 1 : 0; });
        break;
    case 'l': {
        const std::string f = in.Text();
        if (f == "1" && m_Watching) {
            // A watcher hosts nothing.
        } else if (f == "1") {
            m_TableCreator = true;
            // The notices that follow name every seat a person holds; the rest are the computer's.
            for (int k = 2; k <= kSeats; ++k) {
                m_SeatPerson[U(k)] = false;
                m_bComputerSeat[U(k)] = 1;
                if (m_Name[U(k)].empty()) m_Name[U(k)] = table::ComputerName(k);
            }
            if (m_Due != Due::None) m_Due = Due::Unknown;
            if (m_pView) m_pView->UpdateTableToolTips();
        } else if (f == "0") {
            m_TableCreator = false;
        } else {
            in.Report("host code out of range: " + table::Quoted(f));
        }
        Repaint(kMonopolyOnlinePauseBox, false);
        break;
    }
    case 'p':
        ReceiveSeatRequest(in);
        break;
    case 'q':
        ReceiveSeatAnswer(in.Text());
        break;
    case 's': {
        const std::string seat = in.Text();
        const std::string name = in.Name(12);
        const auto n = table::WholeNumber(seat, 2, kSeats);
        if (!n || name.empty()) {
            in.Report("seat name for seat " + table::Quoted(seat) + " ignored");
            break;
        }
        m_Name[U(*n)] = name;
        InvalidateJailPortrait();
        if (m_Due != Due::None && m_nDueSeat == *n) m_Due = Due::Unknown;
        if (m_pView) {
            m_pView->OnSeatPlayerChanged(*n);
            Repaint(MonopolyOnlineNameArea(m_NamePos[U(*n)]), true);
        }
        break;
    }
    case 't':
        if (m_pView) {
            m_pView->ClearGame();
            m_pView->ShowChatBar(false);
        }
        break;
    case 'u':
        table::ReceiveWatcherRequest(
            in, m_pView, m_TableCreator, m_Watching, "watcher request", [this](int n) {
                m_bWatchersPresent = true;
                // Before the first game (the host still chooses its seats) there is no table to send yet:
                // it goes out as the game starts.
                if (m_nGamesStarted == 0) {
                    if (std::find(m_aWaitingWatchers.begin(), m_aWaitingWatchers.end(), n) ==
                            m_aWaitingWatchers.end() &&
                        m_aWaitingWatchers.size() < kMonopolyOnlineMaxWaiting)
                        m_aWaitingWatchers.push_back(n);
                    return;
                }
                SendWatcherSnapshot(n);
            });
        break;
    case 'v':
    case 'w': {
        const auto text = table::ReceiveHostState(in, kMonopolyOnlineSnapshot, m_TableCreator, "snapshot");
        if (!text) break;
        ReadSnapshot(*text, letter == 'v');
        break;
    }
    case 'x': {
        const auto text = in.Text(kMonopolyOnlineSnapshot);
        const auto waits = in.Number(0, 3, "turn step");
        const auto sender = in.Number(1, kSeats, "sender");
        const auto host = in.Number(1, kSeats, "host");
        if (!text || !waits || !sender || !host) break;
        if (*sender != *host) {
            in.Report("host's table from seat " + std::to_string(*sender) + ", not the host, dropped");
            break;
        }
        TakeHostsTable(*text, *waits);
        break;
    }
    case 'y':
        if (const auto seat = in.Number(2, kSeats, "seat"); seat && m_TableCreator)
            m_SeatTables.Answered(*seat);
        break;
    case 'f':
    case 'm':
    case 'n':
    case 'r':
        break;
    default:
        in.Missed(letter);
        break;
    }
}

// ---- the actions --------------------------------------------------------------------------------

void CMonopoly::PassOn(const std::string& sent) {
    if (m_TableCreator && !m_Watching) SendGame(sent);
}

void CMonopoly::NoteLanding(int seat) {
    if (m_Phase == 1 && m_SeatOnTurn == seat && m_nStepsToGo == 0 && m_bInGame[U(seat)] &&
        MonopolyOnlineAwaitsMover(*this, seat)) {
        m_nDueSeat = seat;
        m_Due = Due::Landing;
    } else if (m_nDueSeat == seat) {
        m_Due = Due::None;
    }
}

namespace {
// What every received step needs: a game in play, the seat on turn and in the game, and a seat that
// this client does not play itself (its own, or the host's computers).
std::string MonopolyOnlineRefusedSeat(const CMonopoly& g, int seat) {
    if (g.m_Phase != 1) return "no game in play";
    if (g.m_bRetired) return "the table is closing";
    if (g.ActsFor(seat) && !(seat == 1 && g.m_bTakingHostsStep)) return "a step for a seat this client plays";
    if (seat != g.m_SeatOnTurn) return "seat " + std::to_string(seat) + " is not on turn";
    if (!g.m_bInGame[U(seat)]) return "seat " + std::to_string(seat) + " is out of the game";
    return {};
}

// A landing of the seat on a square of this kind waits for its mover's word.
std::string MonopolyOnlineRefusedLanding(const CMonopoly& g, int seat, SquareKind kind, const char* what) {
    if (std::string why = MonopolyOnlineRefusedSeat(g, seat); !why.empty()) return why;
    const CMonopoly::Due due = g.DueOf(seat);
    const int at = g.m_pnPosition[U(seat)];
    if ((due == CMonopoly::Due::Landing || due == CMonopoly::Due::Unknown) && IsSquare(at) &&
        KindOf(at) == kind)
        return {};
    return std::string("no landing on a ") + what + " square waits";
}
} // namespace

std::string CMonopoly::RefusedAction(int action, int seat, int value) const {
    if (std::string why = MonopolyOnlineRefusedSeat(*this, seat); !why.empty()) return why;
    const auto s = U(seat);
    const Due due = DueOf(seat);
    const bool landing = due == Due::Landing || due == Due::Unknown;
    const bool atTurnStart = due == Due::None || due == Due::Unknown;
    const int at = m_pnPosition[s];
    const bool owns = IsSquare(value) && m_pnOwner[U(value)] == seat;
    const Money cash = m_fMoney[s];
    switch (action) {
    case 0:
        if (!landing || !IsSquare(at) || KindOf(at) != SquareKind::Jail || m_nJailTurns[s] != 0)
            return "no landing on the jail square waits";
        if (value < 1 || value > 3) return "jail turns out of range";
        return {};
    case 1:
        if (!landing || value != at || m_pnOwner[U(value)] != 0 || GroupOf(value) == 0)
            return "no landing on that free square waits";
        if (cash < m_fPrice[U(value)]) return "not enough cash for the square";
        return {};
    case 2:
    case 3:
    case 4:
        if (!owns) return "the seat does not own square " + std::to_string(value);
        if (!m_bTradeable[U(value)] || !m_bMortgageable[U(value)])
            return "square " + std::to_string(value) + " is offered or built on";
        if (action == 2 && m_pnBuildings[U(value)] > 0) return "buildings stand on the square";
        if (action == 3 && m_bMortgaged[U(value)]) return "the square is mortgaged already";
        if (action == 4 && !m_bMortgaged[U(value)]) return "the square is not mortgaged";
        if (action == 4 && cash < Scaled(m_fPrice[U(value)], m_fRedeemRate))
            return "not enough cash to redeem";
        return {};
    case 5:
        if (!IsSquare(value) || !CanBuild(value, seat))
            return "no building may go on square " + std::to_string(value);
        if (cash < m_fBuildPrice[U(value)]) return "not enough cash to build";
        return {};
    case 6:
        // A bankrupt seat's buildings all go, unevenly as they are sold.
        if (!IsSquare(value) ||
            !(CanSellBuilding(value, seat) || (owns && m_pnBuildings[U(value)] > 0 && IsBankrupt(seat))))
            return "no building may be sold on square " + std::to_string(value);
        return {};
    case 7:
        if (!atTurnStart || m_nJailTurns[s] < 1 || m_nStepsToGo != 0) return "the seat is not in jail";
        if (value < 0 || value > 2) return "jail answer out of range";
        if (value == 1 && !(m_fJailGuaranty * m_nJailTurns[s] < cash))
            return "not enough cash for the guaranty";
        if (value == 2 && m_nJailCardHolder != seat) return "the seat holds no release card";
        return {};
    case 8:
        if (!atTurnStart || m_nStepsToGo != 0) return "the seat has thrown already";
        if (m_nJailTurns[s] != 0 || m_nMissTurns[s] != 0) return "the seat may not throw";
        if (cash < Money{}) return "a seat in debt may not throw";
        if (value < 0 || value > 35) return "throw out of range";
        return {};
    case 9:
        if (value != 1 || !IsBankrupt(seat)) return "the seat is not bankrupt";
        return {};
    case 10:
        if (value != 0) return "end of turn out of range";
        if (due == Due::None && m_nMissTurns[s] == 0 && m_nJailTurns[s] == 0)
            return "the seat has not played its turn";
        return {};
    default:
        return "action code out of range";
    }
}

void CMonopoly::ReceiveAction(table::FieldReader& in) {
    const std::string actionText = in.Text();
    const std::string seatText = in.Text();
    const std::string valueText = in.Text();
    const auto action = table::WholeNumber(actionText, 0, 10);
    const auto seat = table::WholeNumber(seatText, 1, kSeats);
    const auto value = table::WholeNumber(valueText, 0, 99);
    const std::string what = "action " + table::Quoted(actionText) + " seat " + table::Quoted(seatText) +
                             " value " + table::Quoted(valueText);
    if (!action || !seat || !value) {
        in.Report(what + " out of range");
        return;
    }
    if ((*action >= 1 && *action <= 6) && !IsSquare(*value)) {
        in.Report(what + ": square out of range");
        return;
    }
    // Whatever the previous message left pending (a pawn still walking) completes first.
    if (m_Phase == 1 && m_nStepsToGo > 0) BiddingStep();
    const bool own = HostsStepForOwnSeat(*seat);
    const std::string why = RefusedAction(*action, *seat, *value);
    if (!why.empty()) {
        m_bTakingHostsStep = false;
        in.Report(what + " refused: " + why);
        return;
    }
    if (own) {
        CloseAnsweredPrompts();
        if (*action == 7) m_bJailPayAsked = m_bJailCardAsked = 0;
    }
    // A person's action the host took goes on to the others before anything it leads to.
    PassOn("$|d|" + actionText + "|" + seatText + "|" + valueText);
    if (m_TableCreator) {
        m_SeatClock.PersonActed(*seat);
    }
    TakeAction(*action, *seat, *value);
    m_bTakingHostsStep = false;
    if (m_TableCreator) m_SeatTables.Took(*seat);
}

void CMonopoly::TakeAction(int action, int seat, int value) {
    const int s = seat, v = value;
    const auto u = U(s);
    switch (action) {
    case 0:
        m_nJailTurns[u] = v;
        InvalidateJailPortrait();
        NextPlayer();
        m_nStepsToGo = 0;
        InvalidateDice();
        break;
    case 1:
        TransferMoney(s, 0, m_fPrice[U(v)]);
        BuySquare(v, s, false);
        m_nStepsToGo = 0;
        NextPlayer();
        InvalidateDice();
        break;
    case 2:
        SellSquareToBank(s, v);
        break;
    case 3:
        MortgageSquare(s, v);
        break;
    case 4:
        RedeemSquare(s, v);
        break;
    case 5:
        AddBuilding(s, v);
        break;
    case 6:
        SellBuilding(s, v);
        break;
    case 7:
        if (v == 0) {
            StayInJail(s);
        } else if (v == 1) {
            TransferMoney(s, 0, m_fJailGuaranty * m_nJailTurns[u]);
            ReleaseFromJail(s, false);
        } else {
            m_nJailCardHolder = 0;
            InvalidateReleaseCard();
            ReleaseFromJail(s, true);
        }
        break;
    case 8:
        m_TurnCountdown = m_TurnLimit;
        ThrowDice(v);
        // Where the pawn lands is the seat's own to play on, even after the host's time-out throw.
        m_bTakingHostsStep = false;
        MovePawn(s, m_nStepsToGo);
        if (!m_Pause.empty()) {
            m_Pause.clear();
            Repaint(kMonopolyOnlinePauseBox, true);
        }
        if (m_bRetired) return;
        NoteLanding(s);
        return;
    case 9: {
        // As its sender does: the bankruptcy first, then the turn passes (unless the game ended).
        const int games = m_nGamesStarted;
        DeclareBankrupt(s);
        if (m_bRetired || games != m_nGamesStarted) return;
        if (m_SeatOnTurn == s) NextPlayer();
        m_nStepsToGo = 0;
        InvalidateDice();
        break;
    }
    case 10:
        if (m_nMissTurns[u] > 0) --m_nMissTurns[u];
        if (m_nJailTurns[u] > 0 && --m_nJailTurns[u] == 0) InvalidateJailPortrait();
        m_nStepsToGo = 0;
        NextPlayer();
        InvalidateDice();
        m_TurnCountdown = m_TurnLimit;
        if (m_pView) m_pView->RearmSpeedTimer(2);
        break;
    default:
        break;
    }
    if (action <= 1 || action >= 7) {
        if (m_nDueSeat == s) m_Due = Due::None;
    }
}

std::string CMonopoly::RefusedTrade(int code, int a, int b, std::int64_t cents, int squareA,
                                    int squareB) const {
    if (std::string why = MonopolyOnlineRefusedSeat(*this, a); !why.empty()) return why;
    if (a == b) return "a trade with itself";
    if (!m_bInGame[U(b)]) return "a seat out of the game";
    const Money amount{cents};
    const auto pending = [&](int owner, int kind, int arg) {
        for (const OfferEntry& e : m_aOfferList[U(owner)])
            if (e.kind == kind && e.arg == arg && e.cents == static_cast<int>(cents)) return true;
        return false;
    };
    switch (code) {
    case 0:
        if (m_pnOwner[U(squareA)] != b)
            return "the other seat does not own square " + std::to_string(squareA);
        if (!m_bOfferable[U(squareA)] && !m_bMortgaged[U(squareA)]) return "the square is not open to offers";
        if (!CanMakeOffer(a, squareA)) return "an offer for the square waits already";
        if (cents <= 0 || m_fMoney[U(a)] < amount) return "the amount is not the buyer's to offer";
        return {};
    case 1:
    case 2:
        if (!pending(a, kBuyOffer, b * 100 + squareA)) return code == 2 ? "-" : "no such buy offer waits";
        return {};
    case 3:
        if (m_pnOwner[U(squareA)] != b)
            return "the other seat does not own square " + std::to_string(squareA);
        if (m_pnOwner[U(squareB)] != a) return "the seat does not own square " + std::to_string(squareB);
        if (!m_bOfferable[U(squareA)] && !m_bMortgaged[U(squareA)])
            return "the wanted square is not open to offers";
        if (!m_bTradeable[U(squareB)] || !m_bMortgageable[U(squareB)]) return "the offered square is tied up";
        if (!CanMakeOffer(a, squareA)) return "an offer for the square waits already";
        if (m_fMoney[U(a)] < Money{} || (cents > 0 && m_fMoney[U(a)] < amount))
            return "the amount is not the offerer's to add";
        return {};
    case 4:
    case 5:
        if (!pending(a, kExchangeOffer, squareA + 100 * squareB))
            return code == 5 ? "-" : "no such exchange offer waits";
        if (m_pnOwner[U(squareB)] != b) return "the offerer does not own the offered square";
        return {};
    default:
        return "trade code out of range";
    }
}

void CMonopoly::ReceiveTrade(table::FieldReader& in) {
    const std::string codeText = in.Text();
    const std::string aText = in.Text();
    const std::string bText = in.Text();
    const std::string amountText = in.Text();
    const std::string squareAText = in.Text();
    const std::string squareBText = in.Text();
    const auto code = table::WholeNumber(codeText, 0, 5);
    const auto a = table::WholeNumber(aText, 1, kSeats);
    const auto b = table::WholeNumber(bText, 1, kSeats);
    const auto cents = MonopolyOnlineCents(amountText);
    const auto squareA = table::WholeNumber(squareAText, 1, kSquares);
    // A buy step names no second square ("0").
    const bool exchange = code && *code >= 3;
    const auto squareB = table::WholeNumber(squareBText, exchange ? 1 : 0, exchange ? kSquares : 0);
    const std::string what = "trade " + table::Quoted(codeText) + " seats " + table::Quoted(aText) + "," +
                             table::Quoted(bText) + " amount " + table::Quoted(amountText) + " squares " +
                             table::Quoted(squareAText) + "," + table::Quoted(squareBText);
    if (!code || !a || !b || !cents || !squareA || !squareB) {
        in.Report(what + " out of range");
        return;
    }
    if (m_Phase == 1 && m_nStepsToGo > 0) BiddingStep();
    if (const std::string why = RefusedTrade(*code, *a, *b, *cents, *squareA, *squareB); !why.empty()) {
        // A refusal of an offer that its acceptance closed already changes nothing.
        if (why != "-") {
            in.Report(what + " refused: " + why);
        }
        return;
    }
    PassOn("$|h|" + codeText + "|" + aText + "|" + bText + "|" + amountText + "|" + squareAText + "|" +
           squareBText);
    const double amount = static_cast<double>(*cents) / 100.0;
    switch (*code) {
    case 0:
        OfferToBuy(*a, *b, amount, *squareA);
        break;
    case 1:
        AcceptBuyOffer(*b, *a, amount, *squareA);
        break;
    case 2:
        RefuseBuyOffer(*b, *a, amount, *squareA);
        break;
    case 3:
        OfferExchange(*a, *b, amount, *squareA, *squareB);
        break;
    case 4:
        AcceptExchange(*b, *a, amount, *squareA, *squareB);
        break;
    case 5:
        RefuseExchange(*b, *a, amount, *squareA, *squareB);
        break;
    default:
        break;
    }
    if (m_TableCreator) m_SeatTables.Took(*a);
}

void CMonopoly::ReceiveLuckCard(table::FieldReader& in) {
    const std::string seatText = in.Text();
    const std::string cardText = in.Text();
    const auto seat = table::WholeNumber(seatText, 1, kSeats);
    const auto card = table::WholeNumber(cardText, 0, 15);
    const std::string what = "luck card " + table::Quoted(cardText) + " seat " + table::Quoted(seatText);
    if (!seat || !card) {
        in.Report(what + " out of range");
        return;
    }
    if (m_Phase == 1 && m_nStepsToGo > 0) BiddingStep();
    HostsStepForOwnSeat(*seat);
    if (const std::string why = MonopolyOnlineRefusedLanding(*this, *seat, SquareKind::Luck, "luck");
        !why.empty()) {
        m_bTakingHostsStep = false;
        in.Report(what + " refused: " + why);
        return;
    }
    if (m_bTakingHostsStep) CloseAnsweredPrompts();
    PassOn("$|g|" + seatText + "|" + cardText);
    if (m_TableCreator) {
        m_SeatClock.PersonActed(*seat);
    }
    TakeLuckCard(*seat, *card);
    m_bTakingHostsStep = false;
    if (m_TableCreator) m_SeatTables.Took(*seat);
}

void CMonopoly::TakeLuckCard(int s, int card) {
    ApplyLuckCard(s, card);
    if (m_bRetired) return;
    if (card >= 10 && card <= 13)
        NoteLanding(s); // the card moved the pawn on
    else if (card != 0 && m_nDueSeat == s)
        m_Due = card == 15 || m_SeatOnTurn != s ? Due::None : Due::TurnEnd;
}

void CMonopoly::ReceiveCasino(table::FieldReader& in) {
    const std::string seatText = in.Text();
    const std::string valueText = in.Text();
    const auto seat = table::WholeNumber(seatText, 1, kSeats);
    const auto value = table::WholeNumber(valueText, -30, 20);
    const std::string what = "casino value " + table::Quoted(valueText) + " seat " + table::Quoted(seatText);
    if (!seat || !value) {
        in.Report(what + " out of range");
        return;
    }
    if (m_Phase == 1 && m_nStepsToGo > 0) BiddingStep();
    HostsStepForOwnSeat(*seat);
    if (const std::string why = MonopolyOnlineRefusedLanding(*this, *seat, SquareKind::Casino, "casino");
        !why.empty()) {
        m_bTakingHostsStep = false;
        in.Report(what + " refused: " + why);
        return;
    }
    if (m_bTakingHostsStep) CloseAnsweredPrompts();
    PassOn("$|f|" + seatText + "|" + valueText);
    if (m_TableCreator) {
        m_SeatClock.PersonActed(*seat);
    }
    TakeCasino(*seat, *value);
    m_bTakingHostsStep = false;
    if (m_TableCreator) m_SeatTables.Took(*seat);
}

void CMonopoly::TakeCasino(int seat, int value) {
    PlayCasino(seat, value);
    NextPlayer();
    m_nStepsToGo = 0;
    InvalidateDice();
    if (m_nDueSeat == seat) m_Due = Due::None;
}

bool CMonopoly::HostsStepForOwnSeat(int seat) {
    m_bTakingHostsStep = seat == 1 && m_Online && !m_Watching && !m_TableCreator;
    return m_bTakingHostsStep;
}

void CMonopoly::CloseAnsweredPrompts() {
    // What the own time-out would have answered closes; offers of other seats stay.
    std::erase_if(m_aPromptQueue, [](const Prompt& p) { return !p.IsOffer(); });
    while (!m_Prompt.Empty() && !m_Prompt.IsOffer())
        NextPrompt();
}

// ---- the people at the table --------------------------------------------------------------------

void CMonopoly::ReceiveUserLeft(const std::string& name) {
    if (!m_pView || name.empty()) return;
    CGameHost& v = *m_pView;
    if (v.SeatDialog() && v.SeatDialog()->m_bOpen) {
        v.SeatDialog()->RemoveUser(name);
        return;
    }
    m_TurnCountdown = m_TurnLimit;
    if (table::SameName(m_Pause, name)) {
        m_Pause.clear();
        Repaint(kMonopolyOnlinePauseBox, false);
    }
    const auto toComputer = [&](int k) {
        m_Name[U(k)] = table::ComputerName(k);
        InvalidateJailPortrait();
        table::CloseSeatInfo(*this, m_pView, k, m_NamePos[U(k)]);
        v.OnSeatPlayerChanged(k);
        Repaint(MonopolyOnlineNameArea(m_NamePos[U(k)]), true);
        // Its new player starts the seat's step again.
        if (m_nDueSeat == k && m_Due != Due::None) m_Due = Due::Unknown;
    };
    const std::string left = name + " " + Tr("has left the game");
    if (m_TableCreator) {
        for (int k = 2; k <= kSeats; ++k) {
            if (!table::SameName(m_Name[U(k)], name)) continue;
            m_SeatPerson[U(k)] = false;
            m_bComputerSeat[U(k)] = 1;
            m_SeatTables.Clear(k);
            toComputer(k);
            Repaint(kMonopolyOnlinePauseBox, false);
            RunBox(left, false);
            return;
        }
        for (int k = 2; k <= kSeats; ++k) {
            if (!table::SameName(m_strJoinRequest[U(k)], name)) continue;
            m_strJoinRequest[U(k)].clear();
            Repaint(kMonopolyOnlinePauseBox, false);
            RunBox(left, false);
            return;
        }
        return;
    }
    for (int k = 2; k <= kSeats; ++k)
        if (table::SameName(m_Name[U(k)], name)) toComputer(k);
    RunBox(left, false);
}

namespace {
// Monopoly's steps of the host's answer to a seat request.
struct MonopolySeatRequests : table::SeatRequests {
    CMonopoly& g;
    explicit MonopolySeatRequests(CMonopoly& game) : g(game) {}
    int Seats() const override { return kSeats; }
    void SendTableText(const std::string& text) override { g.SendGame(text); }
    int AskHost(const std::string& text, bool question) override { return g.RunBox(text, question); }
    std::string& Asker(int seat) override { return g.m_strJoinRequest[U(seat)]; }
    void OnSeatRequest() override { g.m_TurnCountdown = g.m_TurnLimit; }
    void ShowAsker(int seat) override {
        Repaint(seat);
        // The person's client plays the seat from here, from the start of its step.
        if (g.m_nDueSeat == seat && g.m_Due != CMonopoly::Due::None) g.m_Due = CMonopoly::Due::Unknown;
    }
    // The seat's own user comes back without a question.
    bool OwnUserReturns(int seat, const std::string& name) const override {
        return table::SameName(g.m_strSeatUser[U(seat)], name);
    }
    bool StillAnswering() const override { return !g.m_bRetired; }
    // A throw of its computer walks first: every other client walked it at the throw's message.
    bool BeforeSeating(int seat) override {
        if (g.m_Phase == 1 && g.m_SeatOnTurn == seat && g.m_nStepsToGo > 0) g.MovePawn(seat, g.m_nStepsToGo);
        return !g.m_bRetired;
    }
    void Seated(int seat) override {
        g.m_bComputerSeat[U(seat)] = g.m_Phase == 1 ? 0 : 1;
        g.m_SeatTables.Clear(seat);
        ShowAsker(seat);
    }
    bool WatchersPresent() const override { return g.m_bWatchersPresent; }
    void SendAskerState(int seat) override {
        g.SendSeatSnapshot(seat);
        g.SendPawnShift(seat);
    }
    void Repaint(int seat) const {
        g.InvalidateJailPortrait();
        g.Repaint(MonopolyOnlineNameArea(g.m_NamePos[U(seat)]), true);
    }
};
} // namespace

void CMonopoly::ReceiveSeatRequest(table::FieldReader& in) {
    MonopolySeatRequests hooks(*this);
    table::AnswerSeatRequest(*this, m_pView, hooks, in);
}

void CMonopoly::ReceiveSeatAnswer(const std::string& code) {
    if (!m_pView) return;
    if (code == "1") {
        RunBox(Tr("Please wait for the next deal"), false);
        if (!m_bRetired) InvalidateSeatNames();
    } else if (code == "0" || code == "2") {
        table::LeaveRefusedTable(*m_pView, code == "0", "");
    } else {
        Report("seat answer out of range: " + table::Quoted(code));
    }
}
