// The poker table online: every received letter, each field read whole and held to its range
// before anything of the table changes; the host's table messages; the two snapshots with which
// the host hands its table to a watcher or to a person seated during a hand; the seating of those
// persons between hands.
#include <set>
#include <string>

#include "games/poker/Poker.h"
#include "online/ChatBar.h"

namespace {

using table::U;

constexpr std::size_t kUserName = 20; // a user name as the server knows it
constexpr std::size_t kAmount = 30;
constexpr std::size_t kStateText = 8000; // a table snapshot: some 1,700 characters at ten seats
constexpr int kMostPosition = 2000;      // a card's position, off the table included
constexpr int kMostHands = 1000000000;

bool IsPhase(int p) {
    return p == -2 || p == -1 || (p >= 0 && p <= 12) || (p >= 20 && p <= 27) || p == 50 || p == 51;
}

// The received letters: how many separators each needs ("a" has two a seat, filled per table).
constexpr table::Letter kLetters[] = {
    {'a', 0, table::Receiver::NotHost, "names and stacks"},
    {'b', 1, table::Receiver::NotHost, "dealer"},
    {'c', 2},
    {'d', 52, table::Receiver::NotHost, "deck"},
    {'e', 2},
    {'f', 3}, // the server adds the sender's seat to every action
    {'g', 1},
    {'h', 4},
    {'i', 1},
    {'j', 1, table::Receiver::Host, "end of hand"},
    {'k', 2, table::Receiver::NotHost, "table state"},
    {'l', 1},
    {'m', 4}, // the host's time-out move for a person's seat
    {'n', 0},
    {'o', 0},
    {'p', 1},
    {'q', 1, table::Receiver::NotHost, "join answer"},
    {'r', 0},
    {'s', 2},
    {'t', 0},
    {'u', 1, table::Receiver::Host, "table snapshot request"},
    {'v', 1, table::Receiver::Watcher, "table snapshot"},
};
static_assert(std::size(kLetters) == 22);

} // namespace

using table::ComputerName;
using table::Flag;
using table::Money;
using table::NeedAmount;
using table::ParseAmount;

// ---- small readers ------------------------------------------------------------------------------

std::string CPoker::QueuedTimeOut(char code, int seat, int phase, const std::string& highest) {
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return "t" + std::string(1, code) + two(seat) + two(phase) + highest;
}

bool CPoker::ReadQueuedAction(const std::string& text, ParsedAction& out) {
    if (text.size() > 6 && text[0] == 't') {
        const auto seat = table::WholeNumber(text.substr(2, 2), 0, 10);
        const auto phase = table::WholeNumber(text.substr(4, 2), 0, 8);
        const auto highest = ParseAmount(text.substr(6));
        if (!seat || !phase || !highest) return false;
        out = ParsedAction{};
        out.action = text[1];
        out.seat = *seat;
        out.timedOut = true;
        out.phase = *phase;
        out.amount = *highest;
        return true;
    }
    if (text.size() < 5) return false;
    const auto seat = table::WholeNumber(text.substr(1, 2), 0, 10);
    const auto sender = table::WholeNumber(text.substr(3, 2), 0, 10);
    if (!seat || !sender) return false;
    out = ParsedAction{};
    out.action = text[0];
    out.seat = *seat;
    out.sender = *sender;
    if (text.size() > 5) {
        const auto amount = ParseAmount(text.substr(5));
        if (!amount) return false;
        out.hasAmount = true;
        out.amount = *amount;
    }
    return true;
}

bool CPoker::IsPersonSeat(int seat) const {
    if (seat < 1 || seat > m_PlayerCount || seat >= kSeatSlots) return false;
    if (seat == 1) return true;
    const std::string& name = m_Name[U(seat)];
    return !name.empty() && name != ComputerName(seat);
}

std::string CPoker::RefusedSender(int seat, int sender) const {
    // A watcher sees the host as seat 1, and the host hears only the others. A player does not
    // know the host's seat: the server lets a move for a seat other than the sender's through only
    // from the host.
    const int hostSeat = m_TableCreator || m_Watching ? 1 : (sender != seat ? sender : 0);
    return table::RefusedMove(table::MoveSender{sender, seat, IsPersonSeat(seat), hostSeat, 0});
}

std::string CPoker::OwnName() const {
    return table::OwnName(m_pView);
}

void CPoker::RestartCountdown(bool always) {
    if (always || m_AwaitingBuyIn != 1) m_TurnCountdown = m_TurnLimit;
}

void CPoker::AfterHandClock() {
    if (m_ClockAfterHand) ResetClockAfterHand();
}

std::optional<int> CPoker::ReadSeat(table::FieldReader& in, bool ownSeatToo) {
    return table::ReadSeat(in, m_PlayerCount, m_Watching, ownSeatToo);
}

// ---- the frame ------------------------------------------------------------------------------------

std::span<const table::Letter> CPoker::GameLetters() const {
    return table::SeatLetters(m_Letters, kLetters, m_PlayerCount);
}

bool CPoker::KnowsGameMessage(const std::string& letter) const {
    return table::KnowsLetter(*this, letter);
}

bool CPoker::OnGameMessage(std::string letter) {
    m_MessageSeen = true;
    return table::ReceiveGameMessage(m_pView, *this, letter);
}

void CPoker::ReportGameMessage(const std::string& text) {
    Log("report " + text);
    if (m_pView) m_pView->ReportToServer(text);
}

void CPoker::SendTableText(const std::string& text) {
    if (!text.empty()) SendGame(text);
}

void CPoker::OnLetter(char l, table::FieldReader& in) {
    switch (l) {
    case 'a':
        OnNamesAndStacks(in);
        break;
    case 'b':
        OnDealer(in);
        break;
    case 'c':
        OnBuyIn(in);
        break;
    case 'd':
        OnDeck(in);
        break;
    case 'e':
        OnSeatTakenLetter(in);
        break;
    case 'f':
        OnAction(in, false);
        break;
    case 'g':
        OnPersonLeft(in);
        break;
    case 'h':
        OnAction(in, true);
        break;
    case 'i':
        OnSitOut(in);
        break;
    case 'j':
        OnConfirmed(in);
        break;
    case 'k':
        OnTableState(in);
        break;
    case 'l':
        OnHostFlag(in);
        break;
    case 'm':
        OnTimeOutMove(in);
        break;
    case 'p':
        OnJoinRequest(in);
        break;
    case 'q':
        OnJoinAnswer(in);
        break;
    case 's':
        OnSeatName(in);
        break;
    case 't':
        if (m_pView) {
            m_pView->ClearGame();
            m_pView->ShowChatBar(false);
        }
        break;
    case 'u':
        OnSnapshotRequest(in);
        break;
    case 'v':
        OnTableSnapshot(in);
        break;
    default:
        break; // m, n, o, r: nothing
    }
}

// ---- the running hand -------------------------------------------------------------------------------

void CPoker::OnNamesAndStacks(table::FieldReader& in) {
    const int n = m_PlayerCount;
    std::array<std::string, kSeatSlots> names;
    std::array<float, kSeatSlots> stacks{};
    if (!table::ReadNamesAndStacks(in, n, kUserName, names, stacks)) {
        in.Report("names and stacks out of range");
        return;
    }
    for (int s = 1; s <= n; ++s) {
        m_Name[U(s)] = names[U(s)];
        m_Stack[U(s)] = stacks[U(s)];
        if (m_pView) m_pView->OnSeatPlayerChanged(s);
    }
    RestartCountdown();
    AfterHandClock();
    InvalidateRect(poker::kTableRect, false);
}

void CPoker::OnDealer(table::FieldReader& in) {
    const auto seat = ReadSeat(in, true);
    if (!seat) return;
    m_SeatOnTurn = m_Dealer = *seat;
    m_LastActor = *seat > 1 ? *seat - 1 : m_PlayerCount;
    InvalidateRect(poker::kTableRect, false);
    RestartCountdown();
}

void CPoker::OnBuyIn(table::FieldReader& in) {
    const auto seat = ReadSeat(in, false); // the server gives the sender's seat
    const std::string field = in.Text();
    const auto amount = ParseAmount(field);
    if (!seat) return;
    if (!amount || *amount < 0.005f || *amount < m_MinBuyIn - 0.005f || *amount > m_MaxBuyIn + 0.005f) {
        in.Report("buy-in out of range: " + table::Quoted(field));
        return;
    }
    // Admitted during a hand: the host's snapshot brings every stack.
    if (m_Newcomer && m_Phase == -2) return;
    if (IsWaiting(*seat) && m_TableCreator) {
        in.Report("buy-in of seat " + IntToStr(*seat) + " before it is seated");
        return;
    }
    // A person who took the seat during the hand: the host has seated him by now (the server lets
    // his buy-in through only then), with nothing in front of him. Where that hand still runs here
    // its computer plays it out first.
    if (IsWaiting(*seat)) {
        if (m_Phase >= 0 && m_Phase < 50)
            m_HeldBuyIn[U(*seat)] = *amount;
        else
            SitDownWithBuyIn(*seat, *amount);
        return;
    }
    if (!IsPersonSeat(*seat)) {
        in.Report("buy-in for the computer's seat " + IntToStr(*seat));
        return;
    }
    // While the hand runs here its end tells whether the seat is left with nothing: every table
    // decides it there alike, however far behind the host it is.
    if (m_Phase >= 0 && m_Phase < 50) {
        if (m_HeldBuyIn[U(*seat)] > 0) {
            in.Report("second buy-in of seat " + IntToStr(*seat) + " in one hand");
            return;
        }
        m_HeldBuyIn[U(*seat)] = *amount;
        return;
    }
    TakeBuyIn(*seat, *amount);
}

void CPoker::TakeBuyIn(int seat, float amount) {
    // Only a seat left with nothing buys in: just seated, or its chips ran out.
    if (!IsPersonSeat(seat) || m_Stack[U(seat)] >= 0.005f) {
        ReportGameMessage("Poker buy-in of seat " + IntToStr(seat) +
                          " that has chips: " + FormatMoney(amount));
        return;
    }
    BuyIn(seat, amount);
}

void CPoker::SitDownWithBuyIn(int seat, float amount) {
    const std::size_t u = U(seat);
    m_Name[u] = m_HumanName[u] = m_JoinName[u];
    m_JoinName[u].clear();
    m_JoinPending[u] = false;
    m_SeatKind[u] = 3;
    m_SeatIsHuman[u] = true;
    m_SeatIsComputer[u] = false;
    m_SeatActive[u] = 1;
    m_SeatState[u] = 4;
    m_Stack[u] = 0;
    if (m_pView) m_pView->OnSeatPlayerChanged(seat);
    InvalidateSeat(seat);
    InvalidateSeatStack(seat);
    BuyIn(seat, amount);
}

void CPoker::SettleHeldBuyIns() {
    for (int s = 1; s <= m_PlayerCount && s < kSeatSlots; ++s) {
        const float amount = m_HeldBuyIn[U(s)];
        m_HeldBuyIn[U(s)] = 0;
        if (amount <= 0) continue;
        if (IsWaiting(s))
            SitDownWithBuyIn(s, amount);
        else
            TakeBuyIn(s, amount);
    }
}

void CPoker::TakeHeldSeatLists() {
    for (HeldSeatList* held : {&m_HeldStacks, &m_HeldStates}) {
        if (!held->due) continue;
        held->due = false;
        for (int s = 1; s <= m_PlayerCount && s < kSeatSlots; ++s) {
            if (held == &m_HeldStacks)
                m_Stack[U(s)] = static_cast<float>(held->list[U(s)]) / 100.0f;
            else
                m_SeatState[U(s)] = held->list[U(s)];
        }
        InvalidateRect(poker::kTableRect, false);
    }
}

void CPoker::OnDeck(table::FieldReader& in) {
    std::array<int, 53> deck{};
    std::set<int> seen;
    std::string bad;
    for (int k = 1; k <= 52; ++k) {
        const std::string f = in.Text();
        const auto code = table::WholeNumber(f, 102, 414);
        if ((!code || !IsPokerCard(*code) || !seen.insert(*code).second) && bad.empty())
            bad = f.empty() ? "-" : f;
        deck[U(k)] = code.value_or(0);
    }
    if (!bad.empty()) {
        in.Report("deck out of range: " + table::Quoted(bad));
        return;
    }
    // A table behind the host (a watcher's) is dealt the next hand before its own flow got to the
    // end of this one: the host has ended it, and the stacks of its end came just before.
    TakeHeldSeatLists();
    // Whatever of his own went out in the last hand has come back by now (the host deals after his
    // word that it is over).
    m_OwnMoves.Clear();
    if (m_Phase > 0 && m_Phase < 50) Log("hand over");
    SettleHeldBuyIns();
    if (m_Watching) DropQueuedActions();
    if (m_Phase != -1) NewHand();
    for (int k = 1; k <= 52; ++k)
        m_Hand[U(k)] = deck[U(k)];
    BindCardPictures();
    for (int s = 1; s <= m_PlayerCount; ++s) {
        const std::size_t u = U(s);
        if (m_Stack[u] <= 0) {
            m_InGame[u] = false;
            if (m_AccountChips[u] >= m_MinBuyIn - 0.001f && m_SeatState[u] != 0) m_SeatState[u] = 4;
        }
        if (s >= 2 && m_Name[u] != ComputerName(s)) {
            m_SeatKind[u] = 3;
            m_SeatIsHuman[u] = true;
            m_SeatIsComputer[u] = false;
        }
    }
    m_Phase = 0;
    RestartCountdown();
}

void CPoker::OnAction(table::FieldReader& in, bool withAmount) {
    const std::string action = in.Text();
    std::string amountField;
    std::optional<float> amount;
    if (withAmount) {
        amountField = in.Text();
        amount = ParseAmount(amountField);
    }
    // A person seated during a hand hears the rest of it, his own seat's too (its computer plays
    // it out): he plays from the next one.
    const bool onlyHears = m_Newcomer && m_Phase == -2;
    // A person hears his own move back (seat and sender 1) at its place among everybody's.
    const bool ownBack = !onlyHears && !m_TableCreator && !m_Watching;
    const auto seat = ReadSeat(in, onlyHears || ownBack);
    const auto sender = in.Number(1, std::max(m_PlayerCount, 1), "sender");
    if (!seat || !sender) return;
    if (ownBack && *seat == 1 && *sender != 1) {
        in.Report("seat of this client: 1");
        return;
    }
    const char* codes = withAmount ? "2345" : "012367";
    if (action.size() != 1 || std::string(codes).find(action[0]) == std::string::npos) {
        in.Report("action out of range: " + table::Quoted(action));
        return;
    }
    if (withAmount && !amount) {
        in.Report("amount out of range: " + table::Quoted(amountField));
        return;
    }
    if (onlyHears) return;
    if (ownBack && *seat == 1) {
        OwnMoveBack(action);
        BiddingStep();
        return;
    }
    // Between hands there is nothing to act on.
    if (m_Phase < 0 || m_Phase >= 50) {
        in.Report("action out of phase " + IntToStr(m_Phase) + ": " + action + " seat " + IntToStr(*seat));
        return;
    }
    // Only its person moves a person's seat, only the host a computer's; whose turn it is the
    // betting step decides when it gets there.
    if (const std::string why = RefusedSender(*seat, *sender); !why.empty()) {
        in.Report("action " + action + " for seat " + IntToStr(*seat) + " refused: " + why);
        return;
    }
    const std::string from = (*sender < 10 ? "0" : "") + IntToStr(*sender);
    QueueMessage(table::QueuedAction(action[0], *seat, from + (withAmount ? amountField : std::string())));
    BiddingStep();
    RestartCountdown();
}

void CPoker::OnTimeOutMove(table::FieldReader& in) {
    // The host's move for a person's seat whose time ran out at the host: everybody, the host and
    // that person too, takes it at that seat's turn where it stands among the seat's own actions,
    // and only for the turn it was made for (its street and highest bet): a move of his own that
    // came first in the server's order leaves it nothing to do.
    const bool onlyHears = m_Newcomer && m_Phase == -2;
    const std::optional<int> named = ReadSeat(in, true);
    const auto move = table::ReadTimeOutMove(in, named, "236", 8, "street");
    if (!move || onlyHears) return;
    const std::optional<int> seat = move->seat;
    if (m_Phase < 0 || m_Phase >= 50) {
        in.Report("time-out move out of phase " + IntToStr(m_Phase) + " for seat " + IntToStr(*seat));
        return;
    }
    // Only a person's seat runs out on the host's clock, never the host's own.
    if (!IsPersonSeat(*seat) || (*seat == 1 && (m_TableCreator || m_Watching))) {
        in.Report("time-out move for seat " + IntToStr(*seat) + " that no person holds");
        return;
    }
    // Before his own move of that turn in the server's order: his table goes back to the turn.
    if (*seat == 1) TakeBackOwnMove(move->phase, move->amount);
    QueueMessage(QueuedTimeOut(move->code, *seat, move->phase, move->amountText));
    BiddingStep();
}

void CPoker::OnSitOut(table::FieldReader& in) {
    // "$|h" is what the I'm Back button sends: the sender's seat, sat out, comes back.
    const auto seat = ReadSeat(in, false);
    if (!seat) return;
    if (!IsPersonSeat(*seat) || m_SeatState[U(*seat)] != 1) {
        in.Report("seat " + IntToStr(*seat) + " comes back without having sat out");
        return;
    }
    ImBack(*seat);
}

void CPoker::OnConfirmed(table::FieldReader& in) {
    const auto seat = in.Number(2, std::max(m_PlayerCount, 2), "seat");
    if (!seat) return;
    if (!IsPersonSeat(*seat)) {
        in.Report("end of hand from the computer's seat " + IntToStr(*seat));
        return;
    }
    m_SeatDone[U(*seat)] = true;
    if (m_TableCreator) m_SeatClock.PersonActed(*seat);
    if (m_AwaitingBuyIn != 1 && !CanShowCards()) m_TurnCountdown = m_TurnLimit;
    AfterHandClock();
}

void CPoker::OnTableState(table::FieldReader& in) {
    const auto kind = in.Text(1);
    const auto payload = in.Text(kStateText);
    if (!kind || !payload) return;
    // Only a watcher or a person just seated takes the host's table.
    if (!m_Watching && !m_Newcomer) return;
    using Kind = StagedSnapshot::Kind;
    if (*kind == "i")
        m_Staged.kind = Kind::Seats;
    else if (*kind == "s")
        m_Staged.kind = Kind::States;
    else if (*kind == "m")
        m_Staged.kind = Kind::Stacks;
    else {
        in.Report("table state of no kind: " + table::Quoted(*kind));
        return;
    }
    if (table::TakeTableState(*this, *this, *payload)) InvalidateRect(poker::kTableRect, false);
}

void CPoker::OnSnapshotRequest(table::FieldReader& in) {
    const auto number = in.Number(0, 999, "snapshot requester");
    if (!number) return;
    m_TableStateWanted = true;
    SendTableSnapshot(*number);
}

void CPoker::OnTableSnapshot(table::FieldReader& in) {
    const auto payload = in.Text(kStateText);
    if (!payload) return;
    m_Staged.kind = StagedSnapshot::Kind::Table;
    table::TakeTableState(*this, *this, *payload);
}

// ---- who sits at the table -----------------------------------------------------------------------------

void CPoker::OnSeatTakenLetter(table::FieldReader& in) {
    const std::string raw = in.Text();
    const auto seat = in.Number(2, std::max(m_PlayerCount, 2), "seat");
    if (!seat) return;
    const auto taker = table::ExactName(in, raw, kUserName, "seat taker");
    if (!taker) return;
    const std::string& name = *taker;
    const std::size_t s = U(*seat);
    if (m_Phase == -1) {
        m_SeatIsHuman[s] = true;
        m_SeatIsComputer[s] = false;
        m_SeatKind[s] = 3;
        m_SeatActive[s] = 1;
        m_Name[s] = name;
        m_HumanName[s] = name;
        m_Stack[s] = 0;
        InvalidateSeatStack(*seat);
        InvalidateSeat(*seat);
        if (m_pView) m_pView->OnSeatPlayerChanged(*seat);
    } else {
        // While a hand runs the seat's computer plays it out with its chips: the host seats him at
        // the end of the hand, every other client once he buys in (or at the next hand).
        m_JoinPending[s] = true;
        m_JoinName[s] = name;
    }
    if (!m_TableCreator && !m_HasSeat) {
        const CPoint p = m_SeatPos[s];
        InvalidateRect(CRect(p.x + 70, p.y - 10, p.x + 70 + m_PicSit.m_Width, p.y - 10 + m_PicSit.m_Height),
                       false);
    }
    if (CChatBar* bar = m_pView ? m_pView->ChatBar() : nullptr) {
        bar->RemoveWatcher(name);
        bar->AddChatLine(StateTitle(name + " <Login>"));
    }
}

void CPoker::OnPersonLeft(table::FieldReader& in) {
    const std::string raw = in.Text();
    RestartCountdown();
    AfterHandClock();
    const auto leaving = table::ExactName(in, raw, kUserName, "leaving name");
    if (!leaving) return;
    const std::string& name = *leaving;
    table::EndPauseOf(*this, m_pView, name);
    CChatBar* bar = m_pView ? m_pView->ChatBar() : nullptr;
    const int n = m_PlayerCount;
    for (int s = 2; s <= n; ++s) {
        const std::size_t u = U(s);
        if (m_Name[u] != name) continue;
        m_SeatIsHuman[u] = false;
        m_SeatKind[u] = 2;
        m_SeatIsComputer[u] = true;
        // A computer has nothing to confirm: the host does not wait for a person who has gone.
        m_SeatActive[u] = 0;
        m_SeatDone[u] = true;
        if (m_SeatState[u] != 3) m_SeatState[u] = 2;
        m_Name[u] = ComputerName(s);
        m_HumanName[u].clear();
        if (m_pView) table::RefreshLeaverPanels(*m_pView, s, n);
        table::CloseSeatInfo(*this, m_pView, s, m_SeatPos[u]);
        if (m_pView) m_pView->OnSeatPlayerChanged(s);
        InvalidateSeat(s);
        InvalidateSeatStack(s);
        if (bar) bar->AddChatLine(StateTitle(name + " <Logout>"));
        if (m_Phase == -1) m_Stack[u] = (m_MaxBuyIn + m_MinBuyIn) / 2;
        if (!m_TableCreator && !m_HasSeat) {
            const CPoint p = m_SeatPos[u];
            InvalidateRect(
                CRect(p.x + 70, p.y - 10, p.x + 70 + m_PicSit.m_Width, p.y - 10 + m_PicSit.m_Height), false);
        }
        if (s == m_SeatOnTurn && m_WaitingCount > 0) m_StepReady = true;
        return;
    }
    if (table::ForgetWaitingPerson(m_JoinName, m_JoinPending, n, name, bar)) return;
    ReportGameMessage("Razpadane na vrazkata s niakoi ot igrachite - ne e nameren takav user" + name);
}

void CPoker::OnHostFlag(table::FieldReader& in) {
    const auto flag = in.Text(2);
    if (flag && *flag == "1") {
        m_TableCreator = true;
        if (m_pView) m_pView->UpdateTableToolTips();
    } else if (flag && *flag == "0") {
        m_TableCreator = false;
    }
    if (m_TableCreator) TakeTableOver();
    RestartCountdown();
}

void CPoker::TakeTableOver() {
    m_Watching = false;
    m_Newcomer = false;
    // The table is his now: his own moves are the table's as he makes them.
    m_OwnMoves.Clear();
    if (m_Phase == -1) {
        if (!m_HasSeat) {
            m_HasSeat = true;
            m_AccountChips[1] = m_OwnAccountChips;
            m_AwaitingBuyIn = 1;
            ClearAutoActions();
            m_CanStartTable = false;
        } else if (m_AwaitingBuyIn == 0) {
            m_CanStartTable = true;
        }
        InvalidateRect(poker::kTableRect, false);
        ShuffleDeck();
        BindCardPictures();
    }
    for (int s = 2; s <= m_PlayerCount; ++s) {
        const std::size_t u = U(s);
        const bool person = m_Name[u] != ComputerName(s);
        m_SeatKind[u] = person ? 3 : 2;
        m_SeatIsHuman[u] = person;
        m_SeatActive[u] = person ? 1 : 0;
        if (person) m_SeatIsComputer[u] = false;
        // The hand is over: the new host waits for no confirmation it could not have heard.
        if (m_Phase >= 50) m_SeatDone[u] = true;
    }
    if (m_Phase == 51) {
        m_Phase = 50;
        m_TurnCountdown = 0;
        InvalidateBetPanel(true);
    }
}

void CPoker::OnJoinRequest(table::FieldReader& in) {
    RestartCountdown();
    AfterHandClock();
    const auto name = table::ExactName(in, in.Text(), kUserName, "join request");
    if (!name || !m_pView) return;
    table::TurnAwayIgnored(*m_pView, *name, [this](const std::string& text) { SendGame(text); });
}

void CPoker::SeeTableFrom(int seat) {
    const int n = m_PlayerCount;
    if (seat < 2 || seat > n) return;
    // Entry s of the new view is entry ((s - 1 + seat - 1) mod n) + 1 of the old one.
    const auto from = [&](int s) { return U((s - 1 + seat - 1) % n + 1); };
    const auto rotate = [&](auto& a) {
        auto old = a;
        for (int s = 1; s <= n; ++s)
            a[U(s)] = old[from(s)];
    };
    rotate(m_Name);
    rotate(m_HumanName);
    rotate(m_Rating);
    rotate(m_Stack);
    rotate(m_Bet);
    rotate(m_HandContribution);
    rotate(m_Winnings);
    rotate(m_SeatState);
    rotate(m_SeatKind);
    rotate(m_InGame);
    rotate(m_HoldsCards);
    rotate(m_CanAct);
    rotate(m_HasActed);
    rotate(m_AccountChips);
    rotate(m_JoinName);
    rotate(m_JoinPending);
    rotate(m_SeatIsComputer);
    rotate(m_SeatIsHuman);
    rotate(m_SeatActive);
    rotate(m_SeatDone);
    m_TableSeat = TableSeatOf(seat);
    const auto seen = [&](int x) { return x >= 1 && x <= n ? (x - seat + n) % n + 1 : x; };
    m_Dealer = seen(m_Dealer);
    m_SeatOnTurn = seen(m_SeatOnTurn);
    m_LastActor = seen(m_LastActor);
    const std::string own = OwnName();
    if (!own.empty()) m_Name[1] = own;
    // A computer is named after its seat in the numbering of the one who sees it.
    for (int s = 2; s <= n; ++s)
        for (int j = 2; j <= n; ++j)
            if (m_Name[U(s)] == ComputerName(j)) m_Name[U(s)] = ComputerName(s);
    m_SeatKind[1] = 1;
    m_SeatIsHuman[1] = m_SeatIsComputer[1] = false;
    m_SeatActive[1] = 0;
    for (int s = 1; s <= n; ++s)
        if (m_pView) m_pView->OnSeatPlayerChanged(s);
}

void CPoker::OnJoinAnswer(table::FieldReader& in) {
    m_BuyInRequested = false;
    const auto code = in.Text(1);
    if (!code || !m_pView) return;
    CGameHost& v = *m_pView;
    const auto seated = [&] {
        m_Watching = false;
        table::StopWatching(v);
        m_HasSeat = true;
        RestartCountdown(true);
        table::RearmSpeedTimers(v);
        // He asked for a seat of the view he watched; from now on the table is seen from it. He
        // sits down with nothing in front of him (the computer's chips were the computer's) and
        // buys in from his own account.
        SeeTableFrom(m_RequestedSeat);
        m_Stack[1] = m_Bet[1] = m_HandContribution[1] = m_Winnings[1] = 0;
        m_AccountChips[1] = m_OwnAccountChips;
        m_SeatState[1] = 4;
    };
    if (*code == "0" || *code == "2") {
        table::LeaveRefusedTable(v, *code == "0");
    } else if (*code == "1") {
        m_Newcomer = true;
        seated();
        AfterHandClock();
        NewHand();
        m_Phase = -2;
        InvalidateRect(poker::kTableRect, false);
        RunBox(Tr("Please wait for the next deal"), false);
    } else if (*code == "3") {
        RunBox(Tr("This place is occupied. Choose another."), false);
    } else if (*code == "4") {
        seated();
        m_AwaitingBuyIn = 1;
        InvalidateRect(poker::kTableRect, false);
        RunBox(Tr("Please press Buy In and wait for the start of the game."), false);
    }
}

void CPoker::OnSeatName(table::FieldReader& in) {
    const auto seat = in.Number(1, std::max(m_PlayerCount, 1), "seat");
    const std::string raw = in.Text();
    if (!seat) return;
    const auto name = table::ExactName(in, raw, kUserName, "seat name");
    if (!name) return;
    m_Name[U(*seat)] = *name;
    if (m_pView) m_pView->OnSeatPlayerChanged(*seat);
    const CPoint p = m_SeatPos[U(*seat)];
    InvalidateRect(CRect(p.x - 3, p.y - 3, p.x + 120, p.y + 23), true);
}

// ---- what the host sends -------------------------------------------------------------------------------

void CPoker::RequestBuyIn(int seat) {
    // A watcher who has not seen the host's table yet would sit down at a table he does not know.
    if (seat < 2 || seat > m_PlayerCount || (m_Watching && !m_TableSeen)) return;
    m_RequestedSeat = seat;
    m_BuyInRequested = true;
    SendGame("$|b|" + IntToStr(seat));
}

void CPoker::SendDealMessages() {
    SendGame("$|i|" + IntToStr(m_Dealer));
}

void CPoker::SendHands() {
    const int h = HoleCards(), n = m_PlayerCount;
    const auto codes = [&](int seat) {
        std::string out;
        const auto add = [&](int from, int to) {
            for (int k = from; k <= to; ++k)
                out += IntToStr(m_Hand[U(k)]);
        };
        add(h * (seat - 1) + 1, h * n);
        add(1, h * (seat - 1));
        add(h * n + 1, 52);
        return out;
    };
    for (int s = 2; s <= n; ++s)
        if (m_SeatKind[U(s)] == 3) SendGame("$|c|" + IntToStr(s) + "|" + codes(s));
    // The watchers see the host's own numbering.
    if (m_TableStateWanted) SendGame("$|c|1|" + codes(1));
}

void CPoker::SendSeatMessages() {
    m_CanStartTable = false;
    InvalidateButtons();
    SendGame("F");
    for (int s = 2; s <= m_PlayerCount; ++s) {
        const std::size_t u = U(s);
        if (m_Name[u] == ComputerName(s)) {
            m_SeatActive[u] = 0;
            m_SeatKind[u] = 2;
            m_SeatDone[u] = true;
            continue;
        }
        m_HumanName[u] = m_Name[u];
        SendGame("C|" + IntToStr(s) + "|" + m_Name[u]);
        m_SeatActive[u] = 1;
        m_SeatKind[u] = 3;
        m_SeatDone[u] = false;
        if (m_Stack[u] <= 0) {
            m_InGame[u] = false;
            m_SeatState[u] = 4;
        }
    }
    SendGame("G");
    SendHands();
    // The first hand's dealer too: the others know it from no other message.
    SendDealMessages();
    if (m_AwaitingBuyIn != 1) m_TurnCountdown = m_TurnLimit;
    m_Phase = 0;
}

void CPoker::SendStacks() {
    if (m_TableStateWanted) SendGame(table::StacksMessage(m_Stack, m_PlayerCount));
}

// The seat states for the watchers, then the persons who took a seat during the hand sit down.
void CPoker::SendSeatStates() {
    if (m_TableStateWanted) SendGame(table::SeatStatesMessage(m_SeatState, m_PlayerCount));
    if (m_TableCreator) table::SeatWaitingPersons(*this, m_pView, *this);
}

void CPoker::AdmitJoiners() {
    SendSeatStates();
}

void CPoker::SendTableState(int seat) {
    SendSeatSnapshot(seat);
}

bool CPoker::IsWaiting(int seat) const {
    return seat >= 2 && seat < kSeatSlots && m_JoinPending[U(seat)] && !m_JoinName[U(seat)].empty();
}

std::string CPoker::WaitingName(int seat) const {
    return m_JoinName[U(seat)];
}

// The flag stays: NewHand clears it at the host.
void CPoker::ClearWaiting(int seat) {
    m_JoinName[U(seat)].clear();
}

// A person just seated has yet to buy in and confirm: the next hand waits for his "j".
void CPoker::SetSeatReady(int seat, bool) {
    m_SeatDone[U(seat)] = false;
}

void CPoker::OnSeatTaken(int seat) {
    const std::size_t u = U(seat);
    m_Stack[u] = 0;
    InvalidateSeat(seat);
    InvalidateSeatStack(seat);
    m_SeatState[u] = 4;
    m_SeatKind[u] = 3;
    m_SeatIsComputer[u] = false;
    m_SeatIsHuman[u] = true;
    m_SeatActive[u] = 1;
    m_HumanName[u] = m_Name[u];
}

// ---- the snapshots ---------------------------------------------------------------------------------

std::string CPoker::GeneralItems(int recipient) const {
    const int n = std::max(m_PlayerCount, 1);
    // The recipient's numbering (he is seat 1); the table snapshot keeps the host's.
    const auto rel = [&](int x) { return recipient > 0 ? (x + n - recipient) % n + 1 : x; };
    std::string r;
    const auto num = [&](int v) { r += IntToStr(v) + "?"; };
    const auto money = [&](float v) { r += Money(v) + "?"; };
    const auto flag = [&](bool b) { r += Flag(b) + "?"; };
    num(m_Phase);
    num(rel(m_SeatOnTurn));
    num(rel(m_Dealer));
    num(rel(m_LastActor));
    num(m_HandReady);
    money(m_HighestBet);
    money(m_Pot);
    money(m_BigBlind);
    money(m_SmallBlind);
    for (bool b : {m_SmallBlindPosted, m_BigBlindPosted, m_Dealing, m_Moving, m_ChipsMoving, m_StepReady,
                   m_BlindsDone, m_GatheringBets, m_GatherMoving, m_ActionTaken, m_ActionLabelShown,
                   m_ComputerMayAct, m_HandStateFresh, m_GameEndShown})
        flag(b);
    num(m_ActionLabelSeat);
    num(m_ActionLabel);
    money(m_ActionLabelAmount);
    num(m_HandNumber);
    num(m_SoleWinner);
    num(m_PaidCount);
    num(m_MovingBetSeat);
    num(m_MoveItem);
    if (recipient == 0) num(m_WaitingCount);
    return r;
}

std::string CPoker::CardItems(int slot) const {
    const std::size_t k = U(slot);
    return IntToStr(m_Hand[k]) + "?" + IntToStr(m_ItemPos[k].x) + "?" + IntToStr(m_ItemPos[k].y) + "?";
}

std::string CPoker::SeatItems(int t, bool withCards) const {
    const std::size_t u = U(t);
    std::string r;
    r += IntToStr(m_SeatState[u]) + "?";
    for (float v : {m_Stack[u], m_Bet[u], m_HandContribution[u], m_Winnings[u]})
        r += Money(v) + "?";
    for (bool b : {m_InGame[u], m_HasActed[u], m_HoldsCards[u], m_CanAct[u]})
        r += Flag(b) + "?";
    if (withCards)
        for (int k = FirstHoleSlot(t); k <= LastHoleSlot(t); ++k)
            r += CardItems(k);
    r +=
        m_JoinName[u] + "?" + Flag(m_JoinPending[u]) + "?" + Money(m_AccountChips[u]) + "?" + m_Name[u] + "?";
    if (withCards) r += IntToStr(m_WaitingSeats[u]) + "?";
    return r;
}

std::string CPoker::SeatSnapshotText(int seat) const {
    const int n = m_PlayerCount;
    std::string r = GeneralItems(seat);
    for (int t = seat + 1; t <= n; ++t)
        r += SeatItems(t, false);
    for (int t = 1; t < seat; ++t)
        r += SeatItems(t, false);
    return r;
}

std::string CPoker::TableSnapshotText() const {
    std::string r = GeneralItems(0);
    for (int t = 1; t <= m_PlayerCount; ++t)
        r += SeatItems(t, true);
    for (int k = FirstBoardSlot(); k <= 52; ++k)
        r += CardItems(k);
    return r;
}

void CPoker::SendSeatSnapshot(int seat) {
    if (seat < 2 || seat > m_PlayerCount) return;
    SendGame("$|a|" + IntToStr(seat) + "|i|" + SeatSnapshotText(seat));
}

void CPoker::SendTableSnapshot(int requester) {
    SendGame("$|z|" + IntToStr(requester) + "|" + TableSnapshotText());
}

void CPoker::ReadStagedGeneral(table::StateItems& it, bool withWaiting) {
    StagedSnapshot& st = m_Staged;
    const int n = m_PlayerCount;
    st.phase = it.NeedNumber(-2, 51);
    it.Require(IsPhase(st.phase));
    it.Name("phase out of range");
    st.onTurn = it.NeedNumber(0, n);
    it.Name("seat on turn out of range");
    st.dealer = it.NeedNumber(0, n);
    it.Name("dealer out of range");
    st.lastActor = it.NeedNumber(0, n);
    it.Name("last actor out of range");
    st.handReady = it.NeedNumber(0, 1);
    it.Name("hand ready out of range");
    for (float* v : {&st.highestBet, &st.pot, &st.bigBlind, &st.smallBlind})
        *v = NeedAmount(it);
    it.Name("bets and blinds out of range");
    for (bool& f : st.flags)
        f = it.NeedFlag();
    it.Name("hand flags out of range");
    st.labelSeat = it.NeedNumber(0, n);
    st.label = it.NeedNumber(0, 8);
    st.labelAmount = NeedAmount(it);
    it.Name("action label out of range");
    st.handNumber = it.NeedNumber(0, kMostHands);
    it.Name("hand number out of range");
    st.soleWinner = it.NeedNumber(0, n);
    it.Name("sole winner out of range");
    // The pay-out counts the pot's commission too: one more than the seats once it is done.
    st.paidCount = it.NeedNumber(0, n + 1);
    it.Name("pay-out count out of range");
    st.movingBetSeat = it.NeedNumber(0, poker::kChipPlaces - 1);
    it.Name("moving bet out of range");
    st.movingCard = it.NeedNumber(0, 52);
    it.Name("moving card out of range");
    st.waitingCount = withWaiting ? it.NeedNumber(0, 10) : 0;
    it.Name("waiting count out of range");
}

void CPoker::ReadStagedSeat(table::StateItems& it, StagedSeat& seat) {
    seat.state = it.NeedNumber(0, 5);
    it.Name("seat state out of range");
    for (float* v : {&seat.stack, &seat.bet, &seat.contribution, &seat.winnings})
        *v = NeedAmount(it);
    it.Name("seat chips out of range");
    for (bool* f : {&seat.inGame, &seat.hasActed, &seat.holdsCards, &seat.canAct})
        *f = it.NeedFlag();
    it.Name("seat flags out of range");
}

bool CPoker::StageTableState(table::StateItems& it, std::string& why) {
    using Kind = StagedSnapshot::Kind;
    const Kind kind = m_Staged.kind;
    m_Staged = StagedSnapshot{};
    m_Staged.kind = kind;
    StagedSnapshot& st = m_Staged;
    const int n = m_PlayerCount;
    if (n < 2 || n >= kSeatSlots) return why = "no seats", false;
    if (kind == Kind::States || kind == Kind::Stacks) {
        for (int s = 1; s <= n && it.Good(); ++s)
            st.list[U(s)] =
                kind == Kind::States ? it.NeedNumber(0, 5) : static_cast<int>(NeedAmount(it) * 100 + 0.5f);
        it.Name(kind == Kind::States ? "seat states out of range" : "stacks out of range");
        it.Require(it.Done());
        it.Name("items after the seats");
        return it.Good();
    }
    const bool full = kind == Kind::Table;
    ReadStagedGeneral(it, full);
    const auto card = [&](int slot) {
        st.cards[U(slot)] = it.NeedNumber(0, 414);
        it.Require(st.cards[U(slot)] == 0 || IsPokerCard(st.cards[U(slot)]));
        it.Name("card out of range");
        const int x = it.NeedNumber(-kMostPosition, kMostPosition),
                  y = it.NeedNumber(-kMostPosition, kMostPosition);
        it.Name("card position out of range");
        st.cardPos[U(slot)] = CPoint(x, y);
    };
    for (int t = full ? 1 : 2; t <= n && it.Good(); ++t) {
        StagedSeat& seat = st.seats[U(t)];
        ReadStagedSeat(it, seat);
        if (full)
            for (int k = FirstHoleSlot(t); k <= LastHoleSlot(t); ++k)
                card(k);
        seat.joinName = it.NeedName(kUserName);
        seat.joinPending = it.NeedFlag();
        it.Name("seat joining out of range");
        seat.account = NeedAmount(it);
        it.Name("seat account out of range");
        seat.name = it.NeedName(kUserName);
        it.Require(!seat.name.empty());
        it.Name("seat name out of range");
        if (full) seat.waiting = it.NeedNumber(0, n);
        it.Name("waiting seat out of range");
    }
    if (full) {
        for (int k = FirstBoardSlot(); k <= 52 && it.Good(); ++k)
            card(k);
        // Every card of the pack at most once.
        std::set<int> seen;
        for (int k = 1; k <= 52; ++k)
            if (st.cards[U(k)] != 0) it.Require(seen.insert(st.cards[U(k)]).second);
        it.Name("a card twice");
    }
    it.Require(it.Done());
    it.Name("items after the table");
    return it.Good();
}

void CPoker::RefuseTableState(const std::string& why) {
    ReportGameMessage("Poker table state refused" + (why.empty() ? std::string() : ": " + why));
}

void CPoker::ApplyStagedState() {
    using Kind = StagedSnapshot::Kind;
    const StagedSnapshot& st = m_Staged;
    const int n = m_PlayerCount;
    if (st.kind == Kind::States || st.kind == Kind::Stacks) {
        HeldSeatList& held = st.kind == Kind::States ? m_HeldStates : m_HeldStacks;
        held.due = true;
        held.list = st.list;
        // The host sends them after its hand: one still running here ends first.
        if (m_Phase < 0 || m_Phase >= 50) TakeHeldSeatLists();
        return;
    }
    const bool full = st.kind == Kind::Table;
    if (!full && m_Newcomer) {
        // A person seated during a hand: he buys in before he plays.
        m_Stack[1] = 0;
        m_SeatState[1] = 4;
        m_AwaitingBuyIn = 1;
        ClearAutoActions();
        RestartCountdown(true);
    }
    NewHand();
    m_Phase = st.phase;
    m_SeatOnTurn = st.onTurn;
    m_Dealer = st.dealer;
    m_LastActor = st.lastActor;
    m_HandReady = st.handReady;
    m_HighestBet = st.highestBet;
    // The pot's pile is laid out with the big blind the table holds until the next item.
    BuildChipPile(st.pot, poker::kChipPlaces - 1, m_BigBlind);
    SetPot(st.pot);
    m_BigBlind = st.bigBlind;
    m_SmallBlind = st.smallBlind;
    bool* flags[] = {&m_SmallBlindPosted, &m_BigBlindPosted, &m_Dealing,          &m_Moving,
                     &m_ChipsMoving,      &m_StepReady,      &m_BlindsDone,       &m_GatheringBets,
                     &m_GatherMoving,     &m_ActionTaken,    &m_ActionLabelShown, &m_ComputerMayAct,
                     &m_HandStateFresh,   &m_GameEndShown};
    for (std::size_t i = 0; i < st.flags.size(); ++i)
        *flags[i] = st.flags[i];
    if (full && m_Dealing && m_SoundOn == 1) PlayEffect("deal");
    m_ActionLabelSeat = st.labelSeat;
    m_ActionLabel = st.label;
    m_ActionLabelAmount = st.labelAmount;
    m_HandNumber = st.handNumber;
    m_SoleWinner = st.soleWinner;
    m_PaidCount = st.paidCount;
    m_MovingBetSeat = st.movingBetSeat;
    m_MoveItem = st.movingCard;
    if (full) m_WaitingCount = st.waitingCount;
    for (int t = full ? 1 : 2; t <= n; ++t) {
        const std::size_t u = U(t);
        const StagedSeat& seat = st.seats[u];
        m_SeatState[u] = seat.state;
        m_Stack[u] = seat.stack;
        m_Bet[u] = seat.bet;
        BuildChipPile(seat.bet, t, m_BigBlind);
        m_HandContribution[u] = seat.contribution;
        m_Winnings[u] = seat.winnings;
        m_InGame[u] = seat.inGame;
        m_HasActed[u] = seat.hasActed;
        m_HoldsCards[u] = seat.holdsCards;
        m_CanAct[u] = seat.canAct;
        m_JoinName[u] = seat.joinName;
        m_JoinPending[u] = seat.joinPending;
        m_AccountChips[u] = seat.account;
        m_Name[u] = seat.name;
        if (full) m_WaitingSeats[u] = seat.waiting;
        // A computer's name is the receiver's own for the seat.
        bool computer = false;
        for (int j = 2; j <= n; ++j)
            if (seat.name == ComputerName(j)) computer = true;
        if (t >= 2) {
            if (computer) m_Name[u] = ComputerName(t);
            m_SeatIsComputer[u] = computer;
            m_SeatIsHuman[u] = !computer;
            m_SeatKind[u] = computer ? 2 : 3;
            m_SeatActive[u] = computer ? 0 : 1;
        }
        if (m_pView) m_pView->OnSeatPlayerChanged(t);
    }
    m_TableSeen = true;
    if (full) {
        for (int k = 1; k <= 52; ++k) {
            m_Hand[U(k)] = st.cards[U(k)];
            m_ItemPos[U(k)] = st.cardPos[U(k)];
        }
        BindCardPictures();
        if (m_MoveItem > 0 && m_Moving)
            StartMove(m_ItemPos[U(m_MoveItem)], m_CardTarget[U(m_MoveItem)], m_MoveItem);
        if (m_Phase == 10) {
            CollectSeatCards();
            BuildShowdownOrder();
        }
    }
    InvalidateRect(poker::kTableRect, false);
}

void CPoker::ApplySeatSnapshot(const std::string& fields) {
    m_Staged.kind = StagedSnapshot::Kind::Seats;
    table::TakeTableState(*this, *this, fields);
}

bool CPoker::PersonSeated(int seat) const {
    return seat >= 2 && seat < kSeatSlots && m_SeatIsHuman[static_cast<std::size_t>(seat)];
}
