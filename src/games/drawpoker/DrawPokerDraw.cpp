// Drawing the Draw Poker table: the action panel, the seats' panels, the cards, the chip piles and
// the pot heap, the pot text, the dealer button, the bet slider, the buttons, the action label and
// the names of shown hands; and how an amount is laid out as chips.
#include <algorithm>
#include <cmath>

#include "app/Random.h"
#include "games/TableDrawing.h"
#include "games/drawpoker/DrawPoker.h"
#include "games/poker/PokerEval.h"
#include "games/table/ChipTable.h"
#include "platform/Profile.h"

using namespace drawpoker;
using tabledraw::ShowPicture;

const std::array<double, kChipKinds + 1> drawpoker::kChipValue = {
    0, 0.01, 0.05, 0.25, 1, 5, 25, 100, 500, 1000, 5000, 25000, 100000, 500000, 1000000};

namespace {
using table::U;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Stack offsets from the pile point by layout class (A seats 1-3, B seat 4, C seats 5-6).
constexpr CPoint kStackOffset[3][7] = {
    {{0, 0}, {22, 0}, {9, 15}, {-22, 0}, {-13, 15}, {32, 15}, {-35, 15}},
    {{0, 0}, {-14, 14}, {9, 14}, {-24, 30}, {-4, 30}, {-15, 45}, {6, 45}},
    {{0, 0}, {-22, 0}, {-13, 14}, {9, 14}, {-43, 0}, {-2, 27}, {-34, 14}},
};

// How many chips of the next smaller kind one chip of kind k makes.
constexpr int kBreakInto[kChipKinds + 1] = {0, 0, 5, 5, 4, 5, 5, 4, 5, 2, 5, 5, 4, 5, 2};

int KindOf(double value) {
    for (int k = 1; k <= kChipKinds; ++k)
        if (std::abs(kChipValue[U(k)] - value) < 0.001) return k;
    return 0;
}

void Show(CPicture& picture, CDC* dc, CPoint at) {
    if (picture.m_Width > 0)
        picture.Show(dc, CRect(at.x, at.y, at.x + picture.m_Width, at.y + picture.m_Height));
}
} // namespace

// ---- chips ------------------------------------------------------------------------------------------

int CDrawPoker::CountStacks(const ChipCounts& counts) {
    int n = 0;
    for (int k = 1; k <= kChipKinds; ++k)
        if (counts[U(k)] > 0) n += (counts[U(k)] - 1) / 8 + 1;
    return n;
}

void CDrawPoker::BreakChip(ChipCounts& counts) {
    for (int k = kChipKinds; k >= 2; --k)
        if (counts[U(k)] > 0) {
            --counts[U(k)];
            counts[U(k - 1)] += kBreakInto[k];
            return;
        }
}

void CDrawPoker::SplitIntoStacks(double amount, PileTable& table, float unit) {
    ChipCounts counts{};
    double rest = amount;
    for (int k = kChipKinds; k >= 2; --k) {
        const int c = std::max(0, static_cast<int>(rest / kChipValue[U(k)]));
        counts[U(k)] = c;
        rest -= c * kChipValue[U(k)];
    }
    counts[1] = std::max(0, static_cast<int>((rest + 0.005) / 0.01));
    const double u = unit;
    const int mode = amount <= 8 * u ? 1 : amount <= 23 * u ? 2 : amount <= 50 * u ? 3 : 4;
    auto kinds = [&] {
        int d = 0;
        for (int k = 1; k <= kChipKinds; ++k)
            if (counts[U(k)] > 0) ++d;
        return d;
    };
    for (auto& stack : table)
        stack.fill(0);
    if (kinds() < 7 && mode > 1) {
        const int target = mode == 2 ? 3 : mode == 3 ? 5 : 7;
        while (CountStacks(counts) < target) {
            const ChipCounts before = counts;
            BreakChip(counts);
            if (counts == before) break;
        }
    }
    struct Stack {
        int lowKind = 0, lowCount = 0, highKind = 0, highCount = 0;
        int Height() const { return lowCount + highCount; }
    };
    std::vector<Stack> stacks;
    const int d = kinds();
    if (d <= 7) {
        for (int k = 1; k <= kChipKinds; ++k) {
            const int c = counts[U(k)];
            if (c <= 0) continue;
            if (c <= 8) {
                stacks.push_back({k, c});
                continue;
            }
            const int n = (c - 1) / 8 + 1;
            if (n > 7) continue;
            int r = c;
            for (int j = 0; j < n - 1; ++j) {
                const int take = r / (n - j);
                stacks.push_back({k, take});
                r -= take;
            }
            stacks.push_back({k, r});
        }
    } else {
        int r = d;
        for (int k = 1; k <= kChipKinds; ++k) {
            if (r + static_cast<int>(stacks.size()) > 7) {
                int smaller = 0;
                for (int j = 1; j < k && !smaller; ++j)
                    if (counts[U(j)] > 0) smaller = j;
                if (smaller && counts[U(k)] > 0) {
                    stacks.push_back({smaller, counts[U(smaller)], k, counts[U(k)]});
                    counts[U(smaller)] = counts[U(k)] = 0;
                    r -= 2;
                }
            } else if (counts[U(k)] > 0) {
                stacks.push_back({k, counts[U(k)]});
                counts[U(k)] = 0;
                r -= 1;
            }
        }
    }
    if (stacks.size() > 7) stacks.resize(7);
    int row = 0;
    for (int height = 8; height >= 1; --height)
        for (const Stack& s : stacks) {
            if (s.Height() != height) continue;
            int p = 0;
            for (int i = 0; i < s.lowCount; ++i)
                table[U(row)][U(p++)] = kChipValue[U(s.lowKind)];
            for (int i = 0; i < s.highCount; ++i)
                table[U(row)][U(p++)] = kChipValue[U(s.highKind)];
            ++row;
        }
}

void CDrawPoker::DrawAllPiles(CDC* dc) {
    for (int p = 0; p < kPiles; ++p)
        DrawPile(p, dc, m_pileChips[U(p)], m_chipPos[U(p)].x, m_chipPos[U(p)].y);
}

void CDrawPoker::DrawPile(int pile, CDC* dc, const PileTable& table, int x, int y) {
    const int owner = pile >= 1 && pile <= m_PlayerCount ? pile : m_SeatOnTurn;
    const int layout = owner <= 3 ? 0 : owner == 4 ? 1 : 2;
    for (int s = 0; s < 7; ++s)
        for (int p = 0; p < 8; ++p)
            if (table[U(s)][U(p)] > 0) {
                const CPoint o = kStackOffset[layout][s];
                DrawChip(table[U(s)][U(p)], x + o.x, y - 2 * p + o.y, dc);
            }
}

void CDrawPoker::DrawChip(double value, int x, int y, CDC* dc) {
    const int kind = KindOf(value);
    if (kind == 0) return;
    const int w = m_chipPicture[4].m_Width, h = m_chipPicture[4].m_Height;
    if (m_chipPicture[U(kind)].m_Width > 0)
        m_chipPicture[U(kind)].Show(dc, CRect(x + 20, y - 20, x + 20 + w, y - 20 + h));
}

void CDrawPoker::CollectPileIntoPot(int pile) {
    if (pile < 0 || pile >= kPiles) return;
    int n = 0;
    for (double v : m_potChipValue)
        if (v > 0) ++n;
    for (auto& stack : m_pileChips[U(pile)])
        for (double& chip : stack) {
            if (chip <= 0) continue;
            if (n < kPotPlaces)
                m_potChipValue[U(n++)] = chip;
            else
                m_potChipValue[U(199 + rnd::Below(100))] = chip;
            chip = 0;
        }
    if (m_Phase == 0) {
        m_pot += m_ante;
    } else if ((m_Phase == 3 || m_Phase == 6) && pile >= 1 && pile <= m_PlayerCount) {
        m_pot += m_roundBet[U(pile)];
        m_roundBet[U(pile)] = 0;
    }
    ScatterPotChips();
    Invalidate(CRect(m_potPos.x - 15, m_potPos.y - 15, m_potPos.x + 100, m_potPos.y + 100), false);
}

void CDrawPoker::ScatterPotChips() {
    for (int i = 0; i < kPotPlaces; ++i) {
        if (m_potChipValue[U(i)] <= 0) continue;
        const int r = i < 10 ? 20 : i <= 25 ? 30 : i <= 49 ? 40 : i <= 99 ? 50 : i <= 199 ? 60 : 70;
        const int r1 = rnd::Below(r);
        const int r2 = rnd::Below(r);
        m_potChipPos[U(i)] = CPoint(m_potPos.x + r1 - 30, m_potPos.y + r2 + 34);
    }
}

void CDrawPoker::DrawPotChips(CDC* dc) {
    for (int i = 0; i < kPotPlaces; ++i)
        if (m_potChipValue[U(i)] > 0)
            DrawChip(m_potChipValue[U(i)], m_potChipPos[U(i)].x, m_potChipPos[U(i)].y, dc);
}

// ---- the table -----------------------------------------------------------------------------------

bool CDrawPoker::PanelsOverCards() const {
    if (m_OpenCards != 1) return true;
    const std::string face = platform::GetProfileString("Options", "face", "cards_1");
    return face == "cards_1" || face == "cards_4" || face == "cards_5";
}

void CDrawPoker::Draw(CDC* dc) {
    if (!dc) return;
    Show(m_panelPicture, dc, kActionPanelAt);
    SelectFontSize(dc, -11);
    dc->SetBkColor(RGB(m_Red[2], m_Green[2], m_Blue[2]));
    dc->SetTextColor(kWhite);
    dc->SetBkMode(TRANSPARENT);
    if (!PanelsOverCards()) DrawSeatPanels(dc, true);

    const CPoint deck = m_itemTarget[0];
    auto lies = [&](int slot) {
        const CPoint at = m_ItemPos[U(slot)];
        return m_cardCode[U(slot)] > 0 && at.x != deck.x && at.y != deck.y;
    };
    for (int slot = 1; slot <= 5; ++slot) {
        if (!lies(slot)) continue;
        CPoint at = m_ItemPos[U(slot)];
        if (m_drawMark[U(slot)]) at.y -= 5;
        ShowPicture(m_slotPicture[U(slot)], dc, at, m_CardWidth, m_CardHeight);
    }
    std::vector<int> order;
    if (m_PlayerCount == 6) {
        for (int s = 6; s <= 10; ++s)
            order.push_back(s);
        for (int s = 25; s >= 11; --s)
            order.push_back(s);
        for (int s = 26; s <= 30; ++s)
            order.push_back(s);
    } else {
        for (int s = 5 * m_PlayerCount; s >= 6; --s)
            order.push_back(s);
    }
    for (const int slot : order) {
        if (!lies(slot)) continue;
        const CPoint at = m_ItemPos[U(slot)];
        if (m_cardFaceUp[U(slot)])
            ShowPicture(m_slotPicture[U(slot)], dc, at, m_CardWidth, m_CardHeight);
        else if (m_OpenCards == 1)
            ShowPicture(m_slotPicture[U(slot)], dc, at, 57, 80);
        else
            ShowPicture(&m_CardPicture[0], dc, at, 40, 56);
    }

    DrawAllPiles(dc);
    DrawPotChips(dc);
    dc->TextOut(m_potPos.x, m_potPos.y, FormatMoney(static_cast<float>(m_pot)));
    DrawSeatPanels(dc, false);

    dc->SetTextColor(kBlack);
    SelectFontSize(dc, -13);
    if (m_handDealt && m_dealer >= 1 && m_dealer <= m_PlayerCount)
        Show(m_dealerPicture, dc, CPoint(m_seatPos[U(m_dealer)].x + 78, m_seatPos[U(m_dealer)].y + 3));
    if (CanAdjustBet()) {
        Show(m_sliderPicture, dc, m_sliderPos);
        Show(m_sliderRightPicture, dc, m_sliderRightPos);
        Show(m_sliderLeftPicture, dc, m_sliderLeftPos);
        Show(m_knobPicture, dc, CPoint(m_knobBase.x + m_knobOffset, m_knobBase.y));
    }
    DrawButtonBar(dc);
    if (m_labelOn) DrawActionLabel(dc, m_labelSeat, m_labelKind, m_labelAmount);

    SelectFontSize(dc, -11);
    dc->SetTextColor(kWhite);
    dc->SetBkMode(TRANSPARENT);
    if (m_Phase >= 7)
        for (int s = 1; s <= m_PlayerCount; ++s)
            if (m_hasShown[U(s)]) DrawHandName(s, dc);
}

void CDrawPoker::DrawSeatPanels(CDC* dc, bool early) {
    if (early && m_OpenCards != 1) return;
    const bool split = m_OpenCards == 1 && !PanelsOverCards();
    for (int s = 1; s <= m_PlayerCount; ++s) {
        if (split) {
            const bool top = s >= 3 && s <= 5;
            if (top != early) continue;
        }
        const CPoint a = m_seatPos[U(s)];
        Show(m_panelBack[U(s)], dc, CPoint(a.x - 7, a.y - 4));
        if (m_seatState[U(s)] > 0) {
            dc->SetTextColor(kWhite);
            dc->TextOut(a.x, a.y - 2, m_Name[U(s)]);
            dc->SetTextColor(kBlack);
            dc->TextOut(a.x, a.y + 15,
                        m_seatState[U(s)] > 1 ? FormatMoney(static_cast<float>(m_stack[U(s)]))
                                              : Tr("Sitting Out"));
            dc->SetTextColor(kWhite);
            if (m_roundBet[U(s)] > 0.001)
                dc->TextOut(m_betTextPos[U(s)].x, m_betTextPos[U(s)].y, FormatMoney(m_roundBet[U(s)]));
        }
        if (s == m_SeatOnTurn) DrawTurnHighlight(dc);
    }
}

void CDrawPoker::DrawTurnHighlight(CDC* dc) {
    if (m_Phase >= 8 || m_SeatOnTurn < 1 || m_SeatOnTurn > m_PlayerCount) return;
    const CPoint a = m_seatPos[U(m_SeatOnTurn)];
    Show(m_activePanelPicture, dc, CPoint(a.x - 7, a.y - 4));
}

std::string CDrawPoker::LabelText(int kind, float amount) {
    switch (kind) {
    case 9:
        return Tr("Check");
    case 10:
        return Tr("Pass");
    case 11: {
        const int n = static_cast<int>(amount + 0.001f);
        return IntToStr(n) + " " + CMain::TrCount(n, "Card", "Cards");
    }
    case 12:
        return Tr("Muck");
    default:
        return table::ChipActionLabel(kind, amount);
    }
}

void CDrawPoker::ShowActionLabel(int seat, int kind, float amount) {
    m_labelOn = true;
    m_labelSeat = seat;
    m_labelKind = kind;
    m_labelAmount = amount;
    InvalidateLabel(seat);
}

void CDrawPoker::DrawActionLabel(CDC* dc, int seat, int kind, float amount) {
    m_labelOn = true;
    m_labelSeat = seat;
    m_labelKind = kind;
    m_labelAmount = amount;
    if (!dc || seat < 1 || seat > m_PlayerCount) return;
    SelectFontSize(dc, -11);
    tabledraw::DrawWhiteBalloon(dc, m_labelPos[U(seat)], LabelText(kind, amount), OPAQUE);
    dc->SetBkMode(TRANSPARENT);
}

// ---- shown hands ---------------------------------------------------------------------------------

void CDrawPoker::DrawHandName(int seat, CDC* dc) {
    if (seat < 1 || seat > m_PlayerCount) return;
    Hand h = SeatHand(seat);
    if (h[1] == 0) return;
    const std::string name = Tr(HandName(h));
    const CSize size = dc->GetTextExtent(name);
    const int x = m_itemTarget[U(FirstSlot(seat) + 2)].x + m_CardWidth / 2;
    const int fifth = m_itemTarget[U(FirstSlot(seat) + 4)].y;
    const int y = m_seatPos[U(seat)].y > 100 ? fifth - 2 * size.cy - 3 : fifth + m_CardHeight + 2;
    dc->TextOut(x - size.cx / 2, y, name);
    DrawCardLine(x, y + size.cy, h, dc);
}

void CDrawPoker::DrawCardLine(int x, int y, const Hand& h, CDC* dc) {
    int total = 4;
    for (int k = 1; k <= 5; ++k) {
        const int suit = h[U(k)] / 100;
        const int pw = suit >= 1 && suit <= 4 ? m_suitPicture[U(suit)].m_Width : 0;
        total += dc->GetTextExtent(poker::RankLabel(h[U(k)] % 100)).cx + pw;
    }
    int offset = x < 30 ? 0 : -total / 2;
    for (int k = 1; k <= 5; ++k) {
        const std::string text = poker::RankLabel(h[U(k)] % 100);
        const CSize ts = dc->GetTextExtent(text);
        dc->TextOut(x + offset, y, text);
        offset += ts.cx + 1;
        const int suit = h[U(k)] / 100;
        if (suit < 1 || suit > 4) continue;
        CPicture& p = m_suitPicture[U(suit)];
        if (p.m_Width > 0)
            p.Show(dc, CRect(x + offset, y + ts.cy - p.m_Height, x + offset + p.m_Width, y + ts.cy));
        offset += p.m_Width + 1;
    }
}

// ---- the buttons ---------------------------------------------------------------------------------

std::string CDrawPoker::DrawButtonText() const {
    int n = 0;
    for (int k = 1; k <= 5; ++k)
        if (m_drawMark[U(k)]) ++n;
    if (n == 0) return Tr("Change 0 Cards");
    return Tr("Change ") + IntToStr(n) + CMain::TrCount(n, " Card", " Cards");
}

void CDrawPoker::DrawButtonBar(CDC* dc) {
    const auto& b = m_buttonPos;
    const float amount = static_cast<float>(m_sliderAmount);
    if (CanShowCards()) {
        DrawButton(dc, b[1], Tr("Show"), 1);
        DrawButton(dc, b[2], Tr("Muck"), 1);
    }
    if (CanPayAnte()) DrawButton(dc, b[1], Tr("Pay Ante") + " " + FormatMoney(static_cast<float>(m_ante)), 1);
    if (CanSitOut()) DrawButton(dc, b[2], Tr("Sit Out"), 1);
    if (IsSittingOut()) DrawButton(dc, b[0], Tr("I'm Back"), 1);
    if (CanStart()) DrawButton(dc, b[0], Tr("Start"), 1);
    if (CanBet()) DrawButton(dc, b[3], Tr("Bet") + " " + FormatMoney(amount), 1);
    if (CanCheck()) DrawButton(dc, b[4], Tr("Check"), 1);
    if (CanRaise()) DrawButton(dc, b[3], Tr("Raise") + " " + FormatMoney(amount), 1);
    if (CanCallWithoutRaise()) DrawButton(dc, b[1], Tr("Call"), 1);
    if (CanFoldWithoutRaise()) DrawButton(dc, b[2], Tr("Fold"), 2);
    if (CanCall()) DrawButton(dc, b[4], Tr("Call"), 1);
    if (CanFold()) DrawButton(dc, b[5], Tr("Fold"), 2);
    if (CanChangeCards()) DrawButton(dc, b[0], DrawButtonText(), 1);
}

void CDrawPoker::DrawButton(CDC* dc, CPoint at, const std::string& text, int style) {
    const CRect r(at, ButtonSize());
    CPicture& picture = style == 2 ? m_buttonRedPicture : m_buttonPicture;
    if (picture.m_Width > 0) picture.Show(dc, r);
    // The button pictures are dark: their captions are white.
    const COLORREF before = dc->SetTextColor(kWhite);
    tabledraw::DrawButtonCaption(dc, r, text);
    dc->SetTextColor(before);
}
