// The Monopoly object: construction, the local and online starts, the set-up of the table and of
// every game, the sends and reports, the boxes, and the repaints the rules ask for.
#include "games/monopoly/Monopoly.h"

#include "app/INFO.h"
#include "app/PlenvoApp.h"
#include "games/table/GameEnd.h"
#include "games/table/Reports.h"
#include "platform/Dialog.h"
#include "platform/Log.h"
#include "platform/Profile.h"

namespace {
using table::U;
using namespace monopoly;

std::string MonopolyTitle() {
    return std::string("Morvanti Games: ") + GetVersionText() + " " + CMain::Tr("Monopoly") + " ";
}

constexpr std::array<CPoint, kSeats> kMonopolyNamePos{{{613, 66}, {613, 91}, {613, 116}, {613, 141}}};
constexpr std::array<CPoint, kSeats> kMonopolyArrowPos{{{730, 66}, {730, 90}, {730, 115}, {730, 141}}};
constexpr std::array<SeatColour, 6> kMonopolyColours{
    {{0, 0, 0}, {200, 200, 0}, {200, 0, 0}, {0, 170, 255}, {0, 180, 0}, {255, 255, 255}}};
constexpr std::array<int, 10> kMonopolyUnownable{1, 7, 9, 13, 18, 19, 25, 27, 33, 36};
} // namespace

CMonopoly::CMonopoly() {
    m_PlayerCount = kSeats;
    m_nDie1 = m_nDie2 = 6;
    m_nStepsToGo = 0;
    m_SeatOnTurn = 0;
    m_TableCreator = false;
    m_Phase = 0;
    m_nFirstSeat = 1;
    m_bTurnStepsEnabled = 1;
    for (int s = 0; s <= kSeats; ++s) {
        m_SeatPerson[U(s)] = false;
        m_bComputerSeat[U(s)] = 1;
    }
    m_Title = MonopolyTitle();
}

CMonopoly::~CMonopoly() = default;

void CMonopoly::StartLocalGame() {
    m_bLocal = true;
    m_Online = false;
    NewGame();
    StartGame();
}

void CMonopoly::StartOnline(bool host) {
    m_TableCreator = host;
    m_Online = true;
    m_bLocal = false;
    NewGame();
    StartGame();
    SetTurnTime(kTurnSeconds);
    m_TurnCountdown = m_TurnLimit;
}

void CMonopoly::NewGame() {
    m_rcClockBox = CRect(676, 462, 700, 482);
    m_ptReleaseCard = CPoint(452, 123);
    m_nSliderWidth = 175;
    m_ptScrollerLeft = CPoint(185, 303);
    m_ptScrollerRight = CPoint(392, 303);
    m_ptScroller = CPoint(210, 310);
    m_ptScrollerLine = CPoint(211, 305);
    m_ptPagePrev = CPoint(250, 303);
    m_ptPageNext = CPoint(330, 303);
    m_bAmountSelectorShown = 0;
    LoadLuckCards();
    m_fJailGuaranty = Money::Units(100);
    m_fCashTaxRate = 0.1;
    m_fCapitalTaxRate = 0.05;
    m_fParkingFine = Money::Units(100);
    m_fStartBonus = Money::Units(100);
    m_fMortgageRate = 0.5;
    m_fRedeemRate = 0.6;
    m_fSellRate = 0.9;
    m_ptJailPortrait = CPoint(481, 30);
    m_ptCardButton = {{{628, 417}, {586, 408}, {672, 408}, {628, 425}}};
    m_ptPromptText = CPoint(200, 183);
    m_ptPromptOk = CPoint(259, 265);
    m_ptPromptYes = CPoint(213, 265);
    m_ptPromptNo = CPoint(305, 265);
    InitBoardTable();
    LoadMessages();
    for (int s = 1; s <= kSeats; ++s)
        m_ptSeatArrow[U(s)] = kMonopolyArrowPos[U(s - 1)];
    for (int k = 0; k < 7; ++k)
        m_ptRentDot[U(k)] = CPoint(578, 287 + 18 * k);
    m_ptCardTitle = CPoint(670, 184);
    constexpr std::array<int, 11> rows{203, 222, 240, 260, 284, 302, 320, 338, 357, 375, 392};
    for (std::size_t r = 0; r < rows.size(); ++r)
        m_ptCardRow[r] = CPoint(588, rows[r]);
    m_nStepsToGo = 0;
    m_nSelectedSquare = 0;
    m_pnPosition.fill(0);
    m_pnOwner.fill(0);
    m_pnBuildings.fill(0);
    m_ExtraTimeUsed = 0;
    m_Pause.clear();
    m_bStartNoticeSent = false;
    CreateGdiObjects();
    m_SeatColour = kMonopolyColours;
    LoadPictures();
    LoadSquareNames();
    LoadLabels();
    for (int s = 1; s <= kSeats; ++s) {
        m_NamePos[U(s)] = kMonopolyNamePos[U(s - 1)];
        m_ArrowPos[U(s)] = kMonopolyArrowPos[U(s - 1)];
    }
    m_ptDie = {{{610, 473}, {640, 473}}};
    if (!m_Online) {
        const std::string player = m_pView ? m_pView->GetDefaultPlayerName() : std::string("Player1");
        m_Name[1] = table::CleanName(platform::GetOptionString("Name[1]", player));
        if (m_Name[1].empty()) m_Name[1] = "Player1";
        for (int s = 2; s <= kSeats; ++s) {
            const std::string computer = "Computer" + std::to_string(s);
            m_Name[U(s)] =
                table::CleanName(platform::GetOptionString("Name[" + std::to_string(s) + "]", computer));
            if (m_Name[U(s)].empty()) m_Name[U(s)] = computer;
        }
    }
    // The drawn seat is the starter; StartGame moves it on by one, which keeps the first seat random.
    if (!m_Online || m_TableCreator) {
        m_SeatOnTurn = Random(m_PlayerCount) + 1;
        m_nFirstSeat = m_nStarter = m_SeatOnTurn;
    }
    InitSquareGeometry();
    m_nDie1 = m_nDie2 = 6;
    m_nStepsToGo = 0;
}

void CMonopoly::StartGame() {
    ++m_nGamesStarted;
    for (int s = 2; s <= kSeats; ++s)
        m_bComputerSeat[U(s)] = m_SeatPerson[U(s)] ? 0 : 1;
    m_aOfferMemory.clear();
    m_nPromptPage = 1;
    m_nStepsToGo = 0;
    m_bGameEndDone = 0;
    m_bComputerTurnDone = 0;
    m_bPickingExchangeSquare = 0;
    m_nOfferSliderPos = 0;
    m_bJailCardAsked = 0;
    m_bJailPayAsked = 0;
    m_nLuckCard = -1;
    m_nJailCardHolder = 0;
    m_nStarter = NextSeat(m_nStarter);
    if (!m_Online || m_TableCreator) {
        m_Phase = 1;
        m_SeatOnTurn = m_nStarter;
        m_nFirstSeat = m_SeatOnTurn;
    }
    m_nPanelSeat = m_nFirstSeat;
    if (m_pView) m_pView->Invalidate(false);
    for (int s = 1; s <= kSeats; ++s) {
        m_bInGame[U(s)] = 1;
        m_nJailTurns[U(s)] = 0;
        m_nMissTurns[U(s)] = 0;
        m_fMoney[U(s)] = Money::Units(kStartCash);
        m_fCapital[U(s)] = m_fMoney[U(s)];
        m_ptPawn[U(s)] = m_SquareGeometry[1][U(5 + s)];
        m_pnPosition[U(s)] = 1;
        m_aOfferList[U(s)].clear();
    }
    m_BankBook = Money{};
    m_Prompt = Prompt{};
    m_aPromptQueue.clear();
    m_pnOwner.fill(0);
    for (int q : kMonopolyUnownable)
        m_pnOwner[U(q)] = -1;
    for (int q = 0; q <= kSquares; ++q) {
        m_pnBuildings[U(q)] = m_pnOwner[U(q)];
        m_bCanSell[U(q)] = 0;
        m_bCanBuild[U(q)] = 0;
        m_bMortgaged[U(q)] = 0;
        m_bMortgageable[U(q)] = 0;
        m_bOfferable[U(q)] = 0;
        m_bTradeable[U(q)] = 1;
    }
    if (m_Online) {
        // The host's table for this seat is no new game: the server hears of none.
        if (!m_Watching && !m_bTakingHostsTable) SendGame("$|y");
        m_bStartNoticeSent = false;
    }
    for (int s = 1; s <= kSeats; ++s)
        if (m_strSeatUser[U(s)].empty()) m_strSeatUser[U(s)] = m_Name[U(s)];
}

void CMonopoly::StartAnotherGame() {
    StartGame();
}

void CMonopoly::AgeOfferMemory(int seat) {
    for (auto& e : m_aOfferMemory)
        if (e.offerer == seat) --e.life;
    std::erase_if(m_aOfferMemory, [](const OfferMemoryEntry& e) { return e.life < 1; });
}

void CMonopoly::TakeOverSeatOffers() {
    const auto& list = m_aOfferList[1];
    if (list.empty()) return;
    std::size_t first = 0;
    if (m_Prompt.Empty()) {
        m_Prompt = Prompt{list[0].kind, list[0].arg, list[0].cents};
        first = 1;
    }
    for (std::size_t i = first; i < list.size(); ++i)
        m_aPromptQueue.push_back(Prompt{list[i].kind, list[i].arg, list[i].cents});
}

void CMonopoly::SetSeatPerson(int seat, bool person) {
    if (!IsSeat(seat)) return;
    m_SeatPerson[U(seat)] = person;
    if (seat >= 2) m_bComputerSeat[U(seat)] = person ? 0 : 1;
}

void CMonopoly::DrawTableNames(CDC* dc) {
    DrawPlayerNames(dc);
}

void CMonopoly::SendGame(const std::string& msg) {
    if (!m_pView) return;
    // The host's own steps for a person whose time ran out go as its time-out actions.
    if (m_nTimeOutSendsFor != 0 && msg.rfind("$|d|", 0) == 0) {
        m_pView->SendGame("$|k|" + msg.substr(4));
        return;
    }
    m_pView->SendGame(msg);
}

void CMonopoly::Report(const std::string& what) {
    ReportGameMessage(ReportTag() + what);
}

void CMonopoly::ReportGameMessage(const std::string& text) {
    table::Report(m_pView, "monopoly", text);
}

int CMonopoly::RunDialog(CDialog& dialog) {
    return table::RunGameBox(*this, m_RunDialog, dialog);
}

int CMonopoly::RunBox(const std::string& text, bool question) {
    return table::RunTextBox(text, question, [this](CDialog& box) { return RunDialog(box); });
}

void CMonopoly::RunInfoBox(const std::string& text) {
    CINFO box;
    box.SetText(text);
    RunDialog(box);
}

// ---- the repaints ---------------------------------------------------------------------------------

void CMonopoly::Repaint(const CRect& r, bool erase) {
    if (m_pView) m_pView->InvalidateTableRect(r, erase);
}

void CMonopoly::InvalidateDice() {
    for (int d = 0; d < 2; ++d) {
        const int face = d == 0 ? m_nDie1 : m_nDie2;
        const CPicture& pic = m_picDie[U(face >= 1 && face <= 6 ? face : 1)];
        const CPoint c = m_ptDie[U(d)];
        Repaint(CRect(c.x - pic.m_Width / 2, c.y - pic.m_Height / 2, c.x + (pic.m_Width + 1) / 2,
                      c.y + (pic.m_Height + 1) / 2),
                false);
    }
}

void CMonopoly::InvalidatePrompt() {
    if (m_nPromptPage > PromptQueueLen() + 1) m_nPromptPage = 1;
    if (m_Watching) return;
    Repaint(CRect(m_ptPromptText.x - 20, m_ptPromptText.y, m_ptPromptText.x + 220, m_ptPromptText.y + 150),
            false);
}

void CMonopoly::InvalidatePromptMessage() {
    Repaint(CRect(m_ptPromptText.x - 20, m_ptPromptText.y, m_ptPromptText.x + 220, m_ptPromptText.y + 70),
            false);
}

void CMonopoly::InvalidateSquareCard() {
    Repaint(CRect(m_ptCardTitle.x - 90, m_ptCardTitle.y - 14, m_ptCardTitle.x + 90, m_ptCardTitle.y + 300),
            false);
}

void CMonopoly::InvalidateGroupMarks(int square) {
    const int group = GroupOf(square);
    if (group == 0) return;
    for (int s : GroupSquares(group)) {
        const CPoint p = m_pptOwnerMark[U(s)];
        Repaint(CRect(p.x - 20, p.y - 20, p.x + 30, p.y + 30), false);
    }
}

void CMonopoly::InvalidateJailPortrait() {
    Repaint(CRect(m_ptJailPortrait.x, m_ptJailPortrait.y, m_ptJailPortrait.x + 60, m_ptJailPortrait.y + 72),
            true);
}

void CMonopoly::InvalidateSeatNames() {
    for (int s = 1; s <= m_PlayerCount && s <= kSeats; ++s) {
        const CPoint p = m_NamePos[U(s)];
        Repaint(CRect(p.x - 2, p.y - 2, p.x + 120, p.y + 20), true);
    }
}

void CMonopoly::InvalidateReleaseCard() {
    Repaint(CRect(m_ptReleaseCard.x, m_ptReleaseCard.y, m_ptReleaseCard.x + m_picReleaseCard.m_Width,
                  m_ptReleaseCard.y + m_picReleaseCard.m_Height),
            false);
}

void CMonopoly::InvalidateSeatArrow(int seat) {
    if (!IsSeat(seat)) return;
    const CPoint p = m_ptSeatArrow[U(seat)];
    Repaint(CRect(p.x - 20, p.y - 20, p.x + 30, p.y + 30), false);
}

void CMonopoly::InvalidatePauseNotice() {
    Repaint(CRect(648, 462, 790, 487), true);
}

void CMonopoly::InvalidateTurnClock() {
    Repaint(CRect(676, 452, 732, 482), false);
}

void CMonopoly::SetPanelSeat(int seat) {
    if (!IsSeat(seat)) return;
    m_nPanelSeat = seat;
    Repaint(CRect(604, 36, 660, 56), false);
    Repaint(CRect(685, 36, 745, 56), false);
}
