// The bridge table object: construction, the starts, seating, a new deal, the shuffle and the
// deal, the card pictures, and the small services the other bridge files share.
#include "games/bridge/Bridge.h"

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

static_assert(kSeatSlots == 11, "the engine's seat flags are the game's");

namespace {
using table::U;

using bridge::IsNatural;

std::string SetFolder(const char* key, const char* def) {
    const std::string name = platform::GetProfileString("Options", key, def);
    return IsSafeFileName(name) ? name : std::string(def);
}
} // namespace

CBridge::CBridge(int kind)
    : BridgeEngine(BridgeTableState{m_Phase, m_SeatOnTurn, m_TableCreator, m_Watching, m_SeatPerson}),
      m_Kind(kind == 2 ? 2 : 1) {
    m_SeatPerson.fill(false);
    m_TableCreator = false;
    m_Watching = false;
    m_Moving = false;
    m_Phase = 0;
    m_SeatOnTurn = 0;
    m_MoveItem = 0;
    m_ExtraTimeUsed = 0;
    m_ExtraTimeRect = CRect(676, 478, 700, 498);
    m_PlayerCount = 4;
    for (int i = 0; i < bridge::kItems; ++i)
        m_ItemPos[U(i)] = CPoint(0, 0);
    // A slot never points nowhere: until its card is known it shows the back.
    m_ItemPicture.fill(&m_CardPicture[0]);
    m_BiddingBoxOpen = false;
    m_Title = BaseTitle();
}

CBridge::~CBridge() = default;

void CBridge::SetView(CGameHost* view) {
    m_pView = view;
}

std::string CBridge::BaseTitle() const {
    return std::string("Morvanti Games: ") + Tr(m_Kind == 2 ? "Duplicate Bridge" : "Bridge Rubber") + " " +
           GetVersionText() + " ";
}

void CBridge::StartLocalGame() {
    m_LocalGame = true;
    m_Online = false;
    InitTable();
    NewDeal();
}

void CBridge::StartOnline(bool host) {
    m_TableCreator = host;
    m_Online = true;
    m_LocalGame = false;
    InitTable();
    if (host) NewDeal();
    SetTurnTime(30);
}

void CBridge::ReadSeatNames() {
    const std::string user = m_pView ? m_pView->GetDefaultPlayerName() : std::string("Player1");
    m_Name[1] = platform::GetProfileString("Options", "Name[1]", user);
    for (int s = 2; s <= 4; ++s)
        m_Name[U(s)] = platform::GetProfileString("Options", "Name[" + std::to_string(s) + "]",
                                                  "Computer" + std::to_string(s));
}

void CBridge::InitTable() {
    if (m_pView && platform::GetProfileInt("Options", "bidd" + std::string("Bridge"), 1) == 1)
        m_pView->ShowInfoBar(true, false);
    for (int s = 2; s <= 4; ++s)
        m_SeatReady[U(s)] = !m_SeatPerson[U(s)];
    for (HandModel& h : m_handModel)
        h = HandModel{};
    if (m_Kind == 1) {
        m_RubberWon = false;
        m_Vulnerability = 0;
    }
    m_DealNumber = 0;
    CreateGdiObjects();
    m_PlayerCount = 4;
    m_OpenCards = 0;
    if (!m_Online) ReadSeatNames();
    LoadCardImages();
    m_SeatOnTurn = m_trickLeader = m_dealer = RandomSeat(4);
    if (m_Kind == 2) {
        m_ImpBalance = 0;
        m_Vulnerability = 2 - m_dealer % 2;
    }
    // Arrows by place: 1 bottom, 2 right, 3 top, 4 left.
    m_ArrowPos[1] = CPoint(370, 355);
    m_ArrowPos[2] = CPoint(550, 240);
    m_ArrowPos[3] = CPoint(370, 130);
    m_ArrowPos[4] = CPoint(190, 240);
    m_NamePos[1] = CPoint(52, 470);
    m_NamePos[2] = CPoint(25, 412);
    m_NamePos[3] = CPoint(585, 25);
    m_NamePos[4] = CPoint(684, 60);
    m_BidLabelPos = {CPoint(), CPoint(100, 442), CPoint(130, 235), CPoint(340, 112), CPoint(590, 235)};
    m_HomePos[0] = bridge::kPileHome;
    for (int k = 0; k < 13; ++k) {
        m_HomePos[U(1 + k)] = CPoint(190 + 27 * k, 407);
        m_HomePos[U(14 + k)] = CPoint(30, 118 + 17 * k);
        m_HomePos[U(27 + k)] = CPoint(484 - 22 * k, 25);
        m_HomePos[U(40 + k)] = CPoint(700, 322 - 17 * k);
    }
    m_HomePos[53] = CPoint(360, 270);
    m_HomePos[54] = CPoint(285, 220);
    m_HomePos[55] = CPoint(360, 170);
    m_HomePos[56] = CPoint(435, 220);
    for (int t = 1; t <= 13; ++t) {
        m_TrickPilePos[1][U(t)] = CPoint(580 + 8 * t, 402);
        m_TrickPilePos[2][U(t)] = CPoint(580 + 8 * t, 425);
    }
    m_TrickGather = false;
    ComputeClickRects();
}

void CBridge::ComputeClickRects() {
    const int w = m_CardWidth, h = m_CardHeight;
    for (int slot = 1; slot <= 52; ++slot) {
        const CPoint a = m_HomePos[U(slot)];
        if (slot % 13 == 0) {
            m_ClickRect[U(slot)] = CRect(a.x, a.y, a.x + w, a.y + h);
            continue;
        }
        const CPoint b = m_HomePos[U(slot + 1)];
        switch ((slot - 1) / 13 + 1) {
        case 1:
            m_ClickRect[U(slot)] = CRect(a.x, a.y, b.x, a.y + h);
            break;
        case 2:
            m_ClickRect[U(slot)] = CRect(a.x, a.y, a.x + w, b.y);
            break;
        case 3:
            m_ClickRect[U(slot)] = CRect(b.x + w, a.y, a.x + w, a.y + h);
            break;
        default:
            m_ClickRect[U(slot)] = CRect(a.x, b.y + h, a.x + w, a.y + h);
            break;
        }
    }
}

void CBridge::NewDeal() {
    const bool dealing = m_LocalGame || (m_Online && m_TableCreator);
    m_DealScore = 0;
    m_DealScored = false;
    m_trickFullPause = false;
    m_OwnMove.reset();
    const int seatToBid = m_biddingSeat;
    // The auction, the bid lists, the doubling and the hand models start again.
    NewAuction(m_dealer);
    if (!dealing) m_biddingSeat = seatToBid;
    if (m_Kind == 2) {
        const int n = m_DealNumber;
        if (dealing) {
            if (n % 4 == 1) {
                if (m_Vulnerability == 1 || m_Vulnerability == 2) m_Vulnerability = 3 - m_Vulnerability;
            } else if (n % 4 == 2) {
                m_Vulnerability = 3;
            } else if (n % 4 == 3) {
                m_Vulnerability = 0;
            } else if (n > 0) {
                m_Vulnerability = m_ImpResult.m_nFirstZone;
            }
        }
        if (n == 0) m_ImpResult.m_nFirstZone = m_Vulnerability;
        m_DealNumber = n + 1;
    }
    m_PileHeight = 3;
    if (dealing) {
        m_dealer = m_dealer % 4 + 1;
        m_biddingSeat = m_SeatOnTurn = m_trickLeader = m_dealer;
    }
    // The others empty their queues at this deal's first card: what came before is not of it.
    if (dealing && m_Online) {
        if (HasMessage()) ClearMessages();
        if (HasMessage2()) ClearMessages2();
    }
    m_Phase = 0;
    m_contract = 0;
    m_passCount = 0;
    m_contractLevel = 0;
    m_Title = BaseTitle();
    SetWindowTitle(m_Title, m_Title2);
    m_tricksPlayed = 0;
    if (dealing) m_Dealing = true;
    for (int slot = 1; slot <= 52; ++slot)
        m_hand[slot] = 0;
    for (int item = 0; item <= 52; ++item)
        m_ItemPos[U(item)] = bridge::kPileHome;
    for (int& c : m_tableCard)
        c = 0;
    m_ArrowSeat = 0;
    if (dealing) {
        ShuffleDeck();
        std::string hands = "hands";
        for (int slot = 1; slot <= 52; ++slot)
            hands += " " + std::to_string(m_hand[slot]);
        Log("deal " + std::to_string(m_Kind == 2 ? m_DealNumber : 0) + " dealer " + std::to_string(m_dealer) +
            " vulnerable " + std::to_string(m_Vulnerability));
        Log(hands);
        DealCards(false, true);
    }
    InvalidateAll(false);
    m_OpenCards = 0;
    m_trickCard1 = m_trickCard2 = m_trickCard3 = m_trickCard4 = 0;
    ComputeClickRects();
    if (m_Online && !m_Watching) SendGame("$|y");
    for (int s = 1; s <= 4; ++s)
        if (m_StartName[U(s)].empty()) m_StartName[U(s)] = m_Name[U(s)];
    AddInfoSeparator();
}

void CBridge::ShuffleDeck() {
    std::vector<int> order(52);
    std::iota(order.begin(), order.end(), 1);
    rnd::Shuffle(order.begin(), order.end());
    for (int slot = 1; slot <= 52; ++slot) {
        const int m = order[U(slot - 1)];
        m_hand[slot] = ((m - 1) / 13 + 1) * 100 + (m - 1) % 13 + 2;
    }
}

CPicture* CBridge::FacePicture(int code) {
    if (!IsNatural(code)) return &m_CardPicture[0];
    return &m_CardPicture[U((code / 100 - 1) * 13 + code % 100 - 1)];
}

void CBridge::DealCards(bool fromSnapshot, bool withSound) {
    for (int slot = 1; slot <= 52; ++slot) {
        if (fromSnapshot)
            SetCardPicture(m_hand[slot], slot);
        else if (IsNatural(m_hand[slot]))
            m_ItemPicture[U(slot)] = FacePicture(m_hand[slot]);
    }
    if (!fromSnapshot) RecordDeal();
    DrawNow();
    if (m_SoundOn == 1 && !fromSnapshot && withSound) {
        PlaySound("rand_cards", true);
        PlaySound("deal", false);
    }
}

void CBridge::SetCardPicture(int code, int slot) {
    if (slot < 0 || slot >= bridge::kItems) return;
    const int strain = m_contract;
    if (strain >= 1 && strain <= 4) {
        if (code >= 502 && code <= 514)
            m_ItemPicture[U(slot)] = FacePicture(strain * 100 + code % 100);
        else if (IsNatural(code) && code / 100 != strain)
            m_ItemPicture[U(slot)] = FacePicture(code);
    } else if (strain == 5 && IsNatural(code)) {
        m_ItemPicture[U(slot)] = FacePicture(code);
    }
}

void CBridge::RecordDeal() {
    for (int slot = 1; slot <= 52; ++slot)
        m_dealRecord[slot] = m_hand[slot];
}

void CBridge::SortHands() {
    if (m_Phase >= 4) return;
    for (int seat = 1; seat <= 4; ++seat) {
        const int first = (seat - 1) * 13 + 1;
        for (int pass = 0; pass < 13; ++pass)
            for (int i = first; i < first + 12; ++i)
                if (m_hand[i] > m_hand[i + 1]) {
                    std::swap(m_hand[i], m_hand[i + 1]);
                    std::swap(m_ItemPicture[U(i)], m_ItemPicture[U(i + 1)]);
                }
    }
}

void CBridge::LoadCardImages() {
    const bool ok = table::LoadCardPictures(std::span<CPicture>(m_CardPicture.data(), 53), 2);
    m_ItemPicture[0] = &m_CardPicture[0];
    const std::string back = CMain::GetAppDir() + "files/cards/" + SetFolder("backnew", "back_1") + "/" +
                             std::to_string(platform::GetProfileInt("Options", "grabnew", 1) + 8) + ".gif";
    m_SidewaysBack.m_File = back;
    // The kit has already said so when one of its pictures failed: one box for all of them.
    if (!m_SidewaysBack.Load(back) && ok) platform::AfxMessageBox(CMain::Tr("Error Loading cards"), MB_OK);
}

std::string CBridge::ContractTitle(int seat) const {
    const std::string contract = BidName(m_contract * 10 + m_contractLevel);
    const std::string name = seat >= 1 && seat <= 4 ? m_Name[U(seat)] : std::string();
    return ContractText(contract, m_redoubled ? 8 : m_doubled ? 7 : 0, name);
}

void CBridge::ApplyLanguageTexts() {
    const bool contract = m_Phase >= 2 && m_Phase <= 8 && m_contractLevel > 0 && m_titleSeat > 0;
    m_Title = contract ? ContractTitle(m_titleSeat) : BaseTitle();
    SetWindowTitle(m_Title, m_Title2);
}

void CBridge::SendGame(const std::string& text) {
    if (m_pView) m_pView->SendGame(text);
}

void CBridge::ReportToServer(const std::string& text) {
    if (m_pView) m_pView->ReportToServer(text);
}

int CBridge::RunDialog(CDialog& dialog) {
    return table::RunGameBox(*this, m_RunDialog, dialog);
}

int CBridge::RunBox(const std::string& text, bool question) {
    if (m_RunBox) return m_RunBox(text, question);
    if (question) {
        CYESNO box;
        box.SetText(text);
        return RunDialog(box);
    }
    COK box;
    box.SetText(text);
    return RunDialog(box);
}

void CBridge::Log(const std::string& line) const {
    if (m_Log) m_Log(line);
}

void CBridge::RearmTimer(unsigned timer) {
    if (m_pView) m_pView->RearmSpeedTimer(timer);
}

void CBridge::Invalidate(const CRect& r, bool erase) {
    if (m_pView) m_pView->InvalidateTableRect(r, erase);
}

void CBridge::InvalidateAll(bool erase) {
    Invalidate(bridge::kTableRect, erase);
}

void CBridge::DrawNow() {
    if (!m_pView || !m_pView->IsWindow()) return;
    if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) Draw(dc.get());
}

void CBridge::AddInfoRow(const std::string& name, const std::string& text) {
    CInfoBar* bar = m_pView ? m_pView->InfoBar() : nullptr;
    if (bar && bar->IsWindow()) bar->AddRow(name, text);
}

void CBridge::RemoveNewestInfoRow() {
    CInfoBar* bar = m_pView ? m_pView->InfoBar() : nullptr;
    if (bar && bar->IsWindow()) bar->RemoveNewestRow();
}

void CBridge::AddInfoSeparator() {
    CInfoBar* bar = m_pView ? m_pView->InfoBar() : nullptr;
    if (bar && bar->IsWindow()) bar->AddSeparator();
}

bool CBridge::IsWaiting(int seat) const {
    return seat >= 2 && seat <= 4 && m_SeatPending[U(seat)];
}

std::string CBridge::WaitingName(int seat) const {
    return seat >= 2 && seat <= 4 ? m_PendingName[U(seat)] : std::string();
}

void CBridge::ClearWaiting(int seat) {
    if (seat < 2 || seat > 4) return;
    m_SeatPending[U(seat)] = false;
    m_PendingName[U(seat)].clear();
}

void CBridge::SetSeatReady(int seat, bool ready) {
    if (seat >= 2 && seat <= 4) m_SeatReady[U(seat)] = ready;
}

void CBridge::PlaySound(const std::string& effect, bool wait) {
    if (m_SoundOn == 1) m_Sound.PlayEffect(effect, wait);
}
