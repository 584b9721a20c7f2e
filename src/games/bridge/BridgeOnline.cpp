// The bridge table's game messages: what the host sends at the start of the table and of every
// deal, every letter a client receives, and the table state that brings a watcher in. Everything
// read here comes from the network: each field is taken whole and held to its range, and a message
// that does not fit is reported and dropped.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/bridge/Bridge.h"
#include "games/table/ChipTable.h"
#include "games/table/TableKit.h"
#include "online/ChatBar.h"
#include "online/Dlg432Players.h"
#include "platform/MessageBox.h"

namespace {

using table::U;

const CRect kStatusArea(628, 475, 780, 511);
constexpr std::size_t kName = 12;           // a seat name as the table reads it
constexpr std::size_t kUserName = 20;       // a user name as the server knows it
constexpr std::size_t kStateLength = 65536; // a table state, however long the match has run
// How often a watcher's waiting deal header is put back (one tick of the pump each) before the
// new deal is taken anyway.
constexpr int kMostHeaderHolds = 400;

// The separators each letter needs in the buffer before its fields are read. The deal header's
// three digits travel as one field.
constexpr table::Letter kLetters[] = {
    {'a', 1, table::Receiver::NotHost, "seat name"},
    {'b', 2, table::Receiver::NotHost, "deal header"},
    {'c', 1, table::Receiver::NotHost, "dealt card"},
    {'d', 2},
    {'e', 0},
    {'f', 2},
    {'g', 1},
    {'h', 0},
    {'i', 0},
    {'j', 0},
    {'k', 1},
    {'l', 1},
    {'m', 0},
    {'n', 0},
    {'o', 1},
    {'p', 3},
    {'q', 1, table::Receiver::NotHost, "join answer"},
    {'r', 4, table::Receiver::NotHost, "score row"},
    {'s', 2},
    {'t', 0},
    {'u', 1, table::Receiver::Player, "table state request"},
    {'v', 1, table::Receiver::Watcher, "table state"},
    {'w', 2},
    {'x', 3},
};

// The rows of a score table that the sheet holds, at most as many as a sheet may grow to.
int RowsHeld(const std::vector<RubberScoreRow>& rows) {
    return static_cast<int>(std::min(rows.size(), static_cast<std::size_t>(CRubberResult::kMaxRows)));
}

using bridge::IsNatural;

bool IsTrumpCode(int code) {
    return code >= 502 && code <= 514;
}

// A call's code as a bid value carries it: 0 Pass, 100 Double, 200 Redouble, level * 10 + strain.
bool IsCallCode(int code) {
    if (code == 0 || code == 100 || code == 200) return true;
    return code / 10 >= 1 && code / 10 <= 7 && code % 10 >= 1 && code % 10 <= 5;
}

BridgeCall CallOf(int code) {
    if (code == 100) return {0, 0, 1};
    if (code == 200) return {0, 0, 2};
    return {code / 10, code % 10, 0};
}

// The card as dealt: a trump code back to its suit.
int Natural(int code, int strain) {
    return IsTrumpCode(code) && strain >= 1 && strain <= 4 ? strain * 100 + code % 100 : code;
}

// The seat of the host's seat `hostSeat` for the person at the host's seat `r`.
int SeenFrom(int hostSeat, int r) {
    return ((hostSeat - r) % 4 + 4) % 4 + 1;
}

// A vulnerability for the other side's eyes: side 1 and side 2 change places.
int OtherSide(int v) {
    return v == 1 ? 2 : v == 2 ? 1 : v;
}

} // namespace

// What a received table state holds until it is applied whole.
struct BridgeStagedState {
    std::array<std::string, 5> name;
    int phase = 0, strain = 0, level = 0, tricks = 0;
    std::array<int, 14> winner{};
    int onTurn = 0, leader = 0, dealer = 0;
    std::array<int, 5> tableCard{};
    std::array<int, 4> trickCard{};
    int arrow = 0, toBid = 0, passes = 0, moveItem = 0, doubled = 0, redoubled = 0, doubler = 0;
    int bidCount = 0, vulnerability = 0, dummy = 0, dealNumber = 0;
    bool dealing = false, moving = false;
    std::array<int, 53> hand{};
    std::array<CPoint, 53> pos{};
    std::vector<RubberScoreRow> trickRows, bonusRows;
    std::vector<std::pair<std::string, std::string>> impRows;
    std::array<int, 53> dealRecord{};
    bool rubberWon = false;
    int lastCaller = -1; // -1: not in the record
    // The auction replayed from the history: what the record does not carry itself.
    std::vector<int> history;
    std::array<std::vector<BidRecord>, 4> seatBids;
    int contractBidder = 0, declarer = 0;
    std::vector<int> queuedCalls, queuedCards; // move * 10 + sender
};

// ---- the host's start messages ------------------------------------------------------------------

void CBridge::SendSeatMessages() {
    static constexpr char kLetter[] = {0, 0, 'a', 'd', 'g'};
    for (int r = 2; r <= 4; ++r) {
        if (!m_SeatPerson[U(r)]) continue;
        // His seats 2, 3 and 4: the host's seats after his own.
        for (int k = 1; k <= 3; ++k)
            SendGame(std::string("$|") + kLetter[r] + "|" + m_Name[U((r - 1 + k) % 4 + 1)]);
    }
    if (m_WatchersPresent) SendGame("$|t|1|" + m_Name[2] + "|" + m_Name[3] + "|" + m_Name[4]);
}

void CBridge::SendDealMessages() {
    static constexpr char kLetter[] = {0, 0, 'b', 'e', 'h'};
    const int v = m_Vulnerability >= 0 && m_Vulnerability <= 3 ? m_Vulnerability : 0;
    const int first = m_ImpResult.m_nFirstZone;
    const int w = first >= 0 && first <= 3 ? first : 0;
    for (int r = 2; r <= 4; ++r) {
        if (!m_SeatPerson[U(r)]) continue;
        const bool otherSide = r != 3;
        const int dv = otherSide ? OtherSide(v) : v, dw = otherSide ? OtherSide(w) : w;
        SendGame(std::string("$|") + kLetter[r] + "|" + std::to_string(SeenFrom(m_dealer, r)) +
                 std::to_string(dv) + std::to_string(dw));
    }
    if (m_WatchersPresent)
        SendGame("$|*|a|" + std::to_string(m_dealer) + std::to_string(v) + std::to_string(w));
}

void CBridge::SendHands() {
    static constexpr char kLetter[] = {0, 0, 'c', 'f', 'i'};
    const auto send = [this](char letter, int from) {
        for (int k = 0; k < 52; ++k)
            SendGame(std::string("$|") + letter + "|" + std::to_string(m_hand[(from - 1 + k) % 52 + 1]));
    };
    for (int r = 2; r <= 4; ++r) {
        if (!m_SeatPerson[U(r)]) continue;
        m_SeatReady[U(r)] = false;
        send(kLetter[r], (r - 1) * 13 + 1);
    }
    if (m_WatchersPresent) send('j', 1);
}

void CBridge::SendSeatNamesToJoiner(int seat) {
    if (seat < 2 || seat > 4) return;
    std::string text = "$|t|" + std::to_string(seat);
    for (int k = 1; k <= 3; ++k)
        text += "|" + m_Name[U((seat - 1 + k) % 4 + 1)];
    SendGame(text);
}

void CBridge::InvalidateClockArea() {
    Invalidate(kStatusArea, false);
}

void CBridge::InvalidateNameBoxes() {
    for (int s = 1; s <= m_PlayerCount && s <= 4; ++s) {
        const CPoint n = m_NamePos[U(s)];
        Invalidate(CRect(n.x - 2, n.y - 2, n.x + 120, n.y + 20), true);
    }
}

// ---- receiving ----------------------------------------------------------------------------------

std::span<const table::Letter> CBridge::GameLetters() const {
    return kLetters;
}

bool CBridge::KnowsGameMessage(const std::string& letter) const {
    return table::KnowsLetter(*this, letter);
}

bool CBridge::WatcherDealPending() const {
    if (!m_Watching) return false;
    const bool calls = HasMessage2() && m_Phase <= 2 && !AuctionOver();
    const bool cards = HasMessage() && m_Phase >= 3 && m_Phase <= 7 && m_tricksPlayed < 13;
    // A deal played out (or passed out in duplicate) is still to be scored: its last trick goes,
    // the hands show and the end of the deal books it onto the sheet.
    const bool scoring = (m_Phase == 6 && m_tricksPlayed == 13) || m_Phase == 7 || m_Phase == 8;
    return calls || cards || scoring;
}

bool CBridge::OnGameMessage(std::string letter) {
    if (!m_pView) return true;
    // A watcher has no say in when the next deal comes: the deal on its table is played out from
    // its queues first, so that it sees every call and card of it.
    if (letter == "b" && WatcherDealPending() && m_HeaderHolds < kMostHeaderHolds) {
        ++m_HeaderHolds;
        m_pView->IsMessageComplete(1 << 30, "$|b|"); // never whole: it goes back and waits
        return false;
    }
    if (letter == "b") m_HeaderHolds = 0;
    return table::ReceiveGameMessage(m_pView, *this, letter);
}

void CBridge::ReceiveTimeOut(char letter, table::FieldReader& in) {
    const bool card = letter == 'x';
    const auto seat = in.Number(1, 4, "time-out seat");
    const auto turn = in.Number(0, card ? 51 : kMaxCalls - 1, "time-out turn");
    std::optional<int> code = 0;
    if (card) {
        const std::string f = in.Text();
        code = table::WholeNumber(f, 102, 514);
        if (!code || !(bridge::IsNatural(*code) || IsTrumpCode(*code))) {
            in.Report("time-out card out of range: " + table::Quoted(f));
            return;
        }
    }
    if (!seat || !turn) return;
    Log(std::string("time-out ") + (card ? "card " : "call ") + std::to_string(*seat) + " " + std::to_string(*turn));
    // Before this client's own move for that seat, still on its way: that one is refused everywhere.
    if (!m_TableCreator && !m_Watching) TakeBackCrossedOwnMove(card, *seat, *turn);
    std::string entry = "t" + std::to_string(*seat) + "/" + std::to_string(*turn);
    if (!card) {
        QueueMessage2(entry);
        // This client's own box is still up: the host's Pass came first in the server's order.
        if (m_BiddingBoxOpen && m_biddingSeat == 0 && TakeOwnTimeOutCall()) m_BiddingBox.OnPass();
        BiddingStep();
        return;
    }
    QueueMessage(entry + "/" + std::to_string(*code));
    PlayStep();
}

void CBridge::OnLetter(char l, table::FieldReader& in) {
    CGameHost& v = *m_pView;
    switch (l) {
    case 'a':
        OnSeatName(in);
        break;
    case 'b':
        OnDealHeader(in);
        break;
    case 'c':
        OnDealtCard(in);
        break;
    case 'd': {
        const std::string f = in.Text();
        const auto value = table::WholeNumber(f, 1000, 4999);
        const auto sender = in.Number(1, 4, "sender");
        if (!value || !IsCallCode(*value % 1000)) {
            in.Report("call out of range: " + table::Quoted(f));
            break;
        }
        if (!sender) break;
        // Its own calls come back to a client where the server put them: the host's need nothing
        // (but one it sent before it took the table over).
        if (*sender == 1 && !m_Watching) {
            if (!m_TableCreator || m_OwnMove || m_CrossedOwnMove) OwnMoveCameBack(false, *value % 1000);
            break;
        }
        // The label of the seat before the seat to bid.
        const int before = m_biddingSeat == 1 ? 4 : m_biddingSeat == 3 ? 2 : m_biddingSeat == 4 ? 3 : 0;
        if (before > 0) EraseLabel(before, 50);
        // The call's seat digit is in the sender's numbering.
        const int named = (*sender - 1 + *value / 1000 - 1) % 4 + 1;
        QueueMessage2(bridge::QueuedMove(named * 1000 + *value % 1000, *sender, PersonSeats()));
        // While this client's own call is due, nobody else's can be.
        if (m_BiddingBoxOpen) RefuseQueuedCalls();
        BiddingStep();
        break;
    }
    case 'e':
    case 'm':
    case 'n':
        break;
    case 'w':
    case 'x':
        ReceiveTimeOut(l, in);
        break;
    case 'f': {
        const std::string f = in.Text();
        const auto card = table::WholeNumber(f, 102, 514);
        const auto sender = in.Number(1, 4, "sender");
        if (!card || !(IsNatural(*card) || IsTrumpCode(*card))) {
            in.Report("card out of range: " + table::Quoted(f));
            break;
        }
        if (!sender) break;
        // A person's client hears its own cards back where the server put them (a host only those
        // it sent before it took the table over).
        if (*sender == 1 && !m_Watching) {
            OwnMoveCameBack(true, *card);
            break;
        }
        if (!m_Pause.empty()) {
            m_Pause.clear();
            InvalidateClockArea();
        }
        QueueMessage(bridge::QueuedMove(*card, *sender, PersonSeats()));
        PlayStep();
        break;
    }
    case 'g':
        OnPlayerLeft(in);
        break;
    case 'h':
    case 'i':
    case 'j': {
        const int seat = l - 'h' + 2;
        m_SeatReady[U(seat)] = true;
        if (m_TableCreator) m_SeatClock.ClearTimeouts(seat);
        break;
    }
    case 'k': {
        const std::string f = in.Text();
        if (f == "2" || f == "3" || f == "4")
            m_SeatPerson[U(f[0] - '0')] = false;
        else if (f == "5" || f == "6" || f == "7")
            m_SeatPerson[U(f[0] - '0' - 3)] = true;
        break;
    }
    case 'l': {
        const std::string f = in.Text();
        if (f == "1") {
            // A player who takes the table over keeps the persons he knew of at their seats.
            if (!m_TableCreator) {
                const unsigned persons = PersonSeats();
                for (int s = 2; s <= 4; ++s)
                    m_SeatPerson[U(s)] = ((persons >> s) & 1u) != 0;
            }
            m_TableCreator = true;
            m_HostSeat = 1;
            v.UpdateTableToolTips();
        } else if (f == "0") {
            m_TableCreator = false;
        }
        InvalidateClockArea();
        break;
    }
    case 'o': {
        const std::string f = in.Text();
        if (f == "2" || f == "3" || f == "4")
            m_SeatReady[U(f[0] - '0')] = m_Phase == 4 || m_Phase == 6;
        else if (f == "5" || f == "6" || f == "7")
            m_SeatReady[U(f[0] - '0' - 3)] = true;
        break;
    }
    case 'p':
        OnJoinRequest(in);
        break;
    case 'q':
        OnJoinAnswer(in);
        break;
    case 'r':
        OnScoreRow(in);
        break;
    case 's': {
        const auto seat = in.Number(1, 4, "seat");
        const std::string raw = in.Text();
        const std::string name = table::CleanName(raw, kUserName);
        if (!seat) break;
        // Seat 1 is this client's own: only its own seating names it, which changes nothing.
        if (*seat == 1 && name == m_Name[1]) break;
        if (name.empty() || name != raw || *seat == 1) {
            in.Report("seat name dropped: " + table::Quoted(raw));
            break;
        }
        m_SeatAsked[U(*seat)] = false;
        table::NameSeat(*this, m_pView, *seat, name);
        Invalidate(CRect(m_NamePos[U(*seat)].x - 3, m_NamePos[U(*seat)].y - 3, m_NamePos[U(*seat)].x + 120,
                         m_NamePos[U(*seat)].y + 23),
                   true);
        break;
    }
    case 't':
        v.ClearGame();
        v.ShowChatBar(false);
        break;
    case 'u': {
        const auto n = in.Number(0, 999, "table state request");
        if (!n) break;
        m_WatchersPresent = true;
        // Before the first deal there is no table to send: its own messages bring the watcher in.
        if (m_dealer != 0) SendSnapshot(*n);
        break;
    }
    case 'v': {
        const auto f = in.Text(kStateLength);
        if (f) ApplySnapshot(*f);
        break;
    }
    default:
        in.Missed(l);
        break;
    }
}

void CBridge::OnSeatName(table::FieldReader& in) {
    const std::string raw = in.Text();
    const std::string name = table::CleanName(raw, kName);
    if (name.empty() || name != raw) {
        in.Report("seat name dropped: " + table::Quoted(raw));
        return;
    }
    int seat = 0;
    for (int s = 2; s <= 4 && seat == 0; ++s)
        if (m_Name[U(s)].empty()) seat = s;
    if (seat == 0) return;
    m_SeatAsked[U(seat)] = false;
    if (name == "Computer2" || name == "Computer3" || name == "Computer4") {
        m_Name[U(seat)] = "Computer" + std::to_string(seat);
        if (seat == 4) m_pView->RefreshPlayerPanel(3);
    } else {
        m_Name[U(seat)] = name;
    }
    m_pView->OnSeatPlayerChanged(seat);
}

void CBridge::OnDealHeader(table::FieldReader& in) {
    if (m_SoundOn == 1) m_Sound.Play(1112, "center", 0, 0);
    const std::string f = in.Text();
    const auto host = in.Number(1, 4, "host seat");
    const auto digits = table::WholeNumber(f, 100, 433);
    const int dealer = digits ? *digits / 100 : 0, vul = digits ? *digits / 10 % 10 : 0,
              first = digits ? *digits % 10 : 0;
    if (f.size() != 3 || dealer < 1 || dealer > 4 || vul > 3 || first > 3) {
        in.Report("deal header out of range: " + table::Quoted(f));
        return;
    }
    if (!host) return;
    // Only the host deals: where it sits is whose word stands for the computers.
    m_HostSeat = m_Watching ? 1 : *host;
    m_SeatOnTurn = m_biddingSeat = m_trickLeader = m_dealer = dealer;
    m_Vulnerability = vul;
    m_ImpResult.m_nFirstZone = first;
    m_DealRefused = false;
    Log("header " + f);
    NewDeal();
    // A first deal here is not the match's first one: its zone came with the header.
    m_ImpResult.m_nFirstZone = first;
    if (m_Watching) InvalidateAll(true);
}

void CBridge::OnDealtCard(table::FieldReader& in) {
    const std::string f = in.Text();
    const auto card = table::WholeNumber(f, 102, 414);
    if (!card || !IsNatural(*card)) {
        in.Report("dealt card refused: " + table::Quoted(f));
        if (m_Phase == 0 && !m_Dealing) {
            // A deal that is not the pack once each cannot be played: none of it is kept.
            for (int i = 1; i <= 52; ++i)
                m_hand[i] = 0;
            m_DealRefused = true;
        }
        return;
    }
    const bool dealOver = m_Phase >= 7 || (m_Phase == 2 && m_passCount == 4);
    if (m_Watching && dealOver) {
        // The first card of a deal whose header this watcher did not see.
        for (int slot = 1; slot <= 52; ++slot)
            m_hand[slot] = 0;
        m_Phase = 0;
        m_Dealing = false;
        m_DealRefused = false;
    }
    // Cards come between a deal's header and its last card: the slots that the play empties are
    // no room for them.
    if (m_Phase != 0 || m_Dealing) {
        in.Report("dealt card outside a deal: " + table::Quoted(f));
        return;
    }
    if (m_DealRefused) return;
    int slot = 0;
    for (int i = 1; i <= 52 && slot == 0; ++i)
        if (m_hand[i] < 1) slot = i;
    if (slot == 0) return;
    bool twice = false;
    for (int i = 1; i < slot; ++i)
        twice = twice || m_hand[i] == *card;
    if (twice) {
        in.Report("dealt card refused: " + table::Quoted(f));
        for (int i = 1; i <= 52; ++i)
            m_hand[i] = 0;
        m_DealRefused = true;
        return;
    }
    if (slot == 1) {
        if (HasMessage()) ClearMessages();
        if (HasMessage2()) ClearMessages2();
    }
    m_hand[slot] = *card;
    if (slot < 52) return;
    m_Dealing = true;
    DealCards(false, true);
    m_TurnCountdown = m_TurnLimit;
}

void CBridge::SeatBackToComputer(int seat) {
    const std::size_t k = U(seat);
    m_SeatAsked[k] = false;
    m_Name[k] = "Computer" + std::to_string(seat);
    if (seat == 4) m_pView->RefreshPlayerPanel(3);
    const bool picture = m_ShowInfo[k];
    m_ShowInfo[k] = false;
    m_pView->OnSeatPlayerChanged(seat);
    const CPoint n = m_NamePos[k];
    Invalidate(CRect(n.x - 3, n.y - 3, n.x + 120, n.y + 23), true);
    if (picture) Invalidate(CRect(n.x - 6, n.y - 6, n.x + 106, n.y + 126), true);
}

void CBridge::OnPlayerLeft(table::FieldReader& in) {
    const std::string name = table::CleanName(in.Text(), kUserName);
    CGameHost& v = *m_pView;
    if (v.SeatDialog() && v.SeatDialog()->m_bOpen) {
        v.SeatDialog()->RemoveUser(name);
        return;
    }
    m_TurnCountdown = m_TurnLimit;
    if (!m_Pause.empty() && m_Pause == name) {
        m_Pause.clear();
        InvalidateClockArea();
    }
    if (name.empty()) return;
    const std::string notice = name + " " + Tr("has left the game");
    if (m_TableCreator) {
        for (int s = 2; s <= 4; ++s)
            if (m_Name[U(s)] == name) {
                m_SeatPerson[U(s)] = false;
                m_SeatReady[U(s)] = true;
                SeatBackToComputer(s);
                InvalidateClockArea();
                RunBox(notice, false);
                return;
            }
        for (int s = 2; s <= 4; ++s)
            if (m_SeatPending[U(s)] && m_PendingName[U(s)] == name) {
                m_PendingName[U(s)].clear();
                m_SeatPending[U(s)] = false;
                InvalidateClockArea();
                RunBox(notice, false);
                return;
            }
        return;
    }
    for (int s = 2; s <= 4; ++s)
        if (m_Name[U(s)] == name) SeatBackToComputer(s);
    RunBox(notice, false);
}

void CBridge::OnJoinRequest(table::FieldReader& in) {
    const std::string rawName = in.Text();
    const std::string seatField = in.Text();
    const std::string rating = table::CleanName(in.Text(), 30);
    CGameHost& v = *m_pView;
    const std::string name = table::CleanName(rawName, kUserName);
    const auto seat = table::WholeNumber(seatField, 2, 4);
    if (name.empty() || name != rawName || !seat) {
        in.Report("join request out of range: " + table::Quoted(rawName) + " " + table::Quoted(seatField));
        return;
    }
    const std::size_t k = U(*seat);
    if (v.Helper() && v.Helper()->IsIgnored(name)) {
        SendGame("$|x|" + name);
        if (CChatBar* bar = v.ChatBar())
            bar->AddChatLine(Tr("user") + " " + name + " " + Tr("is in the Ignore List") + "!");
        return;
    }
    if (m_Watching) {
        // Named for him, still the host's computer's until he is seated.
        m_SeatAsked[k] = true;
        m_ShowInfo[k] = false;
        table::NameSeat(*this, m_pView, *seat, name);
        return;
    }
    // Only the host seats a person, and only where a computer plays and nobody waits.
    if (!m_TableCreator) {
        in.Report("join request at a client that is not the host: " + name);
        return;
    }
    if (m_SeatPerson[k] || m_SeatPending[k]) {
        in.Report("join request for a taken seat: " + name);
        SendGame("$|s|" + seatField + "|0");
        return;
    }
    const std::string question = table::ReplaceComputerQuestion(m_Name[k], name, rating);
    bool accepted = true;
    if (m_StartName[k] == name || v.IsNotVip(m_Name[1]) || v.IsGuest(m_Name[1]))
        RunBox(question, false);
    else
        accepted = RunBox(question, true) == IDOK;
    // The box ran its own loop: the table may be over, or have another host, by now.
    if (!m_Online || !m_TableCreator || v.CurrentGame() != this) return;
    if (accepted && (m_SeatPerson[k] || m_SeatPending[k])) accepted = false;
    if (accepted) {
        m_SeatPerson[k] = false;
        SendGame("$|s|" + seatField + "|1");
        m_SeatPending[k] = true;
        m_PendingName[k] = name;
        SendSeatNamesToJoiner(*seat);
        return;
    }
    SendGame("$|s|" + seatField + "|0");
    std::string* last = v.Helper() ? &v.Helper()->m_LastRefused : &m_LastRefused;
    if (*last == name) {
        std::string text = Tr("Do you want to add (username) to your ignore list");
        if (const std::size_t p = text.find("(username)"); p != std::string::npos) text.replace(p, 10, name);
        if (RunBox(text + "?", true) == IDOK) v.AddToIgnoreList(name);
    }
    *last = name;
}

void CBridge::OnJoinAnswer(table::FieldReader& in) {
    const std::string f = in.Text();
    CGameHost& v = *m_pView;
    if (f == "1") {
        RunBox(Tr("Please wait for the next deal"), false);
        InvalidateNameBoxes();
    } else if (f == "0" || f == "2") {
        table::LeaveRefusedTable(v, f == "0");
    }
}

void CBridge::OnScoreRow(table::FieldReader& in) {
    const std::string list = in.Text(), a = in.Text(), b = in.Text(), c = in.Text();
    m_MatchStartSent = true;
    if (m_Kind == 1) {
        const auto x = table::WholeNumber(a, -99999, 999999), y = table::WholeNumber(b, -99999, 999999);
        const auto code = table::WholeNumber(c, -1, 999999);
        CRubberResult& sheet = m_RubberResult;
        const bool below = list == "1", above = list == "2";
        if (!x || !y || !code || !(below || above)) {
            in.Report("score row out of range: " + table::Quoted(list) + " " + table::Quoted(a) + " " +
                      table::Quoted(b) + " " + table::Quoted(c));
            return;
        }
        const RubberScoreRow row{*x, *y, *code};
        if (!(below ? sheet.AddTrickRow(row) : sheet.AddBonusRow(row))) {
            in.Report("score row past the sheet's end dropped");
            return;
        }
    } else {
        const std::string ta = table::CleanName(a, 12), tb = table::CleanName(b, 12),
                          tc = table::CleanName(c, 60);
        if (ta != a || tb != b || tc != c) {
            in.Report("score row out of range: " + table::Quoted(a) + " " + table::Quoted(b));
            return;
        }
        CImpResult& list = m_ImpResult;
        // The first row that holds nothing; past the rows the list has, a new one.
        int row = 0;
        while (row < list.RowCount() && !(list.m_strSN[U(row)].empty() && list.m_strEW[U(row)].empty() &&
                                          list.m_strResult[U(row)].empty()))
            ++row;
        if (!list.EnsureRow(row)) {
            in.Report("score row past the list's end dropped");
            return;
        }
        list.m_strSN[U(row)] = ta;
        list.m_strEW[U(row)] = tb;
        list.m_strResult[U(row)] = tc;
        m_DealNumber = row + 1;
        if (!ta.empty() && !tb.empty()) {
            const auto sa = table::WholeNumber(ta, -999, 999), sb = table::WholeNumber(tb, -999, 999);
            if (ta != "0")
                m_ImpBalance = sa.value_or(0);
            else if (tb != "0")
                m_ImpBalance = -sb.value_or(0);
            else
                m_ImpBalance = 0;
        }
    }
    InvalidateScoreLine();
}

// ---- the table state for watchers ---------------------------------------------------------------

std::string CBridge::TableState() const {
    std::string s;
    const auto item = [&s](const std::string& text) { s += table::CleanName(text, 64) + "?"; };
    const auto num = [&item](int n) { item(std::to_string(n)); };
    for (int seat = 2; seat <= 4; ++seat)
        item(m_Name[U(seat)]);
    num(m_Phase);
    num(m_contract);
    num(m_contractLevel);
    const int tricks = std::clamp(m_tricksPlayed, 0, 13);
    num(tricks);
    for (int t = 1; t <= tricks; ++t)
        num(m_trickWinnerSide[t]);
    num(m_SeatOnTurn);
    num(m_trickLeader);
    num(m_dealer);
    for (int seat = 1; seat <= 4; ++seat)
        num(m_tableCard[seat]);
    for (int c : {m_trickCard1, m_trickCard2, m_trickCard3, m_trickCard4})
        num(c);
    num(m_ArrowSeat);
    num(m_biddingSeat);
    num(m_passCount);
    num(m_MoveItem);
    num(m_doubled);
    num(m_redoubled);
    num(m_doubler);
    const int bids = std::clamp(m_bidCount, 0, kMaxCalls - 1);
    num(bids);
    num(m_bidHistory[bids]);
    num(m_Vulnerability);
    num(m_dummy);
    num(m_DealNumber);
    num(m_Dealing ? 1 : 0);
    num(m_Moving ? 1 : 0);
    for (int slot = 1; slot <= 52; ++slot) {
        num(m_hand[slot]);
        num(m_ItemPos[U(slot)].x);
        num(m_ItemPos[U(slot)].y);
    }
    if (m_Kind == 1) {
        const CRubberResult& r = m_RubberResult;
        const int below = std::clamp(r.m_nTrickRows, 0, RowsHeld(r.m_TrickRows));
        num(below);
        for (int i = 0; i < below; ++i) {
            num(r.m_TrickRows[U(i)].nSN);
            num(r.m_TrickRows[U(i)].nEW);
            num(r.m_TrickRows[U(i)].nCode);
        }
        const int above = std::clamp(r.m_nBonusRows, 0, RowsHeld(r.m_BonusRows));
        num(above);
        for (int i = 0; i < above; ++i) {
            num(r.m_BonusRows[U(i)].nSN);
            num(r.m_BonusRows[U(i)].nEW);
            num(r.m_BonusRows[U(i)].nCode);
        }
    } else {
        // Rows 0 to the deal number, as far as a list can grow; a row the list has not grown to
        // yet is empty.
        const CImpResult& l = m_ImpResult;
        for (int i = 0; i < std::clamp(m_DealNumber, 0, CImpResult::kMaxDeals); ++i) {
            item(i < l.RowCount() ? l.m_strSN[U(i)] : std::string());
            item(i < l.RowCount() ? l.m_strEW[U(i)] : std::string());
        }
    }
    if (m_Phase >= 4)
        for (int slot = 1; slot <= 52; ++slot)
            num(m_dealRecord[slot]);
    num(m_RubberWon ? 1 : 0);
    num(m_titleSeat);
    // What a watcher needs besides to go on as the table does: the whole auction (the later calls
    // are checked against it, and the declarer comes from it) and what waits in the queues.
    for (int i = 0; i < bids; ++i)
        num(m_bidHistory[i]);
    // The host's own time-out moves still queued reach a new watcher after this state.
    for (const std::vector<std::string>* queue : {&m_Queue2.slot, &m_Queue.slot}) {
        std::vector<std::string> held;
        for (const std::string& move : *queue)
            if (move.empty() || move[0] != 't') held.push_back(move);
        num(static_cast<int>(held.size()));
        for (const std::string& move : held)
            item(bridge::QueuedMoveNumber(move));
    }
    return s;
}

void CBridge::SendSnapshot(int request) {
    SendGame("$|z|" + std::to_string(request) + "|" + TableState());
}

void CBridge::ApplySnapshot(std::string snapshot) {
    table::TakeTableState(*this, *this, snapshot);
}

bool CBridge::StageTableState(table::StateItems& items, std::string& why) {
    if (!m_Staged) m_Staged = std::make_shared<BridgeStagedState>();
    BridgeStagedState& st = *m_Staged;
    st = BridgeStagedState{};
    const auto num = [&items](int lo, int hi) { return items.NeedNumber(lo, hi); };
    for (int seat = 2; seat <= 4; ++seat)
        st.name[U(seat)] = items.NeedName(kUserName);
    st.phase = num(0, 10);
    if (!items.Good()) {
        why = "names or phase";
        return false;
    }
    st.strain = num(0, 5);
    st.level = num(0, 7);
    st.tricks = num(0, 13);
    for (int t = 1; t <= st.tricks; ++t)
        st.winner[U(t)] = num(1, 2);
    st.onTurn = num(0, 4);
    st.leader = num(0, 4);
    st.dealer = num(1, 4);
    for (int seat = 1; seat <= 4; ++seat)
        st.tableCard[U(seat)] = num(0, 514);
    for (int& c : st.trickCard)
        c = num(0, 514);
    st.arrow = num(0, 4);
    st.toBid = num(0, 4);
    st.passes = num(0, 4);
    st.moveItem = num(0, bridge::kItems - 1);
    st.doubled = num(0, 1);
    st.redoubled = num(0, 1);
    st.doubler = num(0, 4);
    st.bidCount = num(0, kMaxCalls - 1);
    num(0, 4999); // the first free entry of the history, which the history below replaces
    st.vulnerability = num(0, 3);
    st.dummy = num(0, 4);
    st.dealNumber = num(0, 9999);
    st.dealing = items.NeedFlag();
    st.moving = items.NeedFlag();
    for (int slot = 1; slot <= 52; ++slot) {
        st.hand[U(slot)] = num(0, 514);
        const int x = num(-200, 1000), y = num(-200, 1000);
        st.pos[U(slot)] = CPoint(x, y);
    }
    if (m_Kind == 1) {
        for (auto* rows : {&st.trickRows, &st.bonusRows}) {
            const int n = num(0, CRubberResult::kMaxRows);
            for (int i = 0; i < n && items.Good(); ++i) {
                const int a = num(-99999, 999999), b = num(-99999, 999999), c = num(-1, 999999);
                rows->push_back(RubberScoreRow{a, b, c});
            }
        }
    } else {
        // The rows the list holds from its start (a longer match sends its first ones).
        for (int i = 0; i < std::min(st.dealNumber, CImpResult::kMaxDeals) && items.Good(); ++i) {
            std::string a = items.NeedName(), b = items.NeedName();
            st.impRows.emplace_back(std::move(a), std::move(b));
        }
    }
    if (st.phase >= 4)
        for (int slot = 1; slot <= 52; ++slot)
            st.dealRecord[U(slot)] = num(102, 414);
    st.rubberWon = items.NeedFlag();
    st.lastCaller = num(0, 4);
    for (int i = 0; i < st.bidCount && items.Good(); ++i)
        st.history.push_back(num(1000, 4999));
    // The moves still queued, each with its sender (bridge::QueuedMove).
    const int calls = num(0, MessageQueue::kSize);
    for (int i = 0; i < calls && items.Good(); ++i) {
        const int entry = num(10001, 49994);
        items.Require(IsCallCode(entry / 10 % 1000) && entry % 10 >= 1 && entry % 10 <= 4);
        st.queuedCalls.push_back(entry);
    }
    const int cards = num(0, MessageQueue::kSize);
    for (int i = 0; i < cards && items.Good(); ++i) {
        const int entry = num(1021, 5144);
        const int card = entry / 10;
        items.Require((IsNatural(card) || IsTrumpCode(card)) && entry % 10 >= 1 && entry % 10 <= 4);
        st.queuedCards.push_back(entry);
    }
    if (!items.Good()) {
        why = "a value out of range";
        return false;
    }

    // The cards: each one once, trumps coded only once the play has begun, and from then on every
    // card of the deal as dealt.
    const bool trumps = st.phase >= 4 && st.strain >= 1 && st.strain <= 4;
    std::set<int> seen;
    const auto card = [&](int c) {
        if (c == 0) return true;
        const bool valid = IsNatural(c) ? !(trumps && c / 100 == st.strain) : (IsTrumpCode(c) && trumps);
        return valid && seen.insert(Natural(c, st.strain)).second;
    };
    bool cardsGood = true;
    for (int slot = 1; slot <= 52; ++slot)
        cardsGood = card(st.hand[U(slot)]) && cardsGood;
    for (int seat = 1; seat <= 4; ++seat)
        cardsGood = card(st.tableCard[U(seat)]) && cardsGood;
    if (st.phase >= 4) {
        std::set<int> dealt(st.dealRecord.begin() + 1, st.dealRecord.end());
        cardsGood = cardsGood && dealt.size() == 52 &&
                    std::all_of(seen.begin(), seen.end(), [&](int c) { return dealt.count(c) == 1; });
    }
    for (int c : st.trickCard)
        cardsGood = cardsGood && (c == 0 || IsNatural(c) || (IsTrumpCode(c) && trumps));
    if (!cardsGood) {
        why = "cards";
        return false;
    }

    // The auction, call by call from the dealer: every call legal where it stands, and the
    // record's contract, doubling, passes and dummy what it leads to.
    BridgeEngine auction;
    auction.m_phase = 2;
    auction.m_spectator = true;
    auction.NewAuction(st.dealer);
    for (const int entry : st.history) {
        const BridgeCall c = CallOf(entry % 1000);
        if (!IsCallCode(entry % 1000) || entry / 1000 != auction.m_biddingSeat || auction.AuctionOver() ||
            !(auction.LegalizeCall(c) == c)) {
            why = "call " + std::to_string(entry) + " of the auction";
            return false;
        }
        auction.MakeBid(c.level, c.strain, c.call, auction.m_biddingSeat);
    }
    const bool over = auction.AuctionOver();
    if (auction.m_contract != st.strain || auction.m_contractLevel != st.level ||
        auction.m_passCount != st.passes || auction.m_doubled != st.doubled ||
        auction.m_redoubled != st.redoubled || auction.m_doubler != st.doubler ||
        auction.m_dummy != st.dummy || (st.phase >= 3 && st.phase <= 6 && !(over && st.level > 0)) ||
        ((st.phase == 7 || st.phase == 8) && !over)) {
        why = "the auction does not lead to the contract";
        return false;
    }
    for (int seat = 0; seat < 4; ++seat)
        st.seatBids[U(seat)].assign(auction.m_seatBids[seat],
                                    auction.m_seatBids[seat] + auction.m_seatBidCount[seat]);
    st.contractBidder = auction.m_contractBidder;
    st.declarer = auction.m_declarer;
    if (st.phase >= 4 && st.phase <= 6 && (st.onTurn == 0 || st.leader == 0)) {
        why = "no seat on turn in the play";
        return false;
    }
    return true;
}

void CBridge::ClearTableForState() {
    // A click that opens no page: the seats' chat texts go, as at every click online.
    OnLButtonDown(CPoint(0, 0));
    NewDeal();
}

void CBridge::ApplyStagedState() {
    const BridgeStagedState& st = *m_Staged;
    for (int seat = 2; seat <= 4; ++seat)
        m_Name[U(seat)] = st.name[U(seat)];
    m_Phase = st.phase;
    m_contract = m_strain = st.strain;
    m_contractLevel = st.level;
    m_tricksPlayed = st.tricks;
    for (int t = 1; t <= 13; ++t)
        m_trickWinnerSide[t] = st.winner[U(t)];
    m_SeatOnTurn = st.onTurn;
    m_trickLeader = st.leader;
    m_dealer = st.dealer;
    for (int seat = 1; seat <= 4; ++seat) {
        m_tableCard[seat] = st.tableCard[U(seat)];
        const int item = bridge::kTableCardItem + seat;
        if (m_tableCard[seat] > 0) {
            SetCardPicture(m_tableCard[seat], item);
            m_ItemPos[U(item)] = m_HomePos[U(item)];
        }
    }
    m_trickCard1 = st.trickCard[0];
    m_trickCard2 = st.trickCard[1];
    m_trickCard3 = st.trickCard[2];
    m_trickCard4 = st.trickCard[3];
    m_ArrowSeat = st.arrow;
    m_biddingSeat = st.toBid == 0 ? 1 : st.toBid;
    m_passCount = st.passes;
    m_MoveItem = st.moveItem;
    m_doubled = st.doubled;
    m_redoubled = st.redoubled;
    m_doubler = st.doubler;
    m_bidCount = static_cast<int>(st.history.size());
    for (int i = 0; i < kMaxCalls; ++i)
        m_bidHistory[i] = i < m_bidCount ? st.history[U(i)] : 0;
    for (int seat = 0; seat < 4; ++seat) {
        m_seatBidCount[seat] = static_cast<int>(st.seatBids[U(seat)].size());
        std::copy(st.seatBids[U(seat)].begin(), st.seatBids[U(seat)].end(), m_seatBids[seat]);
    }
    m_contractBidder = st.contractBidder;
    m_declarer = st.declarer;
    m_Vulnerability = st.vulnerability;
    m_dummy = st.dummy;
    m_DealNumber = st.dealNumber;
    m_Dealing = st.dealing;
    if (m_Dealing && m_Phase <= 4) PlaySound("deal", false);
    m_Moving = st.moving;
    for (int slot = 1; slot <= 52; ++slot) {
        m_hand[slot] = st.hand[U(slot)];
        m_ItemPos[U(slot)] = st.pos[U(slot)];
    }
    if (m_Kind == 1) {
        CRubberResult& r = m_RubberResult;
        r.Reset();
        // At most kMaxRows each (staged so): every row finds room.
        for (const RubberScoreRow& row : st.trickRows)
            r.AddTrickRow(row);
        for (const RubberScoreRow& row : st.bonusRows)
            r.AddBonusRow(row);
    } else {
        CImpResult& list = m_ImpResult;
        for (std::size_t i = 0; i < st.impRows.size(); ++i) {
            if (!list.EnsureRow(static_cast<int>(i))) break;
            const auto& [a, b] = st.impRows[i];
            list.m_strSN[i] = a;
            list.m_strEW[i] = b;
            if (a.empty() || b.empty()) continue;
            if (a != "0")
                m_ImpBalance = table::WholeNumber(a, -999, 999).value_or(0);
            else if (b != "0")
                m_ImpBalance = -table::WholeNumber(b, -999, 999).value_or(0);
            else
                m_ImpBalance = 0;
        }
    }
    if (m_Phase >= 4) {
        DealCards(true, true);
        for (int slot = 1; slot <= 52; ++slot)
            m_dealRecord[slot] = st.dealRecord[U(slot)];
    } else {
        DealCards(false, true);
    }
    m_RubberWon = st.rubberWon;
    m_OpenCards = m_Phase >= 8 ? 1 : 0;
    ComputeClickRects();
    m_DummyRefresh = m_Phase > 4 && m_Phase < 9;
    if (m_Moving && m_MoveItem > 0) StartMove(m_ItemPos[U(m_MoveItem)], m_HomePos[U(m_MoveItem)], m_MoveItem);
    m_titleSeat = st.lastCaller;
    if (m_contractLevel > 0 && m_titleSeat > 0 && m_Phase >= 2 && m_Phase <= 8) {
        m_Title = ContractTitle(m_titleSeat);
        SetWindowTitle(m_Title, m_Title2);
    }
    // The state carries no seats with its queued moves: the persons as its names tell them now.
    m_SeatAsked = {};
    const unsigned persons = PersonSeats();
    for (const int call : st.queuedCalls)
        QueueMessage2(bridge::QueuedMove(call / 10, call % 10, persons));
    for (const int c : st.queuedCards)
        QueueMessage(bridge::QueuedMove(c / 10, c % 10, persons));
    Log("table state phase " + std::to_string(m_Phase) + " tricks " + std::to_string(m_tricksPlayed));
    if (!m_pView) return;
    for (int seat = 1; seat <= 4; ++seat)
        m_pView->OnSeatPlayerChanged(seat);
    m_pView->Invalidate(true);
}

void CBridge::RefuseTableState(const std::string& why) {
    ReportGameMessage("bridge: table state refused" + (why.empty() ? std::string() : ": " + why));
}
