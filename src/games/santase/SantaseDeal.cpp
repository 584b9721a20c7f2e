// The Schnapsen object: start, set-up, the shuffle and the start of every deal, pictures, the hand
// slots, and the small services the other parts share.
#include <algorithm>
#include <numeric>
#include <vector>

#include "app/PlenvoApp.h"
#include "app/Random.h"
#include "app/SafeName.h"
#include "games/santase/Santase.h"
#include "games/table/TableKit.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

namespace santase {

int RecodeCard(int dealCode, int trump) {
    const int suit = dealCode / 10, i = dealCode % 10;
    if (suit < 1 || suit > 4 || i < 1 || i > 6) return 0;
    static constexpr int kStrength[7] = {0, 1, 5, 2, 3, 4, 6};
    const int j = kStrength[i];
    return suit == trump ? 100 + j : suit * 10 + j;
}

int DealFace(int dealCode) {
    const int suit = dealCode / 10, i = dealCode % 10;
    if (suit < 1 || suit > 4 || i < 1 || i > 6) return 0;
    return (suit - 1) * 6 + i;
}

int PlayFace(int playCode, int trump) {
    int suit = playCode / 10, j = playCode % 10;
    if (playCode > 100) {
        suit = trump;
        j = playCode - 100;
    }
    if (suit < 1 || suit > 4 || j < 1 || j > 6 || playCode > 106) return 0;
    static constexpr int kPosition[7] = {0, 1, 3, 4, 5, 2, 6};
    return (suit - 1) * 6 + kPosition[j];
}

int CardPoints(int card) {
    if (card <= 10 || card > 106 || (card > 46 && card < 101)) return 0;
    static constexpr int kPoints[7] = {0, 0, 2, 3, 4, 10, 11};
    const int j = card % 10;
    return j >= 1 && j <= 6 ? kPoints[j] : 0;
}

} // namespace santase

CSantase::CSantase() {
    m_HandSize = -1;
    m_Moving = false;
    m_DealResultOpen = false;
    m_SeatPerson[2] = false;
    m_Title = BaseTitle();
}

CSantase::~CSantase() = default;

std::string CSantase::BaseTitle() const {
    return std::string("Morvanti Games: ") + GetVersionText() + " " + Tr("Schnapsen (66)") + " ";
}

void CSantase::SetView(CGameHost* view) { m_pView = view; }

void CSantase::SendGame(const std::string& text) {
    if (m_pView) m_pView->SendGame(text);
}

void CSantase::ReportToServer(const std::string& text) {
    if (m_pView) m_pView->ReportToServer(text);
}

void CSantase::StartLocalGame() {
    m_LocalGame = true;
    m_Online = false;
    InitGame();
    NewDeal();
}

void CSantase::StartOnline(bool host) {
    m_TableCreator = host;
    m_Online = true;
    m_LocalGame = false;
    InitGame();
    NewDeal();
    SetTurnTime(25);
    // The seats are settled now: a watcher who came while the host chose them learns who sits.
    if (host) m_StateWatchers.SendEach([this](int n) { SendGame("$|o|" + IntToStr(n) + "|" + TableState()); });
}

void CSantase::InitGame() {
    CreateGdiObjects();
    m_PlayerCount = 2;
    m_ExtraTimeUsed = 0;
    m_Pause.clear();
    m_SeatReady[2] = !m_SeatPerson[2];
    m_SeatReady[1] = false;
    m_DealOver = false;
    m_OpenCards = 0;
    m_DlgRezultat.m_nGamePoints1 = m_DlgRezultat.m_nGamePoints2 = 0;
    if (m_LocalGame) {
        const std::string def = m_pView ? m_pView->GetDefaultPlayerName() : std::string("Player1");
        m_Name[1] = platform::GetProfileString("Options", "Name[1]", def);
        m_Name[2] = platform::GetProfileString("Options", "Name[2]", "Computer2");
    }
    m_SeatTakeover[2] = false;
    LoadCardImages();
    if (m_LocalGame || m_TableCreator) m_SeatOnTurn = m_TrickLeader = m_Dealer = RandomSeat(2);

    const auto U = [](int i) { return static_cast<std::size_t>(i); };
    m_HomePos[0] = santase::kTalonHome;
    for (int k = 0; k < 6; ++k) {
        m_HomePos[U(1 + k)] = CPoint(222 + 58 * k, 418);
        m_HomePos[U(7 + k)] = CPoint(512 - 58 * k, 22);
    }
    for (int s = 13; s <= 23; ++s) m_HomePos[U(s)] = santase::kTalonHome;
    m_HomePos[24] = santase::kTrumpHome;
    m_HomePos[33] = CPoint(360, 270);
    m_HomePos[34] = CPoint(360, 170);
    m_NamePos[1] = CPoint(360, 388);
    m_NamePos[2] = CPoint(360, 136);
    m_BalloonPos[1] = CPoint(330, 368);
    m_BalloonPos[2] = CPoint(330, 112);
    m_ArrowPos[1] = CPoint(550, 350);
    m_ArrowPos[2] = CPoint(220, 130);
    m_ArrowPos[3] = CPoint(220, 130);
    m_ExtraTimeRect = CRect(676, 478, 700, 498);
    m_ItemPos[0] = santase::kTalonHome;
}

void CSantase::NewDeal() {
    std::fill(m_TrickWinnerHistory.begin(), m_TrickWinnerHistory.end(), 0);
    std::fill(m_PlayedCards.begin(), m_PlayedCards.end(), 0);
    m_HandSize = 6;
    m_Dealer = m_Dealer == 1 ? 2 : 1;
    m_SeatOnTurn = m_TrickLeader = m_Dealer;
    m_Phase = 0;
    m_BalloonSeat = m_BalloonKind = 0;
    m_DrawState = m_ClosedBy = m_ExchangeState = 0;
    if (m_LocalGame) m_DealOver = false;
    m_NoTrick[1] = m_NoTrick[2] = true;
    m_DlgRezultat.m_nDealPoints1 = m_DlgRezultat.m_nDealPoints2 = 0;
    m_Title = BaseTitle();
    m_TricksPlayed = 0;
    if (m_LocalGame) m_Dealing = true;
    for (int s = 0; s <= 24; ++s) {
        m_Hand[static_cast<std::size_t>(s)] = 0;
        m_ItemPos[static_cast<std::size_t>(s)] = santase::kTalonHome;
    }
    m_ItemPos[24] = santase::kTrumpHome;
    m_TableCard[1] = m_TableCard[2] = 0;
    m_LedCard = m_SecondCard = 0;
    m_TrickWinner = 0;
    m_ReceivedCards = 0;
    m_DealRefused = false;
    ForgetOwnMoves();
    if (m_LocalGame || m_TableCreator) {
        Shuffle();
        DealPictures(false);
    }
    m_DealResultOpen = false;
    if (m_Online) {
        if (!m_Watching) SendGame("$|y");
        m_StartReported = false;
    }
}

void CSantase::Shuffle() {
    std::vector<int> v(24);
    std::iota(v.begin(), v.end(), 1);
    rnd::Shuffle(v.begin(), v.end());
    for (int n = 1; n <= 24; ++n) {
        const int c = v[static_cast<std::size_t>(n - 1)];
        m_Hand[static_cast<std::size_t>(n)] = ((c - 1) / 6 + 1) * 10 + (c - 1) % 6 + 1;
    }
    m_Contract = m_Hand[24] / 10;
}

void CSantase::LoadCardImages() {
    table::LoadCardPictures(m_CardPicture, 9);
    m_SlotPicture[0] = &m_CardPicture[0];
}

void CSantase::DealPictures(bool playCoding) {
    for (int s = 1; s <= 24; ++s) {
        const int code = m_Hand[static_cast<std::size_t>(s)];
        if (code == 0) continue;
        const int face = playCoding ? santase::PlayFace(code, m_Contract) : santase::DealFace(code);
        m_SlotPicture[static_cast<std::size_t>(s)] = &m_CardPicture[static_cast<std::size_t>(face)];
    }
    DrawWholeTable();
    if (m_SoundOn == 1) {
        m_Sound.PlayEffect("rand_cards", true);
        m_Sound.PlayEffect("deal", false);
    }
}

void CSantase::DrawWholeTable() {
    if (!m_pView || !m_pView->IsWindow()) return;
    if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) {
        Draw(dc.get());
    }
}

int CSantase::FindCardSlot(int card, int seat) const {
    const int first = (seat == 2 ? 6 : 0) + 1;
    const int size = std::clamp(m_HandSize, 0, 6);
    for (int s = first; s < first + size; ++s)
        if (m_Hand[static_cast<std::size_t>(s)] == card) return s;
    return first;
}

void CSantase::RemoveCard(int slot) {
    if (slot < 1 || slot > 12) return;
    const int last = slot <= 6 ? 6 : 12;
    const auto U = [](int i) { return static_cast<std::size_t>(i); };
    for (int s = slot; s < last; ++s) {
        if (m_Hand[U(s + 1)] == 0) break;
        m_Hand[U(s)] = m_Hand[U(s + 1)];
        m_SlotPicture[U(s)] = m_SlotPicture[U(s + 1)];
    }
    for (int s = last; s >= last - 5; --s)
        if (m_Hand[U(s)] != 0) {
            m_Hand[U(s)] = 0;
            break;
        }
}

void CSantase::InvalidateScores() {
    InvalidateTable(CRect(658, 428, 745, 450), false);
    InvalidateTable(CRect(658, 73, 745, 95), false);
}

void CSantase::RearmTimer(unsigned timer) {
    if (!m_pView) return;
    m_pView->RearmSpeedTimer(timer);
}

int CSantase::RunDialog(CDialog& dialog) { return table::RunGameBox(*this, m_RunDialog, dialog); }

void CSantase::InvalidateTable(const CRect& r, bool erase) {
    if (m_pView) m_pView->InvalidateTableRect(r, erase);
}

void CSantase::InvalidateCard(int slot) {
    if (slot < 0 || slot >= santase::kSlots) return;
    const CPoint p = m_ItemPos[static_cast<std::size_t>(slot)];
    InvalidateTable(CRect(p.x, p.y, p.x + m_CardWidth, p.y + m_CardHeight), false);
}

void CSantase::InvalidateHand(int seat) {
    const int first = seat == 2 ? 7 : 1;
    for (int s = first; s < first + 6; ++s) InvalidateCard(s);
}
