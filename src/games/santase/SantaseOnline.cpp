// The Schnapsen game messages of an online table and the table state for watchers. Everything
// read here comes from the network: each field is taken whole, checked, and a value that does
// not fit is reported and dropped.
#include <set>
#include <string>
#include <vector>

#include "app/OK.h"
#include "app/YESNO.h"
#include "games/belote/Belot.h"
#include "games/table/ChipTable.h"
#include "games/table/TableKit.h"
#include "games/santase/Santase.h"
#include "online/ChatBar.h"
#include "online/Dlg432Players.h"
#include "platform/MessageBox.h"

namespace {
using table::U;
// A field is read whole up to its separator: nothing of it spills into the next message.
constexpr int kWholeField = 1 << 20;
const CRect kStatusArea(628, 475, 780, 505);
using table::NamePlate;

bool IsDealCode(int c) { return c >= 11 && c <= 46 && c % 10 >= 1 && c % 10 <= 6; }
bool IsPlayCode(int c) { return IsDealCode(c) || (c >= 101 && c <= 106); }
} // namespace

std::string CSantase::ReadGameField() { return m_pView ? m_pView->ReceiveString(kWholeField) : std::string(); }

std::optional<int> CSantase::WholeNumber(const std::string& s, int lo, int hi) { return CBelot::WholeNumber(s, lo, hi); }

std::string CSantase::Quoted(const std::string& s) { return CBelot::Quoted(s); }

void CSantase::CopySeatNames() {
    m_DlgRezultat.m_strName1 = m_Name[1];
    m_DlgRezultat.m_strName2 = m_Name[2];
}

namespace {
// b c g i j k l o q carry one field, a d p and r two, e and f three; m, n and s are listed but not
// taken here. The moves a, d and f carry the turn they were made in and end with the sender's seat,
// which the server adds.
constexpr table::Letter kLetters[] = {
    {'a', 2}, {'b', 1}, {'c', 1}, {'d', 2}, {'e', 3}, {'f', 3}, {'g', 1},
    {'h', 0}, {'i', 1}, {'j', 1, table::Receiver::Watcher, "table state"},
    {'k', 1}, {'l', 1}, {'m', 0}, {'n', 0}, {'o', 1}, {'p', 2}, {'q', 1}, {'r', 2}, {'s', 0}, {'t', 0},
};
} // namespace

std::span<const table::Letter> CSantase::GameLetters() const { return kLetters; }

bool CSantase::KnowsGameMessage(const std::string& letter) const { return table::KnowsLetter(*this, letter); }

bool CSantase::OnGameMessage(std::string letter) { return table::ReceiveGameMessage(m_pView, *this, letter); }

void CSantase::OnLetter(char l, table::FieldReader& in) {
    CGameHost& v = *m_pView;
    const auto field = [&in] { return in.Text(); };
    const auto backToComputer = [&] {
        if (m_Watching) m_SeatPerson[2] = false;
        m_Name[2] = "Computer2";
        m_ShowInfo[2] = false;
        v.RefreshPlayerPanel(-1);
        v.OnSeatPlayerChanged(2);
        InvalidateTable(NamePlate(m_NamePos[2]), true);
    };
    const auto box = [this](const std::string& text) {
        COK ok;
        ok.SetText(text);
        RunDialog(ok);
    };

    switch (l) {
    case 'a':
    case 'd': {
        const std::string turn = field(), sender = field();
        ReceiveMove(l == 'a' ? 'a' : 'd', std::string(), turn, sender);
        break;
    }
    case 'e': {
        if (!m_Pause.empty()) {
            m_Pause.clear();
            InvalidateTable(kStatusArea, false);
        }
        const std::string seat = field(), turn = field(), card = field();
        ReceiveTimeOut(seat, turn, card);
        break;
    }
    case 'h':
        m_SeatReady[2] = true;
        if (m_TableCreator) m_SeatClock.ClearTimeouts(2);
        break;
    case 'b': {
        const std::string f = field();
        if (m_TableCreator) {
            // The host deals itself: a deal sent to it would throw away its own.
            ReportToServer("Santase - deal start sent to the host: " + Quoted(f));
            break;
        }
        if (m_SoundOn == 1) m_Sound.Play(1112, "center", 0, 0);
        if (m_DlgRezultat.m_nGamePoints1 < santase::kGameTarget && m_DlgRezultat.m_nGamePoints2 < santase::kGameTarget)
            NewDeal();
        else
            NewGame();
        InvalidateScores();
        std::optional<int> seat = WholeNumber(f, 1, 2);
        if (m_Watching) {
            seat = seat == 1 ? 2 : 1;
            InvalidateTable(CRect(0, 0, 700, 550), false);
        }
        if (seat) m_SeatOnTurn = m_TrickLeader = m_Dealer = *seat;
        else ReportToServer("Santase - first hand out of range: " + Quoted(f));
        if (m_Watching) v.Invalidate(true);
        break;
    }
    case 'c': OnDealtCard(); break;
    case 'f': {
        if (!m_Pause.empty()) {
            m_Pause.clear();
            InvalidateTable(kStatusArea, false);
        }
        const std::string f = field(), turn = field(), sender = field();
        if (WholeNumber(f, 1, 6)) ReceiveMove('k', f, turn, sender);
        else ReportToServer("Poluchavane na Nevalidna Karta" + Quoted(f));
        break;
    }
    case 'g': {
        const std::string name = CBelot::CleanName(field());
        if (v.SeatDialog() && v.SeatDialog()->m_bOpen) {
            v.SeatDialog()->RemoveUser(name);
            break;
        }
        if (name.empty()) break;
        if (m_Watching) {
            // Only the person in seat 2 leaves a running table this way, and a watcher who came
            // before he sat down never heard his name.
            if (name == m_Name[2] || (m_SeatPerson[2] && name != m_Name[1])) backToComputer();
            break;
        }
        m_TurnCountdown = m_TurnLimit;
        if (!m_Pause.empty()) {
            m_Pause.clear();
            InvalidateTable(kStatusArea, false);
        }
        if (m_TableCreator && name == m_Name[2]) {
            m_SeatPerson[2] = false;
            m_SeatReady[2] = true;
            backToComputer();
            InvalidateTable(kStatusArea, false);
            box(name + " " + Tr("has left the game"));
        } else if (m_TableCreator && m_SeatTakeover[2] && name == m_TakeoverName[2]) {
            m_TakeoverName[2].clear();
            m_SeatTakeover[2] = false;
            InvalidateTable(kStatusArea, false);
            box(name + " " + Tr("has left the game"));
        } else if (!m_TableCreator && name == m_Name[2]) {
            backToComputer();
            box(name + " " + Tr("has left the game"));
        }
        break;
    }
    case 'i': {
        const std::string f = field();
        const auto n = WholeNumber(f, 0, 999);
        if (!table::ServesWatcherState(&v, m_TableCreator, m_Watching) || !n) {
            ReportToServer("Santase - table state request dropped: " + Quoted(f));
            break;
        }
        m_WatchersPresent = true;
        m_StateWatchers.Served(*n);
        SendTableState(*n);
        break;
    }
    case 'j': ApplyTableState(field()); break;
    case 'k': {
        const std::string f = field();
        if (f == "2") m_SeatPerson[2] = false;
        else if (f == "5") m_SeatPerson[2] = true;
        break;
    }
    case 'l': {
        const std::string f = field();
        if (f == "1") {
            m_TableCreator = true;
            v.UpdateTableToolTips();
        } else if (f == "0") {
            m_TableCreator = false;
        }
        InvalidateTable(kStatusArea, false);
        break;
    }
    case 'o': {
        const std::string f = field();
        if (f == "1") m_SeatReady[1] = false;
        else if (f == "2") m_SeatReady[2] = false;
        else if (f == "4") m_SeatReady[1] = true;
        else if (f == "5") m_SeatReady[2] = true;
        break;
    }
    case 'p': OnJoinRequest(); break;
    case 'q': {
        const std::string f = field();
        if (f == "1") {
            box(Tr("Please wait for the next deal"));
        } else if (f == "0" || f == "2") {
            table::LeaveRefusedTable(v, f == "0", "!");
        }
        break;
    }
    case 'r': {
        const std::string a = field(), b = field();
        const auto g1 = WholeNumber(a, 0, 99), g2 = WholeNumber(b, 0, 99);
        if (!g1 || !g2) {
            ReportToServer("Santase - game points out of range: " + Quoted(a) + " " + Quoted(b));
            break;
        }
        m_DlgRezultat.m_nGamePoints1 = *g1;
        m_DlgRezultat.m_nGamePoints2 = *g2;
        InvalidateScores();
        break;
    }
    case 't':
        v.ClearGame();
        v.ShowChatBar(false);
        break;
    default: in.Missed(l); break;
    }
}

void CSantase::ReceiveMove(char kind, const std::string& move, const std::string& turnField,
                           const std::string& senderField) {
    const std::optional<int> sender = WholeNumber(senderField, 1, 2);
    if (!sender) {
        ReportToServer("Santase - move without its sender: " + Quoted(senderField));
        return;
    }
    const std::optional<int> turn = WholeNumber(turnField, 0, 23);
    if (!turn) {
        ReportToServer("Santase - move without its turn: " + Quoted(turnField));
        return;
    }
    if (!m_Watching && *sender == 1) {
        // The server's copy of this client's own move, at its place in the order: the host took
        // its own already; a person's is no longer on its way.
        if (!m_TableCreator) OwnMoveBack();
        return;
    }
    if (m_Watching) {
        // The server passes on a move from seat 2 only from the person who holds it.
        if (*sender == 2) m_SeatPerson[2] = true;
    } else {
        // At a player only the other seat sends; the host moves its computer itself.
        std::string why;
        if (*sender != 2) why = "a move from the own seat";
        else if (m_TableCreator && !m_SeatPerson[2]) why = "seat 2 moves for a computer";
        else if (m_DealOver) why = "no deal is under way";
        if (!why.empty()) {
            ReportToServer("Santase - move refused: " + why);
            return;
        }
    }
    // The move waits with its sender for the seat on turn: whether it is taken is decided then.
    QueueMessage(IntToStr(*sender) + kind + IntToStr(*turn) + ":" + move);
    PlayStep();
}

void CSantase::ReceiveTimeOut(const std::string& seatField, const std::string& turnField,
                              const std::string& cardField) {
    const std::optional<int> seat = WholeNumber(seatField, 1, 2), turn = WholeNumber(turnField, 0, 23),
                             card = WholeNumber(cardField, 11, 106);
    if (!seat || !turn || !card || !IsPlayCode(*card)) {
        ReportToServer("Santase - time-out card out of range: " + Quoted(seatField) + " " + Quoted(turnField) + " " +
                       Quoted(cardField));
        return;
    }
    if (m_DealOver) {
        ReportToServer("Santase - time-out card refused: no deal is under way");
        return;
    }
    // For this client's own seat before its own moves on their way: the table goes back to take it.
    if (*seat == 1 && ReturnBeforeOwnMoves(*turn)) ClearMessages();
    QueueMessage(table::TimeOutCardEntry(*seat, *turn, *card));
    PlayStep();
}

void CSantase::OnJoinRequest() {
    CGameHost& v = *m_pView;
    m_TurnCountdown = m_TurnLimit;
    const std::string rawName = ReadGameField();
    const std::string rating = CBelot::CleanName(ReadGameField(), 30);
    const std::string name = CBelot::CleanName(rawName);
    if (name.empty() || name != rawName) {
        ReportToServer("Santase - join request out of range: " + Quoted(rawName));
        return;
    }
    if (m_Watching) {
        m_ShowInfo[2] = false;
        table::NameSeat(*this, m_pView, 2, name);
        return;
    }
    // Only the host seats a person, and only on seat 2 while the computer holds it.
    if (!m_TableCreator || m_SeatPerson[2] || m_SeatTakeover[2]) {
        ReportToServer("Santase - join request for a taken seat: " + name);
        if (m_TableCreator) SendGame("$|s|0");
        return;
    }
    if (table::TurnAwayIgnored(v, name, [this](const std::string& text) { SendGame(text); })) return;
    const std::string question = table::ReplaceComputerQuestion(m_Name[2], name, rating);
    const bool noChoice = m_SavedName[2] == name || v.IsNotVip(m_Name[1]) || v.IsGuest(m_Name[1]);
    bool accepted = true;
    if (noChoice) {
        COK box;
        box.SetText(question);
        RunDialog(box);
    } else {
        CYESNO box;
        box.SetText(question);
        accepted = RunDialog(box) == IDOK;
    }
    // The box ran its own loop: the table may be over or have another host by now.
    if (!m_Online || !m_TableCreator || v.CurrentGame() != this) return;
    if (accepted && (m_SeatPerson[2] || m_SeatTakeover[2])) accepted = false;
    if (accepted) {
        SendGame("$|s|1");
        m_SeatTakeover[2] = true;
        m_TakeoverName[2] = name;
        if (HasMessage()) {
            ClearMessages();
            ReportToServer("Prisaediniavane na igrach - ima saobshtenie v bufera");
        }
        return;
    }
    SendGame("$|s|0");
    if (CMain* helper = v.Helper())
        table::OfferIgnoreList(v, helper->m_LastRefused, name,
                               [this](const std::string& text) { return RunBox(text, true); });
}

void CSantase::OnDealtCard() {
    const std::string f = ReadGameField();
    if (m_DealRefused || m_TableCreator) {
        if (m_TableCreator) ReportToServer("Santase - dealt card sent to the host: " + Quoted(f));
        return;
    }
    static constexpr int kPlayerOrder[24] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                             13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    static constexpr int kWatcherOrder[24] = {7,  8,  9,  10, 11, 12, 1,  2,  3,  4,  5,  6,
                                              13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    const int* order = m_Watching ? kWatcherOrder : kPlayerOrder;
    int k = 0;
    while (k < 24 && m_Hand[U(order[k])] >= 1) ++k;
    if (k == 24) return; // the deal is whole: a further card belongs to none
    const int slot = order[k];
    if (k == 0 && HasMessage()) ClearMessages();
    const auto code = WholeNumber(f, 11, 46);
    bool twice = false;
    for (int j = 0; j < k && code; ++j) twice = twice || m_Hand[U(order[j])] == *code;
    if (!code || !IsDealCode(*code) || twice) {
        // A deal that is not the whole pack once each cannot be played: none of it is kept.
        ReportToServer("Santase - dealt card refused: " + Quoted(f));
        for (int s = 1; s <= 24; ++s) m_Hand[U(s)] = 0;
        m_DealRefused = true;
        return;
    }
    m_Hand[U(slot)] = *code;
    if (slot != 24) return;
    if (m_pView && m_pView->IsWindow())
        if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) {
            DrawSeatNames(dc.get());
        }
    m_Dealing = true;
    m_DealOver = false;
    m_Contract = m_Hand[24] / 10;
    DealPictures(false);
    m_TurnCountdown = m_TurnLimit;
}

// ---- the table state for watchers -----------------------------------------------------------

std::string CSantase::TableState() const {
    std::string s;
    const auto item = [&s](const std::string& text) { s += CBelot::CleanName(text, 64) + "?"; };
    const auto num = [&item](int n) { item(IntToStr(n)); };
    item(m_Name[1]);
    item(m_Name[2]);
    num(m_Phase);
    if (m_Phase <= 0) return s;
    num(m_ClosedBy);
    num(m_Contract);
    for (int slot = 1; slot <= 24; ++slot) {
        num(m_Hand[U(slot)]);
        num(m_ItemPos[U(slot)].x);
        num(m_ItemPos[U(slot)].y);
    }
    num(m_TricksPlayed);
    num(m_SeatOnTurn);
    num(m_TableCard[1]);
    num(m_TableCard[2]);
    num(m_DlgRezultat.m_nDealPoints1);
    num(m_DlgRezultat.m_nDealPoints2);
    num(m_DlgRezultat.m_nGamePoints1);
    num(m_DlgRezultat.m_nGamePoints2);
    num(m_HandSize);
    num(m_TrickWinner);
    num(m_TrickLeader);
    num(m_Dealer);
    num(m_Dealing ? 1 : 0);
    num(m_Moving ? 1 : 0);
    num(m_MoveItem);
    // What a watcher needs besides: who has no trick yet, the draw and exchange in progress,
    // the trick's cards in the order they came and the marriage on show.
    num(m_NoTrick[1] ? 1 : 0);
    num(m_NoTrick[2] ? 1 : 0);
    num(m_DrawState);
    num(m_ExchangeState);
    num(m_LedCard);
    num(m_SecondCard);
    num(m_BalloonSeat);
    num(m_BalloonKind);
    return s;
}

void CSantase::SendTableState(int n) {
    PlayStep();
    SendGame("$|o|" + IntToStr(n) + "|" + TableState());
}

bool CSantase::ApplyTableState(const std::string& record) {
    return table::TakeTableState(*this, *this, record, /*tailIsItem=*/true);
}

bool CSantase::StageTableState(table::StateItems& items, std::string& why) {
    if (items.Remaining() < 3) {
        why = "too short";
        return false;
    }
    StagedState& st = m_Staged;
    st = StagedState{};
    st.name1 = CBelot::CleanName(items.NeedText());
    st.name2 = CBelot::CleanName(items.NeedText());
    const std::string phaseItem = items.NeedText();
    const auto phase = WholeNumber(phaseItem, -1, 3);
    if (!phase) {
        why = "phase " + Quoted(phaseItem);
        return false;
    }
    st.phase = *phase;
    if (st.phase <= 0) return true;
    if (items.Remaining() < 97) {
        why = "too short";
        return false;
    }
    const auto num = [&](int lo, int hi) { return items.NeedNumber(lo, hi); };
    const bool playCoding = st.phase >= 2;
    const auto card = [&](bool mayBeEmpty) {
        const int c = num(0, 106);
        items.Require((c == 0 && mayBeEmpty) || (playCoding ? IsPlayCode(c) : IsDealCode(c)));
        return c;
    };
    st.closedBy = num(0, 2);
    st.contract = num(1, 4);
    std::set<int> seen;
    for (int slot = 1; slot <= 24; ++slot) {
        st.hand[U(slot)] = card(true);
        const int x = num(-200, 1000);
        const int y = num(-200, 1000);
        st.pos[U(slot)] = CPoint(x, y);
        if (st.hand[U(slot)] != 0) items.Require(seen.insert(st.hand[U(slot)]).second);
    }
    st.tricks = num(0, 12);
    st.onTurn = num(1, 2);
    st.table1 = card(true);
    st.table2 = card(true);
    for (int c : {st.table1, st.table2})
        if (c != 0) items.Require(seen.insert(c).second);
    st.p1 = num(0, 300);
    st.p2 = num(0, 300);
    st.g1 = num(0, 99);
    st.g2 = num(0, 99);
    st.handSize = num(0, 6);
    st.winner = num(0, 2);
    st.leader = num(1, 2);
    st.dealer = num(1, 2);
    st.dealing = num(0, 1) == 1;
    st.moving = num(0, 1) == 1;
    st.movingSlot = num(0, santase::kSlots - 1);
    st.noTrick1 = num(0, 1) == 1;
    st.noTrick2 = num(0, 1) == 1;
    st.drawState = num(0, 20);
    st.exchangeState = num(0, 20);
    st.led = card(true);
    st.second = card(true);
    st.balloonSeat = num(0, 2);
    st.balloonKind = num(0, 2);
    if (!items.Good()) why = "a value out of range";
    return items.Good();
}

void CSantase::ApplyStagedState() {
    // The table is taken whole: nothing of the watcher's earlier view of it stays.
    const StagedState& st = m_Staged;
    NewGame();
    m_Name[1] = st.name1;
    m_Name[2] = st.name2;
    m_SeatPerson[2] = st.name2 != "Computer2";
    m_Phase = st.phase;
    if (st.phase > 0) {
        m_ClosedBy = st.closedBy;
        m_Contract = st.contract;
        for (int slot = 1; slot <= 24; ++slot) {
            m_Hand[U(slot)] = st.hand[U(slot)];
            m_ItemPos[U(slot)] = st.pos[U(slot)];
        }
        DealPictures(st.phase >= 2);
        if (m_ClosedBy != 0) m_SlotPicture[24] = &m_CardPicture[0];
        m_Dealing = false;
        m_DealOver = false;
        m_TricksPlayed = st.tricks;
        m_SeatOnTurn = st.onTurn;
        m_TableCard[1] = st.table1;
        m_TableCard[2] = st.table2;
        for (int seat = 1; seat <= 2; ++seat) {
            const int c = m_TableCard[U(seat)];
            if (c <= 0) continue;
            const int face = santase::PlayFace(c, m_Contract);
            m_SlotPicture[U(32 + seat)] = &m_CardPicture[U(face)];
            m_ItemPos[U(32 + seat)] = m_HomePos[U(32 + seat)];
        }
        if ((st.table1 > 0) != (st.table2 > 0)) m_LedCard = st.table1 > 0 ? st.table1 : st.table2;
        if (st.led != 0) m_LedCard = st.led;
        m_SecondCard = st.second;
        m_DlgRezultat.m_nDealPoints1 = st.p1;
        m_DlgRezultat.m_nDealPoints2 = st.p2;
        m_DlgRezultat.m_nGamePoints1 = st.g1;
        m_DlgRezultat.m_nGamePoints2 = st.g2;
        m_HandSize = st.handSize;
        m_TrickWinner = st.winner;
        m_TrickLeader = st.leader;
        m_Dealer = st.dealer;
        m_Dealing = st.dealing;
        if (m_Dealing && m_SoundOn == 1) m_Sound.PlayEffect("deal", false);
        m_Moving = st.moving;
        m_MoveItem = st.movingSlot;
        if (m_Moving && m_MoveItem > 0)
            StartMove(m_ItemPos[U(m_MoveItem)], m_HomePos[U(m_MoveItem)], m_MoveItem);
        m_NoTrick[1] = st.noTrick1;
        m_NoTrick[2] = st.noTrick2;
        m_DrawState = st.drawState;
        m_ExchangeState = st.exchangeState;
        m_BalloonSeat = st.balloonSeat;
        m_BalloonKind = st.balloonKind;
    }
    if (m_pView) {
        m_pView->OnSeatPlayerChanged(1);
        m_pView->OnSeatPlayerChanged(2);
        m_pView->Invalidate(true);
    }
}
