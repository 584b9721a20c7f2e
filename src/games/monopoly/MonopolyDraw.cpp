// Monopoly's pictures, texts, the drawing of the table, the prompt box, the mouse and the hover
// cursor. Every click acts for seat 1 only; an answer or a throw may end the game and, after a local
// no to another game, retire this object: the handlers return at once then.
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "app/SafeName.h"
#include "common/TrKey.h"
#include "games/GameHost.h"
#include "games/monopoly/Monopoly.h"
#include "games/table/TableKit.h"
#include "online/OnlineText.h"
#include "platform/DC.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "platform/System.h"

namespace {
using table::U;
using namespace monopoly;

constexpr CPoint kMonoDrawBoardAt{24, 19};
constexpr CPoint kMonoDrawContentAt{26, 21};
constexpr CPoint kMonoDrawJailBarsAt{452, 21};
constexpr CRect kMonoDrawExchangeArea{100, 100, 600, 450};

void MonoDrawShowAt(CPicture& picture, CDC* dc, CPoint at) {
    if (picture.m_Width > 0)
        picture.Show(dc, CRect(at.x, at.y, at.x + picture.m_Width, at.y + picture.m_Height));
}

COLORREF MonoDrawColour(const SeatColour& c) {
    return RGB(c.r, c.g, c.b);
}

// The square card is pale: a light seat colour (the yellow) is written there a darker shade of
// itself, so that its rows stay readable; the marks on the board keep the colour as it is.
COLORREF MonoDrawCardInk(const SeatColour& c) {
    const int luma = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
    constexpr int kTooLight = 150, kReadable = 105;
    if (luma <= kTooLight) return MonoDrawColour(c);
    const auto dim = [&](int v) { return v * kReadable / luma; };
    return RGB(dim(c.r), dim(c.g), dim(c.b));
}

std::string MonoDrawReplace(std::string text, const std::string& what, const std::string& with) {
    if (what.empty()) return text;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

bool MonoDrawComputerName(const std::string& name) {
    return name == "Computer2" || name == "Computer3" || name == "Computer4";
}

// The square names' keys; a station is "Railway station" and its direction.
constexpr std::array<const char*, kSquares + 1> kMonoDrawSquareKeys =
    TrKeys("", "Start", "Press", "Copy center", "Bookshop", "west", "Cafe", "Fortune Slip", "Lunch room",
           "Don't Park Here", "Power station", "Bar", "Restaurant", "Tax", "north", "Fitness",
           "Swimming pool", "Sauna", "Casino", "Jail", "Holiday home", "Motel", "Hotel", "east", "Solarium",
           "Tax", "Beauty parlor", "Parking", "Water works", "Motor-cycle truck", "Showroom", "Airport",
           "south", "Casino", "Change bureau", "Bussines center", "Fortune Slip");

// A station's name as one text, which most languages word otherwise than "Railway station" and the
// direction: west, north, east, south.
constexpr auto kMonoDrawStationNames =
    TrKeys("Railway station west", "Railway station north", "Railway station east", "Railway station south");

constexpr std::array<const char*, 16> kMonoDrawLabelKeys =
    TrKeys("", "Owner", "Price", "Price of shop", "Current income", "Basic income", "Trade center", "Shop",
           "Shops", "Supermarket", "Railway station", "Railway stations", "Power station", "Water station",
           "Power & Water stations", "Water & Power stations");

constexpr std::array<const char*, 59> kMonoDrawMessageKeys = TrKeys(
    "", "Yes", "No", "Do you want to buy (m)", "OK", "You haven't got enought money to buy (m)",
    "Do you want to build a Shop at (m)", "Do you want to build Supermarket at (m)",
    "You have no enough money to build a Shop at (m)",
    "You have no enough money to build a Supermarket at (m)", "Do you want to sell a Shop from (m) for",
    "Do you want to replace Supermarket with 4 Shops at (m) for", "Buy", "Sell", "Change", "Mortgage",
    "Rebuy", "Do you want to mortgage (m) for", "Do you want to rebuy (m) for",
    "You have no enough money to rebuy (m)", "Do you want to sell (m)(mo) for",
    "You have recieved Start Bonus ", "(r) paid you tax for staying at (m)", "with",
    "You did paid tax to (r) for staying at (m)", "You had parked incorrectly. You paid tax",
    "You paid tax of (p)% of your cash ", "You paid tax of (p)% of your capital ", "You had (w) luck you won",
    "You had (w) luck you lose", "great", "good", "bad", "terrible",
    "You are parking here. \n You are missing one turn!", "You go to Jail for (m) (r) !", "turn", "turns",
    "You don't have enough money to pay your guaranty.",
    "Do you want to pay (m) your guaranty to go out of Jail?",
    "Do you want to use your card for going out of Jail?", "Make Offer to (player) for (place)(m) \n (money)",
    "Make", "Cancel", "You have no enough money to make offer for (place)(m)",
    "(player) want to buy (place)(m) for (money)", "Accept", "Refuse",
    "(player) accept your offer for (place)(m)", "(player) refused your offer for (place)(m)", "Mortgaged",
    "Please select object which you want to replace for (place)(m)!",
    "Make Offer to (player2) for changin of (place1)(m1) (end1)(money1) for (place2)(m2) (end2)(money2).",
    "and", "(player2) accept your offer for change to (place1)(m1) (place2)(m2)",
    "(player2) refused your offer for change of (place1)(m1) (place2)(m2)",
    "(player2) makes you an offer to change (place1)(m1) (end1)(money1) for (place2)(m2) (end2)(money2).",
    "with1", "You have debts to pay off!\nYou can't throw dice!");
} // namespace

// ---- pictures -----------------------------------------------------------------------------------

void CMonopoly::LoadPictures() {
    const std::string dir = "files/monopoly/";
    table::LoadPictureSetQuietly(
        std::array<table::PictureFile, 1>{{{&m_picReleaseCard, dir + "pr_card.jpg"}}});
    LoadDicePictures(1);
    LoadPawnPictures(1);
    const std::array<table::PictureFile, 6> first{{{&m_picJailBars, dir + "prison_break_resh.gif"},
                                                   {&m_picBoard, dir + "board.gif"},
                                                   {&m_picPlus, dir + "plus.gif"},
                                                   {&m_picMinus, dir + "minus.gif"},
                                                   {&m_picArrow, dir + "arrow.gif"},
                                                   {nullptr, ""}}};
    table::LoadPictureSetQuietly(first);
    LoadBoardContentImage();
    const std::array<table::PictureFile, 10> rest{{{&m_picGreenDot, dir + "green_dot.gif"},
                                                   {&m_picOkButton, dir + "button_ok.gif"},
                                                   {&m_picDarkButton, dir + "button_for_black.gif"},
                                                   {&m_picScroller, dir + "scrooler.jpg"},
                                                   {&m_picScrollerRight, dir + "scrooler_r.gif"},
                                                   {&m_picScrollerLeft, dir + "scrooler_l.gif"},
                                                   {&m_picScrollerLine, dir + "scroolerline.jpg"},
                                                   {&m_picCheck, dir + "check.jpg"},
                                                   {&m_picPageNext, dir + "scrooler_r.gif"},
                                                   {&m_picPagePrev, dir + "scrooler_l.gif"}}};
    table::LoadPictureSetQuietly(rest);
}

void CMonopoly::LoadBoardContentImage() {
    const std::string own = "files/monopoly/board_content_" + CMain::GetLanguage() + ".jpg";
    std::FILE* f =
        IsSafeFileName(CMain::GetLanguage()) ? std::fopen((CMain::GetAppDir() + own).c_str(), "rb") : nullptr;
    if (f) {
        std::fclose(f);
        table::LoadPictureSetQuietly(std::array<table::PictureFile, 1>{{{&m_picBoardContent, own}}});
        return;
    }
    table::LoadPictureSetQuietly(
        std::array<table::PictureFile, 1>{{{&m_picBoardContent, "files/monopoly/board_content.jpg"}}});
}

void CMonopoly::LoadPawnPictures(int shift) {
    m_nPawnShift = shift >= 1 && shift <= kSeats ? shift : 1;
    // The table's four colours, each given to the pawn picture of its hue (red, green, yellow, blue),
    // so that a seat's marks have its pawn's colour.
    constexpr std::array<SeatColour, 5> colours{
        {{0, 0, 0}, {200, 0, 0}, {0, 180, 0}, {200, 200, 0}, {0, 170, 255}}};
    std::array<table::PictureFile, 2 * kSeats> files;
    for (int i = 1; i <= kSeats; ++i) {
        const int c = (i + m_nPawnShift + 2) % kSeats + 1;
        const std::string file = "files/nssc/p" + std::to_string(c) + ".gif";
        files[U(2 * i - 2)] = {&m_picPawn[U(i)], file};
        files[U(2 * i - 1)] = {&m_picPanelPawn[U(i)], file};
        m_SeatColour[U(i)] = colours[U(c)];
    }
    table::LoadPictureSetQuietly(files);
}

void CMonopoly::LoadDicePictures(int set) {
    std::array<table::PictureFile, 12> files;
    for (int face = 1; face <= 6; ++face) {
        files[U(face - 1)] = {&m_picDie[U(face)], table::PictureSetFile("files/backgammon/dice/", set,
                                                                        "/" + std::to_string(face) + ".gif")};
        files[U(face + 5)] = {
            &m_picDieIdle[U(face)],
            table::PictureSetFile("files/backgammon/dice/", set, "/_" + std::to_string(face) + ".gif")};
    }
    table::LoadPictureSetQuietly(files);
}

// ---- texts --------------------------------------------------------------------------------------

void CMonopoly::LoadSquareNames() {
    for (int i = 1; i <= kSquares; ++i) {
        const std::string key = kMonoDrawSquareKeys[U(i)];
        if (!IsStation(i)) {
            m_strSquareName[U(i)] = CMain::Tr(key);
            continue;
        }
        const std::size_t way = key == "west" ? 0 : key == "north" ? 1 : key == "east" ? 2 : 3;
        m_strSquareName[U(i)] = CMain::TrSentence(kMonoDrawStationNames[way], {},
                                                  CMain::Tr("Railway station") + " " + CMain::Tr(key));
    }
    m_strSquareName[0].clear();
    for (int i = 0; i <= kSquares; ++i)
        m_strSquareLabel[U(2 * i + 1)] = m_strSquareName[U(i)];
}

void CMonopoly::LoadLabels() {
    for (std::size_t i = 1; i < kMonoDrawLabelKeys.size(); ++i)
        m_strLabel[i] = CMain::Tr(kMonoDrawLabelKeys[i]);
}

void CMonopoly::LoadMessages() {
    for (std::size_t i = 1; i < kMonoDrawMessageKeys.size(); ++i) {
        m_strMsg[i] = CMain::Tr(kMonoDrawMessageKeys[i]);
        if (i == 23 || i == 57 || i == 58) m_strMsg[i] += " ";
    }
}

// ---- the table ----------------------------------------------------------------------------------

// Heights as a LOGFONT gives them: negative a character height, positive a cell height, which
// Arial's line (1.15 of its letters) turns into a character height. The shared font reads a
// positive height as points, so a cell height goes to it as the character height it means.
void CMonopoly::SelectFontHeight(CDC* dc, int height) {
    SelectFontSize(dc, height > 0 ? -static_cast<int>(height / 1.15 + 0.5) : height);
}

void CMonopoly::Draw(CDC* dc) {
    if (!dc) return;
    MonoDrawShowAt(m_picBoard, dc, kMonoDrawBoardAt);
    MonoDrawShowAt(m_picBoardContent, dc, kMonoDrawContentAt);
    DrawJailPortrait(dc);
    MonoDrawShowAt(m_picJailBars, dc, kMonoDrawJailBarsAt);
    DrawPlayerNames(dc);
    DrawMoneyLabels(dc);
    SelectFontHeight(dc, -13);
    DrawDice(dc);
    for (int s = 1; s <= kSeats; ++s) {
        if (!m_bInGame[U(s)]) continue;
        const CPoint p = m_ptPawn[U(s)];
        MonoDrawShowAt(m_picPawn[U(s)], dc, CPoint(p.x - 11, p.y - 11));
        const CPoint n = m_NamePos[U(s)];
        MonoDrawShowAt(m_picPanelPawn[U(s)], dc, CPoint(n.x - 30, n.y - 5));
    }
    if (m_Online) DrawRatingBars(dc);
    if (m_Phase > 0) {
        // No arrow for a seat out of the game: the last bankrupt keeps the turn at the end.
        if (IsSeat(m_SeatOnTurn) && m_bInGame[U(m_SeatOnTurn)])
            MonoDrawShowAt(m_picArrow, dc, m_ptSeatArrow[U(m_SeatOnTurn)]);
        if (m_Online) DrawTurnClock(dc);
        DrawMoneyTexts(dc, m_nPanelSeat);
        DrawOwnerMarks(dc);
        DrawBuildMarks(dc);
        DrawSquareCard(dc);
        if (!m_Watching) DrawPrompt(dc);
        if (PromptQueueLen() > 0 && m_SeatOnTurn == 1 && !m_Watching) DrawPromptPager(dc);
        if (m_bAmountSelectorShown && !m_Watching) DrawAmountSelector(dc);
        if (m_bPickingExchangeSquare && !m_Watching) DrawExchangeMarks(dc);
        if (m_nJailCardHolder == 1) MonoDrawShowAt(m_picReleaseCard, dc, m_ptReleaseCard);
    }
    if (m_Online) {
        DrawPlayerInfo(dc, m_pView ? m_pView->CurrentGameId() : std::string("Monopoly"));
        SelectFontHeight(dc, -11);
        for (int s = 1; s <= m_PlayerCount && s <= kSeats; ++s)
            if (!m_ChatText[U(s)].empty()) DrawTextLines(dc, s, m_ChatText[U(s)]);
    }
}

void CMonopoly::DrawPlayerNames(CDC* dc) {
    if (!dc) return;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    SelectFontHeight(dc, -11);
    for (int s = 1; s <= m_PlayerCount && s <= kSeats; ++s)
        if (!m_Name[U(s)].empty()) dc->TextOut(m_NamePos[U(s)].x, m_NamePos[U(s)].y, m_Name[U(s)]);
}

void CMonopoly::DrawMoneyLabels(CDC* dc) {
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(130, 110, 70));
    SelectFontHeight(dc, -9);
    dc->TextOut(604, 25, CMain::Tr("Cash"));
    dc->TextOut(685, 25, CMain::Tr("Capital"));
}

void CMonopoly::DrawMoneyTexts(CDC* dc, int seat) {
    if (!IsSeat(seat)) return;
    m_nPanelSeat = seat;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    SelectFontHeight(dc, -9);
    dc->TextOut(604, 35, FormatMoney(static_cast<float>(m_fMoney[U(seat)].Value())));
    dc->TextOut(685, 35, FormatMoney(static_cast<float>(m_fCapital[U(seat)].Value())));
}

void CMonopoly::DrawDice(CDC* dc) {
    const bool walking = m_nStepsToGo > 0;
    for (int d = 0; d < 2; ++d) {
        const int face = d == 0 ? m_nDie1 : m_nDie2;
        if (face < 1 || face > 6) continue;
        CPicture& pic = walking ? m_picDie[U(face)] : m_picDieIdle[U(face)];
        if (pic.m_Width <= 0) continue;
        const CPoint c = m_ptDie[U(d)];
        const int w = pic.m_Width / 2, h = pic.m_Height / 2;
        pic.Show(dc, CRect(c.x - w, c.y - h, c.x + w, c.y + h));
    }
}

void CMonopoly::DrawTurnClock(CDC* dc) {
    if (m_Watching || !m_Online) return;
    if ((AnyPersonSeat() || !m_TableCreator) && m_Phase == 1 && m_SeatOnTurn == 1) {
        DrawNameBox(dc, CMain::IntToStr(m_TurnCountdown), 700, 464);
        if (m_ExtraTimeUsed == 0 && m_ExtraTimeBitmap.m_Width > 0)
            m_ExtraTimeBitmap.Show(dc, CRect(676, 462, 696, 482));
    }
    if (m_Phase == 1 && m_SeatOnTurn != 1 && !m_Pause.empty() && m_TurnCountdown % 2 == 0)
        DrawNameBox(dc, CMain::Tr("Pause") + ": " + m_Pause, 658, 465);
}

void CMonopoly::DrawLine(int x1, int y1, int x2, int y2, CDC* dc, const SeatColour& colour) {
    const CPen old = dc->SelectPen(CPen(PS_SOLID, 2, MonoDrawColour(colour)));
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
    dc->SelectPen(old);
}

void CMonopoly::DrawOwnerMarks(CDC* dc) {
    dc->SetBkMode(TRANSPARENT);
    for (int q = 1; q <= kSquares; ++q) {
        const int owner = m_pnOwner[U(q)];
        if (owner < 0 || owner > kSeats) continue;
        SelectFontHeight(dc, -12);
        dc->SetTextColor(MonoDrawColour(m_SeatColour[U(owner)]));
        const CPoint p = m_pptOwnerMark[U(q)];
        dc->TextOut(p.x, p.y, CMain::IntToStr(m_pnBuildings[U(q)]));
        if (m_bMortgaged[U(q)] && owner > 0)
            DrawLine(p.x - 2, p.y + 7, p.x + 7, p.y + 7, dc, m_SeatColour[U(owner)]);
    }
}

void CMonopoly::DrawBuildMarks(CDC* dc) {
    for (int q = 2; q <= 35; ++q) {
        if (m_bCanBuild[U(q)]) MonoDrawShowAt(m_picPlus, dc, m_pptPlusMark[U(q)]);
        if (m_bCanSell[U(q)]) MonoDrawShowAt(m_picMinus, dc, m_pptMinusMark[U(q)]);
    }
}

void CMonopoly::DrawRentDot(CDC* dc, int row) {
    if (row >= 0 && row <= 6) MonoDrawShowAt(m_picGreenDot, dc, m_ptRentDot[U(row)]);
}

void CMonopoly::DrawSquareCard(CDC* dc) {
    const int s = std::clamp(m_nSelectedSquare, 0, kSquares);
    dc->SetBkMode(TRANSPARENT);
    const auto colour = [&](int k) { dc->SetTextColor(MonoDrawCardInk(m_SeatColour[U(k)])); };
    colour(0);
    const std::string& title = m_strSquareLabel[U(2 * s + 1)]; // translated with the names
    SelectFontHeight(dc, 16);
    const CSize ext = dc->GetTextExtent(title);
    dc->TextOut(m_ptCardTitle.x - ext.cx / 2, m_ptCardTitle.y - ext.cy / 2, title);
    if (s > 0 && m_bMortgaged[U(s)] && m_pnOwner[U(s)] > 0)
        DrawLine(670 - ext.cx / 2 - 2, 186, 670 + ext.cx / 2 + 2, 186, dc, m_SeatColour[0]);
    const std::string currency = " " + CMain::Tr("{currency}");
    const auto money = [&](Money m) { return FormatMoney(static_cast<float>(m.Value())) + currency; };
    const auto row = [&](int r, const std::string& text) {
        dc->TextOut(m_ptCardRow[U(r)].x, m_ptCardRow[U(r)].y, text); // labels come translated
    };
    const auto dots = [&](int levels) {
        for (int k = 0; k < levels; ++k)
            if (m_fRentTable[U(s)][U(k)] == m_fRent[U(s)]) DrawRentDot(dc, k);
    };
    if (s > 0 && m_pnOwner[U(s)] >= 0) {
        SelectFontHeight(dc, 13);
        const int owner = m_pnOwner[U(s)];
        colour(0);
        row(0, m_strLabel[1] + " : " + (owner > 0 && owner <= kSeats ? m_Name[U(owner)] : std::string()));
        colour(2);
        row(1, m_strLabel[2] + " : " + money(m_fPrice[U(s)]));
        colour(4);
        row(3, m_strLabel[4] + " : " + money(m_fRent[U(s)]));
    }
    if (s > 0 && m_bBuildable[U(s)]) {
        const auto& levels = m_fRentTable[U(s)];
        colour(2);
        row(2, m_strLabel[3] + ": " + money(m_fBuildPrice[U(s)]));
        colour(4);
        row(4, m_strLabel[5] + ": " + money(levels[0]));
        colour(3);
        row(5, m_strLabel[6] + ": " + money(levels[1]));
        row(6, "1 " + m_strLabel[7] + ": " + money(levels[2]));
        for (int k = 2; k <= 4; ++k)
            row(5 + k, CMain::IntToStr(k) + " " + CMain::TrCount(k, "Shop", "Shops") + ": " +
                           money(levels[U(k + 1)]));
        row(10, m_strLabel[9] + ": " + money(levels[6]));
        dots(7);
    }
    if (IsStation(s)) {
        colour(3);
        row(4, "1 " + m_strLabel[10] + ": " + money(m_fRentTable[U(s)][0]));
        for (int k = 2; k <= 4; ++k)
            row(3 + k, CMain::IntToStr(k) + " " + CMain::TrCount(k, "Railway station", "Railway stations") +
                           ": " + money(m_fRentTable[U(s)][U(k - 1)]));
        dots(4);
    }
    if (IsUtility(s)) {
        colour(3);
        row(4, m_strLabel[s == 10 ? 12 : 13] + ": " + money(m_fRentTable[U(s)][0]) + " X");
        row(5, m_strLabel[s == 10 ? 14 : 15] + ": " + money(m_fRentTable[U(s)][1]) + " X");
        dots(2);
    }
    DrawSquareButtons(dc);
    colour(0);
}

void CMonopoly::DrawSquareButtons(CDC* dc) {
    if (m_Watching) return;
    const int s = m_nSelectedSquare;
    if (!IsSquare(s)) return;
    const int w = m_picDarkButton.m_Width;
    const auto button = [&](int k, const std::string& caption) {
        MonoDrawShowAt(m_picDarkButton, dc, m_ptCardButton[U(k)]);
        DrawWrappedText(dc, caption, m_ptCardButton[U(k)], w, 13, 2);
        dc->SetTextColor(MonoDrawColour(m_SeatColour[0]));
    };
    const int owner = m_pnOwner[U(s)];
    if ((m_bOfferable[U(s)] || m_bMortgaged[U(s)]) && m_SeatOnTurn == 1 && owner > 1 && CanMakeOffer(1, s))
        button(0, m_strMsg[12]);
    if (m_bMortgageable[U(s)] && owner == 1 && m_SeatOnTurn == 1 && m_bTradeable[U(s)]) {
        button(1, m_bMortgaged[U(s)] ? m_strMsg[16] : m_strMsg[15]);
        button(2, m_strMsg[13]);
        if (m_fMoney[1] >= Money{}) button(3, m_strMsg[14]);
    }
}

void CMonopoly::DrawJailPortrait(CDC* dc) {
    if (!m_Online) return;
    for (int s = 1; s <= m_PlayerCount && s <= kSeats; ++s) {
        const std::string& name = m_Name[U(s)];
        if (MonoDrawComputerName(name) || m_nJailTurns[U(s)] <= 0) continue;
        // Only a name that is a plain file name reaches the path.
        if (!IsSafeFileName(name)) continue;
        const std::string path = platform::DownloadFolder() + "_" + name + ".gif";
        if (path != m_strJailPortraitFile) {
            if (!m_picJailPortrait.Load(path)) {
                m_strJailPortraitFile.clear();
                continue;
            }
            m_strJailPortraitFile = path;
        }
        if (!m_strJailPortraitFile.empty() && m_picJailPortrait.m_Width > 0)
            m_picJailPortrait.Show(dc, CRect(m_ptJailPortrait.x, m_ptJailPortrait.y, m_ptJailPortrait.x + 60,
                                             m_ptJailPortrait.y + 72));
        return;
    }
}

void CMonopoly::DrawAmountSelector(CDC* dc) {
    MonoDrawShowAt(m_picScroller, dc, m_ptScroller);
    MonoDrawShowAt(m_picScrollerLeft, dc, m_ptScrollerLeft);
    MonoDrawShowAt(m_picScrollerRight, dc, m_ptScrollerRight);
    MonoDrawShowAt(m_picScrollerLine, dc, CPoint(m_ptScrollerLine.x + m_nOfferSliderPos, m_ptScrollerLine.y));
}

void CMonopoly::DrawExchangeMarks(CDC* dc) {
    for (int q = 1; q <= kSquares; ++q)
        if ((m_bOfferable[U(q)] || m_bMortgaged[U(q)]) && m_SeatOnTurn == 1 && m_pnOwner[U(q)] > 1 &&
            CanMakeOffer(1, q))
            MonoDrawShowAt(m_picCheck, dc, m_ptCheckMark[U(q)]);
}

void CMonopoly::DrawPromptPager(CDC* dc) {
    MonoDrawShowAt(m_picPagePrev, dc, m_ptPagePrev);
    MonoDrawShowAt(m_picPageNext, dc, m_ptPageNext);
    const std::string text = CMain::IntToStr(m_nPromptPage) + "/" + CMain::IntToStr(PromptQueueLen() + 1);
    const int w = m_picPagePrev.m_Width;
    const int x = m_ptPagePrev.x + w + (m_ptPageNext.x - m_ptPagePrev.x - w) / 2 - 100;
    DrawWrappedText(dc, text, CPoint(x, m_ptPageNext.y + 5), 200, 16, 2);
}

// ---- the prompt box -----------------------------------------------------------------------------

CMonopoly::PromptTexts CMonopoly::ComposePrompt() const {
    PromptTexts t;
    const Prompt& p = m_Prompt;
    const int kind = p.code / 100, variant = p.code % 10;
    const int v1 = p.a, v2 = p.b;
    const std::size_t one = 1;
    const std::string currency = CMain::Tr("{currency}");
    const auto money = [&](double units) { return FormatMoney(static_cast<float>(units)) + currency; };
    const auto msg = [&](int i) { return m_strMsg[U(i)]; };
    const auto label = [&](int i) { return m_strLabel[U(i)]; };
    const auto plain = [&](int q) { return IsSquare(q) ? m_strSquareName[U(q)] : std::string(); };
    const auto quoted = [&](int q) { return "'" + plain(q) + "'"; };
    const auto mark = [&](int q) {
        return IsSquare(q) && m_bMortgaged[U(q)] ? " " + msg(50) : std::string();
    };
    const auto seatName = [&](int s) { return IsSeat(s) ? m_Name[U(s)] : std::string(); };
    const auto ownerName = [&](int q) { return IsSquare(q) ? seatName(m_pnOwner[U(q)]) : std::string(); };
    const auto rep = [](std::string text, const std::string& what, const std::string& with) {
        return MonoDrawReplace(std::move(text), what, with);
    };
    const int q = v1 % 100;
    const Money price = IsSquare(q) ? m_fPrice[U(q)] : Money{};
    const Money build = IsSquare(q) ? m_fBuildPrice[U(q)] : Money{};
    const int buildings = IsSquare(q) ? m_pnBuildings[U(q)] : 0;
    if (kind == 0) {
        if (m_SeatOnTurn == 1 && m_fMoney[one] < Money{} && !m_Watching) t.message = msg(58);
        return t;
    }
    if (variant == 1) t.single = msg(4);
    if (variant == 2) {
        t.first = msg(1);
        t.second = msg(2);
    }
    // The money parts of an exchange.
    const auto exchange = [&](std::string text, double a) {
        std::string money1, end1, money2, end2;
        if (a > 0.001) {
            money1 = money(a);
            end1 = " " + msg(53) + " ";
        } else if (a < -0.001) {
            money2 = money(-a);
            end2 = " " + msg(53) + " ";
        }
        text = rep(text, "(place1)", plain(v1 / 100));
        text = rep(text, "(place2)", plain(q));
        text = rep(text, "(m1)", mark(v1 / 100));
        text = rep(text, "(m2)", mark(q));
        text = rep(text, "(end1)", end1);
        text = rep(text, "(money1)", money1);
        text = rep(text, "(end2)", end2);
        return rep(text, "(money2)", money2);
    };
    const double rentFactor = IsUtility(q) ? static_cast<double>(v2 / 100) : 1.0;
    const std::array<int, 17> luckText{0, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 7, 13};
    switch (p.code) {
    case 102:
        t.message = rep(msg(3), "(m)", quoted(q)) + "?" + "\n" + label(2) + " : " + money(price.Value());
        break;
    case 101:
        t.message = rep(msg(5), "(m)", quoted(q)) + "!";
        break;
    case 202:
        t.message = rep(msg(buildings < 4 ? 6 : 7), "(m)", quoted(q)) + "?" + "\n" + label(2) + " : " +
                    money(build.Value());
        break;
    case 201:
        t.message = rep(msg(buildings < 4 ? 8 : 9), "(m)", quoted(q)) + "!";
        break;
    case 302:
        t.message =
            rep(msg(buildings < 5 ? 10 : 11), "(m)", quoted(q)) + " " + money(build.Value() / 2) + "?";
        break;
    case 402:
        t.message = rep(msg(17), "(m)", quoted(q)) + "?" + "\n" + label(2) + " : " +
                    money(price.Value() * m_fMortgageRate);
        break;
    case 502:
        t.message = rep(msg(18), "(m)", quoted(q)) + "?" + "\n" + label(2) + " : " +
                    money(price.Value() * m_fRedeemRate);
        break;
    case 501:
        t.message = rep(msg(19), "(m)", quoted(q)) + "!";
        break;
    case 602: {
        const bool mortgaged = IsSquare(q) && m_bMortgaged[U(q)];
        t.message = rep(rep(msg(20), "(m)", quoted(q)), "(mo)", mark(q)) + "?" + "\n" + label(2) + " : " +
                    money(price.Value() * (mortgaged ? m_fSellRate - m_fMortgageRate : m_fSellRate));
        break;
    }
    case 701:
        t.message = msg(21) + " : " + money(m_fStartBonus.Value()) + "!";
        break;
    case 801: {
        std::string text = rep(rep(msg(24), "(m)", quoted(q)), "(r)", "'" + seatName(v2 % 100) + "'");
        if (!IsStation(q)) text += CMain::WithShopsText(v1 / 100 - 1);
        const int level = std::clamp(v1 / 100, 0, 6);
        const double due = IsSquare(q) ? m_fRentTable[U(q)][U(level)].Value() * rentFactor : 0.0;
        t.message = text + ":" + money(due) + "!";
        break;
    }
    case 901: {
        std::string text = rep(rep(msg(22), "(m)", quoted(q)), "(r)", "'" + seatName(v2 % 100) + "'");
        text += CMain::WithShopsText(buildings);
        const double due = IsSquare(q) ? m_fRent[U(q)].Value() * rentFactor : 0.0;
        t.message = text + " : " + money(due) + "!";
        break;
    }
    case 1001:
        t.message = msg(25) + " : " + money(m_fParkingFine.Value()) + "!";
        break;
    case 1101:
        t.message = rep(msg(26), "(p)", FormatMoney(static_cast<float>(m_fCashTaxRate * 100))) + " : " +
                    money(v2 / 100.0) + "!";
        break;
    case 1201:
        t.message = rep(msg(27), "(p)", FormatMoney(static_cast<float>(m_fCapitalTaxRate * 100))) + " : " +
                    money(v2 / 100.0) + "!";
        break;
    case 1301:
        t.message = rep(msg(28), "(w)", msg(v2 > 10000 ? 30 : 31)) + " : " + money(v2 / 100) + "!";
        break;
    case 1401:
        t.message = rep(msg(29), "(w)", msg(v2 > 10000 ? 33 : 32)) + " : " + money(v2 / 100) + "!";
        break;
    case 1501:
        t.message = msg(34) + "!";
        break;
    case 1601:
        t.message = rep(rep(msg(35), "(r)", CMain::TrCount(m_nJailTurns[one] == 1 ? 1 : v2, "turn", "turns")),
                        "(m)", CMain::IntToStr(v2));
        break;
    case 1701:
        t.message = msg(38);
        break;
    case 1702:
        t.message = rep(msg(39), "(m)",
                        FormatMoney(static_cast<float>((m_fJailGuaranty * m_nJailTurns[one]).Value())) + " " +
                            currency);
        break;
    case 1802:
        t.message = msg(40);
        break;
    case 5002:
        t.message = rep(rep(rep(rep(msg(41), "(money)", money(m_fOfferAmount)), "(place)", plain(v1)),
                            "(player)", ownerName(v1)),
                        "(m)", mark(v1));
        t.first = msg(42);
        t.second = msg(43);
        break;
    case 5001:
        t.message = rep(rep(msg(44), "(place)", plain(v1)), "(m)", mark(v1));
        break;
    case 5102:
        if (m_SeatOnTurn == 1) {
            t.message = rep(rep(rep(rep(msg(45), "(money)", money(v2 / 100.0)), "(place)", plain(q)),
                                "(player)", seatName(v1 / 100)),
                            "(m)", mark(q));
            t.first = msg(46);
            t.second = msg(47);
        } else {
            t.first.clear();
            t.second.clear();
        }
        break;
    case 5201:
        t.message = rep(rep(rep(msg(48), "(place)", plain(q)), "(player)", seatName(v2)), "(m)", mark(q));
        break;
    case 5301:
        t.message = rep(rep(rep(msg(49), "(place)", plain(q)), "(player)", seatName(v2 % 100)), "(m)",
                        v2 / 100 != 0 ? " " + msg(50) : std::string());
        break;
    case 6001:
        t.message = rep(rep(msg(51), "(place)", plain(v1)), "(m)", mark(v1));
        t.single = msg(43);
        break;
    case 6002:
        t.message = exchange(rep(msg(52), "(player2)", ownerName(q)), m_fOfferAmount);
        t.first = msg(42);
        t.second = msg(43);
        break;
    case 6102:
        if (m_SeatOnTurn == 1) {
            t.message = exchange(rep(msg(56), "(player2)", ownerName(v1 / 100)), v2 / 100.0);
            t.first = msg(46);
            t.second = msg(47);
        } else {
            t.first.clear();
            t.second.clear();
        }
        break;
    case 6201:
    case 6301: {
        std::string text = rep(msg(p.code == 6201 ? 54 : 55), "(player2)", seatName(v2 % 100));
        text = rep(text, "(place1)", plain(v1 / 100));
        text = rep(text, "(place2)", plain(q));
        const bool m1 = p.code == 6201 ? IsSquare(v1 / 100) && m_bMortgaged[U(v1 / 100)] : v2 / 1000 != 0;
        const bool m2 = p.code == 6201 ? IsSquare(q) && m_bMortgaged[U(q)] : (v2 / 100) % 10 != 0;
        text = rep(text, "(m1)", m1 ? " " + msg(50) : std::string());
        t.message = rep(text, "(m2)", m2 ? " " + msg(50) : std::string());
        break;
    }
    default:
        if (kind >= 100 && kind <= 116) {
            std::string text = m_strLuckText[U(luckText[U(kind - 100)])];
            text = rep(text, "(r1)",
                       money((kind == 100   ? m_fLuckFee
                              : kind == 101 ? m_fLuckPerShop
                                            : m_fLuckBirthday)
                                 .Value()));
            text = rep(text, "(r2)", kind == 101 ? money(m_fLuckPerSupermarket.Value()) : money(v2 / 100.0));
            text = rep(text, "(r3)", money(v2 / 100.0));
            const std::string pct =
                FormatMoney(static_cast<float>((kind == 104 ? m_fLuckPokerShare : m_fLuckDealShare) * 100)) +
                CMain::Tr("%");
            text = rep(text, "(pp)", pct);
            std::string r;
            switch (kind) {
            case 102:
                r = money(m_fLuckDonation.Value());
                break;
            case 103:
                r = money(m_fLuckNecklace.Value());
                break;
            case 106:
                r = money(m_fLuckWill.Value());
                break;
            case 107:
                r = money(m_fLuckLottery.Value());
                break;
            case 108:
                r = money(m_fLuckPrize.Value());
                break;
            case 116:
                r = money(m_fLuckBirthday.Value());
                break;
            default:
                r = money(v2 / 100.0);
                break;
            }
            text = rep(text, "(r)", r);
            text = rep(text, "(pl)", seatName(v1));
            t.message = text;
            if (kind == 100 && variant == 2) {
                t.first = m_strLuckText[1];
                t.second = m_strLuckText[2];
            }
        }
        break;
    }
    return t;
}

void CMonopoly::DrawPrompt(CDC* dc) {
    const Prompt& p = m_Prompt;
    const int variant = p.code % 10;
    const bool offerHidden = p.IsOffer() && m_SeatOnTurn != 1;
    if (p.code > 0 && variant == 1) MonoDrawShowAt(m_picOkButton, dc, m_ptPromptOk);
    if (p.code > 0 && variant == 2 && !offerHidden) {
        MonoDrawShowAt(m_picOkButton, dc, m_ptPromptYes);
        MonoDrawShowAt(m_picOkButton, dc, m_ptPromptNo);
    }
    const PromptTexts t = ComposePrompt();
    const int w = m_picOkButton.m_Width;
    if (!t.message.empty()) DrawWrappedText(dc, t.message, m_ptPromptText, 200, 16, 2);
    if (!t.single.empty()) DrawWrappedText(dc, t.single, m_ptPromptOk, w, 16, 2);
    if (!t.first.empty()) DrawWrappedText(dc, t.first, m_ptPromptYes, w, 16, 2);
    if (!t.second.empty()) DrawWrappedText(dc, t.second, m_ptPromptNo, w, 16, 2);
}

std::vector<std::string> CMonopoly::WrapLines(CDC* dc, const std::string& text, int width) const {
    std::vector<std::string> lines(1);
    std::string word;
    const auto fits = [&](const std::string& line) {
        return dc->GetTextExtent(line + " " + word).cx <= width;
    };
    const auto place = [&](bool lineBreak) {
        if (lines.size() > 10) return;
        std::string& line = lines.back();
        if (fits(line)) {
            line += (line.empty() ? "" : " ") + word;
            if (lineBreak) lines.emplace_back();
        } else {
            lines.push_back(word);
        }
    };
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\0') {
            place(c == '\n');
            word.clear();
        } else {
            word += c;
        }
    }
    if (!lines.back().empty())
        place(false);
    else
        lines.back() = word;
    if (lines.size() > 10) lines.resize(10);
    return lines;
}

void CMonopoly::DrawWrappedText(CDC* dc, const std::string& text, CPoint at, int width, int fontHeight,
                                int align) {
    if (!dc || (align != 1 && align != 2)) return;
    SelectFontHeight(dc, fontHeight);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    const std::vector<std::string> lines = WrapLines(dc, text, width);
    const int h = dc->GetTextExtent(text).cy;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const int n = static_cast<int>(i);
        if (align == 1)
            dc->TextOut(at.x, at.y + static_cast<int>(h * 1.3 * n), lines[i]);
        else
            dc->TextOut(at.x + (width - dc->GetTextExtent(lines[i]).cx) / 2, at.y + h * n, lines[i]);
    }
}

// ---- the mouse ----------------------------------------------------------------------------------

bool CMonopoly::OnPicture(CPoint p, CPoint at, const CPicture& picture) const {
    return p.x >= at.x && p.x <= at.x + picture.m_Width && p.y >= at.y && p.y <= at.y + picture.m_Height;
}

bool CMonopoly::OnDie(CPoint p) const {
    const int half = m_picDie[1].m_Width / 2;
    for (const CPoint c : m_ptDie)
        if (p.x > c.x - half && p.x < c.x + half && p.y > c.y - half && p.y < c.y + half) return true;
    return false;
}

bool CMonopoly::OnKnob(CPoint p) const {
    const int x = m_ptScrollerLine.x + m_nOfferSliderPos, y = m_ptScrollerLine.y;
    return p.x > x && p.x < x + m_picScrollerLine.m_Width && p.y > y && p.y < y + m_picScrollerLine.m_Height;
}

int CMonopoly::SquareAt(CPoint p) const {
    const auto in = [&](int q) {
        const CRect& r = m_rcSquare[U(q)];
        return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
    };
    if (in(20)) return 20;
    for (int q = 1; q <= kSquares; ++q)
        if (in(q)) return q;
    return 0;
}

int CMonopoly::NameWidth(int seat) const {
    const std::string& name = m_Name[U(seat)];
    if (m_pView)
        if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) return dc->GetTextExtent(name).cx;
    return static_cast<int>(name.size()) * 7;
}

int CMonopoly::SliderPosition(CPoint point) const {
    return std::clamp(point.x - m_ptScrollerLine.x, 0, m_nSliderWidth);
}

int CMonopoly::SnapOfferAmount(int position) const {
    const auto& list = m_aOfferAmounts;
    const int n = static_cast<int>(list.size());
    for (int k = 0; k < n; ++k)
        if (position == static_cast<int>(list[U(k)].knob)) return k;
    for (int k = 0; k + 1 < n; ++k) {
        const double lo = list[U(k)].knob, hi = list[U(k + 1)].knob;
        if (lo < position && position < hi) return hi - position <= position - lo ? k + 1 : k;
    }
    return n > 0 ? (position <= 0 ? 0 : n - 1) : -1;
}

void CMonopoly::ShowNextPrompt() {
    if (m_aPromptQueue.empty()) return;
    m_aPromptQueue.push_back(m_Prompt);
    m_Prompt = m_aPromptQueue.front();
    m_aPromptQueue.erase(m_aPromptQueue.begin());
    m_nPromptPage = m_nPromptPage + 1 > PromptQueueLen() + 1 ? 1 : m_nPromptPage + 1;
    InvalidatePrompt();
}

void CMonopoly::ShowPreviousPrompt() {
    if (m_aPromptQueue.empty()) return;
    m_aPromptQueue.insert(m_aPromptQueue.begin(), m_Prompt);
    m_Prompt = m_aPromptQueue.back();
    m_aPromptQueue.pop_back();
    m_nPromptPage = m_nPromptPage < 2 ? PromptQueueLen() + 1 : m_nPromptPage - 1;
    InvalidatePrompt();
}

void CMonopoly::OnLButtonDown(CGameHost* view, CPoint point) {
    CGameHost* host = view ? view : m_pView;
    if (m_bRetired) return;
    const std::size_t one = 1;
    if (m_Online) {
        for (int s = 1; s <= kSeats; ++s) {
            if (m_ChatText[U(s)].empty()) continue;
            m_ChatText[U(s)].clear();
            const CPoint at = m_BalloonPos[U(s)];
            if (host) host->InvalidateTableRect(CRect(at.x - 10, at.y - 80, at.x + 600, at.y + 20), true);
        }
        for (int s = m_Watching ? 1 : 2; s <= kSeats; ++s) {
            if (!m_ShowInfo[U(s)]) continue;
            m_ShowInfo[U(s)] = false;
            platform::OpenWebPage(
                onlinetext::UserPage(CMain::Tr("domain"), m_Name[U(s)], CMain::GetLanguage()));
        }
    }
    const int remembered = m_nSelectedSquare;
    bool acted = false;
    if (!m_Watching) {
        // Extra time, once per table.
        if (m_Online && (AnyPersonSeat() || !m_TableCreator) && m_Phase == 1 && m_SeatOnTurn == 1 &&
            m_rcClockBox.PtInRect(point) && m_ExtraTimeUsed == 0) {
            m_ExtraTimeUsed = 1;
            m_TurnCountdown = 180;
            Repaint(CRect(676, 462, 732, 492), false);
            SendGame("*|A|" + m_Name[1]);
        }
        if (PromptQueueLen() > 0 && m_SeatOnTurn == 1) {
            if (OnPicture(point, m_ptPageNext, m_picPageNext)) ShowNextPrompt();
            if (OnPicture(point, m_ptPagePrev, m_picPagePrev)) ShowPreviousPrompt();
        }
        if (m_bAmountSelectorShown) {
            if (OnPicture(point, m_ptScrollerRight, m_picScrollerRight)) NextOfferAmount();
            if (OnPicture(point, m_ptScrollerLeft, m_picScrollerLeft)) PrevOfferAmount();
            if (OnKnob(point)) m_bSliderDragging = 1;
        }
        if (m_Prompt.code == 6001 && m_bPickingExchangeSquare) {
            for (int q = 1; q <= kSquares && !acted; ++q) {
                const int owner = m_pnOwner[U(q)];
                if (OnPicture(point, m_ptCheckMark[U(q)], m_picCheck) &&
                    (m_bOfferable[U(q)] || m_bMortgaged[U(q)]) && m_SeatOnTurn == 1 && owner > 1 &&
                    CanMakeOffer(1, q)) {
                    m_bPickingExchangeSquare = 0;
                    m_Prompt = Prompt{6002, m_Prompt.a * 100 + q, 0};
                    PrepareOfferAmounts(1, owner, 0);
                    InvalidatePrompt();
                    Repaint(kMonoDrawExchangeArea, false);
                    acted = true;
                }
            }
        }
        if (!acted && m_Prompt.code == 0) {
            for (int q = 1; q <= kSquares && !acted; ++q) {
                if (m_pnOwner[U(q)] != 1 || m_SeatOnTurn != 1) continue;
                if (m_bCanBuild[U(q)] && OnPicture(point, m_pptPlusMark[U(q)], m_picPlus)) {
                    m_Prompt = Prompt{m_fMoney[one] >= m_fBuildPrice[U(q)] ? 202 : 201, q, 0};
                    InvalidatePrompt();
                    acted = true;
                } else if (m_bCanSell[U(q)] && OnPicture(point, m_pptMinusMark[U(q)], m_picMinus)) {
                    m_Prompt = Prompt{302, q, 0};
                    InvalidatePrompt();
                    acted = true;
                }
            }
            const int s = m_nSelectedSquare;
            if (!acted && IsSquare(s) && m_bMortgageable[U(s)] && m_pnOwner[U(s)] == 1 && m_SeatOnTurn == 1 &&
                m_bTradeable[U(s)]) {
                if (OnPicture(point, m_ptCardButton[1], m_picDarkButton)) {
                    if (!m_bMortgaged[U(s)]) {
                        m_Prompt = Prompt{402, s, 0};
                        InvalidatePrompt();
                    } else {
                        const bool enough = m_fMoney[one] >= Scaled(m_fPrice[U(s)], m_fRedeemRate);
                        m_Prompt = Prompt{enough ? 502 : 501, s, 0};
                        InvalidatePrompt();
                        acted = true;
                    }
                }
                if (!acted && OnPicture(point, m_ptCardButton[2], m_picDarkButton)) {
                    m_Prompt = Prompt{602, s, 0};
                    InvalidatePrompt();
                    acted = true;
                }
                if (!acted && m_fMoney[one] >= Money{} &&
                    OnPicture(point, m_ptCardButton[3], m_picDarkButton)) {
                    m_bPickingExchangeSquare = 1;
                    m_Prompt = Prompt{6001, s, 0};
                    InvalidatePrompt();
                    Repaint(kMonoDrawExchangeArea, false);
                    acted = true;
                }
                // A mortgage question posted above still lets the later buttons act; it is an action.
                if (m_Prompt.code == 402) acted = true;
            }
            if (!acted && IsSquare(s) && (m_bOfferable[U(s)] || m_bMortgaged[U(s)]) && m_SeatOnTurn == 1 &&
                m_pnOwner[U(s)] > 1 && CanMakeOffer(1, s) &&
                OnPicture(point, m_ptCardButton[0], m_picDarkButton)) {
                if (m_fMoney[one] >= LeastBuyOffer(s)) {
                    m_Prompt = Prompt{5002, s, 0};
                    PrepareOfferAmounts(1, m_pnOwner[U(s)], s);
                } else {
                    m_Prompt = Prompt{5001, s, 0};
                }
                InvalidatePrompt();
                acted = true;
            }
        }
        if (!acted && m_Prompt.code > 0) {
            int button = 0;
            if (m_Prompt.Buttons() == 1 && OnPicture(point, m_ptPromptOk, m_picOkButton)) button = 1;
            if (m_Prompt.Buttons() == 2 && OnPicture(point, m_ptPromptYes, m_picOkButton)) button = 1;
            if (m_Prompt.Buttons() == 2 && OnPicture(point, m_ptPromptNo, m_picOkButton)) button = 2;
            const int answered = m_Prompt.code;
            if (button != 0 && AnswerPrompt(button)) {
                // The answer ran the bankruptcy test already; it may have ended the game.
                if (m_bRetired) return;
                // The offer prompt closed, made or cancelled: its selector goes with it.
                if ((answered == 5002 || answered == 6002) && m_bAmountSelectorShown) {
                    m_bAmountSelectorShown = 0;
                    InvalidatePrompt();
                }
                if (m_nSelectedSquare != remembered) InvalidateSquareCard();
                return;
            }
            if (m_bRetired) return;
        }
    }
    if (!acted) {
        const int q = SquareAt(point);
        if (q > 0) {
            m_nSelectedSquare = q;
            if (IsStation(q) && IsSeat(m_pnOwner[U(q)])) UpdateStationRents(m_pnOwner[U(q)]);
        }
    }
    if (m_nSelectedSquare != remembered) InvalidateSquareCard();
    if (m_Watching) return;
    LocalBankruptcyTest();
    if (m_bRetired || acted) return;
    if (OnDie(point)) LocalThrow();
}

void CMonopoly::OnRButtonDown(CGameHost* view, CPoint point) {
    CGameHost* host = view ? view : m_pView;
    if (m_bRetired) return;
    if (OnDie(point)) {
        const int current = platform::GetOptionInt("dice", 1);
        const int next = CMain::NextPictureSet(current, "dice");
        if (next != current) {
            platform::WriteProfileInt(platform::kOptions, "dice", next);
            LoadDicePictures(next);
            InvalidateDice();
        }
        return;
    }
    if (!m_Watching || !host) return;
    for (int s = 2; s <= kSeats; ++s) {
        if (!MonoDrawComputerName(m_Name[U(s)])) continue;
        const CPoint at = m_NamePos[U(s)];
        if (point.x >= at.x && point.x < at.x + NameWidth(s) && point.y >= at.y && point.y < at.y + 20) {
            host->LeaveTable();
            return;
        }
    }
}

void CMonopoly::OnMouseMove(CGameHost*, CPoint point) {
    if (m_bRetired) return;
    if (!m_Watching && m_bSliderDragging) {
        const int p = SliderPosition(point);
        if (p != m_nOfferSliderPos) {
            const CPoint old(m_ptScrollerLine.x + m_nOfferSliderPos, m_ptScrollerLine.y);
            m_nOfferSliderPos = p;
            const CPoint now(m_ptScrollerLine.x + p, m_ptScrollerLine.y);
            const int w = m_picScrollerLine.m_Width, h = m_picScrollerLine.m_Height;
            Repaint(CRect(now.x, now.y, now.x + w, now.y + h), false);
            Repaint(CRect(old.x, old.y, old.x + w, old.y + h), false);
            const int k = SnapOfferAmount(p);
            if (k >= 0) {
                m_nOfferAmountIndex = k;
                m_fOfferAmount = static_cast<float>(m_aOfferAmounts[U(k)].amount);
                InvalidatePromptMessage();
            }
        }
    }
    int seat = 0;
    for (int s = 1; s <= m_PlayerCount && s <= kSeats && seat == 0; ++s) {
        const CPoint at = m_NamePos[U(s)];
        if (point.x >= at.x && point.x < at.x + NameWidth(s) && point.y >= at.y && point.y < at.y + 20)
            seat = s;
    }
    if (seat == 0) seat = m_SeatOnTurn;
    if (IsSeat(seat) && seat != m_nPanelSeat) SetPanelSeat(seat);
}

void CMonopoly::OnLButtonUp(CGameHost*, CPoint point) {
    if (m_bRetired || !m_bSliderDragging) return;
    m_bSliderDragging = 0;
    const int p = SliderPosition(point);
    const int w = m_picScrollerLine.m_Width, h = m_picScrollerLine.m_Height;
    const auto knobAt = [&](int pos) {
        const CPoint at(m_ptScrollerLine.x + pos, m_ptScrollerLine.y);
        Repaint(CRect(at.x, at.y, at.x + w, at.y + h), false);
    };
    knobAt(m_nOfferSliderPos);
    m_nOfferSliderPos = p;
    const int k = SnapOfferAmount(p);
    if (k >= 0) {
        m_nOfferAmountIndex = k;
        m_fOfferAmount = static_cast<float>(m_aOfferAmounts[U(k)].amount);
        m_nOfferSliderPos = static_cast<int>(m_aOfferAmounts[U(k)].knob);
        InvalidatePromptMessage();
    }
    knobAt(m_nOfferSliderPos);
    knobAt(p);
}

CGameHost::HoverCursor CMonopoly::HoverAt(CPoint p) {
    using HC = CGameHost::HoverCursor;
    if (m_Watching || m_bRetired) return HC::None;
    if (m_bSliderDragging) return HC::Grab;
    if (m_Phase != 1) return HC::None;
    const bool myTurn = m_SeatOnTurn == 1;
    if (m_Online && (AnyPersonSeat() || !m_TableCreator) && myTurn && m_rcClockBox.PtInRect(p) &&
        m_ExtraTimeUsed == 0)
        return HC::Hand;
    if (PromptQueueLen() > 0 && myTurn &&
        (OnPicture(p, m_ptPageNext, m_picPageNext) || OnPicture(p, m_ptPagePrev, m_picPagePrev)))
        return HC::Hand;
    if (m_bAmountSelectorShown && (OnPicture(p, m_ptScrollerRight, m_picScrollerRight) ||
                                   OnPicture(p, m_ptScrollerLeft, m_picScrollerLeft) || OnKnob(p)))
        return HC::Hand;
    if (m_bPickingExchangeSquare && myTurn)
        for (int q = 1; q <= kSquares; ++q)
            if (m_pnOwner[U(q)] > 1 && (m_bOfferable[U(q)] || m_bMortgaged[U(q)]) &&
                OnPicture(p, m_ptCheckMark[U(q)], m_picCheck))
                return HC::Hand;
    if (m_Prompt.code == 0 && myTurn) {
        for (int q = 1; q <= kSquares; ++q) {
            if (m_pnOwner[U(q)] != 1) continue;
            if ((m_bCanBuild[U(q)] && OnPicture(p, m_pptPlusMark[U(q)], m_picPlus)) ||
                (m_bCanSell[U(q)] && OnPicture(p, m_pptMinusMark[U(q)], m_picMinus)))
                return HC::Hand;
        }
        const int s = m_nSelectedSquare;
        if (IsSquare(s)) {
            const std::size_t q = U(s);
            if (m_bMortgageable[q] && m_pnOwner[q] == 1 && m_bTradeable[q] &&
                (OnPicture(p, m_ptCardButton[1], m_picDarkButton) ||
                 OnPicture(p, m_ptCardButton[2], m_picDarkButton) ||
                 (m_fMoney[1] >= Money{} && OnPicture(p, m_ptCardButton[3], m_picDarkButton))))
                return HC::Hand;
            if ((m_bOfferable[q] || m_bMortgaged[q]) && m_pnOwner[q] > 1 &&
                OnPicture(p, m_ptCardButton[0], m_picDarkButton))
                return HC::Hand;
        }
        if (m_nStepsToGo == 0 && OnDie(p)) return HC::Hand;
    }
    if (m_Prompt.Buttons() == 1 && OnPicture(p, m_ptPromptOk, m_picOkButton)) return HC::Hand;
    if (m_Prompt.Buttons() == 2 &&
        (OnPicture(p, m_ptPromptYes, m_picOkButton) || OnPicture(p, m_ptPromptNo, m_picOkButton)))
        return HC::Hand;
    return HC::None;
}
