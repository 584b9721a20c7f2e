// The Sergeant Major game object: construction, the start of a game, a new deal with its shuffle,
// the card pictures and the small services every area of the game shares.
#include "games/blato/Blato.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "app/InfoBar.h"
#include "app/OK.h"
#include "app/PlenvoApp.h"
#include "app/Random.h"
#include "app/SafeName.h"
#include "app/YESNO.h"
#include "games/table/TableKit.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

namespace {

using table::U;

constexpr CPoint kDeckPos{181, 179};
constexpr CPoint kTrickPos[4] = {{}, {335, 270}, {410, 219}, {335, 170}};
constexpr CPoint kNamePos[4] = {{}, {360, 388}, {610, 255}, {360, 138}};
constexpr CPoint kBidLabelPos[4] = {{}, {340, 350}, {590, 230}, {340, 110}};
constexpr CPoint kTrickPilePos[4] = {{}, {550, 350}, {650, 280}, {220, 130}};
constexpr CPoint kQuotaLabelPos[4] = {{}, {340, 358}, {590, 230}, {340, 112}};

CPoint SlotHome(int slot) {
    if (slot == 0) return kDeckPos;
    if (slot <= 16) return {59 + 36 * (slot - 1), 418};
    if (slot <= 32) return {710, 370 - 20 * (slot - 17)};
    if (slot <= 48) return {45 + 33 * (slot - 33), 22};
    if (slot <= 52) return {20 + 20 * (slot - 49), 140};
    return kTrickPos[slot - 52];
}

// The face picture of suit 1..4 and rank 2..14: pictures 1..52.
int FaceIndex(int suit, int rank) { return (suit - 1) * 13 + rank - 1; }

} // namespace

int blato::Quota(int dealer, int seat) {
    if (seat == dealer) return 8;
    if (seat == blato::NextSeat(dealer)) return 3;
    return 5;
}

CBlato::CBlato(int gameLength) : m_GameLength(gameLength == 9 || gameLength == 21 ? gameLength : 15) {
    m_SeatPerson.fill(false);
    m_TableCreator = false;
    m_Moving = false;
    m_Phase = 0;
    m_SeatOnTurn = 0;
    m_MoveItem = 0;
    m_HomePos[0] = CPoint(-100, -100);
    for (int i = 0; i < blato::kSlots; ++i) m_ItemPos[U(i)] = CPoint(-100, -100);
    // A slot never points nowhere: until its card is known it shows the back.
    m_SlotPicture.fill(&m_CardPicture[0]);
    m_PlayerCount = 3;
    m_Title = BaseTitle();
}

CBlato::~CBlato() = default;

void CBlato::SetView(CGameHost* view) { m_pView = view; }

std::string CBlato::GetGameLengthText() const {
    if (m_GameLength == 9) return "9 " + CMain::TrCount(9, "Round", "Round");
    if (m_GameLength == 15) return "15 " + CMain::TrCount(15, "Round", "Round");
    return Tr("To 21 Points");
}

std::string CBlato::BaseTitle() const {
    return std::string("Morvanti Games: ") + GetVersionText() + " " + Tr("Sergeant Major (3-5-8)") + " " +
           GetGameLengthText() + " ";
}

void CBlato::StartLocalGame() {
    m_Local = true;
    m_Online = false;
    InitGame();
    NewDeal(false);
}

void CBlato::StartOnline(bool host) {
    m_TableCreator = host;
    m_Online = true;
    m_Local = false;
    InitGame();
    if (host) NewDeal(false);
    SetTurnTime(30);
}

void CBlato::InitGame() {
    if (m_pView && platform::GetProfileInt("Options", "bidd" + ViewGameId(), 1) == 1) m_pView->ShowInfoBar(true, false);
    for (auto& plan : m_DrawRequest)
        for (auto& suit : plan) suit.fill(0);
    for (auto& used : m_AnnounceUsed) used.fill(false);
    m_DrawRequestsKnown.fill(false);
    m_AnnounceDlgShown = m_TalonExchangeReceived = m_DrawBusy = m_GetCardsDlgShown = false;
    m_SeatReady[2] = !m_SeatPerson[2];
    m_SeatReady[3] = !m_SeatPerson[3];
    // A new game starts level: no draws before its first deal.
    m_PrevBalance.fill(0);
    m_Balance.fill(0);
    m_Announcement = -1; // no announcement yet in this game
    m_LedCard = m_SecondCard = m_ThirdCard = 0;
    m_DealNumber = 0;
    CreateGdiObjects();
    m_PlayerCount = 3;
    m_MatchResultDlg.m_nMode = 3;
    m_ButtonState = 0;
    for (int s = 1; s <= 3; ++s) m_QuotaLabelPos[U(s)] = kQuotaLabelPos[s];
    const std::string bitmaps = GetAppDir() + "files/bitmaps/";
    m_ButtonBitmap[0].Load(bitmaps + "326.png");
    m_ButtonBitmap[1].Load(bitmaps + "325.png");
    m_ButtonBitmap[2].Load(bitmaps + "324.png");
    m_ButtonPos = CPoint(312, 387);
    m_OpenCards = 0;
    m_SelectedTalonSlot = 0;
    m_ExchangeButtonActive = false;
    m_StartReported = false;
    m_DeckImage = 3;
    m_BidStep = 0;
    m_Phase = 0;
    m_Contract = 0;
    m_TricksPlayed = 0;
    m_TableCard.fill(0);
    m_TrickWinner = 0;
    if (!m_Online) {
        const std::string user = m_pView ? m_pView->GetDefaultPlayerName() : std::string("Player1");
        m_Name[1] = platform::GetProfileString("Options", "Name[1]", user);
        m_Name[2] = platform::GetProfileString("Options", "Name[2]", "Computer2");
        m_Name[3] = platform::GetProfileString("Options", "Name[3]", "Computer3");
    }
    for (int s = 1; s <= 3; ++s) m_MatchResultDlg.m_strNames[s] = m_Name[U(s)];
    LoadCardImages();
    m_TrickLeader = RandomSeat(3);
    m_Dealer = m_TrickLeader;
    for (int i = 0; i < blato::kSlots; ++i) m_HomePos[U(i)] = SlotHome(i);
    for (int s = 1; s <= 3; ++s) {
        m_ArrowPos[U(s)] = kTrickPilePos[s];
        m_NamePos[U(s)] = kNamePos[s];
        m_BidLabelPos[U(s)] = kBidLabelPos[s];
        m_BalloonPos[U(s)] = kBidLabelPos[s];
    }
    for (int n = 1; n <= 16; ++n) {
        const CPoint a = m_HomePos[U(n)];
        const int right = n < 16 ? m_HomePos[U(n + 1)].x : a.x + m_CardWidth;
        m_HandRect[U(n)] = CRect(a.x, a.y, right, a.y + m_CardHeight);
    }
    for (int k = 1; k <= 4; ++k) {
        const CPoint a = m_HomePos[U(48 + k)];
        const int right = k < 4 ? m_HomePos[U(49 + k)].x : a.x + m_CardWidth;
        m_TalonRect[U(k)] = CRect(a.x, a.y - 3, right, a.y + m_CardHeight);
    }
    m_MatchResultDlg.ClearScores();
    m_MatchResultDlg.m_nTotal1 = m_MatchResultDlg.m_nTotal2 = m_MatchResultDlg.m_nTotal3 = 0;
}

void CBlato::NewDeal(bool redeal) {
    m_Pause.clear();
    m_OwnCard.reset();
    m_AnnounceDlgShown = m_TalonExchangeReceived = m_DrawBusy = m_GetCardsDlgShown = false;
    m_StartReported = false;
    m_DeckImage = 3;
    m_ButtonState = 0;
    m_ButtonHeld = false;
    m_BidStep = 0;
    m_AnnouncePending = false;
    for (auto& plan : m_DrawRequest)
        for (auto& suit : plan) suit.fill(0);
    m_DrawRequestsKnown.fill(false);
    for (auto& v : m_SeatVoid) v.fill(false);
    for (auto& list : m_SuitCards) list.clear();
    m_SuitCardCount.fill(0);
    const bool dealsHere = m_Local || (m_Online && m_TableCreator);
    if (!redeal) {
        if (dealsHere) m_Dealer = m_Dealer % 3 + 1;
        if (!m_Watching) ++m_DealNumber;
        if (m_Online && !m_Watching) SendGame("$|y");
        AddInfoSeparator();
    }
    if (m_Dealer < 1 || m_Dealer > 3) m_Dealer = 1;
    for (int s = 1; s <= 3; ++s) m_Quota[U(s)] = blato::Quota(m_Dealer, s);
    if (!redeal)
        for (int s = 1; s <= 3; ++s) m_PrevBalance[U(s)] = m_Balance[U(s)];
    for (int s = 1; s <= 3; ++s) m_Balance[U(s)] = -m_Quota[U(s)];
    if (dealsHere) {
        m_SeatOnTurn = m_Dealer;
        m_TrickLeader = m_Dealer;
    }
    m_Phase = 0;
    m_Contract = 0;
    m_Title = BaseTitle();
    m_TricksPlayed = 0;
    m_TrickWinnerHistory.fill(0);
    m_LedCard = m_SecondCard = m_ThirdCard = 0;
    m_SelectedTalonSlot = 0;
    m_ExchangeButtonActive = false;
    if (dealsHere) m_Dealing = true;
    for (int slot = 0; slot <= 52; ++slot) {
        m_Hand[U(slot)] = 0;
        m_ItemPos[U(slot)] = m_HomePos[0];
    }
    m_TableCard.fill(0);
    m_TrickWinner = 0;
    m_DealtCards = 0;
    if (dealsHere) {
        Shuffle();
        DealPictures(false);
    }
    m_Exchange.fill({0, 0});
    m_PendingExchange.clear();
    for (int s = 1; s <= 3; ++s)
        if (m_SavedName[U(s)].empty()) m_SavedName[U(s)] = m_Name[U(s)];
    Log("deal " + IntToStr(m_DealNumber) + (redeal ? " again" : "") + " dealer " + IntToStr(m_Dealer));
}

void CBlato::Shuffle() {
    std::vector<int> pack(52);
    std::iota(pack.begin(), pack.end(), 1);
    rnd::Shuffle(pack.begin(), pack.end());
    for (int k = 1; k <= 52; ++k) {
        const int n = pack[U(k - 1)];
        m_Hand[U(k)] = ((n - 1) / 13 + 1) * 100 + (n - 1) % 13 + 2;
    }
    std::string line = "hands";
    for (int k = 1; k <= 52; ++k) line += " " + IntToStr(m_Hand[U(k)]);
    Log(line);
}

void CBlato::DealPictures(bool afterContract) {
    AssignCardPictures(afterContract);
    DrawNow();
    if (m_SoundOn == 1 && !afterContract) {
        m_Sound.PlayEffect("rand_cards", true);
        m_Sound.PlayEffect("deal", false);
    }
}

void CBlato::AssignCardPictures(bool trumpCoded) {
    for (int slot = 1; slot <= 52; ++slot) {
        const int code = m_Hand[U(slot)];
        if (trumpCoded) {
            SetCardPicture(code, slot);
        } else if (blato::IsPlainCard(code)) {
            m_SlotPicture[U(slot)] = &m_CardPicture[U(FaceIndex(code / 100, code % 100))];
        }
    }
}

void CBlato::SetCardPicture(int code, int slot) {
    if (slot < 1 || slot >= blato::kSlots) return;
    int suit = 0;
    const int rank = code % 100;
    if (m_Contract >= 1 && m_Contract <= 4) {
        if (code >= 1002 && code <= 1014) suit = m_Contract;
        else if (blato::IsPlainCard(code) && code / 100 != m_Contract) suit = code / 100;
    } else if (m_Contract == 5 && blato::IsPlainCard(code)) {
        suit = code / 100;
    }
    if (suit == 0) return;
    m_SlotPicture[U(slot)] = &m_CardPicture[U(FaceIndex(suit, rank))];
}

void CBlato::LoadCardImages() {
    table::LoadCardPictures(m_CardPicture, 2);
    m_SlotPicture[0] = &m_CardPicture[0];
}

int CBlato::FindCardSlot(int code, int seat) const {
    if (seat < 1 || seat > 3) return 1;
    const int first = (seat - 1) * 16 + 1;
    for (int slot = first; slot <= first + 15 - m_TricksPlayed; ++slot)
        if (m_Hand[U(slot)] == code) return slot;
    return first;
}

// ---- shared services ------------------------------------------------------------------------------

int CBlato::RunDialog(CDialog& dialog) { return table::RunGameBox(*this, m_RunDialog, dialog); }

int CBlato::RunBox(const std::string& text, bool question) {
    if (m_RunBox) return m_RunBox(text, question);
    return table::RunTextBox(text, question, [this](CDialog& box) { return RunDialog(box); });
}

void CBlato::Log(const std::string& line) const {
    if (m_Log) m_Log(line);
}

void CBlato::SetTimer(unsigned timer) {
    if (!m_pView) return;
    m_pView->RearmSpeedTimer(timer);
}

void CBlato::Invalidate(const CRect& r, bool erase) {
    if (m_pView) m_pView->InvalidateTableRect(r, erase);
}

void CBlato::InvalidateAll(bool erase) {
    if (m_pView) m_pView->InvalidateTableRect(CRect(0, 0, 800, 600), erase);
}

void CBlato::DrawNow() {
    if (!m_pView || !m_pView->IsWindow()) return;
    if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) {
        Draw(dc.get());
    }
}

void CBlato::AddInfoRow(const std::string& name, const std::string& text) {
    CInfoBar* bar = m_pView ? m_pView->InfoBar() : nullptr;
    if (bar && bar->IsWindow()) bar->AddRow(name, text);
}

void CBlato::AddInfoSeparator() {
    CInfoBar* bar = m_pView ? m_pView->InfoBar() : nullptr;
    if (bar && bar->IsWindow()) bar->AddSeparator();
}

std::string CBlato::ViewGameId() const { return m_pView ? m_pView->CurrentGameId() : std::string("Blato"); }
