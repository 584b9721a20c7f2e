// The timer-2 step of Sergeant Major: the quota balloons, the dealer's trump announcement (the
// dialog for seat 1, the computer's choice, or a received code), the draws between deals and the
// start of the dealer's exchange with the talon.
#include <string>

#include "app/InfoBar.h"
#include "games/blato/Blato.h"

namespace {
using table::U;
} // namespace

void CBlato::BiddingStep() {
    if (m_Moving) return;
    // 1. The quota balloons.
    if (m_Phase == 2 && m_BidStep == 0) {
        if (m_pView && m_pView->IsWindow())
            if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) {
                DrawQuotaBalloons(dc.get());
            }
        m_BidStep = 1;
        return;
    }
    // 2. The balloons away; the dealer's turn.
    if (m_BidStep == 1 && m_Phase != -15 && m_Phase != -10) {
        for (int s = 1; s <= 3; ++s) {
            const CPoint p = m_QuotaLabelPos[U(s)];
            Invalidate(CRect(p.x, p.y, p.x + 100, p.y + 25), true);
        }
        m_Phase = 3;
        if (m_Online) m_TurnCountdown = m_TurnLimit;
        m_BidStep = 0;
        return;
    }
    // 3. The talon exchange starts.
    if (m_BidStep == 2 && m_Phase != -15 && m_Phase != -10) {
        StartTalonExchange();
        return;
    }
    // 4. Another seat's exchange, or the redeal after a Pass.
    if (m_Phase == -10) {
        TalonPhase();
        return;
    }
    // 5. Online: the draws once every seat's requests are known.
    if (m_Online && m_Phase == -15 && !m_AnnouncePending && !m_GetCardsDlgShown && m_Announcement > 0) {
        ExecuteDrawRequestsOnline();
        return;
    }
    // 6. The draw requests right after the announcement.
    if (m_Phase == -15 && m_AnnouncePending && (!m_Online || m_Announcement > 0)) {
        CollectDrawRequests();
        return;
    }
    // 7. The announcement.
    if (!m_Dealing && m_Phase == 3 && m_BidStep == 0) {
        if (m_Local) LocalAnnouncement();
        else if (m_Online && m_TableCreator) HostAnnouncement();
        else if (m_Online) ClientAnnouncement();
    }
}

void CBlato::StartTalonExchange() {
    if (m_Dealer == 1) {
        if (m_Watching) {
            InvalidateDealerLabel();
            m_Phase = -10;
        } else {
            m_Phase = 4;
        }
        for (int k = 1; k <= 4; ++k) m_DealtTalon[U(k)] = m_Hand[U(48 + k)];
        if (m_Online) m_TurnCountdown = 2 * m_TurnLimit;
        m_ExchangeButtonActive = !m_Watching;
        m_BidStep = 0;
        Invalidate(CRect(m_ButtonPos.x, m_ButtonPos.y, m_ButtonPos.x + 40, m_ButtonPos.y + 15), true);
        Invalidate(CRect(m_ItemPos[49].x, m_ItemPos[49].y - 3, m_ItemPos[52].x + m_CardWidth,
                         m_ItemPos[52].y + m_CardHeight),
                   true);
        Log("talon exchange of seat 1");
        return;
    }
    InvalidateDealerLabel();
    m_Phase = -10;
}

int CBlato::AskAnnouncement() {
    CDlgObiaviavaneBla& dlg = m_AnnounceDlg;
    dlg.m_bUsed = m_AnnounceUsed[1];
    dlg.m_nGameLength = m_GameLength;
    if (m_pView) m_pView->ShowMainWindow();
    int result = 0;
    for (int tries = 0; tries < 1000; ++tries) {
        dlg.m_nChoice = -1;
        result = RunDialog(dlg);
        if (result == IDOK) break;
    }
    int code = result == IDOK ? dlg.m_nChoice + 1 : -1;
    // A barred choice never stands: the first allowed one takes its place.
    const auto barred = [&](int k) {
        if (k < 0 || k > 5) return true;
        if (k == 0) return m_AnnounceUsed[1][0];
        return m_GameLength != 21 && m_AnnounceUsed[1][U(k)];
    };
    if (barred(code)) {
        code = -1;
        for (int k = 1; k <= 5 && code < 0; ++k)
            if (!barred(k)) code = k;
        if (code < 0) code = barred(0) ? 5 : 0;
    }
    return code;
}

void CBlato::ContractTitle(int seat, int code) {
    std::string tail = Tr("A game of") + " " + BidName(code) + " " + Tr("declared by") + " " + m_Name[U(seat)];
    if (GetLanguage() == "Turkish") tail = m_Name[U(seat)] + " " + Tr("declared by") + " " + BidName(code);
    SetWindowTitle(Tr("Sergeant Major (3-5-8)") + " " + GetGameLengthText() + " : " + tail, m_Title2);
}

void CBlato::LocalAnnouncement() {
    if (m_Dealer == 1) {
        m_BidStep = 3;
        const int code = AskAnnouncement();
        if (m_Phase != 3 || m_BidStep != 3) return; // the deal moved on while the dialog was up
        m_Phase = -15;
        m_AnnouncePending = true;
        m_Contract = code;
        m_Announcement = code;
        m_AnnounceUsed[1][U(code)] = true;
        Log("seat 1 announces " + IntToStr(code));
        AddInfoRow(m_Name[1], BidName(code));
        if (code == 0) {
            Redeal();
        } else {
            ContractTitle(1, code);
            SortHands(1);
            AssignCardPictures(true);
            DrawNow();
        }
        return;
    }
    m_BidStep = 3;
    m_Phase = -15;
    m_AnnouncePending = true;
    m_Announcement = ChooseAnnouncement(m_Dealer);
    Log("seat " + IntToStr(m_Dealer) + " announces " + IntToStr(m_Announcement));
    ShowAnnouncement(m_Dealer, m_Announcement);
    if (m_Announcement > 0) {
        SortHands(1);
        AssignCardPictures(true);
    }
}

void CBlato::Redeal() {
    NewDeal(true);
    InvalidateAll(true);
    DrawNow();
    InvalidateBalances();
}

int CBlato::EnterOwnAnnouncement() {
    m_BidStep = 3;
    m_TurnCountdown = m_TurnLimit;
    m_AnnounceDlgShown = true;
    const int code = AskAnnouncement();
    m_AnnounceDlgShown = false;
    // A new deal or phase came in while the box was open.
    if (m_Phase != 3 || m_BidStep != 3) return -1;
    m_Phase = -15;
    m_AnnouncePending = true;
    m_Contract = code;
    m_AnnounceUsed[1][U(code)] = true;
    SendGame("$|m|" + IntToStr(code));
    m_Announcement = code;
    m_TurnCountdown = m_TurnLimit;
    AddInfoRow(m_Name[1], BidName(code));
    if (code != 0) {
        ContractTitle(1, code);
        SortHands(1);
        AssignCardPictures(true);
        DrawNow();
    }
    return code;
}

void CBlato::HostAnnouncement() {
    if (m_Dealer == 1) {
        if (EnterOwnAnnouncement() == 0) {
            m_Phase = -10;
            if (m_SeatReady[2] && m_SeatReady[3]) TalonPhase();
        }
        return;
    }
    const int dealer = m_Dealer;
    if (m_SeatPerson[U(dealer)]) {
        if (!HasMessage2()) return;
        m_BidStep = 3;
        m_Phase = -15;
        m_AnnouncePending = true;
        ApplyQueuedAnnouncement(dealer);
        if (m_Announcement == 0) m_Phase = -10;
        return;
    }
    m_BidStep = 3;
    m_Phase = -15;
    m_AnnouncePending = true;
    if (HasMessage2()) {
        ApplyQueuedAnnouncement(dealer);
        ReportToServer(std::string(dealer == 2 ? "Obiaviavane ot izliazal Client PL2 LU:"
                                               : "Obiaviavane ot izliazal Client PL3 LU:") +
                       m_SavedName[U(dealer)]);
    } else {
        m_Announcement = ChooseAnnouncement(dealer);
        SendGame("$|m|" + IntToStr(m_Announcement));
        ShowAnnouncement(dealer, m_Announcement);
        if (m_Announcement > 0) {
            SortHands(1);
            AssignCardPictures(true);
        }
    }
    if (m_Announcement == 0) m_Phase = -10;
}

void CBlato::ApplyQueuedAnnouncement(int dealer) {
    const std::optional<int> code = WholeNumber(PopMessage2(), 0, 5);
    // Only "0" to "5" are queued; anything else counts as a Pass.
    m_Announcement = code.value_or(0);
    m_Contract = m_Announcement;
    m_AnnounceUsed[U(dealer)][U(m_Announcement)] = true;
    ShowAnnouncement(dealer, m_Announcement);
    if (m_Announcement > 0) {
        SortHands(1);
        AssignCardPictures(true);
    }
    // The dealer's exchange that came before the contract, now in its coding, unless the draws
    // are still to come.
    if (m_Phase != -15) TakePendingExchange();
}

void CBlato::ClientAnnouncement() {
    if (!m_Watching && m_Dealer == 1) {
        if (EnterOwnAnnouncement() == 0) SendGame("R");
        return;
    }
    if (!HasMessage2()) return;
    m_BidStep = 3;
    m_Phase = -15;
    m_AnnouncePending = true;
    ApplyQueuedAnnouncement(m_Dealer);
    if (m_Announcement == 0 && m_Dealer != 1 && !m_Watching) SendGame("R");
}

void CBlato::ShowAnnouncement(int seat, int code) {
    if (seat < 1 || seat > 3 || code < 0 || code > 5) return;
    if (code > 0) ContractTitle(seat, code);
    AddInfoRow(m_Name[U(seat)], BidName(code));
    if (m_pView && m_pView->IsWindow())
        if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) {
            DrawAnnouncementBalloon(dc.get(), seat, code);
        }
    m_TurnCountdown = m_TurnLimit;
    if (m_SoundOn == 1) m_Sound.Play(code + 2, "center", m_Stereo, m_Voice[U(seat)]);
}

void CBlato::InvalidateDealerLabel() {
    if (m_Dealer < 1 || m_Dealer > 3) return;
    const CPoint p = m_BidLabelPos[U(m_Dealer)];
    Invalidate(CRect(p.x - 1, p.y, p.x + 150, p.y + 25), false);
}

void CBlato::ExchangeTalonAndPlay(bool here) {
    SortHands(1);
    ExchangeWithTalon(m_Dealer, m_Announcement, here);
    SortHands(1);
    AssignCardPictures(true);
    DrawNow();
    SetTimer(CGameHost::kPlayTimer);
}

void CBlato::TalonPhase() {
    if (m_Local) {
        m_Phase = 5;
        m_BidStep = 3;
        if (m_Dealer == 1) return;
        if (m_Announcement == 0) {
            Redeal();
            return;
        }
        ExchangeTalonAndPlay(true);
        return;
    }
    if (m_Online && m_TableCreator) {
        if (m_Announcement > 0 && m_Dealer != 1) {
            const bool here = !m_SeatPerson[U(m_Dealer)];
            if (!here && !m_TalonExchangeReceived) return;
            m_Phase = 5;
            m_TurnCountdown = m_TurnLimit;
            m_BidStep = 3;
            ExchangeTalonAndPlay(here);
            return;
        }
        if (m_Announcement == 0) {
            if (!(m_SeatReady[2] && m_SeatReady[3])) return;
            m_Phase = 5;
            m_TurnCountdown = m_TurnLimit;
            m_BidStep = 3;
            HostDeal(true);
        }
        return;
    }
    if (!m_Online) return;
    if (!m_TalonExchangeReceived && m_Announcement != 0) return;
    m_Phase = 5;
    m_TurnCountdown = m_TurnLimit;
    m_BidStep = 3;
    const bool apply = m_Announcement > 0 && (m_Dealer != 1 || m_Watching);
    if (apply) {
        ExchangeTalonAndPlay(false);
    } else if (m_Announcement == 0 && m_Dealer != 1 && !m_Watching) {
        SendGame("R");
    }
}
