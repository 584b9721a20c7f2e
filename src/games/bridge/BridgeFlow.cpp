// The bridge table's timer steps: the flow (dealing, the dummy, the end of the play, the host's
// next deal), the auction, the card play and the gathering of tricks, with the engine's hooks that
// show, sound and send each call and card.
#include <optional>
#include <string>

#include "games/TableDrawing.h"
#include "games/bridge/Bridge.h"
#include "games/table/Flight.h"
#include "platform/Log.h"

using bridge::NextSeat;
using bridge::PrevSeat;

namespace {
using table::U;
constexpr int kWhiteBrush = 8; // CMain::m_Brush: the white brush of CreateGdiObjects

// Where the dummy's suit lines lie: the first (highest) card of suit 1..4.
CPoint DummyLineStart(int dummy, int suit) {
    static constexpr int kColumns1[4] = {210, 300, 420, 510};
    static constexpr int kColumns3[4] = {510, 420, 300, 210};
    static constexpr int kRows[4] = {82, 162, 242, 322};
    switch (dummy) {
    case 1:
        return CPoint(kColumns1[suit - 1], 417);
    case 2:
        return CPoint(15, kRows[suit - 1]);
    case 3:
        return CPoint(kColumns3[suit - 1], 15);
    default:
        return CPoint(700, kRows[suit - 1]);
    }
}

int DummyStep(int dummy, int n) {
    if (dummy == 3) return n <= 5 ? 25 : 125 / n;
    return n <= 4 ? 25 : 90 / (n - 1) + 1;
}

// The way a dummy line grows, per step.
CPoint DummyGrowth(int dummy) {
    switch (dummy) {
    case 1:
        return CPoint(0, -1);
    case 2:
        return CPoint(1, 0);
    case 3:
        return CPoint(0, 1);
    default:
        return CPoint(-1, 0);
    }
}
} // namespace

// ---- the flow step ---------------------------------------------------------------------------

unsigned CBridge::StepsWithWork() const {
    unsigned work = 0;
    const bool allDown = m_tableCard[1] && m_tableCard[2] && m_tableCard[3] && m_tableCard[4];
    const bool hostNext =
        m_Online && m_TableCreator && m_Phase == 10 && m_SeatReady[2] && m_SeatReady[3] && m_SeatReady[4];
    if (m_Moving || (m_Dealing && m_Phase < 4) || (!m_Dealing && m_Phase == 1) ||
        (m_Phase == 4 && m_trickCard1) || m_Phase == 5 || (m_Phase == 6 && m_tricksPlayed == 13) || allDown ||
        (m_DummyRefresh && m_Phase > 4 && m_Phase < 9) || hostNext)
        work |= kFlowWork;
    if (!m_LocalGame && !m_Online) return work;
    const bool gather = m_TrickGather || (m_Phase == 7 && !allDown) || m_Phase == 8;
    if (m_Online) {
        // Calls, cards, readiness and the own turn's clock come from the table at any time.
        work |= kBiddingWork | kPlayWork;
        if (gather) work |= kGatherWork;
        return work;
    }
    if (m_Moving) return work;
    if (m_Phase == 2 && !m_Dealing && m_biddingSeat != 0) work |= kBiddingWork;
    if (gather) work |= kGatherWork;
    if (m_Phase == 3) work |= kPlayWork;
    const int seat = m_SeatOnTurn;
    if ((m_Phase == 4 || (m_Phase == 6 && !m_trickFullPause)) && seat >= 1 && seat <= 4 &&
        m_tableCard[seat] == 0 && (ComputerPlaysHere(seat) || (m_AutoRelease && UserPlaysSeat(seat))))
        work |= kPlayWork;
    return work;
}

void CBridge::GameFlowStep() {
    if (m_Phase > 4 && m_Phase < 9 && m_DummyRefresh) LayOutDummy();
    // The play goes on from an own card once it is back: the host's time-out card may be first.
    const bool ownOnItsWay = OwnMoveOnItsWayHere();
    if (m_Phase == 4 && m_trickCard1 != 0 && !ownOnItsWay) {
        m_Phase = 5;
        return;
    }
    if (m_Phase == 5) {
        LayOutDummy();
        m_Phase = 6;
        return;
    }
    if (m_Phase == 6 && m_tricksPlayed == 13 && !ownOnItsWay) {
        m_Phase = 7;
        return;
    }
    if (m_Online && m_TableCreator && m_Phase == 10 && m_SeatReady[2] && m_SeatReady[3] && m_SeatReady[4]) {
        for (int s = 2; s <= 4; ++s)
            if (m_SeatPerson[U(s)]) m_SeatReady[U(s)] = false;
        NewDeal();
        SendDealMessages();
        SendHands();
        DrawNow();
        m_Dealing = true;
        m_TurnCountdown = m_TurnLimit * 3 / 2;
    }
    if (!m_LocalGame && !m_Online) return;

    // A complete trick stays in view until the gather step takes it.
    if (!m_Moving && m_tableCard[1] && m_tableCard[2] && m_tableCard[3] && m_tableCard[4] && !ownOnItsWay) {
        ClearTrick();
        RearmTimer(CGameHost::kPlayTimer);
        RearmTimer(CGameHost::kGatherTimer);
        m_trickFullPause = true;
    }
    table::StepFlight(*this, !m_Dealing, [this](const CRect& r) { Invalidate(r, false); });
    if (m_Dealing && !m_Moving && m_Phase < 4) {
        const int height = m_PileHeight;
        const int slot = NextCardToDeal();
        if (height != m_PileHeight) {
            const CPoint p = m_ItemPos[0];
            Invalidate(CRect(p.x - 2, p.y - 4, p.x + m_CardWidth, p.y + m_CardHeight), false);
        }
        if (slot > 0) StartMove(m_ItemPos[U(slot)], m_HomePos[U(slot)], slot);
    }
    if (!m_Dealing && !m_Moving && m_Phase == 1) {
        m_Phase = 2;
        SortHands();
        DrawNow();
        RearmTimer(CGameHost::kBiddingTimer);
    }
}

int CBridge::NextCardToDeal() {
    if (!m_Dealing || m_dealer < 1 || m_dealer > 4) return 0;
    const int first = (5 - m_dealer) % 4 + 1;
    auto slotAt = [first](int place) { // place 1..52
        const int round = (place - 1) / 4;
        const int seat = (first - 1 + (place - 1) % 4) % 4 + 1;
        return (seat - 1) * 13 + round + 1;
    };
    auto onPile = [this](int slot) { return m_ItemPos[U(slot)] == bridge::kPileHome; };
    for (int place = 1; place <= 51; ++place) {
        const int slot = slotAt(place);
        if (onPile(slot)) return slot;
        if (place == 20) m_PileHeight = 2;
        if (place == 40) m_PileHeight = 1;
    }
    m_Dealing = false;
    m_Phase = 1;
    m_TurnCountdown = m_TurnLimit * 3 / 2;
    const int last = slotAt(52);
    return onPile(last) ? last : 0;
}

void CBridge::LayOutDummy() {
    const int dummy = m_dummy;
    if (dummy < 1 || dummy > 4) {
        m_DummyRefresh = false;
        return;
    }
    const int first = (dummy - 1) * 13 + 1, last = dummy * 13;
    int natural[53]{};
    for (int slot = 1; slot <= 52; ++slot)
        natural[slot] = m_hand[slot] > 500 ? m_strain * 100 + m_hand[slot] % 100 : m_hand[slot];
    int count[5]{};
    for (int slot = first; slot <= last; ++slot) {
        const int suit = natural[slot] / 100;
        if (suit >= 1 && suit <= 4) ++count[suit];
    }
    const int w = m_CardWidth, h = m_CardHeight;
    int placed[5]{};
    for (int slot = last; slot >= first; --slot) {
        const int suit = natural[slot] / 100;
        if (suit < 1 || suit > 4) continue;
        const int step = DummyStep(dummy, count[suit]);
        const CPoint grow = DummyGrowth(dummy);
        const int k = placed[suit]++;
        const CPoint start = DummyLineStart(dummy, suit);
        const CPoint at(start.x + grow.x * step * k, start.y + grow.y * step * k);
        m_ItemPos[U(slot)] = at;
        CRect r(at.x, at.y, at.x + w, at.y + h);
        if (k > 0) {
            switch (dummy) {
            case 1:
                r = CRect(at.x, at.y, at.x + w, at.y + step);
                break;
            case 2:
                r = CRect(at.x + w - step, at.y, at.x + w, at.y + h);
                break;
            case 3:
                r = CRect(at.x, at.y + h - step, at.x + w, at.y + h);
                break;
            default:
                r = CRect(at.x, at.y, at.x + step, at.y + h);
                break;
            }
        }
        m_ClickRect[U(slot)] = r;
    }
    if ((m_tricksPlayed == 0 && m_SeatOnTurn == dummy) || m_DummyRefresh) {
        const CPoint grow = DummyGrowth(dummy);
        for (int slot = last - m_tricksPlayed; slot >= first; --slot) {
            const CPoint at = m_ItemPos[U(slot)];
            Invalidate(CardRect(at), false);
            Invalidate(CardRect(CPoint(at.x + 25 * grow.x, at.y + 25 * grow.y)), false);
            Invalidate(CardRect(m_HomePos[U(slot)]), false);
        }
    }
    m_DummyRefresh = false;
}

void CBridge::ClearTrick() {
    BridgeEngine::ClearTrick();
    if (m_tricksPlayed >= 1) m_TrickGather = true;
}

// ---- the auction ------------------------------------------------------------------------------

void CBridge::BiddingStep() {
    if (m_Moving) return;
    if (m_LocalGame)
        LocalAuction();
    else if (m_Online && m_TableCreator)
        HostAuction();
    else if (m_Online)
        ClientAuction();
}

void CBridge::EraseLabel(int seat, int height) {
    if (seat < 1 || seat > 4) return;
    const CPoint p = m_BidLabelPos[U(seat)];
    Invalidate(CRect(p.x, p.y, p.x + 150, p.y + height), false);
}

void CBridge::RedealPassedOut() {
    for (int slot = 1; slot <= 52; ++slot)
        Invalidate(CardRect(m_HomePos[U(slot)]), false);
}

void CBridge::UpdateHandModel() {
    InferHandFromBids(PrevSeat(m_biddingSeat));
}

void CBridge::LocalAuction() {
    if (m_Phase != 2 || m_Dealing) return;
    if (m_passCount == 4) {
        Log("passed out");
        if (m_Kind == 1) {
            EraseLabel(PrevSeat(m_biddingSeat), 25);
            NewDeal();
            RedealPassedOut();
        } else {
            m_Phase = 7;
        }
    } else if (m_passCount == 3 && m_contract > 0) {
        EraseLabel(PrevSeat(m_biddingSeat), 25);
        m_Phase = 3;
    } else if (m_biddingSeat == 1) {
        PlayerCall();
    } else if (m_biddingSeat >= 2 && m_biddingSeat <= 4) {
        ComputerBid(m_biddingSeat);
        UpdateHandModel();
        RearmTimer(CGameHost::kBiddingTimer);
    }
}

void CBridge::HostAuction() {
    if (m_Phase != 2 || m_Dealing) return;
    const int k = m_biddingSeat;
    if (m_passCount == 4) {
        if (m_Kind == 1) {
            if (!(m_SeatReady[2] && m_SeatReady[3] && m_SeatReady[4])) return;
            Log("passed out");
            EraseLabel(PrevSeat(k), 25);
            RedealPassedOut();
            for (int s = 2; s <= 4; ++s)
                if (m_SeatPerson[U(s)]) m_SeatReady[U(s)] = false;
            NewDeal();
            SendDealMessages();
            SendHands();
            DrawNow();
            m_Dealing = true;
            m_TurnCountdown = m_TurnLimit * 3 / 2;
        } else {
            Log("passed out");
            for (int s = 2; s <= 4; ++s)
                if (m_SeatPerson[U(s)]) m_SeatReady[U(s)] = false;
            m_Phase = 7;
        }
    } else if (m_passCount == 3 && m_contract > 0) {
        EraseLabel(PrevSeat(k), 25);
        m_TurnCountdown = m_TurnLimit;
        m_Phase = 3;
    } else if (k == 1) {
        RefuseQueuedCalls();
        PlayerCall();
    } else if (k >= 2 && k <= 4 && m_SeatPerson[U(k)]) {
        if (!HasMessage2()) return;
        while (HasMessage2() && !ApplyReceivedCall(PopMessage2())) {
        }
        UpdateHandModel();
    } else if (k >= 2 && k <= 4) {
        // The call of a person who left the table after sending it (his own seat's) is his;
        // anything else waiting is refused.
        bool taken = false;
        while (HasMessage2() && !taken)
            taken = ApplyReceivedCall(PopMessage2());
        if (taken)
            ReportToServer("Obiaviavane ot izliazal Client PL2");
        else
            ComputerBid(k);
        UpdateHandModel();
    }
}

void CBridge::ClientAuction() {
    if (m_Phase != 2 || m_Dealing) return;
    // The auction ends on an own call only once it is back: the host's time-out Pass may be first.
    if (AuctionOver() && OwnMoveOnItsWayHere()) return;
    if (m_passCount == 4) {
        if (m_Kind == 1) {
            if (m_DealScored) return;
            EraseLabel(PrevSeat(m_biddingSeat), 25);
            RedealPassedOut();
            if (!m_Watching) SendGame("R");
            m_DealScored = true;
        } else {
            m_Phase = 7;
        }
        return;
    }
    if (m_passCount == 3 && m_contract > 0) {
        EraseLabel(PrevSeat(m_biddingSeat), 25);
        m_TurnCountdown = m_TurnLimit;
        m_Phase = 3;
        return;
    }
    if (m_Watching && m_biddingSeat == 1 && HasMessage2()) {
        EraseLabel(4, 25);
        while (HasMessage2() && !ApplyReceivedCall(PopMessage2())) {
        }
        UpdateHandModel();
    } else if (!m_Watching && m_biddingSeat == 1) {
        if (TakeOwnTimeOutCall()) return;
        RefuseQueuedCalls();
        PlayerCall();
        return;
    }
    if (m_biddingSeat >= 2 && m_biddingSeat <= 4 && HasMessage2()) {
        EraseLabel(PrevSeat(m_biddingSeat), 25);
        while (HasMessage2() && !ApplyReceivedCall(PopMessage2())) {
        }
        UpdateHandModel();
    }
}

bool CBridge::ApplyReceivedCall(const std::string& value) {
    const int seat = m_biddingSeat;
    if (!value.empty() && value[0] == 't') {
        int code = 0;
        if (const std::string why = RefusedTimeOut(value, seat, false, code); !why.empty()) {
            ReportFault("time-out call refused: " + why);
            return false;
        }
        platform::Log("bridge", "the host's time-out call for seat " + std::to_string(seat) + " taken");
        MakeBid(0, 0, 0, seat);
        return true;
    }
    const std::optional<bridge::HeldMove> m = bridge::ReadQueuedMove(value, 10001, 49994);
    if (!m) {
        ReportFault("received call " + table::Quoted(value) + " is no call; refused");
        return false;
    }
    const int v = m->move;
    std::string refused = table::RefusedMove(MoveFrom(*m, seat));
    if (refused.empty() && v / 1000 != seat)
        refused =
            "it names seat " + std::to_string(v / 1000) + " (seat " + std::to_string(seat) + " is to call)";
    if (!refused.empty()) {
        ReportFault("received call " + std::to_string(v) + " refused: " + refused);
        return false;
    }
    const BridgeCall call{(v % 100) / 10, v % 10, (v % 1000) / 100};
    if (m_Phase == 2 && !AuctionOver() && !(LegalizeCall(call) == call))
        ReportFault("received call " + std::to_string(v) + " is not legal here; taken as a Pass");
    // The seat's person called by himself: the host's count of his time-outs starts again.
    if (m_TableCreator) m_SeatClock.PersonActed(seat);
    MakeBid(call.level, call.strain, call.call, m_biddingSeat);
    return true;
}

void CBridge::PlayerCall() {
    EraseLabel(4, 50);
    m_biddingSeat = 0;
    m_BiddingBoxOpen = true;
    AskPlayerCall();
    m_BiddingBoxOpen = false;
    // The deal went on without the box (the table was rebuilt meanwhile): nothing to apply.
    if (m_Phase != 2 || m_biddingSeat != 0) return;
    m_biddingSeat = 1;
    const CBidding_Bridge& box = m_BiddingBox;
    BridgeCall call{};
    if (box.m_bPass) {
    } else if (box.m_bDouble) {
        call.call = 1;
    } else if (box.m_bRedouble) {
        call.call = 2;
    } else {
        call.level = box.m_nLevel;
        call.strain = box.m_nStrain;
    }
    if (call.Code() != 0 && m_Online && !m_MatchStartSent &&
        ((m_Kind == 2 && m_DealNumber == 1) ||
         (m_Kind == 1 && (m_RubberResult.m_nTrickRows == 0 || m_RubberResult.m_nBonusRows == 0)))) {
        SendGame("L");
        m_MatchStartSent = true;
    }
    if (m_Online && !m_Watching && !m_TableCreator) KeepTableBeforeOwnMove(false, 1);
    const int calls = m_bidCount;
    m_OwnCall = true;
    ApplyPlayerCall(call.level, call.strain, call.call);
    m_OwnCall = false;
    if (m_OwnMove && !m_OwnMove->card) {
        if (m_bidCount > calls) m_OwnMove->move = m_bidHistory[calls] % 1000;
        else m_OwnMove.reset(); // not taken: nothing went out
    }
    if (m_biddingSeat == 2)
        UpdateHandModel();
    else
        m_biddingSeat = 2; // the call was not taken (the auction had ended): the turn still moves on
}

void CBridge::OnCallApplied(int seat, int entry, bool send) {
    const int code = entry % 1000;
    const bool own = m_OwnCall;
    // The host's time-out call for this seat: the table has it already.
    if (m_TakingTimeOut) send = false;
    if (!own) EraseLabel(PrevSeat(seat), 50);
    const int nameCode = code == 0 ? 0 : code == 100 ? 7 : code == 200 ? 8 : (code % 10) * 10 + code / 10;
    if (code != 0) {
        m_Title = ContractTitle(seat);
        SetWindowTitle(m_Title, m_Title2);
    }
    AddInfoRow(m_Name[U(seat)], BidName(nameCode));
    RearmTimer(CGameHost::kBiddingTimer);
    if (send && m_Online && !m_Watching) SendGame("$|m|" + std::to_string(entry));
    Log("seat " + std::to_string(seat) + " calls " + std::to_string(code));
    if (own) return;
    if (m_pView && m_pView->IsWindow())
        if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) {
            if (code == 0)
                DrawBidLabel(dc.get(), seat, 0, 0, 0);
            else if (code == 100)
                DrawBidLabel(dc.get(), seat, 7, 0, 0);
            else if (code == 200)
                DrawBidLabel(dc.get(), seat, 8, 0, 0);
            else
                DrawBidLabel(dc.get(), seat, code % 10, code / 10, 0);
        }
    if (m_SoundOn == 1) {
        const int number = code == 0     ? 2
                           : code == 100 ? 9
                           : code == 200 ? 10
                                         : 20 + (code % 10) * 10 + code / 10;
        m_Sound.Play(number, "center", m_Stereo, m_Voice[U(seat)]);
    }
}

void CBridge::RestartTurnClock() {
    m_TurnCountdown = m_Phase == 2 ? m_TurnLimit * 3 / 2 : m_TurnLimit;
}

void CBridge::ReportFault(const std::string& text) {
    Log("fault: " + text);
    ReportToServer("bridge: " + text);
}

void CBridge::DrawBidLabel(CDC* dc, int seat, int strainOrCode, int level, int) {
    if (!dc || seat < 1 || seat > 4 || strainOrCode < 0 || strainOrCode > 9) return;
    const std::string text = level > 0 ? BidName(strainOrCode * 10 + level) : BidName(strainOrCode);
    dc->SelectBrush(m_Brush[U(kWhiteBrush)]);
    dc->SetBkColor(RGB(255, 255, 255));
    tabledraw::DrawBalloon(dc, m_BidLabelPos[U(seat)], text);
}

// ---- playing a card ----------------------------------------------------------------------------

bool CBridge::IsValidCard(int slot) const {
    // Not yet in phase 3: the seat on turn is still the auction's until the play step gives the
    // opening lead, and a card played then would be lost to the deal.
    if (m_TrickGather || m_Moving || m_Phase < 4 || m_Phase > 6) return false;
    int seat = 0;
    if (m_SeatOnTurn == 1 && slot >= 1 && slot <= 13 && m_dummy != 1)
        seat = 1;
    else if (m_SeatOnTurn == 3 && slot >= 27 && slot <= 39 && m_dummy == 3)
        seat = 3;
    if (seat == 0) return false;
    if (m_trickCard1 == 0) return true;
    const int led = m_trickCard1 - m_trickCard1 % 100;
    if (!HasSuit(led, seat)) return true;
    return m_hand[slot] - m_hand[slot] % 100 == led;
}

CRect CBridge::SlotRect(int slot) const {
    return slot >= 1 && slot <= 52 ? m_ClickRect[U(slot)] : CRect();
}

CPoint CBridge::ArrowPosOf(int seat) const {
    // The places run 1 bottom, 2 right, 3 top, 4 left; seat 2 sits left and seat 4 right.
    static constexpr int kPlace[5] = {0, 1, 4, 3, 2};
    return seat >= 1 && seat <= 4 ? m_ArrowPos[U(kPlace[seat])] : CPoint();
}

void CBridge::InvalidateArrow(int seat) {
    if (seat < 1 || seat > 4) return;
    const CPoint p = ArrowPosOf(seat);
    Invalidate(CRect(p.x - 4, p.y - 2, p.x + 34, p.y + 34), false);
}

bool CBridge::AnnouncesCard(int seat) const {
    const bool p2 = m_SeatPerson[2], p3 = m_SeatPerson[3], p4 = m_SeatPerson[4];
    const int d = m_dummy;
    if (!m_TableCreator) return (seat == 1 && d != 1) || (seat == 3 && d == 3);
    switch (seat) {
    case 1:
        return d != 1 || !p3;
    case 2:
        return (p2 && !p4 && d == 2) || (!p2 && (!p4 || d != 2));
    case 3:
        return !p3 || d == 3;
    case 4:
        return (p4 && !p2 && d == 4) || (!p4 && (!p2 || d != 4));
    default:
        return false;
    }
}

void CBridge::OnCardPlayed(int seat, int slot, int card) {
    const bool trickDone = m_trickCard4 != 0;
    const int tricksAtEntry = m_tricksPlayed - (trickDone ? 1 : 0);
    InvalidateArrow(m_ArrowSeat);
    const int item = bridge::kTableCardItem + seat;
    m_ItemPicture[U(item)] = m_ItemPicture[U(slot)];
    m_ItemPos[U(item)] = m_ItemPos[U(slot)];
    Invalidate(CardRect(m_ItemPos[U(item)]), false);
    StartMove(m_ItemPos[U(item)], m_HomePos[U(item)], item);
    Log("seat " + std::to_string(seat) + " plays " + std::to_string(card));
    if (m_Online && !m_Watching) {
        if (AnnouncesCard(seat) && !m_TakingTimeOut) {
            if (!m_TableCreator)
                SendGame("$|l|" + std::to_string(card));
            else if (m_SeatPerson[2] || m_SeatPerson[3] || m_SeatPerson[4] || m_WatchersPresent)
                SendGame("$|k|" + std::to_string(card));
        }
        if (slot <= 13 && !m_MatchStartSent &&
            ((m_Kind == 2 && m_DealNumber == 1) ||
             (m_Kind == 1 && (m_RubberResult.m_nTrickRows == 0 || m_RubberResult.m_nBonusRows == 0)))) {
            SendGame("L");
            m_MatchStartSent = true;
        }
    }
    if (trickDone) Log("trick " + std::to_string(m_tricksPlayed) + " to " + std::to_string(m_SeatOnTurn));
    m_ArrowSeat = m_SeatOnTurn;
    if (seat == m_dummy) m_DummyRefresh = true;
    InvalidateArrow(m_ArrowSeat);
    RearmTimer(CGameHost::kPlayTimer);
    // The pictures close up with the cards (the engine has moved the codes already).
    const int last = seat * 13;
    for (int i = slot; i < last; ++i)
        m_ItemPicture[U(i)] = m_ItemPicture[U(i + 1)];
    m_ItemPicture[U(last)] = &m_CardPicture[0];
    for (int i = slot; i <= last - tricksAtEntry; ++i)
        Invalidate(CardRect(m_ItemPos[U(i)]), true);
    if (m_pView) m_pView->UpdateHoverCursor();
}

// ---- the play and gather steps -------------------------------------------------------------------

bool CBridge::UserPlaysSeat(int seat) const {
    if (m_Watching) return false;
    return (seat == 1 && m_dummy != 1) || (seat == 3 && m_dummy == 3);
}

bool CBridge::QueuePlaysHere(int seat) const {
    const int d = m_dummy;
    if (m_LocalGame || !m_Online) return false;
    if (m_Watching) return true;
    if (!m_TableCreator) return (seat == 1 && d == 1) || seat == 2 || seat == 4 || (seat == 3 && d != 3);
    const auto person = [this](int s) { return m_SeatPerson[U(s)]; };
    return (seat == 1 && d == 1 && person(3)) || (seat == 2 && d == 2 && person(4)) ||
           (seat == 4 && d == 4 && person(2)) || (seat >= 2 && seat <= 4 && person(seat) && seat != d);
}

bool CBridge::ComputerPlaysHere(int seat) const {
    if (!(m_LocalGame || (m_Online && m_TableCreator))) return false;
    if (QueuePlaysHere(seat)) return false;
    switch (m_dummy) {
    case 1:
        return true;
    case 2:
    case 4:
        return seat != 1;
    case 3:
        return seat == 2 || seat == 4;
    default:
        return false;
    }
}

void CBridge::StartPlayPhase() {
    StartPlay();
    if (m_Phase != 4) return;
    m_ArrowSeat = m_SeatOnTurn;
    InvalidateArrow(m_ArrowSeat);
    Log("contract " + std::to_string(m_contractLevel * 10 + m_contract) +
        (m_redoubled ? " XX"
         : m_doubled ? " X"
                     : "") +
        " by " + std::to_string(m_declarer) + " dummy " + std::to_string(m_dummy));
}

std::optional<bridge::HeldMove> bridge::ReadQueuedMove(const std::string& text, int lo, int hi) {
    // Only this client writes its queues (and a table state's entries are checked as they come).
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::optional<int> n = table::WholeNumber(text.substr(0, slash), lo, hi);
    if (!n || *n % 10 < 1 || *n % 10 > 4) return std::nullopt;
    HeldMove m{*n / 10, *n % 10, 0};
    for (std::size_t i = slash + 1; i < text.size(); ++i) {
        if (text[i] < '1' || text[i] > '4') return std::nullopt;
        m.persons |= 1u << (text[i] - '0');
    }
    return m;
}

std::string bridge::QueuedMoveNumber(const std::string& text) {
    return text.substr(0, text.find('/'));
}

unsigned CBridge::PersonSeats() const {
    unsigned persons = 1u << 1;
    for (int seat = 2; seat <= 4; ++seat) {
        const bool person = m_TableCreator ? m_SeatPerson[U(seat)]
                                           : !m_SeatAsked[U(seat)] && CGameHost::IsHumanName(m_Name[U(seat)]);
        if (person) persons |= 1u << seat;
    }
    return persons;
}

table::MoveSender CBridge::MoveFrom(const bridge::HeldMove& m, int seat) const {
    // A person's seat is moved by that person, a computer's by the host, as they held the seats
    // when the move came; the dummy by its declarer (the host for a computer declarer's).
    const auto person = [&m](int s) { return s >= 1 && s <= 4 && ((m.persons >> s) & 1u) != 0; };
    table::MoveSender from{m.sender, seat, person(seat), m_HostSeat, 0};
    if (seat == m_dummy && m_dummy != 0 && m_Phase >= 4)
        from.deputy = person(m_declarer) ? m_declarer : m_HostSeat;
    return from;
}

void CBridge::RefuseQueuedCalls() {
    while (HasMessage2())
        ReportFault("received call " + table::Quoted(bridge::QueuedMoveNumber(PopMessage2())) +
                    " refused: this client's own call is due");
}

void CBridge::RefuseQueuedCards() {
    while (HasMessage())
        ReportFault("received card " + table::Quoted(bridge::QueuedMoveNumber(PopMessage())) +
                    " refused: this client's own card is due");
}

bool CBridge::PlayQueuedCard() {
    const int seat = m_SeatOnTurn;
    const std::string text = PopMessage();
    if (!text.empty() && text[0] == 't') {
        int code = 0;
        if (const std::string why = RefusedTimeOut(text, seat, true, code); !why.empty()) {
            ReportFault("time-out card refused: " + why);
            return false;
        }
        if (PlayCardByCode(code, seat)) {
            platform::Log("bridge", "the host's time-out card for seat " + std::to_string(seat) + " taken");
            return true;
        }
        ReportFault("time-out card " + std::to_string(code) + " refused: seat " + std::to_string(seat) +
                    " cannot play it");
        return false;
    }
    const std::optional<bridge::HeldMove> m = bridge::ReadQueuedMove(text, 1021, 5144);
    if (!m) {
        ReportFault("queued card " + table::Quoted(text) + " is no card; refused");
        return false;
    }
    const int code = m->move;
    const std::string refused = table::RefusedMove(MoveFrom(*m, seat));
    if (!refused.empty()) {
        ReportFault("received card " + std::to_string(code) + " refused: " + refused);
        return false;
    }
    // Every client holds all 52 cards, so every one of them refuses the same card; the seat
    // stays on turn for the card its mover plays next.
    const int mover = CardMover(seat);
    if (PlayCardByCode(code, seat)) {
        if (m_TableCreator) m_SeatClock.PersonActed(mover);
        return true;
    }
    ReportFault("received card " + std::to_string(code) + " refused: seat " + std::to_string(seat) +
                " cannot play it");
    return false;
}

void CBridge::PlayStep() {
    if (m_Moving) return;
    const int seat = m_SeatOnTurn;
    const bool open = m_Phase == 4 || (m_Phase == 6 && !m_trickFullPause);
    const bool noCard = seat >= 1 && seat <= 4 && m_tableCard[seat] == 0;
    if (m_LocalGame) {
        if (open && noCard && ComputerPlaysHere(seat)) {
            ComputerPlayCard(seat);
            return;
        }
        if (open && noCard && m_AutoRelease && UserPlaysSeat(seat)) AutoPlaySingleCard();
        if (m_Phase == 3) StartPlayPhase();
        return;
    }
    if (!m_Online) return;
    if (open && noCard && !m_TableCreator && UserPlaysSeat(seat) && TakeOwnTimeOutCard(seat)) return;
    if (open && noCard && (UserPlaysSeat(seat) || (m_TableCreator && ComputerPlaysHere(seat))))
        RefuseQueuedCards();
    if (open && noCard) {
        if (QueuePlaysHere(seat)) {
            if (HasMessage()) {
                // What is refused costs no step: the next one waiting is judged at once.
                while (HasMessage() && !PlayQueuedCard()) {
                }
                return;
            }
        } else if (m_TableCreator && ComputerPlaysHere(seat)) {
            ComputerPlayCard(seat);
            return;
        }
    }
    if (m_Phase == 3) {
        StartPlayPhase();
        return;
    }
    if ((m_Phase == 4 || m_Phase == 6) && noCard && UserPlaysSeat(seat)) {
        if (m_TurnCountdown <= 0) {
            ++m_TimeoutCount;
            if (m_TimeoutCount < m_TimeoutLimit) {
                PlayFirstValidCard();
            } else {
                m_TurnCountdown = m_TurnLimit; // once: the view retires the table
                if (m_pView) m_pView->LeaveTableOnTimeout();
            }
        } else if (m_AutoRelease) {
            AutoPlaySingleCard();
        }
    }
}

void CBridge::AutoPlaySingleCard() {
    const int seat = m_SeatOnTurn;
    if (!UserPlaysSeat(seat) || m_tableCard[seat] != 0) return;
    const int first = (seat - 1) * 13 + 1;
    if (m_hand[first] == 0) return;
    int count = 0, only = 0;
    for (int slot = first; slot < first + 13; ++slot)
        if (m_hand[slot] > 0 && IsValidCard(slot)) {
            ++count;
            only = slot;
        }
    if (count == 1) PlayCardByCode(m_hand[only], seat);
}

void CBridge::PlayFirstValidCard() {
    for (int seat : {1, 3}) {
        if (m_SeatOnTurn != seat || !UserPlaysSeat(seat) || m_tableCard[seat] != 0) continue;
        const int first = (seat - 1) * 13 + 1;
        for (int slot = first; slot < first + 13 && m_hand[first] > 0; ++slot)
            if (m_hand[slot] > 0 && IsValidCard(slot) && PlayCardByCode(m_hand[slot], seat)) break;
    }
}

void CBridge::GatherStep() {
    if (m_Moving) return;
    const bool tableEmpty = !(m_tableCard[1] || m_tableCard[2] || m_tableCard[3] || m_tableCard[4]);
    if (m_TrickGather) {
        FinishGather();
        return;
    }
    // The last trick is gathered before the hands are shown.
    if (m_Phase == 7 && tableEmpty) {
        RestoreDeal();
        if (m_LocalGame || !m_Watching) return;
    }
    if (m_Phase != 8) return;
    if (m_LocalGame || m_Kind == 1) {
        EndOfDeal();
    } else if (m_Online && m_TableCreator) {
        if (m_SeatReady[2] && m_SeatReady[3] && m_SeatReady[4]) EndOfDeal();
    } else if (m_Online && !m_DealScored) {
        m_DealScored = true;
        EndOfDeal();
    }
}

void CBridge::RestoreDeal() {
    for (int slot = 1; slot <= 52; ++slot) {
        m_hand[slot] = m_dealRecord[slot];
        m_ItemPos[U(slot)] = m_HomePos[U(slot)];
    }
    m_OpenCards = 1;
    m_SeatOnTurn = 0;
    DealCards(false, false);
    m_ArrowSeat = 0;
    InvalidateAll(false);
    m_Phase = 8;
    RearmTimer(CGameHost::kGatherTimer);
}

void CBridge::FinishGather() {
    const int t = m_tricksPlayed;
    const int side = t >= 1 && t <= 13 ? m_trickWinnerSide[t] : 0;
    if (side == 1 || side == 2) {
        const CPoint p = m_TrickPilePos[U(side)][U(t)];
        Invalidate(CRect(p.x, p.y, p.x + m_CardHeight, p.y + m_CardHeight), false);
    }
    for (int item = 53; item <= 56; ++item)
        Invalidate(CardRect(m_HomePos[U(item)]), false);
    m_TrickGather = false;
    m_trickFullPause = false;
}

// ---- the host's clock of the persons' seats ----------------------------------------------------

int CBridge::CountedSeat() const {
    if (!m_Online || !m_TableCreator || m_Watching) return 0;
    const auto person = [this](int s) { return s >= 2 && s <= 4 && m_SeatPerson[U(s)]; };
    const auto firstNotReady = [&] {
        for (int s = 2; s <= 4; ++s)
            if (person(s) && !m_SeatReady[U(s)]) return s;
        return 0;
    };
    if (m_Phase == 2 && !m_Dealing) {
        if (m_passCount == 4) return m_Kind == 1 ? firstNotReady() : 0;
        if (AuctionOver()) return 0;
        return person(m_biddingSeat) && !HasMessage2() ? m_biddingSeat : 0;
    }
    if (m_Phase == 4 || (m_Phase == 6 && !m_trickFullPause)) {
        const int s = m_SeatOnTurn;
        if (s < 1 || s > 4 || m_tableCard[s] != 0 || HasMessage()) return 0;
        // The dummy's card is its declarer's to play.
        const int mover = CardMover(s);
        return person(mover) ? mover : 0;
    }
    // The next deal waits for everybody's word that his deal end is over.
    if (m_Phase == 10 || (m_Phase == 8 && m_Kind == 2)) return firstNotReady();
    return 0;
}

int CBridge::CountedLimit() const {
    // A call has half as long again as a card. A deal's end: the result box (15 seconds) and the
    // score sheet, which the turn clock closes; a match's end adds the winner box and the New Game
    // question. The Pass-out's redeal waits for a ready sent at once.
    const int box = GetDialogTimeout();
    if (m_Phase == 2) return m_passCount == 4 ? m_TurnLimit : m_TurnLimit * 3 / 2;
    if (m_Phase == 4 || m_Phase == 6) return m_TurnLimit;
    return m_TurnLimit + box + (MatchOver() ? 2 * box : 0);
}

bool CBridge::CountsAWait() const {
    // Only calls and cards are turns; the rest waits for a ready.
    return !(m_Phase == 2 && m_passCount != 4) && m_Phase != 4 && m_Phase != 6;
}

int CBridge::CardsPlayed() const {
    int onTable = 0;
    if (!m_trickFullPause)
        for (int s = 1; s <= 4; ++s) onTable += m_tableCard[s] != 0 ? 1 : 0;
    return 4 * m_tricksPlayed + onTable;
}

void CBridge::TimeOutSeat(int seat, int count) {
    if (seat != CountedSeat() || CountsAWait()) return;
    if (m_Phase == 2) {
        // The seat's own time-out: a Pass. It is taken here too only where the server's order puts
        // it among the seats' own calls.
        SendGame("$|o|" + std::to_string(seat) + "|" + std::to_string(m_bidCount));
        return;
    }
    // The first card the rules allow, of the seat on turn (the declarer's dummy too).
    const int s = m_SeatOnTurn;
    const int first = (s - 1) * 13 + 1;
    for (int slot = first; slot < first + 13; ++slot) {
        if (m_hand[slot] <= 0 || !IsLegalCard(slot, s)) continue;
        SendGame("$|p|" + std::to_string(s) + "|" + std::to_string(CardsPlayed()) + "|" +
                 std::to_string(m_hand[slot]));
        return;
    }
}

void CBridge::RemoveSeat(int seat) {
    if (seat < 2 || seat > 4 || !m_SeatPerson[U(seat)]) return;
    // The server takes him off the table; its word that he left reaches everybody in one order, and
    // the host's computer plays the seat on from there.
    SendGame(table::LastTimeOutRemoval("bridge", seat, m_Name[U(seat)]));
}

std::string CBridge::RefusedTimeOut(const std::string& entry, int seat, bool card, int& code) const {
    // "t<seat>/<turn>", and "/<card>" for a card.
    const std::size_t cut = entry.find('/'), cut2 = entry.find('/', cut == std::string::npos ? cut : cut + 1);
    const std::optional<int> named = table::WholeNumber(entry.substr(1, cut == std::string::npos ? 0 : cut - 1), 1, 4);
    const std::optional<int> turn =
        cut == std::string::npos ? std::nullopt
                                 : table::WholeNumber(entry.substr(cut + 1, cut2 == std::string::npos ? std::string::npos
                                                                                                     : cut2 - cut - 1),
                                                      0, kMaxCalls);
    if (!named || !turn || (card && cut2 == std::string::npos)) return "malformed";
    code = 0;
    if (card) code = table::WholeNumber(entry.substr(cut2 + 1), 102, 514).value_or(0);
    if (*named != seat) return "seat " + std::to_string(*named) + " is not on turn";
    // Only a person's seat has a time-out of the host's, never the host's own: the host knows its
    // persons; the others hear of one from the host's word itself (the server passes it from the
    // host alone). The dummy's card is its declarer's.
    const int mover = card ? CardMover(seat) : seat;
    const bool person = m_TableCreator ? mover >= 2 && mover <= 4 && m_SeatPerson[U(mover)] : mover != m_HostSeat;
    if (!person) return "seat " + std::to_string(mover) + " is no person's";
    if (*turn != (card ? CardsPlayed() : m_bidCount)) return "its turn is over";
    return {};
}

void CBridge::OnCardPlaying(int seat, int card) {
    // Only a person's client sends its cards through the server unasked (the host's go out as they
    // are taken, and the host's time-out card for an own seat is the table's already).
    if (!m_Online || m_TableCreator || m_Watching || m_TakingTimeOut || !AnnouncesCard(seat)) return;
    KeepTableBeforeOwnMove(true, seat);
    m_OwnMove->move = card;
}

void CBridge::KeepTableBeforeOwnMove(bool card, int seat) {
    OwnMoveOnItsWay& k = m_OwnMove.emplace();
    k.card = card;
    k.seat = seat;
    k.turn = card ? CardsPlayed() : m_bidCount;
    k.title = m_Title;
    CopyOwnMoveTable(k, false);
}

void CBridge::CopyOwnMoveTable(OwnMoveOnItsWay& k, bool back) {
    // One list of the pictures and marks an own move changes, read into the copy or written back.
    const table::Keep keep{back};
    BridgeEngine::AuctionState& a = k.auction;
    keep(a.contract, m_contract);
    keep(a.doubled, m_doubled);
    keep(a.redoubled, m_redoubled);
    keep(a.bidHistory, m_bidHistory);
    keep(a.bidCount, m_bidCount);
    keep(a.passCount, m_passCount);
    keep(a.biddingSeat, m_biddingSeat);
    keep(a.contractLevel, m_contractLevel);
    keep(a.contractBidder, m_contractBidder);
    keep(a.strain, m_strain);
    keep(a.doubler, m_doubler);
    keep(a.declarer, m_declarer);
    keep(a.dummy, m_dummy);
    keep(a.titleSeat, m_titleSeat);
    keep(a.seatBids, m_seatBids);
    keep(a.seatBidCount, m_seatBidCount);
    keep(a.handModel, m_handModel);
    BridgeEngine::PlayState& p = k.play;
    keep(p.hand, m_hand);
    keep(p.tricksPlayed, m_tricksPlayed);
    keep(p.trickCard1, m_trickCard1);
    keep(p.trickCard2, m_trickCard2);
    keep(p.trickCard3, m_trickCard3);
    keep(p.trickCard4, m_trickCard4);
    keep(p.tableCard, m_tableCard);
    keep(p.trickLeader, m_trickLeader);
    keep(p.seatOnTurn, BridgeEngine::m_seatOnTurn);
    keep(p.phase, BridgeEngine::m_phase);
    keep(p.cardsPlayed, m_cardsPlayed);
    keep(p.trickWinnerSide, m_trickWinnerSide);
    keep(p.trickFullPause, m_trickFullPause);
    keep(k.picture, m_ItemPicture);
    keep(k.itemPos, m_ItemPos);
    keep(k.clickRect, m_ClickRect);
    keep(k.arrowSeat, m_ArrowSeat);
    keep(k.gather, m_TrickGather);
    keep(k.dummyRefresh, m_DummyRefresh);
}

void CBridge::OwnMoveCameBack(bool card, int move) {
    const std::string what = std::string(card ? "card " : "call ") + std::to_string(move);
    if (m_OwnMove && m_OwnMove->card == card && m_OwnMove->move == move) {
        m_OwnMove.reset();
        return;
    }
    if (m_CrossedOwnMove && *m_CrossedOwnMove == std::pair{card, move}) {
        m_CrossedOwnMove.reset();
        ReportFault("own " + what + " refused: the host's time-out move came first");
        return;
    }
    ReportFault("own " + what + " came back that this client did not make");
}

bool CBridge::TakeBackCrossedOwnMove(bool card, int seat, int turn) {
    if (!m_OwnMove || m_OwnMove->card != card || m_OwnMove->seat != seat || m_OwnMove->turn != turn) return false;
    OwnMoveOnItsWay k = std::move(*m_OwnMove);
    m_OwnMove.reset();
    m_CrossedOwnMove = std::pair{card, k.move};
    Log("seat " + std::to_string(seat) + " takes back " + (card ? "card " : "call ") + std::to_string(k.move));
    m_Moving = false;
    // The own call's row in the bidding list goes with it.
    if (!card) RemoveNewestInfoRow();
    CopyOwnMoveTable(k, true);
    if (m_Title != k.title) {
        m_Title = k.title;
        SetWindowTitle(m_Title, m_Title2);
    }
    InvalidateAll(true);
    return true;
}

bool CBridge::TakeOwnTimeOutCall() {
    // Whatever else waits is out of turn while this client's own call is due.
    while (HasMessage2()) {
        const std::string entry = PopMessage2();
        int code = 0;
        const std::string why = entry.empty() || entry[0] != 't' ? "this client's own call is due"
                                                                  : RefusedTimeOut(entry, 1, false, code);
        if (!why.empty()) {
            ReportFault("received call " + table::Quoted(bridge::QueuedMoveNumber(entry)) + " refused: " + why);
            continue;
        }
        platform::Log("bridge", "the host's time-out call for the own seat taken");
        m_TakingTimeOut = true;
        ApplyPlayerCall(0, 0, 0);
        m_TakingTimeOut = false;
        UpdateHandModel();
        return true;
    }
    return false;
}

bool CBridge::TakeOwnTimeOutCard(int seat) {
    while (HasMessage()) {
        const std::string entry = PopMessage();
        int code = 0;
        const std::string why = entry.empty() || entry[0] != 't' ? "this client's own card is due"
                                                                  : RefusedTimeOut(entry, seat, true, code);
        if (!why.empty()) {
            ReportFault("received card " + table::Quoted(bridge::QueuedMoveNumber(entry)) + " refused: " + why);
            continue;
        }
        m_TakingTimeOut = true;
        const bool taken = PlayCardByCode(code, seat);
        m_TakingTimeOut = false;
        if (taken) {
            platform::Log("bridge", "the host's time-out card for the own seat taken");
            return true;
        }
        ReportFault("time-out card " + std::to_string(code) + " refused: seat " + std::to_string(seat) +
                    " cannot play it");
    }
    return false;
}
