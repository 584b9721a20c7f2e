// The send wrapper of every Belote message, and the host's seat names, table names and opening
// seat, each addressed to one receiver in that receiver's own seat numbering; the reading of
// received fields and the seat changes that every seat count shares.
#include <array>

#include "app/OK.h"
#include "app/YESNO.h"
#include "games/belote/Belot.h"
#include "games/table/ChipTable.h"
#include "games/table/TableKit.h"
#include "online/ChatBar.h"
#include "online/Dlg432Players.h"
#include "platform/MessageBox.h"

void CBelot::SendGame(const std::string& message) {
    // A lost send is not retried here: the connection either takes every byte or is gone.
    if (m_pView) m_pView->SendGame(message);
}

void CBelot::ReportToServer(const std::string& text) {
    if (m_pView) m_pView->ReportToServer(text);
}

namespace {
bool Remote(const CBelot& g, int seat) { return g.m_SeatPerson[static_cast<std::size_t>(seat)]; }
} // namespace

void CBelot::SendSeatMessages() {
    const auto N = [this](int seat) { return m_Name[static_cast<std::size_t>(seat)]; };
    // The receiver fills its seats 2, 3, ... in arrival order, so each list is in its seat order.
    const auto names = [&](const char* prefix, std::initializer_list<int> seats) {
        for (const int s : seats) SendGame(std::string(prefix) + N(s));
    };
    switch (m_PlayerCount) {
    case 4:
        if (Remote(*this, 2)) names("$|a|", {3, 4, 1});
        if (Remote(*this, 3)) names("$|d|", {4, 1, 2});
        if (Remote(*this, 4)) names("$|g|", {1, 2, 3});
        if (m_Watchers) SendGame("$|t|1|" + N(2) + "|" + N(3) + "|" + N(4));
        break;
    case 3:
        if (Remote(*this, 2)) names("$|a|", {3, 1});
        if (Remote(*this, 3)) names("$|d|", {1, 2});
        if (m_Watchers) SendGame("$|t|1|" + N(2) + "|" + N(3));
        break;
    case 2:
        if (Remote(*this, 2)) names("$|a|", {1});
        if (m_Watchers) SendGame("$|t|1|" + N(2));
        break;
    default: break;
    }
}

void CBelot::SendTableMessage(int seat) {
    const auto N = [this](int s) { return m_Name[static_cast<std::size_t>(s)]; };
    if (m_PlayerCount == 4 && seat >= 2 && seat <= 4) {
        // The names of the receiver's seats 2, 3 and 4, i.e. the host's seats after `seat`.
        std::string m = "$|t|" + std::to_string(seat) + "|";
        for (int k = 1; k <= 3; ++k) m += N((seat + k - 1) % 4 + 1) + (k < 3 ? "|" : "");
        SendGame(m);
    } else if (m_PlayerCount == 3 && seat >= 2 && seat <= 3) {
        SendGame("$|t|" + std::to_string(seat) + "|" + N(seat % 3 + 1) + "|" + N((seat + 1) % 3 + 1));
    }
}

void CBelot::SendDealMessages() {
    const int n = m_PlayerCount;
    if (n < 2 || n > 4) return;
    const int t = n == 2 ? m_FirstPlayer : m_SeatOnTurn;
    // What came before the deal is no move of it (the others drop it with its opening seat).
    ClearHeldMoves();
    static const char* const kLetter[5] = {"", "", "$|b|", "$|e|", "$|h|"};
    for (int r = 2; r <= n; ++r)
        if (Remote(*this, r)) SendGame(kLetter[r] + std::to_string(belot::RotateSeat(t, r, n)));
    if (m_Watchers) SendGame("$|*|a|" + std::to_string(t));
}

// ---- (shared reading block) reading fields, and the seat changes of every seat count ------------

namespace {
// Longer than any field a correct sender writes (the joining state included).
constexpr int kWholeField = 1 << 20;
constexpr int kRatingLength = 30;
using table::NamePlate;
using table::U;
} // namespace

std::string CBelot::ReadGameField() { return m_pView ? m_pView->ReceiveString(kWholeField) : std::string(); }

std::string CBelot::ReportTag() const {
    return "B" + std::to_string(m_TableSeats) + " ";
}

namespace {
// b, d, f, m (with the sender's seat the server adds), n, s, w two fields (r two, at three
// three), p and x three; h, i, j and t none; every other letter one.
constexpr table::Letter Field1(char l) {
    return {l, 1};
}
// The three tables' letters differ only in the seats an announcement names ("r") and in what the
// watcher's "v" is called.
constexpr std::array<table::Letter, 24> BeloteLetters(int announcementFields, const char* state) {
    return {{
        Field1('a'), {'b', 2},
        Field1('c'), {'d', 2},
        Field1('e'), {'f', 2},
        Field1('g'), {'h', 0},
        {'i', 0},    {'j', 0},
        Field1('k'), Field1('l'),
        {'m', 2},    {'n', 2},
        Field1('o'), {'p', 3},
        Field1('q'), {'r', announcementFields},
        {'s', 2},    {'t', 0},
        Field1('u'), {'v', 1, table::Receiver::Watcher, state},
        {'w', 2},    {'x', 3},
    }};
}
constexpr auto kLettersTwoFour = BeloteLetters(2, "joining state");
constexpr auto kLettersThree = BeloteLetters(3, "table state");
} // namespace

std::span<const table::Letter> CBelot::GameLetters() const {
    if (m_TableSeats == 3) return kLettersThree;
    return kLettersTwoFour;
}

bool CBelot::KnowsGameMessage(const std::string& letter) const {
    return table::KnowsLetter(*this, letter);
}

bool CBelot::OnGameMessage(std::string letter) {
    return table::ReceiveGameMessage(m_pView, *this, letter);
}

void CBelot::OnLetter(char letter, table::FieldReader&) {
    if (!OnSharedGameLetter(letter)) OnTableLetter(letter);
}

bool CBelot::OnSharedGameLetter(char letter) {
    if (!m_pView) return false;
    CGameHost& v = *m_pView;
    const CRect clockArea(628, 475, 780, 505);
    const int seats = m_TableSeats;
    switch (letter) {
    case 'a': OnSeatName(); return true;
    case 'b': {
        // The host deals itself; a bad opening seat starts no deal. The server adds the host's seat.
        const std::string f = ReadGameField();
        const std::string h = ReadGameField();
        const auto seat = WholeNumber(f, 1, seats);
        const auto host = WholeNumber(h, 1, seats);
        if (!seat || !host || m_TableCreator) {
            ReportToServer(
                ReportTag() +
                (m_TableCreator ? "opening seat sent to the host: " : "opening seat out of range: ") +
                Quoted(f) + " " + Quoted(h));
            return true;
        }
        m_HostSeat = *host;
        ClearHeldMoves();
        if (m_SoundOn == 1) m_Sound.Play(1112, "center", 0, 0);
        NewDeal();
        m_DealRefused = false;
        if (m_Watching) v.Invalidate(true);
        m_SeatOnTurn = m_Bidder = m_Leader = m_FirstPlayer = *seat;
        return true;
    }
    case 'd': {
        // The bid label of the bidder goes with his bid.
        if (m_Bidder >= 1 && m_Bidder <= seats) v.Invalidate(false);
        const std::string f = ReadGameField();
        const std::string from = ReadGameField();
        const auto sender = WholeNumber(from, 1, seats);
        if (WholeNumber(f, 0, 8) && sender) {
            HoldBid(f, *sender);
            BiddingStep();
        } else {
            ReportToServer("Nevaliden Anons: " + Quoted(f) + " " + Quoted(from));
        }
        return true;
    }
    case 'e': {
        const std::string f = ReadGameField();
        if (const auto points = WholeNumber(f, 0, 9999)) m_CarriedPoints = *points;
        else ReportToServer(ReportTag() + "carried points out of range: " + Quoted(f));
        return true;
    }
    case 'f': {
        // A card ends another player's pause.
        if (!m_Pause.empty()) {
            m_Pause.clear();
            InvalidateTable(clockArea, false);
        }
        // The hand position, and the trick it is for where the sender gave it.
        const std::string f = ReadGameField();
        const std::string from = ReadGameField();
        const auto sender = WholeNumber(from, 1, seats);
        const bool card = WholeNumber(f.substr(0, 1), 1, 8) && (f.size() == 1 || WholeNumber(f.substr(1), 0, 7));
        if (card && sender == 1 && !m_Watching && !m_TableCreator) {
            // The server's copy of this person's own card, at its place in the order.
            OwnCardBack();
        } else if (card && sender) {
            HoldCard(f, *sender);
            PlayStep();
        } else {
            ReportToServer("Poluchavane na greshna karta: " + Quoted(f) + " " + Quoted(from));
        }
        return true;
    }
    case 'g': OnPlayerLeft(); return true;
    case 'l': {
        const std::string f = ReadGameField();
        if (f == "1") {
            m_TableCreator = true;
            v.UpdateTableToolTips();
        } else if (f == "0") {
            m_TableCreator = false;
        } else {
            ReportToServer(ReportTag() + "host flag out of range: " + Quoted(f));
        }
        InvalidateTable(clockArea, false);
        return true;
    }
    case 'm': {
        // Taken or refused with the sender's next card, in turn.
        const std::string f = ReadGameField();
        const std::string from = ReadGameField();
        const auto sender = WholeNumber(from, 1, seats);
        if (WholeNumber(f, 0, 7) && sender == 1 && !m_Watching && !m_TableCreator)
            OwnDeclarationBack(); // the server's copy of this person's own Belote
        else if (WholeNumber(f, 0, 7) && sender)
            HoldBelote(f, *sender);
        else
            ReportToServer(ReportTag() + "Belote trick out of range: " + Quoted(f) + " " + Quoted(from));
        return true;
    }
    case 'n': {
        const std::string j = ReadGameField();
        const std::string s = ReadGameField();
        const auto index = WholeNumber(j, 0, 1);
        const auto seat = WholeNumber(s, 1, seats);
        if (index && seat == 1 && !m_Watching && !m_TableCreator)
            OwnDeclarationBack(); // the server's copy of this person's own announcement
        else if (index && seat)
            HoldAnnouncement(j, *seat);
        else ReportToServer(ReportTag() + "announcement out of range: " + Quoted(j) + " " + Quoted(s));
        return true;
    }
    case 'w': OnTimedMove(true); return true;
    case 'x': OnTimedMove(false); return true;
    case 'p': OnJoinRequest(); return true;
    case 'q': OnJoinAnswer(); return true;
    case 'r':
        OnDealScore();
        return true;
    case 's': OnSeatNamed(); return true;
    case 't':
        v.ClearGame();
        v.ShowChatBar(false);
        return true;
    default: return false;
    }
}

void CBelot::ClearDealMessages() {
    if (m_TableCreator && !m_Watching) {
        if (HasMessage()) ReportToServer("Ostanalo saobshtenie Karti:" + GetQueuedText());
        if (HasMessage2()) ReportToServer("Ostanalo saobshtenie Annonsi" + GetQueuedText2());
        ClearHeldMoves();
        return;
    }
    // Held-back messages never leak into the next deal.
    if (HasMessage() && !m_Watching) ReportToServer("Ostanalo saobshtenie Karti" + GetQueuedText());
    if (HasMessage2() && !m_Watching) ReportToServer("Ostanalo saobshtenie Annonsi: " + GetQueuedText2());
    ClearHeldMoves();
    if (!m_Watching) SendGame("R");
}

void CBelot::OnDealScore() {
    const int columns = m_TableSeats == 3 ? 3 : 2;
    std::string fields[3];
    std::optional<int> score[3] = {0, 0, CDlgORezultat::kEmpty};
    bool good = true;
    std::string quoted;
    for (int k = 0; k < columns; ++k) {
        fields[k] = ReadGameField();
        score[k] = WholeNumber(fields[k], 0, 99999);
        good = good && score[k];
        quoted += (k ? " " : "") + Quoted(fields[k]);
    }
    if (!good) {
        ReportToServer(ReportTag() + "deal score out of range: " + quoted);
        return;
    }
    if (m_Watching && *score[0] == 0 && *score[1] == 0 && (columns == 2 || *score[2] == 0)) {
        // A watcher's sheet starts again: the game it followed is over.
        m_DlgResult.ClearScores();
        m_DlgResult.m_nTotal1 = m_DlgResult.m_nTotal2 = 0;
        if (columns == 3) m_DlgResult.m_nTotal3 = 0;
        m_CarriedPoints = 0;
    } else if (!m_DlgResult.AddDeal(*score[0], *score[1], *score[2])) { // the sheet sums its rows itself
        return;
    }
    InvalidateScoreBox();
}

void CBelot::OnSeatName() {
    const std::string name = CleanName(ReadGameField());
    if (name.empty()) {
        ReportToServer(ReportTag() + "empty seat name dropped");
        return;
    }
    int seat = 0;
    for (int s = 2; s <= m_PlayerCount && !seat; ++s)
        if (m_Name[U(s)].empty()) seat = s;
    if (!seat) return;
    bool computer = false;
    for (int s = 2; s <= m_PlayerCount; ++s) computer = computer || name == "Computer" + std::to_string(s);
    if (computer) {
        m_Name[U(seat)] = "Computer" + std::to_string(seat);
        if (seat == 2) m_pView->RefreshPlayerPanel(3);
    } else {
        m_Name[U(seat)] = name;
    }
    m_DlgResult.m_strNames[seat] = m_Name[U(seat)];
    m_pView->OnSeatPlayerChanged(seat);
}

void CBelot::OnSeatNamed() {
    const std::string s = ReadGameField();
    const std::string name = CleanName(ReadGameField());
    // Seat 1 is this client's own: nobody else names it. A person just seated hears his own
    // seating as seat 1, which changes nothing.
    if (s == "1" && !name.empty() && name == m_Name[1]) return;
    const auto seat = WholeNumber(s, 2, m_PlayerCount);
    if (!seat || name.empty()) {
        ReportToServer(ReportTag() + "seat name out of range: " + Quoted(s) + " " + Quoted(name));
        return;
    }
    m_SeatAsked[U(*seat)] = false;
    table::NameSeat(*this, m_pView, *seat, name);
}

void CBelot::OnPlayerLeft() {
    CGameHost& v = *m_pView;
    const std::string name = CleanName(ReadGameField());
    if (v.SeatDialog() && v.SeatDialog()->m_bOpen) {
        v.SeatDialog()->RemoveUser(name);
        return;
    }
    m_TurnCountdown = m_TurnLimit;
    if (!name.empty() && name == m_JoinAsker) m_JoinAskerLeft = true;
    const CRect pauseBox(628, 475, 780, 505);
    if (!m_Pause.empty() && m_Pause == name) {
        m_Pause.clear();
        InvalidateTable(pauseBox, false);
    }
    const auto backToComputer = [&](int seat) {
        m_SeatAsked[U(seat)] = false;
        m_Name[U(seat)] = "Computer" + std::to_string(seat);
        if (seat == 2) v.RefreshPlayerPanel(3);
        m_ShowInfo[U(seat)] = false;
        v.OnSeatPlayerChanged(seat);
        InvalidateTable(NamePlate(m_NamePos[U(seat)]), true);
    };
    const auto notice = [&] {
        COK box;
        box.SetText(name + " " + CMain::Tr("has left the game"));
        box.DoModal();
    };
    if (name.empty()) return;
    const int n = m_PlayerCount;
    if (m_TableCreator) {
        for (int seat = 2; seat <= n; ++seat)
            if (m_Name[U(seat)] == name) {
                m_SeatPerson[U(seat)] = false;
                m_SeatReady[U(seat)] = true;
                m_PauseCounted[U(seat)] = false;
                backToComputer(seat);
                InvalidateTable(pauseBox, false);
                notice();
                return;
            }
        for (int seat = 2; seat <= n; ++seat)
            if (m_WaitingName[U(seat)] == name) {
                m_WaitingName[U(seat)].clear();
                m_SeatWaiting[U(seat)] = false;
                InvalidateTable(pauseBox, false);
                notice();
                return;
            }
        return;
    }
    for (int seat = 2; seat <= n; ++seat)
        if (m_Name[U(seat)] == name) backToComputer(seat);
    notice();
}

void CBelot::OnJoinRequest() {
    CGameHost& v = *m_pView;
    m_TurnCountdown = m_TurnLimit;
    const std::string rawName = ReadGameField();
    const std::string seatField = ReadGameField();
    const std::string rating = CleanName(ReadGameField(), kRatingLength);
    const std::string name = CleanName(rawName);
    const auto seat = WholeNumber(seatField, 2, m_PlayerCount);
    // A name with a separator in it is no user's; a long one is cut as every name at the table is.
    if (name.empty() || CleanName(rawName, rawName.size()) != rawName || !seat) {
        ReportToServer(ReportTag() + "join request out of range: " + Quoted(rawName) + " " + Quoted(seatField));
        return;
    }
    const std::size_t k = U(*seat);
    if (m_Watching) {
        m_SeatAsked[k] = true;
        m_Name[k] = name;
        m_ShowInfo[k] = false;
        v.OnSeatPlayerChanged(*seat);
        InvalidateTable(NamePlate(m_NamePos[k]), true);
        return;
    }
    // Only the host seats people, and only on a computer seat nobody holds or waits for.
    if (!m_TableCreator) {
        ReportToServer(ReportTag() + "join request at a client that is not the host: " + name);
        return;
    }
    const auto seatFree = [&] { return !m_SeatPerson[k] && !m_SeatWaiting[k] && !v.IsHumanName(m_Name[k]); };
    if (!seatFree()) {
        ReportToServer(ReportTag() + "join request for a taken seat " + seatField + ": " + name);
        SendGame("$|s|" + seatField + "|0");
        return;
    }
    if (table::TurnAwayIgnored(v, name, [this](const std::string& text) { SendGame(text); })) return;
    const std::string question = table::ReplaceComputerQuestion(m_Name[k], name, rating);
    const std::string& me = m_Name[1];
    const bool noChoice = m_StartName[k] == name || v.IsNotVip(me) || v.IsGuest(me);
    m_JoinAsker = name;
    m_JoinAskerLeft = false;
    bool accepted = true;
    if (noChoice) {
        COK box;
        box.SetText(question);
        box.DoModal();
    } else {
        CYESNO box;
        box.SetText(question);
        accepted = box.DoModal() == IDOK;
    }
    // The box ran its own loop: the asker may have gone, another may have the seat, the table may
    // be over or have another host.
    const bool left = m_JoinAskerLeft;
    m_JoinAsker.clear();
    m_JoinAskerLeft = false;
    if (left || !m_Online || !m_TableCreator || v.CurrentGame() != this) {
        ReportToServer(ReportTag() + "join request of " + name + " dropped: the asker or the table is gone");
        return;
    }
    if (accepted && !seatFree()) {
        ReportToServer(ReportTag() + "join request of " + name + " refused: the seat was taken meanwhile");
        accepted = false;
    }
    if (accepted) {
        m_SeatPerson[k] = false;
        SendGame("$|s|" + seatField + "|1");
        m_SeatWaiting[k] = true;
        m_WaitingName[k] = name;
        SendTableMessage(*seat);
        return;
    }
    SendGame("$|s|" + seatField + "|0");
    if (CMain* helper = v.Helper())
        table::OfferIgnoreList(v, helper->m_LastRefused, name, [](const std::string& text) {
            CYESNO box;
            box.SetText(text);
            return box.DoModal();
        });
}

void CBelot::OnJoinAnswer() {
    CGameHost& v = *m_pView;
    const std::string f = ReadGameField();
    if (f == "1") {
        COK box;
        box.SetText(CMain::Tr("Please wait for the next deal"));
        box.DoModal();
        InvalidateNameAreas();
    } else if (f == "0" || f == "2") {
        table::LeaveRefusedTable(v, f == "0");
    } else {
        ReportToServer(ReportTag() + "join answer out of range: " + Quoted(f));
    }
}

void CBelot::OnDealtCard(int cards, int lowIndex) {
    const std::string f = ReadGameField();
    if (m_DealRefused || cards < 1 || cards > 32) return;
    int slot = 0;
    for (int s = 1; s <= cards && !slot; ++s)
        if (m_Hand[U(s)] < 1) slot = s;
    if (!slot) return;
    if (slot == 1) ClearHeldMoves();
    const auto code = WholeNumber(f, 11, 48);
    bool twice = false;
    for (int s = 1; s < slot && code; ++s) twice = twice || m_Hand[U(s)] == *code;
    const bool card = code && *code % 10 >= lowIndex && *code % 10 <= 8;
    if (!card || twice) {
        // A deal that is not the whole pack once each cannot be played: none of it is kept.
        ReportToServer(ReportTag() + "dealt card refused: " + Quoted(f));
        for (int s = 1; s <= cards; ++s) m_Hand[U(s)] = 0;
        m_DealRefused = true;
        return;
    }
    m_Hand[U(slot)] = *code;
    if (slot == cards) {
        if (m_pView->IsWindow()) {
            if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) {
                DrawSeatNames(dc.get());
            }
        }
        m_DealFirstPending = true;
        DealPictures(false);
        m_DealRestPending = false;
        m_TurnCountdown = m_TurnLimit;
    }
}

// ---- (end shared reading block) ------------------------------------------------------------------
