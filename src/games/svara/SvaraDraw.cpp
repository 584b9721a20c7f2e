// The drawing of the Svara table: its pictures, the layout of the ten places (and the smaller
// tables moved onto them), the painting of the whole table, the buttons, the action label and the
// hand-value badges, and the bet panel's repaint.
#include <algorithm>
#include <string>

#include "games/TableDrawing.h"
#include "games/svara/Svara.h"

namespace {

using table::U;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr CPoint kDeck{0, 70};

// The ten places, clockwise from the bottom centre: the name plate, the action label, the first
// card (the others 15 and 30 pixels right of it), the bet chips and the bet amount.
struct Place {
    CPoint panel, label, card, chip, betText;
};
constexpr Place kPlaces[11] = {
    {},
    {{346, 465}, {361, 400}, {343, 425}, {360, 371}, {360, 386}},
    {{188, 465}, {188, 400}, {185, 425}, {236, 371}, {236, 386}},
    {{30, 452}, {30, 387}, {27, 412}, {120, 371}, {120, 386}},
    {{30, 280}, {30, 215}, {27, 240}, {120, 240}, {159, 244}},
    {{30, 40}, {30, 85}, {27, 46}, {120, 130}, {90, 142}},
    {{188, 27}, {188, 72}, {185, 33}, {225, 130}, {195, 142}},
    {{346, 27}, {346, 72}, {343, 33}, {377, 130}, {347, 142}},
    {{513, 27}, {513, 72}, {510, 33}, {528, 130}, {498, 142}},
    {{680, 40}, {680, 85}, {677, 46}, {650, 130}, {620, 142}},
    {{680, 275}, {680, 230}, {677, 235}, {630, 240}, {628, 197}},
};

// Smaller tables: seat <- place, copied in this order (each place is read before it is written).
struct Move {
    int seat, place;
};
constexpr Move kSix[] = {{2, 4}, {3, 5}, {4, 7}, {5, 9}, {6, 10}};
constexpr Move kFour[] = {{2, 4}, {3, 7}, {4, 10}};
constexpr Move kTwo[] = {{2, 7}};

constexpr const char* kChipFiles[14] = {"0.01", "0.05", "0.25c", "1",     "5",      "25",     "100",
                                        "500",  "1000", "5000",  "25000", "100000", "500000", "1000000"};
constexpr double kChipValues[14] = {0.01, 0.05, 0.25, 1,     5,      25,     100,
                                    500,  1000, 5000, 25000, 100000, 500000, 1000000};

std::string AppFile(const std::string& relative) {
    return CMain::GetAppDir() + relative;
}

void ShowNatural(const CPicture& picture, CDC* dc, CPoint at) {
    const_cast<CPicture&>(picture).Show(dc,
                                        CRect(at.x, at.y, at.x + picture.m_Width, at.y + picture.m_Height));
}

} // namespace

// ---- pictures and layout -----------------------------------------------------------------------

void CSvara::LoadTablePictures() {
    m_picSit.Load(AppFile("files/poker/buttons/b_sit.gif"));
    m_picButtonRed.Load(AppFile("files/poker/buttons/button_red.jpg"));
    m_picButton.Load(AppFile("files/poker/buttons/button.jpg"));
    m_picDealer.Load(AppFile("files/poker/dealer.gif"));
    m_picInfoBackAct.Load(AppFile("files/poker/info_back_act.gif"));
    m_picPostavka.Load(AppFile("files/poker/postavka.gif"));
    for (int i = 0; i < 14; ++i)
        m_picChip[U(i)].Load(AppFile(std::string("files/poker/chips/") + kChipFiles[i] + ".gif"));
    m_picSlider.Load(AppFile("files/poker/scrooler.jpg"));
    m_picSliderLeft.Load(AppFile("files/poker/scrooler_l.jpg"));
    m_picSliderRight.Load(AppFile("files/poker/scrooler_r.jpg"));
    m_picKnob.Load(AppFile("files/poker/scroolerline.jpg"));
    m_picPoints[3].Load(AppFile("files/svara/eq_points.gif"));
    m_picPoints[1].Load(AppFile("files/svara/win_points.gif"));
    m_picPoints[2].Load(AppFile("files/svara/lose_points.gif"));
    m_picPoints[0].Load(AppFile("files/svara/n_points.gif"));
    // Every seat's plate now: a table's seat count is known only at its set-up.
    for (int s = 1; s < kSeatSlots; ++s)
        m_seatPanel[U(s)].Load(AppFile("files/poker/uinfo/info_back" + IntToStr(s) + ".gif"));
}

int CSvara::PlaceOfSeat(int seat) const {
    if (seat < 1 || seat > 10) return 0;
    if (m_PlayerCount == 2) return seat == 1 ? 1 : seat == 2 ? 7 : seat;
    if (m_PlayerCount == 4) {
        static constexpr int kPlaces4[5] = {0, 1, 4, 7, 10};
        return seat <= 4 ? kPlaces4[seat] : seat;
    }
    if (m_PlayerCount == 6) {
        static constexpr int kPlaces6[7] = {0, 1, 4, 5, 7, 9, 10};
        return seat <= 6 ? kPlaces6[seat] : seat;
    }
    return seat;
}

void CSvara::LayOutSeats() {
    for (int s = 1; s <= 10; ++s) {
        const Place& p = kPlaces[s];
        m_seatPos[U(s)] = p.panel;
        m_labelPos[U(s)] = p.label;
        for (int c = 0; c < 3; ++c)
            m_itemTarget[U(3 * s - 2 + c)] = CPoint(p.card.x + 15 * c, p.card.y);
        m_pileRest[U(s)] = m_pileCurrent[U(s)] = p.chip;
        m_pileStackPoint[U(s)] = p.betText;
    }
    m_pileRest[0] = m_pileCurrent[0] = m_pileStackPoint[0] = CPoint(-500, -500);
    m_pileRest[svara::kFlyingPile] = m_pileCurrent[svara::kFlyingPile] =
        m_pileStackPoint[svara::kFlyingPile] = CPoint(-500, -500);
    m_itemTarget[0] = kDeck;

    std::span<const Move> moves;
    if (m_PlayerCount == 6) moves = kSix;
    if (m_PlayerCount == 4) moves = kFour;
    if (m_PlayerCount == 2) moves = kTwo;
    for (const Move& m : moves)
        CopySeatLayout(m.seat, m.place);

    for (int s = 1; s <= 10; ++s) {
        // The view's name hover and the chat balloons read these.
        m_NamePos[U(s)] = CPoint(m_seatPos[U(s)].x, m_seatPos[U(s)].y - 2);
        m_BalloonPos[U(s)] = m_labelPos[U(s)];
    }
    m_localCardPoint = m_itemTarget[1];
}

int CSvara::CopySeatLayout(int destination, int source) {
    if (destination < 1 || destination > 10 || source < 1 || source > 10) return destination;
    const auto d = U(destination), s = U(source);
    m_labelPos[d] = m_labelPos[s];
    m_seatPos[d] = m_seatPos[s];
    for (int c = 0; c < 3; ++c)
        m_itemTarget[U(3 * destination - 2 + c)] = m_itemTarget[U(3 * source - 2 + c)];
    m_pileRest[d] = m_pileRest[s];
    m_pileStackPoint[d] = m_pileStackPoint[s];
    m_pileCurrent[d] = m_pileCurrent[s];
    return destination;
}

// ---- the painting ------------------------------------------------------------------------------

void CSvara::DrawCards(CDC* dc) {
    const int n = m_PlayerCount;
    if (n != 2 && n != 4 && n != 6 && n != 10) return;
    auto draw = [&](int slot) {
        if (slot < 1 || slot >= svara::kSlots || m_cardCode[U(slot)] <= 0) return;
        const CPoint at = m_ItemPos[U(slot)];
        if (at.x == m_itemTarget[0].x || at.y == m_itemTarget[0].y) return; // still on the deck
        // A watcher's seat 1 is another player's: its faces wait for the showdown.
        const bool hidden = m_Watching && slot <= 3 && m_phase < 5;
        if (m_OpenCards == 1 && !hidden)
            tabledraw::ShowPicture(m_slotPicture[U(slot)], dc, at, 57, 80);
        else if (!m_faceUp[U(slot)] || hidden)
            tabledraw::ShowPicture(m_slotPicture[0], dc, at, 40, 56);
        else
            tabledraw::ShowPicture(m_slotPicture[U(slot)], dc, at, m_CardWidth, m_CardHeight);
    };
    // The bottom, the left and the right first, each seat's third card on top; then the top row
    // from the right, each seat's first card on top, over everything else.
    for (int slot = 1; slot <= 3 * n; ++slot) {
        const int place = PlaceOfSeat((slot + 2) / 3);
        if (place <= 4 || place == 10) draw(slot);
    }
    for (int slot = 3 * n; slot >= 1; --slot) {
        const int place = PlaceOfSeat((slot + 2) / 3);
        if (place >= 5 && place <= 9) draw(slot);
    }
}

void CSvara::DrawButton(CDC* dc, const TableButton& b) {
    if (!b.picture) return;
    ShowNatural(*b.picture, dc, b.at);
    if (b.caption.empty()) return;
    // Our buttons are dark: their captions are light, as at the poker tables.
    dc->SetTextColor(b.picture == &m_picButtonRed ? kWhite : RGB(255, 236, 170));
    tabledraw::DrawButtonCaption(
        dc, CRect(b.at.x, b.at.y, b.at.x + b.picture->m_Width, b.at.y + b.picture->m_Height), b.caption);
}

void CSvara::Draw(CDC* dc) {
    if (!dc) return;
    const int n = std::clamp(m_PlayerCount, 0, 10);

    ShowNatural(m_picPostavka, dc, m_stakePos);
    SelectFontSize(dc, -11);
    dc->SetTextColor(kWhite);
    dc->SetBkMode(TRANSPARENT);

    DrawCards(dc);
    DrawChipPiles(dc);
    dc->SetTextColor(kWhite);
    dc->TextOut(m_potPoint.x, m_potPoint.y, FormatMoney(m_pot));

    for (int s = 1; s <= n; ++s) {
        const CPoint at = m_seatPos[U(s)];
        ShowNatural(m_seatPanel[U(s)], dc, CPoint(at.x - 7, at.y - 4));
        if (m_seatState[U(s)] <= 0) continue;
        dc->SetTextColor(kWhite);
        dc->TextOut(at.x, at.y - 2, m_Name[U(s)]);
        dc->SetTextColor(kBlack);
        dc->TextOut(at.x, at.y + 15, m_seatState[U(s)] > 1 ? FormatMoney(m_money[U(s)]) : Tr("Sitting Out"));
        dc->SetTextColor(kWhite);
        if (m_bet[U(s)] > 0.001f)
            dc->TextOut(m_pileStackPoint[U(s)].x, m_pileStackPoint[U(s)].y, FormatMoney(m_bet[U(s)]));
    }

    dc->SetTextColor(kBlack);
    SelectFontSize(dc, -13);
    DrawPotChips(dc);
    if (m_SeatOnTurn >= 1 && m_SeatOnTurn <= n) {
        const CPoint at = m_seatPos[U(m_SeatOnTurn)];
        ShowNatural(m_picInfoBackAct, dc, CPoint(at.x - 7, at.y - 4));
    }
    if (m_dealerShown && m_dealer >= 1 && m_dealer <= n) {
        const CPoint at = m_seatPos[U(m_dealer)];
        ShowNatural(m_picDealer, dc, CPoint(at.x + 78, at.y + 3));
    }
    if (m_Online && !m_TableCreator && !m_seated)
        for (int s = 1; s <= n; ++s)
            if (IsFreeSeat(s)) {
                const CPoint at = m_seatPos[U(s)];
                ShowNatural(m_picSit, dc, CPoint(at.x + 70, at.y - 10));
            }

    // Seat 1's controls: exactly what a click can press; the slider's track and knob under them.
    if (SliderOffered()) {
        ShowNatural(m_picSlider, dc, m_sliderPos);
        ShowNatural(m_picKnob, dc, CPoint(m_knobPos.x + m_sliderKnob, m_knobPos.y));
    }
    for (const TableButton& b : OfferedButtons())
        DrawButton(dc, b);

    dc->SetTextColor(kBlack);
    SelectFontSize(dc, -13);
    dc->SetBkMode(TRANSPARENT);
    for (int s = 1; s <= n; ++s)
        if (m_seatState[U(s)] == 3) DrawHandValueBadge(dc, s);

    // Into the paint's own context: a second context on the window would be painted over.
    if (m_labelShown) DrawActionLabel(dc, m_labelSeat, m_labelAction, m_labelAmount);

    if (m_Online) {
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(kBlack);
        DrawPlayerInfo(dc, "Svara");
        SelectFontSize(dc, -11);
        for (int s = 1; s <= n; ++s)
            if (!m_ChatText[U(s)].empty()) DrawTextLines(dc, s, m_ChatText[U(s)]);
    }
}

void CSvara::DrawChip(double value, int x, int y, CDC* dc) {
    for (int i = 0; i < 14; ++i)
        if (value == kChipValues[i]) {
            const CPicture& size = m_picChip[3];
            m_picChip[U(i)].Show(dc, CRect(x + 20, y - 20, x + 20 + size.m_Width, y - 20 + size.m_Height));
            return;
        }
}

// ---- the action label and the hand-value badges ------------------------------------------------

std::string CSvara::ActionLabelText(int kind, float amount) const {
    switch (kind) {
    case 3:
        return Tr("Bet Blind") + " " + FormatMoney(amount);
    case 4:
        return Tr("Double Blind");
    default:
        return table::ChipActionLabel(kind, amount);
    }
}

void CSvara::DrawActionLabel(CDC* dc, int seat, int kind, float amount) {
    m_labelShown = true;
    m_labelSeat = seat;
    m_labelAction = kind;
    m_labelAmount = amount;
    if (seat < 1 || seat > 10) return;
    // Called by the actions as they act: the label shows at the next paint.
    if (!dc) {
        RepaintLabelArea(seat);
        return;
    }
    SelectFontSize(dc, -11);
    dc->SetBkColor(kWhite);
    dc->SetTextColor(kBlack);
    dc->SelectPen(CPen(PS_SOLID, 1, kBlack));
    dc->SelectBrush(CBrush(kWhite));
    tabledraw::DrawBalloon(dc, m_labelPos[U(seat)], ActionLabelText(kind, amount));
    SelectFontSize(dc, -13);
    dc->SetBkMode(TRANSPARENT);
}

void CSvara::DrawHandValueBadge(CDC* dc, int seat) {
    if (!dc || seat < 1 || seat > 10) return;
    const int value = m_handValue[U(seat)];
    if (value <= 0) return;
    int badge = -1;
    if (m_phase == 2 || m_phase == 3) {
        // A watcher's seat 1 is another player's hand.
        if (seat == 1 && m_inHand[1] && !m_Watching) badge = 0;
    } else if (m_phase > 3) {
        if (m_inHandCount == 1) {
            if (seat == 1 && m_inHand[1]) badge = 1;
        } else if (m_inHandCount > 1 && m_phase > 4 && m_inHand[U(seat)]) {
            badge = !m_isWinner[U(seat)] ? 2 : m_winnerCount >= 2 ? 3 : 1;
        }
    }
    if (badge < 0) return;
    const CPicture& picture = m_picPoints[U(badge)];
    const CPoint at(m_seatPos[U(seat)].x - 20, m_seatPos[U(seat)].y + 5);
    ShowNatural(picture, dc, at);
    const std::string text = IntToStr(value);
    const CSize size = dc->GetTextExtent(text);
    dc->TextOut(at.x + picture.m_Width / 2 - size.cx / 2, at.y + picture.m_Height / 2 - size.cy / 2, text);
}

void CSvara::RepaintBetPanel(bool erase) {
    InvalidateRect(CRect(m_stakePos.x, m_stakePos.y, m_stakePos.x + m_picPostavka.m_Width,
                         m_stakePos.y + m_picPostavka.m_Height),
                   erase);
}
