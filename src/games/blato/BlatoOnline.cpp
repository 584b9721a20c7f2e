// Sergeant Major at an online table: the send wrapper, the host's seat, dealer and hand messages,
// and every received game message, each field read whole and held to its range before it is used.
#include <set>
#include <string>

#include "online/ChatBar.h"
#include "games/belote/Belot.h"
#include "games/table/ChipTable.h"
#include "games/table/TableKit.h"
#include "games/blato/Blato.h"
#include "games/table/Senders.h"
#include "online/Dlg432Players.h"
#include "platform/MessageBox.h"

namespace {

using table::U;
constexpr int kWholeField = 1 << 20;
constexpr std::size_t kUserName = 20; // a user name as the server knows it

using table::NamePlate;

// The separators each letter needs in the buffer before its fields are read.
constexpr table::Letter kLetters[] = {
    {'a', 1}, {'b', 1}, {'c', 1}, {'d', 2}, {'e', 3}, {'f', 2}, {'g', 1}, {'h', 0}, {'i', 0}, {'j', 3}, {'k', 1},
    {'l', 1}, {'m', 5}, {'n', 0}, {'o', 1}, {'p', 3}, {'q', 1}, {'r', 3}, {'s', 2}, {'t', 0}, {'u', 1}, {'v', 1},
    {'w', 3},
};

} // namespace

void CBlato::SendGame(const std::string& text) {
    Log("send " + text);
    if (m_pView) m_pView->SendGame(text);
}

void CBlato::ReportToServer(const std::string& text) {
    Log("report " + text);
    if (m_pView) m_pView->ReportToServer(text);
}

bool CBlato::IsCardCode(int code) { return blato::IsPlainCard(code) || (code >= 1002 && code <= 1014); }

std::optional<int> CBlato::WholeNumber(const std::string& s, int lo, int hi) { return table::WholeNumber(s, lo, hi); }

std::optional<std::string> CBlato::ReadField(std::size_t maxLength) {
    if (!m_pView) return std::nullopt;
    std::string f = m_pView->ReceiveString(kWholeField);
    if (f.size() > maxLength) {
        ReportToServer("Blato field too long: " + CBelot::Quoted(f));
        return std::nullopt;
    }
    return f;
}

void CBlato::SetSeatPerson(int seat, bool person) {
    if (seat >= 1 && seat < kSeatSlots) m_SeatPerson[U(seat)] = person;
}

void CBlato::CopySeatNames() {
    for (int s = 1; s <= 3; ++s) {
        m_SavedName[U(s)] = m_Name[U(s)];
        m_MatchResultDlg.m_strNames[s] = m_Name[U(s)];
    }
}

void CBlato::SendSeatMessages() {
    if (m_SeatPerson[2]) {
        SendGame("$|a|" + m_Name[3]);
        SendGame("$|a|" + m_Name[1]);
    }
    if (m_SeatPerson[3]) {
        SendGame("$|d|" + m_Name[1]);
        SendGame("$|d|" + m_Name[2]);
    }
    if (m_WatchersPresent) SendGame("$|t|1|" + m_Name[2] + "|" + m_Name[3]);
}

void CBlato::SendDealMessages() {
    if (m_SeatPerson[2]) SendGame("$|b|" + IntToStr(blato::SeenFrom(m_Dealer, 2)));
    if (m_SeatPerson[3]) SendGame("$|e|" + IntToStr(blato::SeenFrom(m_Dealer, 3)));
    if (m_WatchersPresent) SendGame("$|*|a|" + IntToStr(m_Dealer));
}

void CBlato::SendHands() {
    // A new deal: no card or announcement sent before it belongs to it (its clients drop them alike).
    ClearMessages();
    ClearMessages2();
    const auto send = [this](const char* letter, int from) {
        for (int k = 0; k < 48; ++k) SendGame(std::string("$|") + letter + "|" + IntToStr(m_Hand[U((from - 1 + k) % 48 + 1)]));
        for (int slot = 49; slot <= 52; ++slot) SendGame(std::string("$|") + letter + "|" + IntToStr(m_Hand[U(slot)]));
    };
    if (m_SeatPerson[2]) {
        m_SeatReady[2] = false;
        send("c", 17);
    }
    if (m_SeatPerson[3]) {
        m_SeatReady[3] = false;
        send("f", 33);
    }
    if (m_WatchersPresent) send("j", 1);
}

void CBlato::SendTableMessage(int seat) {
    if (seat == 2) SendGame("$|t|2|" + m_Name[3] + "|" + m_Name[1]);
    else if (seat == 3) SendGame("$|t|3|" + m_Name[1] + "|" + m_Name[2]);
}

void CBlato::InvalidateNameAreas() {
    for (int s = 1; s <= m_PlayerCount; ++s) {
        const CPoint n = m_NamePos[U(s)];
        Invalidate(CRect(n.x - 2, n.y - 2, n.x + 120, n.y + 20), true);
    }
}

std::span<const table::Letter> CBlato::GameLetters() const { return kLetters; }

bool CBlato::KnowsGameMessage(const std::string& letter) const { return table::KnowsLetter(*this, letter); }

bool CBlato::OnGameMessage(std::string letter) { return table::ReceiveGameMessage(m_pView, *this, letter); }

void CBlato::OnLetter(char l, table::FieldReader& in) {
    CGameHost& v = *m_pView;
    const CRect pauseText(628, 473, 780, 505);
    switch (l) {
    case 'a': OnSeatName(); break;
    case 'b': OnDealer(); break;
    case 'c': OnDealtCard(); break;
    case 'd': {
        const auto f = ReadField(1), sender = ReadField(1);
        // Only the dealer announces (the host for a computer dealer).
        const std::string why = f && WholeNumber(*f, 0, 5) ? SenderRefused(sender.value_or(""), m_Dealer) : "";
        if (!why.empty()) {
            ReportToServer("Blato announcement refused: " + why);
        } else if (f && WholeNumber(*f, 0, 5)) {
            QueueMessage2(*f);
            BiddingStep();
        } else {
            ReportToServer("Nevaliden Anons: " + CBelot::Quoted(f.value_or("")));
        }
        break;
    }
    case 'e': OnExchangePair(); break;
    case 'f': {
        const auto f = ReadField(4), sender = ReadField(1);
        const std::optional<int> card = f ? WholeNumber(*f, 0, 9999) : std::nullopt;
        const std::optional<int> from = sender ? WholeNumber(*sender, 1, 3) : std::nullopt;
        if (!card || !IsCardCode(*card) || !from) {
            ReportToServer("Blato card out of range: " + CBelot::Quoted(f.value_or("")) + " from " +
                           CBelot::Quoted(sender.value_or("")));
            break;
        }
        // A person's client hears its own cards back where the server put them (a host only those
        // it sent before it took the table over).
        if (*from == 1 && !m_Watching) {
            OwnCardCameBack(*card);
            break;
        }
        if (!m_Pause.empty()) {
            m_Pause.clear();
            Invalidate(pauseText, false);
        }
        // The card waits with its sender for its turn: whether it is taken is decided then.
        QueueMessage(IntToStr(*from) + *f);
        PlayStep();
        m_TurnCountdown = m_TurnLimit;
        break;
    }
    case 'g': OnPlayerLeft(); break;
    case 'h':
    case 'i': {
        const int seat = l == 'h' ? 2 : 3;
        m_SeatReady[U(seat)] = true;
        if (m_TableCreator) m_SeatClock.ClearTimeouts(seat);
        break;
    }
    case 'w':
        if (!m_Pause.empty()) {
            m_Pause.clear();
            Invalidate(pauseText, false);
        }
        ReceiveTimeOut();
        break;
    case 'j': {
        const auto p = ReadField(1), k = ReadField(1), flag = ReadField(1);
        const auto seat = p ? WholeNumber(*p, 1, 3) : std::nullopt;
        const auto choice = k ? WholeNumber(*k, 0, 5) : std::nullopt;
        if (!seat || !choice || !flag) {
            ReportToServer("Blato used announcement out of range");
            break;
        }
        m_AnnounceUsed[U(*seat)][U(*choice)] = *flag == "1";
        break;
    }
    case 'k': {
        const auto f = ReadField(1);
        if (!f) break;
        if (*f == "2" || *f == "3") {
            const int seat = *f == "2" ? 2 : 3;
            m_SeatPerson[U(seat)] = false;
            if (m_TableCreator) ComputerTakesDraws(seat);
        }
        else if (*f == "5") m_SeatPerson[2] = true;
        else if (*f == "6") m_SeatPerson[3] = true;
        break;
    }
    case 'l': {
        const auto f = ReadField(1);
        if (f && *f == "1") {
            m_TableCreator = true;
            v.UpdateTableToolTips();
        } else if (f && *f == "0") {
            m_TableCreator = false;
        }
        Invalidate(CRect(656, 473, 780, 505), false);
        break;
    }
    case 'm': OnDrawRequest(); break;
    case 'n': break;
    case 'o': {
        const auto f = ReadField(1);
        if (!f) break;
        if (*f == "2") m_SeatReady[2] = m_Phase == 6;
        else if (*f == "3") m_SeatReady[3] = m_Phase == 6;
        else if (*f == "5") m_SeatReady[2] = true;
        else if (*f == "6") m_SeatReady[3] = true;
        break;
    }
    case 'p': OnTakeoverRequest(); break;
    case 'q': OnTakeoverAnswer(); break;
    case 'r': OnScoreRow(); break;
    case 's': {
        const auto seatField = ReadField(1), rawName = ReadField(kUserName);
        // A plain number (0: none): GCC 12 at -O2 warns that a kept optional may be unset where read.
        const int seat = seatField ? WholeNumber(*seatField, 1, 3).value_or(0) : 0;
        const std::string name = rawName ? CBelot::CleanName(*rawName, kUserName) : std::string();
        if (seat == 0 || name.empty() || name != *rawName) {
            ReportToServer("Blato seat name out of range");
            break;
        }
        table::NameSeat(*this, m_pView, seat, name);
        break;
    }
    case 't':
        v.ClearGame();
        v.ShowChatBar(false);
        break;
    case 'u': {
        const auto f = ReadField(3);
        if (!f) break;
        const auto n = WholeNumber(*f, 0, 999);
        if (!n) {
            ReportToServer("Blato watcher number out of range: " + CBelot::Quoted(*f));
            break;
        }
        m_WatchersPresent = true;
        // Before the first deal there is no table to send (a record without a dealer is refused):
        // the deal's own messages bring the watcher everything.
        if (m_Dealer != 0) SendTableState(*n);
        break;
    }
    case 'v': {
        // The record is taken whole, however long the game has run.
        const auto f = ReadField(64 * 1024);
        if (f && m_Watching) ApplyTableState(*f);
        else if (f) ReportToServer("Blato table state at a client that does not watch");
        break;
    }
    default: break;
    }
}

bool CBlato::IsComputerSeat(int seat) const {
    if (seat < 1 || seat > 3) return false;
    // The host knows its seats; the others tell a computer by the name the host gave it.
    if (m_TableCreator) return seat != 1 && !m_SeatPerson[U(seat)];
    return seat != 1 && m_Name[U(seat)] == "Computer" + IntToStr(seat);
}

void CBlato::ReceiveTimeOut() {
    const auto seatField = ReadField(1), turnField = ReadField(2), cardField = ReadField(4);
    // A field too long reads as empty, which no number is.
    const std::optional<int> seat = WholeNumber(seatField.value_or(""), 1, 3);
    const std::optional<int> turn = WholeNumber(turnField.value_or(""), 0, 47);
    const std::optional<int> card = WholeNumber(cardField.value_or(""), 0, 9999);
    if (!seat || !turn || !card || !IsCardCode(*card)) {
        ReportToServer("Blato time-out card out of range: " + CBelot::Quoted(seatField.value_or("")) + " " +
                       CBelot::Quoted(turnField.value_or("")) + " " + CBelot::Quoted(cardField.value_or("")));
        return;
    }
    Log("time-out " + IntToStr(*seat) + " " + IntToStr(*turn) + " " + IntToStr(*card));
    // Before this client's own card, still on its way: that one is refused everywhere.
    if (*seat == 1 && !m_TableCreator && !m_Watching) TakeBackCrossedOwnCard(*turn);
    // It waits with the seats' own cards for its turn: whichever of them came first is taken.
    QueueMessage(table::TimeOutCardEntry(*seat, *turn, *card));
    PlayStep();
}

std::string CBlato::SenderRefused(const std::string& senderField, int seat) const {
    const std::optional<int> sender = WholeNumber(senderField, 1, 3);
    if (!sender) return "no sender " + CBelot::Quoted(senderField);
    if (seat < 1 || seat > 3) return "nobody moves now";
    table::MoveSender who;
    who.sender = *sender;
    who.onTurn = seat;
    who.personOnTurn = !IsComputerSeat(seat);
    // The host is seat 1 of the host and of the watchers; a player's host is the remote seat that
    // is not a computer's where one is (with both remote seats people, no computer moves).
    who.hostSeat = 1;
    if (!m_TableCreator && !m_Watching) who.hostSeat = IsComputerSeat(2) ? 3 : IsComputerSeat(3) ? 2 : 0;
    return table::RefusedMove(who);
}

void CBlato::DropEarlyMoves() {
    // A client moves only on its seat's turn, once every earlier card has come: a card still queued
    // then was sent out of turn, and the others, which have it ahead of this one, refuse it too.
    if (!m_Online || m_Watching || !HasMessage()) return;
    ReportToServer("Blato card refused: out of turn (" + GetQueuedText() + ")");
    ClearMessages();
}

void CBlato::OnSeatName() {
    const auto raw = ReadField(12);
    if (!raw) return;
    const std::string name = CBelot::CleanName(*raw);
    if (name.empty() || name != *raw) {
        ReportToServer("Blato seat name dropped: " + CBelot::Quoted(*raw));
        return;
    }
    int seat = 0;
    for (int s = 2; s <= 3 && seat == 0; ++s)
        if (m_Name[U(s)].empty()) seat = s;
    if (seat == 0) return;
    if (name != "Computer2" && name != "Computer3") {
        m_Name[U(seat)] = name;
    } else {
        m_Name[U(seat)] = "Computer" + IntToStr(seat);
        if (seat == 2 && m_pView) m_pView->RefreshPlayerPanel(3);
    }
    m_MatchResultDlg.m_strNames[seat] = m_Name[U(seat)];
    if (m_pView) m_pView->OnSeatPlayerChanged(seat);
}

void CBlato::OnDealer() {
    const auto f = ReadField(1);
    const auto dealer = f ? WholeNumber(*f, 1, 3) : std::nullopt;
    if (!dealer || m_TableCreator) {
        ReportToServer(std::string(m_TableCreator ? "Blato dealer sent to the host: " : "Blato dealer out of range: ") +
                       CBelot::Quoted(f.value_or("")));
        return;
    }
    if (m_SoundOn == 1) m_Sound.Play(1112, "center", 0, 0);
    m_Dealer = m_SeatOnTurn = m_TrickLeader = *dealer;
    // Only a Pass in this game makes the next deal a redeal: a newly seated client's first deal
    // is always a deal of its own.
    NewDeal(m_Announcement == 0 && m_DealNumber > 0);
    InvalidateAll(true);
    if (m_Watching && m_DealNumber > 15) {
        ResetGame();
        m_DealNumber = 1;
    }
}

void CBlato::OnDealtCard() {
    const auto f = ReadField(4);
    // A plain number (-1: none), as the seat of "s" above.
    const int card = f ? WholeNumber(*f, 0, 9999).value_or(-1) : -1;
    if (m_TableCreator) {
        ReportToServer("Blato dealt card sent to the host");
        return;
    }
    int slot = 0;
    for (int i = 1; i <= 52 && slot == 0; ++i)
        if (m_Hand[U(i)] < 1) slot = i;
    if (slot == 0) return;
    if (card < 0 || !blato::IsPlainCard(card)) {
        ReportToServer("Blato dealt card out of range: " + CBelot::Quoted(f.value_or("")));
        return;
    }
    // A deal is the pack once: a card already dealt is refused.
    for (int i = 1; i < slot; ++i)
        if (m_Hand[U(i)] == card) {
            ReportToServer("Blato dealt card twice: " + IntToStr(card));
            return;
        }
    if (slot == 1) {
        if (HasMessage()) ClearMessages();
        if (HasMessage2()) ClearMessages2();
    }
    m_Hand[U(slot)] = card;
    if (slot == 52) {
        if (m_pView && m_pView->IsWindow())
            if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) {
                DrawSeatNames(dc.get());
            }
        m_Dealing = true;
        DealPictures(false);
        m_TurnCountdown = m_TurnLimit;
    }
}

void CBlato::OnExchangePair() {
    const auto given = ReadField(4), taken = ReadField(4), sender = ReadField(1);
    if (!given || !taken) return;
    // Only the dealer exchanges with the talon (the host for a computer dealer).
    if (const std::string why = SenderRefused(sender.value_or(""), m_Dealer); !why.empty()) {
        ReportToServer("Blato talon exchange refused: " + why);
        return;
    }
    // The dealer's cards are coded in the contract's trumps: a client still dealing has the contract
    // in its queue and its hands still plain, so what comes meanwhile waits for the contract. The
    // dealer exchanges after the draws, which this client makes on its own step: a card the dealer
    // drew is in his hand here only once they are made.
    if (HasMessage2() || m_Phase == -15 || !m_PendingExchange.empty()) {
        if (m_PendingExchange.size() < m_Exchange.size() + 1)
            m_PendingExchange.emplace_back(*given, *taken);
        else
            ReportToServer("Blato talon exchange beyond the talon: " + CBelot::Quoted(*given) + " " +
                           CBelot::Quoted(*taken));
        return;
    }
    TakeExchangePair(*given, *taken);
}

void CBlato::TakePendingExchange() {
    std::vector<std::pair<std::string, std::string>> pending;
    pending.swap(m_PendingExchange);
    for (const auto& [given, taken] : pending) TakeExchangePair(given, taken);
}

void CBlato::TakeExchangePair(const std::string& given, const std::string& taken) {
    if (given == "-" || taken == "-") {
        m_TalonExchangeReceived = true;
        m_ExchangeButtonActive = false;
        return;
    }
    const auto g = WholeNumber(given, 0, 9999), t = WholeNumber(taken, 0, 9999);
    const int dealer = m_Dealer >= 1 && m_Dealer <= 3 ? m_Dealer : 0;
    bool held = false, inTalon = false;
    for (int s = (dealer - 1) * 16 + 1; dealer > 0 && s <= dealer * 16; ++s) held = held || (g && m_Hand[U(s)] == *g);
    for (int s = 49; s <= 52; ++s) inTalon = inTalon || (t && m_Hand[U(s)] == *t);
    for (const auto& pair : m_Exchange)
        if (g && t && (pair.first == *g || pair.second == *t)) held = false;
    if (!g || !t || !IsCardCode(*g) || !IsCardCode(*t) || !held || !inTalon) {
        ReportToServer("Blato talon exchange out of range: " + CBelot::Quoted(given) + " " + CBelot::Quoted(taken));
        return;
    }
    for (auto& pair : m_Exchange)
        if (pair.first <= 0 && pair.second <= 0) {
            pair = {*g, *t};
            return;
        }
    ReportToServer("KoiENaRed: " + IntToStr(m_SeatOnTurn) + "Ne e nameren svoboden element ot masiva za smiana ot talona" +
                   " Smiana na " + given + " sas " + taken);
}

void CBlato::CloseInfoPanel(int seat) {
    if (!m_ShowInfo[U(seat)]) return;
    m_ShowInfo[U(seat)] = false;
    const CPoint p = m_NamePos[U(seat)];
    Invalidate(CRect(p.x - 6, p.y - 6, p.x + 106, p.y + 126), true);
}

void CBlato::ComputerTakesDraws(int seat) {
    // A seat back with the computer while the table waits for its draw requests: the computer
    // chooses them and sends them, so the deal goes on.
    if (m_Phase != -15 || m_DrawRequestsKnown[U(seat)] || m_AnnouncePending || m_PrevBalance[U(seat)] <= 0 ||
        m_Contract < 1 || m_Contract > 4)
        return;
    ChooseDrawRequests(seat, m_DrawRequest[U(seat)], m_Contract);
    SendDrawRequests(seat);
    BiddingStep();
}

void CBlato::SeatBecomesComputer(int seat) {
    m_Name[U(seat)] = "Computer" + IntToStr(seat);
    if (seat == 2 && m_pView) m_pView->RefreshPlayerPanel(3);
    CloseInfoPanel(seat);
    if (m_pView) m_pView->OnSeatPlayerChanged(seat);
    Invalidate(NamePlate(m_NamePos[U(seat)]), true);
}

void CBlato::OnPlayerLeft() {
    const auto raw = ReadField(kUserName);
    if (!raw || !m_pView) return;
    CGameHost& v = *m_pView;
    const std::string name = *raw;
    if (v.SeatDialog() && v.SeatDialog()->m_bOpen) {
        v.SeatDialog()->RemoveUser(name);
        return;
    }
    m_TurnCountdown = m_TurnLimit;
    if (!m_Pause.empty() && m_Pause == name) {
        m_Pause.clear();
        Invalidate(CRect(628, 473, 780, 505), false);
    }
    const std::string notice = name + " " + Tr("has left the game");
    if (name.empty()) return;
    if (m_TableCreator) {
        int seat = 0;
        for (int s = 2; s <= 3 && seat == 0; ++s)
            if (m_Name[U(s)] == name) seat = s;
        if (seat > 0) {
            m_SeatPerson[U(seat)] = false;
            m_SeatReady[U(seat)] = true;
            SeatBecomesComputer(seat);
            Invalidate(CRect(656, 473, 780, 505), false);
            ComputerTakesDraws(seat);
            RunBox(notice, false);
            return;
        }
        for (int s = 2; s <= 3; ++s)
            if (!m_TakeoverName[U(s)].empty() && m_TakeoverName[U(s)] == name) {
                m_TakeoverName[U(s)].clear();
                m_SeatTakeover[U(s)] = false;
                Invalidate(CRect(656, 473, 780, 505), false);
                RunBox(notice, false);
                return;
            }
        return;
    }
    for (int s = 2; s <= 3; ++s)
        if (m_Name[U(s)] == name) SeatBecomesComputer(s);
    RunBox(notice, false);
}

void CBlato::OnTakeoverRequest() {
    const auto rawName = ReadField(kUserName), seatField = ReadField(1), rawRating = ReadField(30);
    if (!m_pView) return;
    CGameHost& v = *m_pView;
    m_TurnCountdown = m_TurnLimit;
    if (!rawName || !seatField || !rawRating) return;
    const std::string name = CBelot::CleanName(*rawName, kUserName);
    const auto seat = WholeNumber(*seatField, 2, 3);
    if (name.empty() || name != *rawName || !seat) {
        ReportToServer("Blato takeover request out of range: " + CBelot::Quoted(*rawName) + " " + CBelot::Quoted(*seatField));
        return;
    }
    const std::string rating = CBelot::CleanName(*rawRating, 30);
    if (table::TurnAwayIgnored(v, name, [this](const std::string& text) { SendGame(text); })) return;
    const std::size_t k = U(*seat);
    if (m_Watching) {
        m_Name[k] = name;
        m_ShowInfo[k] = false;
        v.OnSeatPlayerChanged(*seat);
        Invalidate(NamePlate(m_NamePos[k]), true);
        return;
    }
    const std::string question = table::ReplaceComputerQuestion(m_Name[k], name, rating);
    bool granted = true;
    if (m_SavedName[k] == name || v.IsNotVip(m_Name[1]) || v.IsGuest(m_Name[1])) {
        RunBox(question, false);
    } else {
        granted = RunBox(question, true) == IDOK;
    }
    if (granted) {
        m_SeatPerson[k] = false;
        SendGame("$|s|" + *seatField + "|1");
        m_SeatTakeover[k] = true;
        m_TakeoverName[k] = name;
        SendTableMessage(*seat);
        return;
    }
    SendGame("$|s|" + *seatField + "|0");
    std::string& last = v.Helper() ? v.Helper()->m_LastRefused : m_LastRefused;
    table::OfferIgnoreList(v, last, name, [this](const std::string& text) { return RunBox(text, true); });
}

void CBlato::OnTakeoverAnswer() {
    const auto f = ReadField(1);
    if (!f || !m_pView) return;
    CGameHost& v = *m_pView;
    if (*f == "1") {
        RunBox(Tr("Please wait for the next deal"), false);
        InvalidateNameAreas();
    } else if (*f == "0" || *f == "2") {
        table::LeaveRefusedTable(v, *f == "0");
    }
}

void CBlato::OnScoreRow() {
    const auto a = ReadField(5), b = ReadField(5), c = ReadField(5);
    if (!a || !b || !c) return;
    CDlgORezultat& sheet = m_MatchResultDlg;
    // "-" in every field: the host starts the sheet over before it sends it whole.
    if (*a == "-" && *b == "-" && *c == "-") {
        if (m_Watching) {
            sheet.ClearScores();
            sheet.m_nTotal1 = sheet.m_nTotal2 = sheet.m_nTotal3 = 0;
            m_DealNumber = 1;
            InvalidateScoreLine();
        }
        return;
    }
    const auto d1 = WholeNumber(*a, -8, 13), d2 = WholeNumber(*b, -8, 13), d3 = WholeNumber(*c, -8, 13);
    if (!d1 || !d2 || !d3) {
        ReportToServer("Blato score row out of range: " + CBelot::Quoted(*a) + " " + CBelot::Quoted(*b) + " " +
                       CBelot::Quoted(*c));
        return;
    }
    const int i = sheet.FirstFreeSlot() < 0 ? sheet.SlotCount() : sheet.FirstFreeSlot();
    if (!sheet.AddDeal(*d1, *d2, *d3)) return;
    sheet.ComputeTotals();
    if (m_Watching) {
        m_DealNumber = i + 2;
    } else {
        m_DealNumber = i + 1;
        m_Balance = {0, *d1, *d2, *d3};
        m_PrevBalance = m_Balance;
    }
    InvalidateScoreLine();
}

void CBlato::OnDrawRequest() {
    const auto t = ReadField(1), s = ReadField(1), g = ReadField(1), n = ReadField(2), sender = ReadField(1);
    if (!t || !s || !g || !n) return;
    const auto taker = WholeNumber(*t, 1, 3);
    if (!taker) {
        ReportToServer("Blato draw request out of range: " + CBelot::Quoted(*t));
        return;
    }
    // A taker's requests come from its person, or from the host for a computer.
    if (const std::string why = SenderRefused(sender.value_or(""), *taker); !why.empty()) {
        ReportToServer("Blato draw request refused: " + why);
        return;
    }
    // The end of a taker's requests: no suit and no count (a client's end mark names a giver).
    if (*s == "0" && *n == "0" && (*g == "0" || WholeNumber(*g, 1, 3))) {
        m_DrawRequestsKnown[U(*taker)] = true;
    } else {
        const auto suit = WholeNumber(*s, 1, 4), giver = WholeNumber(*g, 1, 3), count = WholeNumber(*n, 1, 13);
        if (m_DrawRequestsKnown[U(*taker)]) {
            // The taker's list has ended: it asks nothing more until the next deal.
            ReportToServer("Blato draw request after its end: seat " + *t);
            return;
        }
        if (!suit || !giver || !count || *giver == *taker || *suit == m_Contract) {
            ReportToServer("Blato draw request out of range: " + *t + " " + CBelot::Quoted(*s) + " " +
                           CBelot::Quoted(*g) + " " + CBelot::Quoted(*n));
            return;
        }
        m_DrawRequest[U(*taker)][U(*suit)][U(*giver)] = *count;
    }
    BiddingStep();
}
