// The Svara table online: every received letter, each field read whole and held to its range
// before anything of the table changes; what the host sends (the start, the decks, the dealer, the
// table data); the table state for a person seated during a hand and the snapshot for a watcher,
// both staged and checked whole before they replace the table.
#include <algorithm>
#include <set>
#include <string>

#include "games/svara/Svara.h"
#include "online/ChatBar.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Shell.h"

namespace {

using table::U;

constexpr std::size_t kName = 12;
constexpr std::size_t kAmount = 30;
constexpr std::size_t kData = 2000;
constexpr int kMostHands = 1000000000;

// The received letters and the separators each needs ("a": two a seat, filled per table).
constexpr table::Letter kLetters[] = {
    {'a', 0, table::Receiver::NotHost, "seat list"},
    {'b', 1, table::Receiver::NotHost, "dealer"},
    {'c', 0},
    {'d', 1, table::Receiver::NotHost, "deck"},
    {'e', 3},
    {'f', 2},
    {'g', 1},
    {'h', 3},
    {'i', 1},
    {'j', 1, table::Receiver::Host, "end of hand"},
    {'k', 2, table::Receiver::NotHost, "table data"},
    {'l', 1},
    {'m', 4}, // the host's time-out move for a person's seat
    {'n', 0},
    {'o', 0},
    {'p', 1, table::Receiver::Host, "join request"},
    {'q', 1, table::Receiver::NotHost, "seat answer"},
    {'r', 0},
    {'s', 2},
    {'t', 0},
    {'u', 1},
    {'v', 1, table::Receiver::Watcher, "table snapshot"},
};
static_assert(std::size(kLetters) == 22);

} // namespace

using table::ComputerName;
using table::Flag;
using table::Money;
using table::NeedAmount;
using table::ParseAmount;

// ---- small readers ------------------------------------------------------------------------------------

std::string CSvara::OwnName() const {
    return table::OwnName(m_view);
}

bool CSvara::IsFreeSeat(int seat) const {
    return seat >= 2 && seat <= m_PlayerCount && m_Name[U(seat)] == ComputerName(seat) &&
           !m_seatChanged[U(seat)];
}

void CSvara::RestartCountdown() {
    m_TurnCountdown = m_TurnLimit;
}

std::optional<int> CSvara::ReadSeat(table::FieldReader& in, bool ownSeatToo) {
    return table::ReadSeat(in, m_PlayerCount, m_Watching, ownSeatToo);
}

// ---- the frame ----------------------------------------------------------------------------------------

std::span<const table::Letter> CSvara::GameLetters() const {
    return table::SeatLetters(m_letters, kLetters, m_PlayerCount);
}

bool CSvara::KnowsGameMessage(const std::string& letter) const {
    return table::KnowsLetter(*this, letter);
}

bool CSvara::OnGameMessage(std::string letter) {
    return table::ReceiveGameMessage(m_view, *this, letter);
}

void CSvara::ReportGameMessage(const std::string& text) {
    Log("report " + text);
    if (m_view) m_view->ReportToServer(text);
}

void CSvara::OnLetter(char l, table::FieldReader& in) {
    switch (l) {
    case 'a':
        OnSeatList(in);
        break;
    case 'b':
        OnDealer(in);
        break;
    case 'd':
        OnDeck(in);
        break;
    case 'e':
        OnSeatTaken(in);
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
    case 'm':
        OnTimeOutMove(in);
        break;
    case 'i':
        if (const auto seat = ReadSeat(in, false)) {
            // Only a person who sat out comes back, and only his own client says so.
            const bool person = m_controller[U(*seat)] == 3 || (m_Watching && *seat == 1);
            if (m_seatState[U(*seat)] != 1 || !person) {
                in.Report("come-back of a seat that did not sit out: " + std::to_string(*seat));
                break;
            }
            ComeBack(*seat);
            RestartCountdown();
        }
        break;
    case 'j':
        if (const auto seat = in.Number(2, std::max(m_PlayerCount, 2), "seat")) {
            m_SeatDone[U(*seat)] = true;
            if (m_TableCreator) m_SeatClock.PersonActed(*seat);
        }
        break;
    case 'k':
        OnTableData(in);
        break;
    case 'l':
        OnHostFlag(in);
        break;
    case 'p':
        OnJoinRequest(in);
        break;
    case 'q':
        OnSeatAnswer(in);
        break;
    case 's':
        OnSeatName(in);
        break;
    case 't':
        if (m_view) {
            m_view->ClearGame();
            m_view->ShowChatBar(false);
        }
        break;
    case 'u':
        if (const auto requester = in.Number(0, 999, "snapshot requester")) {
            m_stateRequested = true;
            SendTableSnapshot(*requester);
        }
        break;
    case 'v':
        if (const auto payload = in.Text(kData)) {
            m_staged.kind = SvaraStaged::Kind::Snapshot;
            table::TakeTableState(*this, *this, *payload);
        }
        break;
    default:
        break; // c, m, n, o, r: nothing
    }
}

// ---- the seats ----------------------------------------------------------------------------------------

void CSvara::OnSeatList(table::FieldReader& in) {
    const int n = m_PlayerCount;
    std::array<std::string, kSeatSlots> names;
    std::array<float, kSeatSlots> stacks{};
    if (!table::ReadNamesAndStacks(in, n, kName, names, stacks)) {
        in.Report("seat list out of range");
        return;
    }
    for (int s = 1; s <= n; ++s) {
        m_Name[U(s)] = names[U(s)];
        m_money[U(s)] = stacks[U(s)];
        if (m_view) m_view->OnSeatPlayerChanged(s);
    }
    InvalidateRect(svara::kTableRect, false);
}

void CSvara::OnSeatTaken(table::FieldReader& in) {
    const std::string raw = in.Text();
    const auto seat = in.Number(2, std::max(m_PlayerCount, 2), "seat");
    const std::string amount = in.Text();
    const auto stack = ParseAmount(amount);
    const std::string name = table::CleanName(raw, kName);
    if (!seat) return;
    if (name.empty() || name != raw || !stack) {
        in.Report("seat taker out of range: " + table::Quoted(raw) + " " + table::Quoted(amount));
        return;
    }
    const std::size_t s = U(*seat);
    if (m_phase == -1) {
        m_seatRemote[s] = true;
        m_SeatDone[s] = false;
        m_controller[s] = 3;
        m_Name[s] = name;
        m_money[s] = *stack;
        InvalidateSeatMoney(*seat);
        InvalidateSeatName(*seat);
        if (m_view) m_view->OnSeatPlayerChanged(*seat);
    } else {
        // The seat's computer plays the running hand out with its chips at every client; the person
        // sits down with the stack the server gave him at the next deal, at the host and everywhere.
        // The host hears of him at once and seats him after the hand; the others hear of him only
        // as the host does that, so that they seat him at the same deal.
        m_seatChanged[s] = true;
        m_seatNewName[s] = name;
        m_seatNewMoney[s] = *stack;
    }
    if (!m_TableCreator && !m_seated) InvalidateSitButton(*seat);
    if (CChatBar* bar = m_view ? m_view->ChatBar() : nullptr) {
        bar->RemoveWatcher(name);
        bar->AddChatLine(StateTitle(name + " <Login>"));
    }
}

void CSvara::OnPersonLeft(table::FieldReader& in) {
    const auto leaving = table::ExactName(in, in.Text(), kName, "leaving name");
    if (!leaving) return;
    const std::string& name = *leaving;
    table::EndPauseOf(*this, m_view, name);
    CChatBar* bar = m_view ? m_view->ChatBar() : nullptr;
    const int n = m_PlayerCount;
    // A watcher sees the table from the host's seat: its new host's snapshot follows.
    if (m_Watching && m_Name[1] == name) {
        if (bar) bar->AddChatLine(StateTitle(name + " <Logout>"));
        return;
    }
    for (int s = 2; s <= n; ++s) {
        const std::size_t u = U(s);
        if (m_Name[u] != name) continue;
        m_seatRemote[u] = false;
        m_controller[u] = 2;
        m_SeatDone[u] = true; // a computer is always ready
        if (m_seatState[u] != 3) m_seatState[u] = 2;
        m_Name[u] = ComputerName(s);
        if (m_view) table::RefreshLeaverPanels(*m_view, s, n);
        table::CloseSeatInfo(*this, m_view, s, m_seatPos[u]);
        if (m_view) m_view->OnSeatPlayerChanged(s);
        if (bar) bar->AddChatLine(StateTitle(name + " <Logout>"));
        if (m_phase == -1) {
            m_money[u] = 10 * m_buyIn;
            InvalidateSeatMoney(s);
        }
        InvalidateSeatName(s);
        if (!m_TableCreator && !m_seated) InvalidateSitButton(s);
        return;
    }
    if (table::ForgetWaitingPerson(m_seatNewName, m_seatChanged, n, name, bar)) return;
    ReportGameMessage("Razpadane na vrazkata s niakoi ot igrachite - ne e nameren takav user" + name);
}

void CSvara::OnHostFlag(table::FieldReader& in) {
    const auto flag = in.Text(2);
    if (flag && *flag == "1") {
        m_TableCreator = true;
        if (m_view) m_view->UpdateTableToolTips();
    } else if (flag && *flag == "0") {
        m_TableCreator = false;
    } else {
        in.Report("host flag out of range: " + table::Quoted(flag.value_or("")));
        return;
    }
    if (!m_TableCreator) return;
    m_Watching = false;
    m_lateJoiner = false;
    m_awaitingDealer = false;
    // The table is his now: his own moves are the table's as he makes them.
    m_ownMoves.Clear();
    for (int s = 2; s <= m_PlayerCount; ++s) {
        const std::size_t u = U(s);
        if (m_Name[u] != ComputerName(s)) {
            m_controller[u] = 3;
            m_seatRemote[u] = true;
            m_SeatDone[u] = false;
        } else {
            m_seatRemote[u] = false;
            m_controller[u] = 2;
            m_SeatDone[u] = true;
        }
    }
    // A hand already over: the new host waits for no end-of-hand message it could not have heard.
    if (m_phase >= 6)
        for (int s = 2; s <= m_PlayerCount; ++s)
            m_SeatDone[U(s)] = true;
    if (m_phase == 7) {
        m_phase = 6;
        m_handOver = true;
    }
    // The old host left between a svara and its deal: the new one deals it.
    if (FreshHand()) {
        NewHand();
        SendHands();
        SendDealMessages();
    }
    RestartCountdown();
}

void CSvara::OnJoinRequest(table::FieldReader& in) {
    const auto name = table::ExactName(in, in.Text(), kName, "join request");
    if (!name || !m_view) return;
    table::TurnAwayIgnored(*m_view, *name, [this](const std::string& text) { SendGame(text); });
}

void CSvara::Admitted() {
    m_Watching = false;
    m_seated = true;
    if (!m_view) return;
    table::StopWatching(*m_view);
    RestartCountdown();
    table::RearmSpeedTimers(*m_view);
    m_AnimationStep = platform::GetProfileInt("Options", "Speed[1]", 80);
}

void CSvara::OnSeatAnswer(table::FieldReader& in) {
    m_seatRequested = false;
    const auto code = in.Text(1);
    if (!code || !m_view) return;
    CGameHost& v = *m_view;
    if (*code == "0" || *code == "2") {
        table::LeaveRefusedTable(v, *code == "0");
    } else if (*code == "1") {
        m_lateJoiner = true;
        Admitted();
        // He watched from the host's seat; from now on seat 1 is his own, with his own chips.
        m_Name[1] = OwnName();
        m_money[1] = m_accountChips;
        m_controller[1] = 1;
        NewHand();
        m_phase = -2;
        InvalidateRect(svara::kTableRect, false);
        RunBox(Tr("Please wait for the next deal"), false);
    } else if (*code == "3") {
        RunBox(Tr("This place is occupied. Choose another."), false);
    } else if (*code == "4") {
        Admitted();
        InvalidateRect(svara::kTableRect, false);
        RunBox(Tr("Please wait for the start of the game."), false);
    }
}

void CSvara::OnSeatName(table::FieldReader& in) {
    const auto seat = in.Number(1, std::max(m_PlayerCount, 1), "seat");
    const std::string raw = in.Text();
    if (!seat) return;
    const auto name = table::ExactName(in, raw, kName, "seat name");
    if (!name) return;
    m_Name[U(*seat)] = *name;
    if (m_view) m_view->OnSeatPlayerChanged(*seat);
    const CPoint p = m_seatPos[U(*seat)];
    InvalidateRect(CRect(p.x - 3, p.y - 3, p.x + 120, p.y + 23), true);
}

// ---- the hand -----------------------------------------------------------------------------------------

void CSvara::TakeFirstAnteTurn() {
    const int n = m_PlayerCount;
    // The rule of every later ante turn.
    if (const int s = NextAnteSeat()) m_SeatOnTurn = s;
    bool someoneCanPay = false;
    for (int s = 1; s <= n; ++s)
        if (m_seatState[U(s)] == 3 && !m_paid[U(s)] && m_money[U(s)] > m_ante + m_minMoney)
            someoneCanPay = true;
    if (!someoneCanPay) {
        for (int k = 1, s = NextSeat(m_dealer); k <= n; ++k, s = NextSeat(s))
            if (m_seatState[U(s)] == 3) {
                m_SeatOnTurn = s;
                break;
            }
        StartDeal();
    }
}

bool CSvara::FreshHand() const {
    // Begun and not dealt yet: no card in any slot.
    for (int k = 1; k <= svara::kDeck; ++k)
        if (m_cardCode[U(k)] != 0) return false;
    return m_phase == 0;
}

bool CSvara::HandUnsettled() const {
    if (m_phase < 0 || m_phase == 7 || m_TableCreator) return false;
    bool dealt = false;
    for (int k = 1; k <= svara::kDeck; ++k)
        dealt = dealt || m_cardCode[U(k)] != 0;
    return dealt;
}

void CSvara::SettleBeforeNextHand() {
    // The host deals on once the seated people have settled; a watcher still showing the last hand
    // plays it out at once, so that its chips, pot and paid antes are those of every other client.
    for (int i = 0; i < 20000 && HandUnsettled(); ++i) {
        GameFlowStep();
        BiddingStep();
        GatherStep();
    }
}

void CSvara::OnDealer(table::FieldReader& in) {
    const auto seat = ReadSeat(in, true);
    if (!seat) return;
    // A person seated during a hand hears the dealer of a svara's replay he does not play.
    if (m_phase == -2) return;
    if (m_phase != 0) {
        in.Report("dealer out of phase " + std::to_string(m_phase));
        return;
    }
    m_dealer = *seat;
    m_awaitingDealer = false;
    TakeFirstAnteTurn();
    InvalidateRect(svara::kTableRect, false);
    RestartCountdown();
}

void CSvara::OnDeck(table::FieldReader& in) {
    const auto field = in.Text(96);
    if (!field) return;
    std::array<int, svara::kDeck + 1> deck{};
    std::set<int> seen;
    bool good = field->size() == 96;
    for (int k = 1; k <= svara::kDeck && good; ++k) {
        const auto code = table::WholeNumber(field->substr(U(3 * (k - 1)), 3), 107, 414);
        good = code && svara::IsSvaraCard(*code) && seen.insert(*code).second;
        deck[U(k)] = code.value_or(0);
    }
    if (!good) {
        in.Report("deck out of range: " + table::Quoted(*field));
        return;
    }
    // Whatever of his own went out in the last hand has come back by now (the host deals after his
    // word that it is over).
    m_ownMoves.Clear();
    SettleBeforeNextHand();
    if (!FreshHand()) {
        // The last hand is over at the host: its pot is paid out, no ante is paid yet, and the
        // stake is the table's.
        for (int s = 1; s <= m_PlayerCount; ++s)
            m_paid[U(s)] = false;
        m_ante = m_baseStake;
        m_pot = 0;
    }
    // A person the host has seated sits down here too, at the deal the host seated him for (the
    // server tells of him only then); a fresh hand is not begun again below.
    for (int s = 2; s <= m_PlayerCount; ++s)
        if (m_seatChanged[U(s)]) SeatNotedPerson(s);
    // A fresh hand (after a svara every client has begun it already) is not begun twice.
    if (m_phase != -1 && !FreshHand()) NewHand();
    for (int k = 1; k <= svara::kDeck; ++k)
        m_cardCode[U(k)] = deck[U(k)];
    LinkCardPictures();
    for (int s = 1; s <= m_PlayerCount; ++s) {
        const std::size_t u = U(s);
        if (m_money[u] <= 0) m_seatPresent[u] = false;
        if (s >= 2 && m_Name[u] != ComputerName(s)) {
            m_controller[u] = 3;
            m_seatRemote[u] = true;
            m_SeatDone[u] = false;
        }
    }
    m_phase = 0;
    // Every deck is followed by its dealer.
    m_awaitingDealer = !m_TableCreator;
    RestartCountdown();
    RepaintBetPanel(false);
}

void CSvara::OnAction(table::FieldReader& in, bool withAmount) {
    const std::string code = in.Text();
    std::string amountField;
    std::optional<float> amount;
    if (withAmount) {
        amountField = in.Text();
        amount = ParseAmount(amountField);
    }
    const std::string seatField = in.Text();
    // A person seated during a hand hears the rest of it, his own seat's computer too; he plays
    // from the next one.
    if (m_phase == -2) return;
    const auto seat = table::WholeNumber(seatField, 1, std::max(m_PlayerCount, 1));
    // A person hears his own move back at its place among everybody's.
    const bool ownBack = seat && *seat == 1 && !m_Watching && !m_TableCreator;
    if (!seat || (*seat == 1 && !m_Watching && !ownBack)) {
        in.Report("seat out of range: " + table::Quoted(seatField));
        return;
    }
    const char* codes = withAmount ? "345" : "0136";
    if (code.size() != 1 || std::string(codes).find(code[0]) == std::string::npos) {
        in.Report("action out of range: " + table::Quoted(code));
        return;
    }
    // No amount passes the limit: a bet or raise to match at most the buy-in, a blind below it.
    if (withAmount && (!amount || *amount > m_buyIn + 0.001f)) {
        in.Report("amount out of range: " + table::Quoted(amountField));
        return;
    }
    if (ownBack) {
        // One that was not on its way is a copy this client sent beside its own move: nobody else's
        // business, so not reported.
        if (m_ownMoves.CameBack() == table::OwnMoves::Back::None) Log("own action back unasked: " + code);
        BiddingStep();
        return;
    }
    // The server lets an action through only from the seat it names or, for a seat no person holds,
    // from the host; a seat this client plays itself is nobody else's to move.
    if (SendsFor(*seat)) {
        in.Report("action for a seat played here: " + code + " seat " + std::to_string(*seat));
        return;
    }
    // Whether it is offered is decided at its seat's turn, alike at every client.
    QueueMessage(table::QueuedAction(code[0], *seat, withAmount ? amountField : std::string()));
    BiddingStep();
    if (!withAmount) RestartCountdown();
}

void CSvara::OnTimeOutMove(table::FieldReader& in) {
    // The host's move for a person's seat whose time ran out at the host: everybody, the host and
    // that person too, takes it at that seat's turn where it stands among the seat's own actions,
    // and only for the turn it was made for: a move of his own that came first leaves it nothing.
    const std::optional<int> named = table::ReadSeat(in, m_PlayerCount, m_Watching, true);
    const auto move = table::ReadTimeOutMove(in, named, "136", 2, "phase");
    if (!move || m_phase == -2) return;
    const std::optional<int> seat = move->seat;
    // Only a person's seat runs out on the host's clock, never the host's own nor a computer's.
    const bool person = *seat == 1       ? !m_TableCreator && !m_Watching
                        : m_TableCreator ? m_seatRemote[U(*seat)]
                                         : m_Name[U(*seat)] != ComputerName(*seat);
    if (!person) {
        in.Report("time-out move for seat " + std::to_string(*seat) + " that no person holds");
        return;
    }
    // Before his own move of that turn in the server's order: his table goes back to the turn.
    if (*seat == 1) TakeBackOwnMove(move->phase, move->amount);
    QueueMessage("t" + std::string(1, move->code) + (*seat < 10 ? "0" : "") + std::to_string(*seat) +
                 std::to_string(move->phase) + move->amountText);
    BiddingStep();
}

void CSvara::OnTableData(table::FieldReader& in) {
    const auto kind = in.Text(1);
    const auto payload = in.Text(kData);
    if (!kind || !payload) return;
    // Only a watcher or a person seated during a hand takes the host's table.
    if (!m_Watching && !m_lateJoiner) return;
    if (*kind == "s" || *kind == "m") SettleBeforeNextHand();
    using Kind = SvaraStaged::Kind;
    if (*kind == "i")
        m_staged.kind = Kind::State;
    else if (*kind == "s")
        m_staged.kind = Kind::States;
    else if (*kind == "m")
        m_staged.kind = Kind::Stacks;
    else {
        in.Report("table data of no kind: " + table::Quoted(*kind));
        return;
    }
    // The seat states and stacks change no seat's actions still to come: they wait for their
    // seats' turns as at every other client (the kit's state clears the queues).
    const std::vector<std::string> waiting = m_Queue.slot;
    table::TakeTableState(*this, *this, *payload);
    if (m_staged.kind == Kind::States || m_staged.kind == Kind::Stacks) m_Queue.slot = waiting;
}

// ---- what the host and the seats send ------------------------------------------------------------------

void CSvara::StartOnlineTable() {
    if (!m_TableCreator || m_phase != -1) return;
    m_stakesSet = false;
    RepaintBetPanel(true);
    SendGame("F");
    for (int s = 2; s <= m_PlayerCount; ++s) {
        const std::size_t u = U(s);
        if (m_Name[u] != ComputerName(s)) {
            SendGame("C|" + std::to_string(s) + "|" + m_Name[u]);
            m_seatRemote[u] = true;
            m_controller[u] = 3;
            m_SeatDone[u] = false;
            if (m_money[u] <= 0) {
                m_seatPresent[u] = false;
                m_seatState[u] = 4;
            }
        } else {
            m_seatRemote[u] = false;
            m_controller[u] = 2;
            m_SeatDone[u] = true;
        }
    }
    SendGame("G");
    SendHands();
    // The first hand's dealer too: no client has one from any other message.
    SendDealMessages();
    m_phase = 0;
    TakeFirstAnteTurn();
    RestartCountdown();
    InvalidateRect(svara::kTableRect, false);
}

void CSvara::RequestBuyIn(int seat) {
    if (m_seatRequested || m_TableCreator || m_seated || !IsFreeSeat(seat)) return;
    if (2 * m_buyIn <= m_accountChips) {
        m_seatRequested = true;
        m_requestedSeat = seat;
        SendGame("$|b|" + std::to_string(seat));
        return;
    }
    platform::AfxMessageBox(Tr("You have no enough fun money") + "!", MB_OK);
    platform::OpenWebPage(Tr("registration_online"));
}

void CSvara::ImBack() {
    ComeBack(1);
    if (SendsFor(1)) SendGame("$|h");
}

std::string CSvara::DeckFor(int seat) const {
    const int n = m_PlayerCount;
    std::string out;
    const auto add = [&](int from, int to) {
        for (int k = from; k <= to; ++k)
            out += std::to_string(m_cardCode[U(k)]);
    };
    add(3 * seat - 2, 3 * n);
    add(1, 3 * seat - 3);
    add(3 * n + 1, svara::kDeck);
    return out;
}

void CSvara::SendHands() {
    if (!m_TableCreator) return;
    for (int s = 2; s <= m_PlayerCount; ++s)
        if (m_seatRemote[U(s)]) SendGame("$|c|" + std::to_string(s) + "|" + DeckFor(s));
    // The watchers see the host's own numbering.
    if (m_stateRequested) SendGame("$|c|1|" + DeckFor(1));
}

void CSvara::SendDealMessages() {
    if (m_TableCreator) SendGame("$|i|" + std::to_string(m_dealer));
}

void CSvara::SendSeatMoney() {
    if (m_TableCreator && m_stateRequested) SendGame(table::StacksMessage(m_money, m_PlayerCount));
}

void CSvara::AdmitWaitingPlayers() {
    if (!m_TableCreator) return;
    if (m_stateRequested) SendGame(table::SeatStatesMessage(m_seatState, m_PlayerCount));
    for (int s = 2; s <= m_PlayerCount; ++s) {
        const std::size_t u = U(s);
        if (!m_seatChanged[u] || m_seatNewName[u].empty()) continue;
        SendTableState(s);
        m_Name[u] = m_seatNewName[u];
        if (m_view) m_view->OnSeatPlayerChanged(s);
        // He keeps the stack the server named when he took the seat: no seat is emptied as he comes.
        m_money[u] = m_seatNewMoney[u];
        m_seatNewName[u].clear();
        InvalidateSeatName(s);
        InvalidateSeatMoney(s);
        // Waiting for the next hand, which is about to start: a newcomer's state 4 would never end.
        m_seatState[u] = 2;
        m_controller[u] = 3;
        m_SeatDone[u] = false;
        m_seatRemote[u] = true;
    }
}

void CSvara::InvalidateSeatName(int seat) {
    const auto one = [&](int s) {
        const CPoint p = m_seatPos[U(s)];
        InvalidateRect(CRect(p.x - 2, p.y - 2, p.x + 120, p.y + 20), true);
    };
    if (seat == 0)
        for (int s = 1; s <= m_PlayerCount; ++s)
            one(s);
    else if (seat >= 1 && seat <= m_PlayerCount)
        one(seat);
}

void CSvara::InvalidateSeatMoney(int seat) {
    if (seat == 0) {
        for (int s = 1; s <= m_PlayerCount; ++s) {
            const CPoint p = m_seatPos[U(s)];
            InvalidateRect(CRect(p.x, p.y + 16, p.x + 100, p.y + 28), true);
        }
    } else if (seat >= 1 && seat <= m_PlayerCount) {
        const CPoint p = m_seatPos[U(seat)];
        InvalidateRect(CRect(p.x, p.y + 16, svara::kTableRect.right, p.y + 28), true);
    }
}

void CSvara::InvalidateSitButton(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    const CPoint p = m_seatPos[U(seat)];
    InvalidateRect(CRect(p.x + 70, p.y - 10, p.x + 70 + m_picSit.m_Width, p.y - 10 + m_picSit.m_Height),
                   false);
}

// ---- the table state and the snapshot -------------------------------------------------------------------

std::string CSvara::TableHead(int target) const {
    const int n = std::max(m_PlayerCount, 1);
    // The target's numbering (he is seat 1); 0 keeps this client's own.
    const auto rel = [&](int x) { return target > 0 && x >= 1 && x <= n ? (x + n - target) % n + 1 : x; };
    std::string r;
    const auto num = [&](int v) { r += std::to_string(v) + "?"; };
    const auto money = [&](float v) { r += Money(v) + "?"; };
    const auto flag = [&](bool b) { r += Flag(b) + "?"; };
    num(m_phase);
    num(rel(m_SeatOnTurn));
    num(rel(m_dealer));
    num(rel(m_lastActor));
    money(m_pot);
    flag(m_dealing);
    flag(m_Moving);
    flag(m_chipsMoving);
    flag(m_collecting);
    flag(m_labelShown);
    flag(m_moneyQuestionAsked);
    num(rel(m_labelSeat));
    num(m_labelAction);
    money(m_labelAmount);
    num(m_handNumber);
    num(m_chipsSeat);
    num(m_MoveItem);
    return r;
}

std::string CSvara::SeatRecord(int seat) const {
    const std::size_t u = U(seat);
    std::string r = std::to_string(m_seatState[u]) + "?";
    for (float v : {m_money[u], m_bet[u], m_handTotal[u]})
        r += Money(v) + "?";
    r += Flag(m_seatPresent[u]) + "?" + Flag(m_inHand[u]) + "?" + m_seatNewName[u] + "?" +
         Flag(m_seatChanged[u]) + "?" + Money(m_seatTotal[u]) + "?" + m_Name[u] + "?";
    return r;
}

std::string CSvara::TableStateText(int target) const {
    std::string r = TableHead(target);
    for (int t = target + 1; t <= m_PlayerCount; ++t)
        r += SeatRecord(t);
    for (int t = 1; t < target; ++t)
        r += SeatRecord(t);
    return r;
}

std::string CSvara::TableSnapshotText() const {
    std::string r = TableHead(0);
    for (int t = 1; t <= m_PlayerCount; ++t)
        r += SeatRecord(t);
    for (int k = 1; k <= svara::kDeck; ++k)
        r += std::to_string(m_cardCode[U(k)]) + "?";
    // What a hand after a svara and a running betting need besides: the ante, the blind, the bet to
    // match, and each seat's paid ante and actions.
    r += Money(m_ante) + "?" + Money(m_blind) + "?" + Money(m_toCall) + "?";
    for (int t = 1; t <= m_PlayerCount; ++t)
        r += Flag(m_paid[U(t)]) + "?" + std::to_string(m_raises[U(t)]) + "?";
    return r;
}

void CSvara::SendTableState(int seat) {
    if (seat < 2 || seat > m_PlayerCount) return;
    SendGame("$|a|" + std::to_string(seat) + "|i|" + TableStateText(seat));
}

void CSvara::SendTableSnapshot(int requester) {
    SendGame("$|z|" + std::to_string(requester) + "|" + TableSnapshotText());
}

bool CSvara::StageTableState(table::StateItems& it, std::string& why) {
    using Kind = SvaraStaged::Kind;
    const Kind kind = m_staged.kind;
    m_staged = SvaraStaged{};
    m_staged.kind = kind;
    SvaraStaged& st = m_staged;
    const int n = m_PlayerCount;
    if (n < 2 || n >= kSeatSlots) return why = "no seats", false;
    // Each item names itself: the report says which one failed.
    if (kind == Kind::States || kind == Kind::Stacks) {
        for (int s = 1; s <= n && it.Good(); ++s) {
            if (kind == Kind::States)
                st.states[U(s)] = it.NeedNumber(0, 4);
            else
                st.stacks[U(s)] = NeedAmount(it);
        }
        it.Name(kind == Kind::States ? "seat states out of range" : "stacks out of range");
        it.Require(it.Done());
        it.Name("items after the seats");
        return it.Good();
    }
    st.phase = it.NeedNumber(-2, 7);
    it.Name("phase out of range");
    st.turn = it.NeedNumber(0, n);
    st.dealer = it.NeedNumber(0, n);
    st.lastActor = it.NeedNumber(0, n);
    it.Name("seat on turn, dealer or last actor out of range");
    st.pot = NeedAmount(it);
    it.Name("pot out of range");
    for (bool& f : st.flags)
        f = it.NeedFlag();
    it.Name("table flags out of range");
    st.labelSeat = it.NeedNumber(0, n);
    st.labelAction = it.NeedNumber(0, 8);
    st.labelAmount = NeedAmount(it);
    it.Name("action label out of range");
    st.handNumber = it.NeedNumber(0, kMostHands);
    it.Name("hand number out of range");
    st.chipsSeat = it.NeedNumber(0, svara::kFlyingPile);
    it.Require(st.chipsSeat <= n || st.chipsSeat == svara::kFlyingPile);
    st.movingItem = it.NeedNumber(0, 52);
    it.Name("moving chips or card out of range");
    const bool snapshot = kind == Kind::Snapshot;
    for (int t = snapshot ? 1 : 2; t <= n && it.Good(); ++t) {
        SvaraStagedSeat& seat = st.seats[U(t)];
        seat.state = it.NeedNumber(0, 4);
        it.Name("seat state out of range");
        seat.money = NeedAmount(it);
        seat.bet = NeedAmount(it);
        seat.handTotal = NeedAmount(it);
        it.Name("seat chips out of range");
        seat.present = it.NeedFlag();
        seat.inHand = it.NeedFlag();
        it.Name("seat flags out of range");
        const auto newName = it.Next();
        it.Require(newName && table::CleanName(*newName, kName) == *newName);
        it.Name("seat's new name out of range");
        seat.newName = newName.value_or("");
        seat.changed = it.NeedFlag();
        it.Name("seat flags out of range");
        seat.seatTotal = NeedAmount(it);
        it.Name("seat chips out of range");
        seat.name = it.NeedName(kName);
        it.Require(!seat.name.empty());
        it.Name("seat name out of range");
    }
    if (snapshot) {
        // The 32 cards once each, or a slot not dealt yet.
        std::set<int> seen;
        for (int k = 1; k <= svara::kDeck && it.Good(); ++k) {
            const int code = it.NeedNumber(0, 414);
            it.Require(code == 0 || svara::IsSvaraCard(code));
            it.Name("card out of range");
            it.Require(code == 0 || seen.insert(code).second);
            it.Name("a card twice");
            st.cards[U(k)] = code;
        }
        st.ante = NeedAmount(it);
        st.blind = NeedAmount(it);
        st.toCall = NeedAmount(it);
        it.Require(st.ante > 0 && st.blind <= m_buyIn + 0.001f && st.toCall <= m_buyIn + 0.001f);
        it.Name("stakes out of range");
        for (int t = 1; t <= n && it.Good(); ++t) {
            st.seats[U(t)].paid = it.NeedFlag();
            st.seats[U(t)].raises = it.NeedNumber(0, 1000);
        }
        it.Name("seat ante or raises out of range");
    }
    it.Require(it.Done());
    it.Name("items after the table");
    return it.Good();
}

void CSvara::RefuseTableState(const std::string& why) {
    ReportGameMessage("Svara table state refused" + (why.empty() ? std::string() : ": " + why));
}

void CSvara::ApplyStagedState() {
    using Kind = SvaraStaged::Kind;
    const SvaraStaged& st = m_staged;
    const int n = m_PlayerCount;
    if (st.kind == Kind::States || st.kind == Kind::Stacks) {
        for (int s = 1; s <= n; ++s) {
            if (st.kind == Kind::States)
                m_seatState[U(s)] = st.states[U(s)];
            else
                m_money[U(s)] = st.stacks[U(s)];
        }
        InvalidateRect(svara::kTableRect, false);
        return;
    }
    const bool snapshot = st.kind == Kind::Snapshot;
    if (!snapshot) {
        // The host's hand is over: the next one begins with no ante paid, at the table's stake.
        for (int s = 1; s <= n; ++s)
            m_paid[U(s)] = false;
        m_ante = m_baseStake;
    }
    NewHand();
    m_awaitingDealer = false; // the host's turn and dealer follow
    m_phase = st.phase;
    m_SeatOnTurn = st.turn;
    m_dealer = st.dealer;
    m_lastActor = st.lastActor;
    m_pot = st.pot;
    m_dealing = st.flags[0];
    if (m_dealing) PlayEffect("deal");
    m_Moving = st.flags[1];
    m_chipsMoving = st.flags[2];
    m_collecting = st.flags[3];
    m_labelShown = st.flags[4];
    m_moneyQuestionAsked = st.flags[5];
    m_labelSeat = st.labelSeat;
    m_labelAction = st.labelAction;
    m_labelAmount = st.labelAmount;
    m_handNumber = st.handNumber;
    m_chipsSeat = st.chipsSeat;
    m_MoveItem = st.movingItem;
    for (int t = snapshot ? 1 : 2; t <= n; ++t) {
        const std::size_t u = U(t);
        const SvaraStagedSeat& seat = st.seats[u];
        m_seatState[u] = seat.state;
        m_money[u] = seat.money;
        m_bet[u] = seat.bet;
        m_handTotal[u] = seat.handTotal;
        m_seatPresent[u] = seat.present;
        m_inHand[u] = seat.inHand;
        // The host's notes of waiting persons carry no stack: the server tells this client of
        // each of them, with his stack, as the host seats him.
        m_seatTotal[u] = seat.seatTotal;
        m_Name[u] = seat.name;
        if (t >= 2) {
            bool computer = false;
            for (int j = 2; j <= n; ++j)
                if (seat.name == ComputerName(j)) computer = true;
            // A computer is named after its seat in the receiver's numbering, and always ready.
            if (computer) {
                m_Name[u] = ComputerName(t);
                m_SeatDone[u] = true;
            }
            m_controller[u] = computer ? 2 : 3;
            m_seatRemote[u] = !computer;
        }
        SplitIntoChips(m_bet[u], m_chipPiles[u], m_blindUnit);
        if (m_view) m_view->OnSeatPlayerChanged(t);
    }
    if (snapshot) {
        m_ante = st.ante;
        m_blind = st.blind;
        m_toCall = st.toCall;
        for (int t = 1; t <= n; ++t) {
            m_paid[U(t)] = st.seats[U(t)].paid;
            m_raises[U(t)] = st.seats[U(t)].raises;
        }
        for (int k = 1; k <= svara::kDeck; ++k)
            m_cardCode[U(k)] = st.cards[U(k)];
        // The cards dealt lie at their seats; a deal still running goes on from the deck.
        for (int s = 1; s <= n; ++s)
            if (m_inHand[U(s)] && !m_dealing)
                for (int k = 3 * s - 2; k <= 3 * s; ++k)
                    m_ItemPos[U(k)] = m_itemTarget[U(k)];
        if (m_phase >= 2)
            for (int k = 1; k <= 3; ++k)
                m_faceUp[U(k)] = true;
        if (m_phase >= 5)
            for (int k = 1; k <= svara::kDeck; ++k)
                m_faceUp[U(k)] = true;
        for (int s = 1; s <= n; ++s)
            m_handValue[U(s)] = m_phase >= 2 && m_inHand[U(s)] ? HandValue(s) : 0;
    }
    // A hand paid out waits for the next deal as every client's does.
    m_handOver = (m_phase == 6 && m_pot < 0.005f && !m_chipsMoving) || m_phase == 7;
    ScatterPotChips();
    LinkCardPictures();
    if (m_MoveItem > 0 && m_Moving)
        StartMove(m_ItemPos[U(m_MoveItem)], m_itemTarget[U(m_MoveItem)], m_MoveItem);
    InvalidateRect(svara::kTableRect, false);
}

void CSvara::SeatNotedPerson(int seat) {
    const std::size_t u = U(seat);
    if (!m_seatChanged[u]) return;
    if (!m_seatNewName[u].empty()) {
        m_Name[u] = m_seatNewName[u];
        m_money[u] = m_seatNewMoney[u];
        m_seatState[u] = 2;
    }
    m_seatRemote[u] = true;
    m_SeatDone[u] = false;
    m_controller[u] = 3;
    m_seatNewName[u].clear();
    m_seatChanged[u] = false;
    InvalidateSeatMoney(seat);
    InvalidateSeatName(seat);
    if (m_view) m_view->OnSeatPlayerChanged(seat);
}

// ---- seats that wait (the table kit's hooks; the host seats them itself between hands) -----------------

void CSvara::SendTableText(const std::string& text) {
    if (!text.empty()) SendGame(text);
}

bool CSvara::IsWaiting(int seat) const {
    return seat >= 2 && seat < kSeatSlots && m_seatChanged[U(seat)] && !m_seatNewName[U(seat)].empty();
}

std::string CSvara::WaitingName(int seat) const {
    return m_seatNewName[U(seat)];
}

void CSvara::ClearWaiting(int seat) {
    m_seatNewName[U(seat)].clear();
}

void CSvara::SetSeatReady(int seat, bool ready) {
    m_SeatDone[U(seat)] = ready;
}
