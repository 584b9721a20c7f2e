// The drawing of the poker table: its pictures, the layout of the ten places, the painting of the
// whole table, the chip piles and the pot pile, the action label, the turn clock and the hand
// names at the showdown, and the rectangles the table's operations repaint.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/TableDrawing.h"
#include "games/poker/Poker.h"
#include "games/poker/PokerHandNameDraw.h"

namespace {

using table::U;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The ten places, clockwise from the bottom centre.
struct Place {
    CPoint plate;
    CPoint holdem1, holdem2;
    CPoint omaha1;
    int omahaDx;
    CPoint bet, betText, anchor;
};
constexpr Place kPlaces[11] = {
    {},
    {{346, 465}, {343, 425}, {373, 425}, {340, 425}, 12, {360, 371}, {360, 386}, {355, 406}},
    {{188, 465}, {196, 425}, {220, 425}, {186, 425}, 10, {236, 371}, {236, 386}, {188, 420}},
    {{30, 452}, {40, 412}, {64, 412}, {30, 412}, 10, {120, 371}, {120, 386}, {30, 407}},
    {{30, 280}, {40, 240}, {64, 240}, {30, 240}, 10, {120, 240}, {159, 244}, {30, 235}},
    {{30, 40}, {40, 46}, {64, 46}, {30, 46}, 10, {120, 130}, {90, 142}, {30, 85}},
    {{188, 27}, {196, 33}, {220, 33}, {186, 33}, 10, {225, 130}, {195, 142}, {188, 72}},
    {{346, 27}, {354, 33}, {378, 33}, {344, 33}, 10, {377, 130}, {347, 142}, {346, 72}},
    {{513, 27}, {521, 33}, {545, 33}, {511, 33}, 10, {528, 130}, {498, 142}, {513, 72}},
    {{680, 40}, {688, 46}, {712, 46}, {678, 46}, 10, {650, 130}, {620, 142}, {680, 85}},
    {{680, 275}, {688, 235}, {712, 235}, {678, 235}, 10, {630, 240}, {628, 197}, {680, 230}},
};
constexpr CPoint kBoard[5] = {{350, 210}, {408, 210}, {466, 210}, {524, 210}, {582, 210}};
constexpr CPoint kStakePanel{444, 340};

// The chip values, smallest first, and their picture files.
constexpr double kChipValues[14] = {0.01, 0.05, 0.25, 1,     5,      25,     100,
                                    500,  1000, 5000, 25000, 100000, 500000, 1000000};
constexpr const char* kChipFiles[14] = {"0.01", "0.05", "0.25c", "1",     "5",      "25",     "100",
                                        "500",  "1000", "5000",  "25000", "100000", "500000", "1000000"};
// Breaking one chip of value index i gives kBreakCount[i] chips of index i - 1.
constexpr int kBreakCount[14] = {0, 5, 5, 4, 5, 5, 4, 5, 2, 5, 5, 4, 5, 2};

// Column offsets of a heap by the place's layout class.
constexpr CPoint kColumnOffset[4][7] = {
    {{0, 0}, {22, 0}, {9, 15}, {-22, 0}, {-13, 15}, {32, 15}, {-35, 15}},    // places 0..3
    {{0, 0}, {-14, 14}, {9, 14}, {-24, 30}, {-4, 30}, {-15, 45}, {6, 45}},   // place 4
    {{0, 0}, {-22, 0}, {-13, 14}, {9, 14}, {-43, 0}, {-2, 27}, {-34, 14}},   // places 5..9
    {{0, 0}, {13, 13}, {-10, 14}, {0, 29}, {-31, 14}, {-22, 29}, {-13, 44}}, // place 10
};
int LayoutClass(int place) {
    if (place <= 3) return 0;
    if (place == 4) return 1;
    if (place <= 9) return 2;
    return 3;
}

std::string AppFile(const std::string& relative) {
    return CMain::GetAppDir() + relative;
}

void ShowNatural(CPicture& picture, CDC* dc, CPoint at) {
    picture.Show(dc, CRect(at.x, at.y, at.x + picture.m_Width, at.y + picture.m_Height));
}

} // namespace

// ---- pictures and layout ---------------------------------------------------------------------

void CPoker::LoadTablePictures() {
    static constexpr const char* kSuits[5] = {"", "club", "diamond", "heart", "spade"};
    for (int s = 1; s <= 4; ++s)
        m_PicSuit[U(s)].Load(AppFile(std::string("files/bid/") + kSuits[s] + ".gif"));
    m_PicButtonRed.Load(AppFile("files/poker/buttons/button_red.jpg"));
    m_PicButton.Load(AppFile("files/poker/buttons/button.jpg"));
    m_PicBlinds.Load(AppFile("files/poker/blinds.jpg"));
    m_PicSit.Load(AppFile("files/poker/buttons/b_sit.gif"));
    m_PicDealer.Load(AppFile("files/poker/dealer.gif"));
    m_PicSeatPanelActive.Load(AppFile("files/poker/info_back_act.gif"));
    m_PicStakePanel.Load(AppFile("files/poker/postavka.gif"));
    for (int i = 0; i < 14; ++i)
        m_PicChip[U(i)].Load(AppFile(std::string("files/poker/chips/") + kChipFiles[i] + ".gif"));
    m_PicSlider.Load(AppFile("files/poker/scrooler.jpg"));
    m_PicSliderLeft.Load(AppFile("files/poker/scrooler_l.jpg"));
    m_PicSliderRight.Load(AppFile("files/poker/scrooler_r.jpg"));
    m_PicSliderKnob.Load(AppFile("files/poker/scroolerline.jpg"));
    for (int s = 1; s < kSeatSlots; ++s)
        m_PicSeatPanel[U(s)].Load(AppFile("files/poker/uinfo/info_back" + IntToStr(s) + ".gif"));
    m_SeatPanelWidth = m_PicSeatPanel[1].m_Width;
}

int CPoker::PlaceOfSeat(int seat) const {
    if (seat < 1 || seat > 10) return 0;
    if (m_PlayerCount == 2) return seat == 1 ? 1 : 7;
    if (m_PlayerCount == 6) {
        static constexpr int kSix[7] = {0, 1, 4, 5, 7, 9, 10};
        return seat <= 6 ? kSix[seat] : 0;
    }
    return seat;
}

void CPoker::LayOutTable() {
    const int n = std::clamp(m_PlayerCount, 0, 10);
    const bool omaha = IsOmaha();
    for (int s = 1; s <= n; ++s) {
        const Place& p = kPlaces[PlaceOfSeat(s)];
        m_SeatPos[U(s)] = p.plate;
        // The view's name hover reads the place where the name is written.
        m_NamePos[U(s)] = CPoint(p.plate.x, p.plate.y - (omaha ? 0 : 2));
        m_BetPos[U(s)] = p.bet;
        m_ChipStackPos[U(s)] = p.bet;
        m_BetLabelPos[U(s)] = p.betText;
        m_ActionLabelPos[U(s)] = p.anchor;
        m_BalloonPos[U(s)] = p.anchor;
        for (int k = 0; k < HoleCards(); ++k) {
            CPoint home;
            if (omaha)
                home = CPoint(p.omaha1.x + k * p.omahaDx, p.omaha1.y);
            else
                home = k == 0 ? p.holdem1 : p.holdem2;
            m_CardTarget[U(FirstHoleSlot(s) + k)] = home;
        }
    }
    for (int k = 0; k < 5; ++k)
        m_CardTarget[U(FirstBoardSlot() + k)] = kBoard[k];
    m_CardTarget[0] = omaha ? poker::kOmahaDeck : poker::kHoldemDeck;
    m_BetPos[11] = m_ChipStackPos[11] = CPoint(-500, -500);
    m_PotPos = CPoint(240, 190);
    // Captions that read on the red and the dark blue button: white, a pale green for Bet, a pale
    // blue for Call, gold for All in and the answers that move the game on.
    m_ButtonTextColour = {RGB(255, 255, 255), RGB(190, 255, 190), RGB(255, 255, 255),
                          RGB(200, 228, 255), RGB(220, 255, 220), RGB(255, 214, 90)};
}

// ---- the painting ----------------------------------------------------------------------------

std::vector<int> CPoker::CardPaintOrder() const {
    // Seats at the bottom and the left first, the top row from the right (each seat's cards in
    // falling slot order, so its first card lies on top), then the right, then the board: the
    // cards of neighbouring places overlap the same way at every paint.
    std::vector<int> order;
    const int n = std::clamp(m_PlayerCount, 0, 10);
    const int h = HoleCards();
    auto rising = [&](int s) {
        for (int k = FirstHoleSlot(s); k <= LastHoleSlot(s); ++k)
            order.push_back(k);
    };
    for (int s = 1; s <= n; ++s)
        if (PlaceOfSeat(s) <= 4) rising(s);
    for (int s = n; s >= 1; --s)
        if (PlaceOfSeat(s) >= 5 && PlaceOfSeat(s) <= 9)
            for (int k = LastHoleSlot(s); k >= FirstHoleSlot(s); --k)
                order.push_back(k);
    for (int s = 1; s <= n; ++s)
        if (PlaceOfSeat(s) == 10) rising(s);
    for (int k = 0; k < 5; ++k)
        order.push_back(h * n + 1 + k);
    return order;
}

void CPoker::DrawCards(CDC* dc) {
    const int n = m_PlayerCount;
    const int h = HoleCards();
    const CPoint deck = m_CardTarget[0];
    for (int k : CardPaintOrder()) {
        if (k < 1 || k >= poker::kSlots || m_Hand[U(k)] <= 0) continue;
        const bool board = k > h * n;
        const int seat = (k + h - 1) / h;
        if (!board && !m_HoldsCards[U(seat)]) continue;
        const CPoint at = m_ItemPos[U(k)];
        if (at.x == deck.x || at.y == deck.y) continue;
        const bool own = k <= h && !m_Watching;
        CPicture* picture = m_SlotPicture[U(k)];
        if (own || board || m_HandNumber < 1 || m_CardShown[U(k)] || m_OpenCards == 1) {
            tabledraw::ShowPicture(picture, dc, at, m_CardWidth, m_CardHeight);
        } else {
            tabledraw::ShowPicture(m_SlotPicture[0], dc, at, 40, 56);
        }
    }
}

void CPoker::DrawButton(CDC* dc, CPicture& picture, CPoint at, const std::string& caption, int colourSlot) {
    ShowNatural(picture, dc, at);
    dc->SetTextColor(m_ButtonTextColour[U(colourSlot)]);
    tabledraw::DrawButtonCaption(dc, CRect(at.x, at.y, at.x + picture.m_Width, at.y + picture.m_Height), caption);
}

bool CPoker::SliderShouldShow() const {
    const bool bet = m_SeatOnTurn == 1 && !m_StreetComplete && m_Phase != 3 && m_Phase != 5 && m_Phase != 7 &&
                     m_Phase < 9 && m_OfferBetRaise > 0 && !m_ActionTaken && !m_Newcomer;
    if (!bet && m_AwaitingBuyIn != 1) return false;
    return !(m_AwaitingBuyIn == 1 && m_SliderStepCount < 2);
}

bool CPoker::ActionBarOpen() const {
    return m_SeatOnTurn == 1 && !m_StreetComplete && m_Phase > 1 && m_Phase != 3 && m_Phase != 5 &&
           m_Phase != 7 && m_Phase < 9 && !m_GatheringBets && !m_ActionTaken && !m_Watching && !m_Newcomer &&
           (IsOmaha() || !m_Dealing);
}

void CPoker::DrawControls(CDC* dc) {
    m_SliderEnabled = SliderShouldShow();
    if (m_SliderEnabled && !m_Watching && (IsOmaha() || !m_Dealing)) {
        ShowNatural(m_PicSlider, dc, m_SliderPos);
        ShowNatural(m_PicSliderRight, dc, m_SliderRightPos);
        ShowNatural(m_PicSliderLeft, dc, m_SliderLeftPos);
        ShowNatural(m_PicSliderKnob, dc, CPoint(m_SliderTrackPos.x + m_SliderKnob, m_SliderTrackPos.y));
    }

    if (ActionBarOpen()) {
        if (m_OfferFold == 1) DrawButton(dc, m_PicButtonRed, m_FoldButtonPos, Tr("Fold"), 0);
        if (m_OfferBetRaise == 1)
            DrawButton(dc, m_PicButton, m_BetButtonPos, Tr("Bet") + " " + FormatMoney(m_SliderAmount), 1);
        if (m_OfferBetRaise == 2)
            DrawButton(dc, m_PicButton, m_RaiseButtonPos, Tr("Raise") + " " + FormatMoney(m_SliderAmount), 2);
        if (m_OfferCallCheck == 1)
            DrawButton(dc, m_PicButton, m_CallButtonPos, Tr("Call") + " " + FormatMoney(AmountToCall()), 3);
        if (m_OfferCallCheck == 2) DrawButton(dc, m_PicButton, m_CheckButtonPos, Tr("Check"), 4);
        if (m_OfferAllIn == 1) DrawButton(dc, m_PicButton, m_AllInButtonPos, Tr("All in"), 5);
    }

    const bool answering = !m_Watching && !m_Newcomer;
    if (m_OfferShowMuck == 1 && m_SeatOnTurn == 1 && answering) {
        DrawButton(dc, m_PicButton, m_ShowButtonPos, Tr("Show"), 5);
        DrawButton(dc, m_PicButton, m_MuckButtonPos, Tr("Muck"), 2);
    }
    if (m_OfferImBack == 1 && answering) DrawButton(dc, m_PicButton, m_ImBackButtonPos, Tr("I'm Back"), 5);
    if (m_OfferSmallBlind == 1 && m_SeatOnTurn == 1 && m_Phase < 10 && answering) {
        DrawButton(dc, m_PicButton, m_SmallBlindButtonPos, Tr("Post Small Blind"), 5);
        DrawButton(dc, m_PicButton, m_SitOutButtonPos, Tr("Sit Out"), 2);
    }
    if (m_OfferBigBlind == 1 && m_SeatOnTurn == 1 && m_Phase < 10 && answering) {
        DrawButton(dc, m_PicButton, m_BigBlindButtonPos, Tr("Post Big Blind"), 5);
        DrawButton(dc, m_PicButton, m_SitOutButtonPos, Tr("Sit Out"), 2);
    }
    if (m_OfferEnterBigBlind == 1 && m_SeatOnTurn == 1 && answering) {
        DrawButton(dc, m_PicButton, m_BigBlindButtonPos, Tr("Post Big Blind"), 5);
        DrawButton(dc, m_PicButton, m_SitOutButtonPos, Tr("Sit Out"), 2);
        if (m_PlayerCount > 2)
            DrawButton(dc, m_PicButton, m_WaitBigBlindButtonPos, Tr("Wait For Big Blind"), 2);
    }
    if (m_AwaitingBuyIn == 1 && !m_Watching) {
        const CPoint at = m_BuyInPanelPos;
        DrawButton(dc, m_PicButton, at, Tr("Buy In") + " " + FormatMoney(m_SliderAmount), 2);
        const int w = m_PicBlinds.m_Width, h = m_PicBlinds.m_Height;
        m_PicBlinds.Show(dc, CRect(at.x + 12, at.y - 50, at.x + 16 + w, at.y - 50 + h));
        dc->TextOut(at.x + 50, at.y - 46, Tr("Blinds"));
        const std::string stakes = FormatMoney(m_SmallBlind) + "/" + FormatMoney(m_BigBlind);
        const CSize size = dc->GetTextExtent(stakes);
        dc->TextOut(at.x + 12 + w / 2 - size.cx / 2, at.y - 28, stakes);
    }
    if (m_Online && m_TableCreator && m_CanStartTable && m_Phase == -1 && !m_Watching)
        DrawButton(dc, m_PicButton, m_BuyInPanelPos, Tr("Start"), 2);
    if (CanShowCards()) DrawButton(dc, m_PicButton, m_ImBackButtonPos, Tr("Ready"), 5);
}

void CPoker::Draw(CDC* dc) {
    if (!dc || (m_GameId != "Poker" && m_GameId != "PokerOmaha")) return;
    const bool omaha = IsOmaha();
    const int n = std::clamp(m_PlayerCount, 0, 10);

    SelectFontSize(dc, -11);
    dc->SetBkColor(RGB(m_Red[2], m_Green[2], m_Blue[2]));
    ShowNatural(m_PicStakePanel, dc, kStakePanel);
    dc->SetTextColor(kWhite);
    dc->SetBkMode(TRANSPARENT);

    if (!m_Newcomer) {
        if (m_OfferEnterBigBlind != 1) DrawCards(dc);
        // The remembered label is painted with the table (the operations paint it as they act).
        if (m_ActionLabelShown) {
            ShowActionLabel(dc, m_ActionLabelSeat, m_ActionLabel, m_ActionLabelAmount);
            SelectFontSize(dc, -11);
            dc->SetBkMode(TRANSPARENT);
        }
        dc->SetTextColor(kWhite);
        dc->TextOut(m_PotPos.x, m_PotPos.y, FormatMoney(m_Pot));
        DrawChipStacks(dc);
        DrawPotChips(dc);
    }

    if ((m_Phase > 49 || m_Online) && m_SeatState[1] == 3 && !m_Watching && m_TurnCountdown > 0) {
        DrawTurnClock(dc);
        dc->SetBkMode(TRANSPARENT);
    }

    for (int s = 1; s <= n; ++s) {
        const CPoint at = m_SeatPos[U(s)];
        ShowNatural(m_PicSeatPanel[U(s)], dc, CPoint(at.x - 7, at.y - 4));
        if (m_SeatState[U(s)] <= 0) continue;
        dc->SetTextColor(kWhite);
        dc->TextOut(at.x, omaha ? at.y : at.y - 2, m_Name[U(s)]);
        dc->SetTextColor(kBlack);
        if (m_SeatState[U(s)] > 1)
            dc->TextOut(at.x, at.y + 15, FormatMoney(m_Stack[U(s)]));
        else
            dc->TextOut(at.x, at.y + 15, Tr("Sitting Out"));
        dc->SetTextColor(kWhite);
        if (m_Bet[U(s)] > 0.001f)
            dc->TextOut(m_BetLabelPos[U(s)].x, m_BetLabelPos[U(s)].y, FormatMoney(m_Bet[U(s)]));
    }

    if (!m_StreetComplete && m_Phase >= 0 && m_Phase <= 10 && !m_GatheringBets && m_SeatOnTurn >= 1 &&
        m_SeatOnTurn <= n) {
        const CPoint at = m_SeatPos[U(m_SeatOnTurn)];
        ShowNatural(m_PicSeatPanelActive, dc, CPoint(at.x - 7, at.y - 4));
    }
    // No dealer yet (a client before the table state): no button.
    if (m_Dealer >= 1 && m_Dealer <= n) {
        const CPoint at = m_SeatPos[U(m_Dealer)];
        ShowNatural(m_PicDealer, dc, CPoint(at.x + 78, at.y + 3));
    }
    if (m_Online && !m_TableCreator && !m_HasSeat)
        for (int s = 1; s <= n; ++s)
            if (m_Name[U(s)] == table::ComputerName(s) && !m_JoinPending[U(s)]) {
                const CPoint at = m_SeatPos[U(s)];
                ShowNatural(m_PicSit, dc, CPoint(at.x + 70, at.y - 10));
            }

    dc->SetTextColor(kBlack);
    SelectFontSize(dc, -13);
    DrawControls(dc);

    int playing = 0;
    for (int s = 1; s <= n; ++s)
        if (m_SeatState[U(s)] == 3) ++playing;
    for (int s = 1; s < kSeatSlots; ++s) {
        const bool wanted = s <= n && HandNameWanted(s, playing);
        if (wanted) DrawHandName(s, dc);
        // The operations that end a showdown do not repaint the names' strips.
        else if (m_HandNameShown[U(s)])
            InvalidateRect(HandNameRect(s), true);
        m_HandNameShown[U(s)] = wanted;
    }

    if (m_Online) {
        dc->SetTextColor(kBlack);
        DrawPlayerInfo(dc, m_GameId);
        SelectFontSize(dc, -11);
        for (int s = 1; s <= n; ++s)
            if (!m_ChatText[U(s)].empty()) DrawTextLines(dc, s, m_ChatText[U(s)]);
    }
}

bool CPoker::HandNameWanted(int seat, int seatsPlaying) const {
    if (seatsPlaying < 2 || m_Phase <= 9 || m_SeatState[U(seat)] != 3 || !m_HoldsCards[U(seat)]) return false;
    return seat == 1 ? m_ShowCards && m_ShowOwnHandName : m_CardShown[U(LastHoleSlot(seat))];
}

CRect CPoker::HandNameRect(int seat) const {
    const CPoint at = m_SeatPos[U(seat)];
    const int y = at.y > 100 ? at.y - 73 : at.y + 90;
    // The cards' line may start left of the strip near the right edge.
    return CRect(at.x - 7 - 2 * m_SeatPanelWidth, y, at.x - 7 + 2 * m_SeatPanelWidth, y + 32);
}

// ---- chips -----------------------------------------------------------------------------------

void CPoker::BuildChipPile(double amount, int place, float bigBlind) {
    if (place < 0 || place >= poker::kChipPlaces) return;
    ChipPile& pile = m_ChipLayout[U(place)];
    pile = ChipPile{};

    // Greedy counts, largest value first; whole values in whole numbers, the cents rounded.
    // An amount that is no amount (from a bad table state) shows no chips; a huge one is capped so
    // the counts stay whole numbers.
    if (!std::isfinite(amount) || amount < 0.005) return;
    long long count[14] = {};
    double rest = std::min(amount, 1e12);
    for (int i = 13; i >= 3; --i) {
        const auto value = static_cast<long long>(kChipValues[i]);
        const auto whole = static_cast<long long>(rest);
        count[i] = whole / value;
        rest -= static_cast<double>(count[i] * value);
    }
    for (int i = 2; i >= 1; --i) {
        count[i] = static_cast<long long>(rest / kChipValues[i]);
        rest -= static_cast<double>(count[i]) * kChipValues[i];
    }
    count[0] = static_cast<long long>((rest + 0.005) / 0.01);

    int sizeClass = 1;
    if (bigBlind > 0) {
        const double blinds = amount / bigBlind;
        sizeClass = blinds <= 8 ? 1 : blinds <= 23 ? 2 : blinds <= 50 ? 3 : 4;
    }
    auto columnsNeeded = [&count] {
        long long c = 0;
        for (long long k : count)
            if (k > 0) c += 1 + (k - 1) / 8;
        return c;
    };
    auto kinds = [&count] {
        int k = 0;
        for (long long c : count)
            if (c > 0) ++k;
        return k;
    };
    if (kinds() < 7 && sizeClass >= 2) {
        const long long wanted = sizeClass == 2 ? 3 : sizeClass == 3 ? 5 : 7;
        while (columnsNeeded() < wanted) {
            int top = -1;
            for (int i = 13; i >= 1; --i)
                if (count[i] > 0) {
                    top = i;
                    break;
                }
            if (top < 1) break; // only cents left
            --count[top];
            count[top - 1] += kBreakCount[top];
        }
    }

    // Column entries of one or two groups (count, value index).
    struct Group {
        long long count;
        int value;
    };
    struct Column {
        Group first{0, -1}, second{0, -1};
        long long Height() const { return first.count + second.count; }
    };
    std::vector<Column> columns;
    if (kinds() <= 7) {
        for (int i = 0; i < 14; ++i) {
            const long long c = count[i];
            if (c < 1 || c > 56) continue;
            const long long parts = (c + 7) / 8;
            long long left = c;
            for (long long k = parts; k >= 1; --k) {
                const long long take = left / k;
                columns.push_back({{take, i}, {}});
                left -= take;
            }
        }
    } else {
        // Each value takes a column of its own while the values left fit into the columns left;
        // otherwise it waits for the next value and the two share a column (the smaller below).
        int remaining = kinds();
        int waiting = -1;
        for (int i = 0; i < 14; ++i) {
            if (count[i] < 1) continue;
            const int placed = static_cast<int>(columns.size());
            if (waiting >= 0) {
                columns.push_back({{count[waiting], waiting}, {count[i], i}});
                waiting = -1;
            } else if (placed + remaining < 8) {
                columns.push_back({{count[i], i}, {}});
            } else {
                waiting = i;
            }
            --remaining;
        }
        if (waiting >= 0) columns.push_back({{count[waiting], waiting}, {}});
    }

    // Tallest first (equal heights in the order built: the smaller value first); at most seven
    // columns of eight, the rest is not shown.
    int column = 0;
    for (long long height = 8; height >= 1 && column < poker::kChipColumns; --height)
        for (const Column& c : columns) {
            if (std::min<long long>(c.Height(), 8) != height || column >= poker::kChipColumns) continue;
            int row = 0;
            for (const Group& g : {c.first, c.second})
                for (long long k = 0; k < g.count && row < poker::kChipRows && g.value >= 0; ++k)
                    pile[U(column)][U(row++)] = kChipValues[g.value];
            ++column;
        }
}

void CPoker::ScatterPotChips() {
    for (int i = 0; i < poker::kPotChips; ++i) {
        if (m_PotChips[U(i)] <= 0) continue;
        const int r = i < 10 ? 20 : i < 26 ? 30 : i < 50 ? 40 : i < 100 ? 50 : i < 200 ? 60 : 70;
        const int dx = LookRandom(r);
        const int dy = LookRandom(r);
        m_PotChipPos[U(i)] = CPoint(m_PotPos.x + dx - 30, m_PotPos.y + dy + 34);
    }
}

void CPoker::DrawChip(double value, int x, int y, CDC* dc) {
    for (int i = 0; i < 14; ++i)
        if (value == kChipValues[i]) {
            const CPicture& size = m_PicChip[3];
            m_PicChip[U(i)].Show(dc, CRect(x + 20, y - 20, x + 20 + size.m_Width, y - 20 + size.m_Height));
            return;
        }
}

void CPoker::DrawChipStack(int place, CDC* dc, CPoint at) {
    if (place < 0 || place >= poker::kChipPlaces) return;
    int layoutPlace = place;
    if (place > m_PlayerCount) layoutPlace = m_SeatOnTurn;
    // Seats take the layout of their place on the table.
    const int tablePlace = layoutPlace >= 1 && layoutPlace <= 10 ? PlaceOfSeat(layoutPlace) : 0;
    const int cls = LayoutClass(tablePlace);
    const ChipPile& pile = m_ChipLayout[U(place)];
    for (int c = 0; c < poker::kChipColumns; ++c) {
        const CPoint d = kColumnOffset[cls][c];
        for (int k = 0; k < poker::kChipRows; ++k)
            if (pile[U(c)][U(k)] > 0) DrawChip(pile[U(c)][U(k)], at.x + d.x, at.y + d.y - 2 * k, dc);
    }
}

void CPoker::DrawChipStacks(CDC* dc) {
    for (int place = 0; place < poker::kChipPlaces; ++place)
        DrawChipStack(place, dc, m_ChipStackPos[U(place)]);
}

void CPoker::DrawPotChips(CDC* dc) {
    for (int i = 0; i < poker::kPotChips; ++i)
        if (m_PotChips[U(i)] > 0) DrawChip(m_PotChips[U(i)], m_PotChipPos[U(i)].x, m_PotChipPos[U(i)].y, dc);
}

// ---- labels, the clock and the hand names ---------------------------------------------------

// The label kept in English for the log, translated here word by word (the amount stays as it is).
static std::string ShownActionLabel(int label, float amount) {
    switch (label) {
    case 4:
        return CMain::Tr("All In") + " " + FormatMoney(amount);
    case 5:
        return CMain::Tr("Bet") + " " + FormatMoney(amount);
    case 6:
        return CMain::Tr("Raise") + " " + FormatMoney(amount);
    default: {
        const std::string english = poker::ActionLabelText(label, amount);
        return english.empty() ? english : CMain::Tr(english);
    }
    }
}

void CPoker::ShowActionLabel(CDC* dc, int seat, int label, float amount) {
    m_ActionLabelShown = true;
    m_ActionLabelSeat = seat;
    m_ActionLabel = label;
    m_ActionLabelAmount = amount;
    if (!dc || seat < 1 || seat > 10) return;
    const std::string text = ShownActionLabel(label, amount);
    if (text.empty()) return;
    SelectFontSize(dc, -11);
    dc->SetBkColor(kWhite);
    dc->SetTextColor(kBlack);
    dc->SelectPen(CPen(PS_SOLID, 1, kBlack));
    dc->SelectBrush(CBrush(kWhite));
    tabledraw::DrawBalloon(dc, m_ActionLabelPos[U(seat)], text);
}

void CPoker::DrawTurnClock(CDC* dc) {
    m_TurnClockDrawn = false;
    if (!dc || m_Watching || m_Moving) return;
    if (m_Phase < 50 && (!m_Online || (m_TableCreator && CountHumanSeats() == 0))) return;
    if (!IsTurnClockRunning()) return;
    SelectFontSize(dc, -13);
    dc->SetTextColor(kBlack);
    DrawNameBox(dc, IntToStr(m_TurnCountdown), m_TurnClockPos.x, m_TurnClockPos.y);
    m_TurnClockDrawn = true;
    SelectFontSize(dc, -11);
}

void CPoker::DrawHandName(int seat, CDC* dc) {
    if (!dc || seat < 1 || seat > 10) return;
    SelectFontSize(dc, -11);
    // White like every text on the felt: the wood colour of the first colour setting does not
    // read on the cloth.
    poker::DrawHandName(dc, m_GameId, m_SeatCards[U(seat)], m_SeatPos[U(seat)].x, m_SeatPos[U(seat)].y,
                        m_SeatPanelWidth, m_PicSuit.data(), kWhite);
}

// ---- what the operations repaint -------------------------------------------------------------

void CPoker::InvalidateBetPanel(bool erase) {
    if (m_Watching) return;
    InvalidateRect(CRect(kStakePanel.x, kStakePanel.y, kStakePanel.x + m_PicStakePanel.m_Width,
                         kStakePanel.y + m_PicStakePanel.m_Height),
                   erase);
}

void CPoker::InvalidateButtons() {
    // The controls and the stakes panel above "Buy In ".
    InvalidateRect(
        CRect(
            kStakePanel.x, m_BuyInPanelPos.y - 50,
            std::max(kStakePanel.x + m_PicStakePanel.m_Width, m_SliderRightPos.x + m_PicSliderRight.m_Width),
            std::max(kStakePanel.y + m_PicStakePanel.m_Height, m_SliderLeftPos.y + m_PicSliderLeft.m_Height)),
        true);
}

void CPoker::InvalidateChipArea(int place, int x, int y) {
    if (place < 0 || place >= poker::kChipPlaces) return;
    // The heap is drawn with the layout of the seat on turn when its place is no seat here (the
    // flying heap): its old place must be repainted by the same layout, or a flight leaves a trail.
    const int layoutPlace = place > m_PlayerCount ? m_SeatOnTurn : place;
    const int tablePlace = layoutPlace >= 1 && layoutPlace <= 10 ? PlaceOfSeat(layoutPlace) : 0;
    CRect r;
    switch (LayoutClass(tablePlace)) {
    case 0:
        r = CRect(x - 35, y - 35, x + 72, y + 35);
        break;
    case 1:
        r = CRect(x - 34, y - 35, x + 49, y + 65);
        break;
    case 2:
        r = CRect(x - 44, y - 35, x + 57, y + 47);
        break;
    default:
        r = CRect(x - 25, y - 35, x + 55, y + 68);
        break;
    }
    InvalidateRect(r, false);
}

void CPoker::InvalidateSeat(int seat) {
    const int n = std::clamp(m_PlayerCount, 0, 10);
    for (int s = seat == 0 ? 1 : seat; s <= (seat == 0 ? n : seat) && s >= 1 && s <= 10; ++s) {
        const CPoint at = m_SeatPos[U(s)];
        // The whole plate, which the name's area lies on.
        InvalidateRect(CRect(at.x - 7, at.y - 4, at.x + 120, at.y + 34), false);
    }
}

void CPoker::InvalidateSeatAmount(int seat) {
    const int n = std::clamp(m_PlayerCount, 0, 10);
    for (int s = seat == 0 ? 1 : seat; s <= (seat == 0 ? n : seat) && s >= 1 && s <= 10; ++s) {
        const CPoint at = m_SeatPos[U(s)];
        InvalidateRect(CRect(at.x, at.y + 16, at.x + 120, at.y + 34), false);
    }
}

void CPoker::InvalidateSeatStack(int seat) {
    if (seat < 1 || seat > 10) return;
    const CPoint at = m_SeatPos[U(seat)];
    InvalidateRect(CRect(at.x, at.y + 16, at.x + 80, at.y + 34), false);
}

void CPoker::InvalidateCard(int slot) {
    if (slot < 0 || slot >= poker::kSlots) return;
    const CPoint at = m_ItemPos[U(slot)];
    InvalidateRect(CRect(at.x, at.y, at.x + m_CardWidth, at.y + m_CardHeight), false);
}
