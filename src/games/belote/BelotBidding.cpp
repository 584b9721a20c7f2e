// The auction rule and the declared announcements that every Belote table shares. Every client
// enters the same bids in the same turn order, so a received bid is held to the rule the bidding
// box applies: what one client refuses, all refuse.
#include <string>

#include "app/InfoBar.h"
#include "games/belote/Belot.h"

namespace {
using belot::IsSeat;
bool SameSide(int a, int b) {
    return (a + b) % 2 == 0;
}
std::size_t Ix(int i) {
    return static_cast<std::size_t>(i);
}
// A queued bid is one digit 0..8; anything else gives -1.
int ParseBid(const std::string& text) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '8') return -1;
    return text[0] - '0';
}
// A received text as it may stand in a report: short, printable, no field separators.
std::string ReportText(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (out.size() >= 16) break;
        const auto u = static_cast<unsigned char>(ch);
        out += (u < 32 || u > 126 || ch == '|') ? '?' : ch;
    }
    return out;
}
} // namespace

bool CBelot::IsBidAllowed(int seat, int bid) const {
    // At three every other seat is an opponent and the contract's bidder is read from the bids.
    const bool three = m_PlayerCount == 3;
    if (!IsSeat(seat) || (three && seat > 3)) return false;
    if (bid == belot::kPass) return true;
    if (bid >= belot::kClubs && bid <= belot::kAllTrumps) return bid > m_Contract;
    if (m_Contract < 1 || m_Contract > 6) return false;
    if (bid == belot::kDouble) {
        if (m_DoubledBy != 0 || m_RedoubledBy != 0) return false;
        if (!three) return IsSeat(m_DeclarerSeat) && !SameSide(seat, m_DeclarerSeat);
        for (int s = 1; s <= 3; ++s)
            if (s != seat && m_BidMade[Ix(s)][Ix(m_Contract)]) return true;
        return false;
    }
    if (bid == belot::kRedouble) {
        if (!IsSeat(m_DoubledBy) || m_RedoubledBy != 0) return false;
        if (three) return m_DoubledBy <= 3 && m_DoubledBy != seat;
        return IsSeat(m_DeclarerSeat) && !SameSide(seat, m_DoubledBy);
    }
    return false;
}

void CBelot::EnterBid(int seat, int bid) {
    if (!IsSeat(seat) || bid < 0 || bid > 8) return;
    const auto s = Ix(seat);
    if (bid == belot::kPass) {
        ++m_Passes;
    } else if (bid <= belot::kAllTrumps) {
        m_Passes = 0;
        m_Contract = bid;
        m_DoubledBy = 0;
        m_RedoubledBy = 0;
        m_BidMade[s][Ix(bid)] = true;
        m_DeclarerSeat = seat;
        ShowContractTitle();
    } else if (bid == belot::kDouble) {
        m_Passes = 0;
        m_DoubledBy = seat;
        ShowContractTitle();
    } else {
        m_Passes = 0;
        m_DoublerBeforeRedouble = m_DoubledBy;
        m_DoubledBy = 0;
        m_RedoubledBy = seat;
        ShowContractTitle();
    }
    AddInfoRow(m_Name[s], BidName(bid));
    if (m_OnBid) m_OnBid(seat, bid);
}

int CBelot::CheckReceivedBid(int seat, const std::string& text) {
    const int bid = ParseBid(text);
    const std::string side = m_TableCreator ? "(Server):" : "(Client):";
    if (bid < 0) {
        ReportToServer("Nevaliden Anons: " + ReportText(text));
        return -1;
    }
    if (!IsBidAllowed(seat, bid)) {
        if ((bid == belot::kDouble || bid == belot::kRedouble) && m_Contract == 0)
            ReportToServer("Obiaviavane na annons " + side + IntToStr(bid) + " sled pas");
        else
            ReportToServer("Obiaviavane na greshen annons " + side + IntToStr(bid) + " sled " +
                           IntToStr(m_Contract));
        return -1;
    }
    return bid;
}

void CBelot::AddInfoRow(const std::string& name, const std::string& text) {
    CInfoBar* bar = m_pView ? m_pView->InfoBar() : nullptr;
    if (bar && bar->IsWindow()) bar->AddRow(name, text);
}

void CBelot::ShowDeclaredAnnouncement(int seat, int index, CDC* dc) {
    if (!IsSeat(seat) || index < 0 || index > 1) return;
    const auto s = Ix(seat);
    const int a = m_Announce[s][0], b = m_Announce[s][1];
    auto cls = [](int code) {
        if (code >= 1 && code <= 6) return 1;
        if (code >= 11 && code <= 15) return 2;
        if (code >= 31 && code <= 36) return 3;
        return 0;
    };
    const bool pair =
        a > 0 && b > 0 && m_AnnounceShown[s][0] && m_AnnounceShown[s][1] && cls(a) != 0 && cls(a) == cls(b);
    if (pair) {
        if (index == 1) return;
        const int both = cls(a) == 1 ? 7 : cls(a) == 2 ? 16 : 37;
        ShowAnnouncement(seat, both, 0, dc, true);
        return;
    }
    ShowAnnouncement(seat, m_Announce[s][Ix(index)], index, dc, true);
}

std::array<int, 7> CBelot::AnnouncementBidBonus(int a) {
    if (a == 36) return {0, 150, 150, 150, 150, 0, 200};
    if (a == 35) return {0, 150, 170, 160, 150, 0, 100};
    if (a == 34) return {0, 150, 150, 150, 150, 120, 50};
    if (a == 33) return {0, 120, 120, 120, 120, 0, 50};
    if (a == 31 || a == 32) return {0, 100, 100, 100, 100, 40, 0};
    if (a >= 21 && a <= 29) return {0, 100, 100, 100, 100, 0, 100};
    if (a >= 11 && a <= 19) return {0, 70, 70, 70, 70, 0, 40};
    if (a >= 1 && a <= 5) return {0, 30, 30, 30, 30, 0, 30};
    return {};
}

void CBelot::TakeLocalBid() {
    m_Bidder = 0;
    m_DlgBidding.m_nCurrentContract = m_Contract;
    m_DlgBidding.m_bCanDouble = IsBidAllowed(1, belot::kDouble);
    m_DlgBidding.m_bCanRedouble = IsBidAllowed(1, belot::kRedouble);
    if (m_Online) m_TurnCountdown = m_TurnLimit;
    if (m_pView) m_pView->ShowMainWindow();
    m_DlgBidding.m_nBid = -1;
    const int result = m_DlgBidding.DoModal();
    // The deal may have ended while the box was open (a new deal from the host, the table closed).
    if (m_Phase != 2 || m_Bidder != 0) return;
    int bid = result == IDOK ? CDlgNaddavane::BidCode(m_DlgBidding.m_nBid) : belot::kPass;
    if (!IsBidAllowed(1, bid)) bid = belot::kPass;

    if (m_Online) {
        JudgeBeforeOwnMove(true, 1);
        const CDlgORezultat& sheet = m_DlgResult;
        const bool sheetEmpty =
            sheet.m_nTotal1 == 0 && sheet.m_nTotal2 == 0 && (m_TableSeats != 3 || sheet.m_nTotal3 == 0);
        if (bid == belot::kPass) {
            SendGame("$|m|0");
        } else if (!m_FirstCardSent && sheetEmpty) {
            SendGame("L");
            m_FirstCardSent = true;
        }
        if (bid >= belot::kClubs && bid <= belot::kAllTrumps) SendGame("$|m|" + IntToStr(bid));
    }
    EnterBid(1, bid);
    if (m_Online && (bid == belot::kDouble || bid == belot::kRedouble)) SendGame("$|m|" + IntToStr(bid));

    m_Bidder = 2;
    if (m_LocalGame || (m_Online && m_TableCreator && !m_SeatPerson[2])) RearmTimer(CGameHost::kBiddingTimer);
}

void CBelot::DeclareFirstTrickAnnouncements(int watchedSeat, CDC* dc) {
    const auto U = [](int i) { return static_cast<std::size_t>(i); };
    if (m_Watching) {
        if (watchedSeat < 1 || watchedSeat >= belot::kSeats) return;
        for (int j = 0; j < 2; ++j) {
            if (m_Announce[U(watchedSeat)][U(j)] <= 0) continue;
            if (m_AnnounceShown[U(watchedSeat)][U(j)])
                ShowDeclaredAnnouncement(watchedSeat, j, dc);
            else
                m_Announce[U(watchedSeat)][U(j)] = 0;
        }
        return;
    }
    if (m_Announce[1][0] <= 0 && m_Announce[1][1] <= 0) return;
    m_DlgAnnounce.SetChoices(false, GetAnnouncementName(m_Announce[1][0]), GetAnnouncementName(m_Announce[1][1]));
    if (m_DlgAnnounce.DoModal() == IDOK) {
        m_AnnounceShown[1][0] = m_DlgAnnounce.m_bAnnounce1 != 0;
        m_AnnounceShown[1][1] = m_DlgAnnounce.m_bAnnounce2 != 0;
        for (int j = 0; j < 2; ++j) {
            if (m_Announce[1][U(j)] > 0 && m_AnnounceShown[1][U(j)]) {
                ShowDeclaredAnnouncement(1, j, dc);
                SendDeclaration(false, j);
            } else {
                m_Announce[1][U(j)] = 0;
                m_AnnounceShown[1][U(j)] = false;
            }
        }
    } else {
        m_Announce[1] = {0, 0};
        m_AnnounceShown[1] = {false, false};
    }
    m_DlgAnnounce.m_bOpen = false;
}
