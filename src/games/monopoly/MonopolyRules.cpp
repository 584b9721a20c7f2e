// Monopoly's rules, plain code without a view: the board table, the dice and the turn flow, landing
// on a square, buying and paying, the luck cards, building and mortgages, bankruptcy and the game
// end, and the plain answers to the prompts.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/Main.h"
#include "common/TrKey.h"
#include "dialogs/GameStatistics.h"
#include "games/monopoly/Monopoly.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/Types.h"

namespace {
using table::U;
using namespace monopoly;

constexpr std::array<int, kSquares + 1> kMonopolyPrice{
    0, 0,   100, 110, 130, 150, 140, 0,   190, 0,   200, 210, 230, 0,   150, 280, 300, 340, 0,
    0, 330, 360, 400, 150, 420, 0,   470, 0,   200, 530, 550, 580, 150, 0,   600, 650, 0};
constexpr std::array<int, 3> kMonopolyGroup1{2, 3, 4};
constexpr std::array<int, 2> kMonopolyGroup2{6, 8};
constexpr std::array<int, 2> kMonopolyGroup3{11, 12};
constexpr std::array<int, 3> kMonopolyGroup4{15, 16, 17};
constexpr std::array<int, 3> kMonopolyGroup5{20, 21, 22};
constexpr std::array<int, 2> kMonopolyGroup6{24, 26};
constexpr std::array<int, 3> kMonopolyGroup7{29, 30, 31};
constexpr std::array<int, 2> kMonopolyGroup8{34, 35};
constexpr std::array<int, 4> kMonopolyStations{5, 14, 23, 32};
constexpr std::array<int, 2> kMonopolyUtilities{10, 28};

// Click rectangle (l, t, r, b), owner mark, build mark, sell mark, check mark of squares 1..36.
struct MonopolySquareSpots {
    int l, t, r, b;
    CPoint owner, plus, minus, check;
};
constexpr std::array<MonopolySquareSpots, kSquares> kMonopolySpots{{
    {24, 379, 145, 500, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {24, 345, 164, 378, {152, 356}, {150, 347}, {151, 370}, {120, 352}},
    {24, 311, 164, 344, {152, 322}, {150, 313}, {151, 336}, {120, 318}},
    {24, 277, 164, 310, {152, 288}, {150, 279}, {151, 302}, {120, 284}},
    {24, 243, 164, 276, {152, 254}, {150, 245}, {151, 268}, {120, 250}},
    {24, 209, 164, 242, {152, 220}, {150, 211}, {151, 234}, {120, 216}},
    {24, 175, 164, 208, {152, 186}, {150, 177}, {151, 200}, {120, 182}},
    {24, 141, 164, 174, {152, 152}, {150, 143}, {151, 166}, {120, 148}},
    {24, 21, 145, 140, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {146, 21, 179, 159, {167, 143}, {0, 0}, {0, 0}, {153, 116}},
    {180, 21, 213, 159, {193, 143}, {201, 145}, {182, 148}, {187, 116}},
    {214, 21, 247, 159, {227, 143}, {235, 145}, {216, 148}, {221, 116}},
    {248, 21, 281, 159, {261, 143}, {269, 145}, {250, 148}, {255, 116}},
    {282, 21, 315, 159, {295, 143}, {303, 145}, {284, 148}, {289, 116}},
    {316, 21, 349, 159, {329, 143}, {337, 145}, {318, 148}, {323, 116}},
    {350, 21, 383, 159, {363, 143}, {371, 145}, {352, 148}, {357, 116}},
    {384, 21, 417, 159, {397, 143}, {405, 145}, {386, 148}, {391, 116}},
    {418, 21, 451, 159, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {452, 21, 573, 141, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {433, 142, 573, 174, {440, 152}, {438, 143}, {439, 166}, {459, 149}},
    {433, 176, 573, 208, {440, 186}, {438, 177}, {439, 200}, {459, 183}},
    {433, 210, 573, 242, {440, 220}, {438, 211}, {439, 234}, {459, 217}},
    {433, 244, 573, 276, {440, 254}, {438, 245}, {439, 268}, {459, 251}},
    {433, 278, 573, 310, {440, 288}, {438, 279}, {439, 302}, {459, 285}},
    {433, 312, 573, 344, {440, 322}, {438, 313}, {439, 336}, {459, 319}},
    {433, 346, 573, 378, {440, 356}, {438, 347}, {439, 370}, {459, 353}},
    {452, 379, 573, 500, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {418, 360, 451, 500, {423, 362}, {0, 0}, {0, 0}, {425, 385}},
    {384, 360, 417, 500, {397, 362}, {405, 364}, {386, 367}, {391, 385}},
    {350, 360, 383, 500, {363, 362}, {371, 364}, {352, 367}, {357, 385}},
    {316, 360, 349, 500, {329, 362}, {337, 364}, {318, 367}, {323, 385}},
    {282, 360, 315, 500, {295, 362}, {303, 364}, {284, 367}, {289, 385}},
    {248, 360, 281, 500, {261, 362}, {269, 364}, {250, 367}, {255, 385}},
    {214, 360, 247, 500, {227, 362}, {235, 364}, {216, 367}, {221, 385}},
    {180, 360, 213, 500, {193, 362}, {201, 364}, {182, 367}, {187, 385}},
    {146, 360, 179, 500, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
}};
// Pawn places along the square's line, for one, two, three and four pawns.
constexpr std::array<int, 10> kMonopolyPawnOffset{0, -13, 13, -26, 0, 26, -39, -13, 13, 39};

// The luck cards' English texts, in text order.
constexpr std::array<const char*, 19> kMonopolyLuckTexts = TrKeys(
    "Pay (r1) or take another luck!", "Pay", "Take",
    "You have made a reconstruction!You have paid (r1) for each shop and (r2) for each supermarket. You "
    "paid:(r3)",
    "You made donation to a hospital (r)!", "You bought diamond nackless to your girlfriend! You paid:(r)",
    "You had lost a poker game with the other players.You paid (pp) of your cash to each one of them.You "
    "paid : (r)",
    "You won at poker game (r) from (pl)",
    "You have made a good deal! You did increase your capital with (pp).You won (r)",
    "You recieved (r) from your uncle's will!", "You won from the LOTTO (r)!",
    "You won a prize for a businessman of the year.You won (r).",
    "You have a birthday!Each player make's you a gift of (r1).You won (r2)",
    "You make a birthdaygift to (pl) of (r)!",
    "You are going to the sauna to lose some weight! You are receiving Start Bonus!",
    "You missed your train station and now you are going to Rail Station East.", "Go to Start.",
    "You have unpaid tax duty.You are going to the Jail!", "You won card for going out of Jail");

// The one-button prompts the OK button closes.
bool MonopolyClosesWithOk(int code) {
    constexpr std::array<int, 20> codes{101,  201,  501,  701,  801,  901,  1001, 1101, 1201, 1301,
                                        1401, 1501, 1601, 1701, 5001, 5201, 5301, 6001, 6201, 6301};
    return std::find(codes.begin(), codes.end(), code) != codes.end() ||
           (code > 10000 && code < 20000 && code % 100 == 1);
}

std::string MonopolyInt(int v) {
    return CMain::IntToStr(v);
}
} // namespace

// ---- money and the board's facts ---------------------------------------------------------------

Money monopoly::Scaled(Money m, double rate) {
    return Money{std::llround(static_cast<double>(m.cents) * rate)};
}

Money monopoly::RoundedBalance(double units) {
    const std::string text = FormatMoney(static_cast<float>(units));
    // The text is an optional "-", digits, "." and two digits; read it back exactly.
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    std::int64_t whole = 0;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && whole < (std::int64_t{1} << 50)) {
        whole = whole * 10 + (text[i] - '0');
        ++i;
        digits = true;
    }
    if (!digits || i + 3 != text.size() || text[i] != '.' || text[i + 1] < '0' || text[i + 1] > '9' ||
        text[i + 2] < '0' || text[i + 2] > '9')
        return Money{std::llround(units * 100.0)};
    const std::int64_t cents = whole * 100 + (text[i + 1] - '0') * 10 + (text[i + 2] - '0');
    return Money{negative ? -cents : cents};
}

int monopoly::PromptCents(double units) {
    // A hair toward the amount's side, so that float noise below a hundredth does not cut it.
    const double c = units * 100.0 + (units < 0 ? -1e-6 : 1e-6);
    if (c >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (c <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(c);
}

SquareKind monopoly::KindOf(int q) {
    switch (q) {
    case 1:
        return SquareKind::Start;
    case 5:
    case 14:
    case 23:
    case 32:
        return SquareKind::Station;
    case 10:
    case 28:
        return SquareKind::Utility;
    case 7:
    case 36:
        return SquareKind::Luck;
    case 9:
        return SquareKind::NoParking;
    case 13:
        return SquareKind::CapitalTax;
    case 25:
        return SquareKind::CashTax;
    case 18:
    case 33:
        return SquareKind::Casino;
    case 19:
        return SquareKind::Jail;
    case 27:
        return SquareKind::Parking;
    default:
        return SquareKind::Street;
    }
}

int monopoly::GroupOf(int q) {
    for (int g = 1; g <= kUtilityGroup; ++g)
        for (int s : GroupSquares(g))
            if (s == q) return g;
    return 0;
}

std::span<const int> monopoly::GroupSquares(int group) {
    switch (group) {
    case 1:
        return kMonopolyGroup1;
    case 2:
        return kMonopolyGroup2;
    case 3:
        return kMonopolyGroup3;
    case 4:
        return kMonopolyGroup4;
    case 5:
        return kMonopolyGroup5;
    case 6:
        return kMonopolyGroup6;
    case 7:
        return kMonopolyGroup7;
    case 8:
        return kMonopolyGroup8;
    case kStationGroup:
        return kMonopolyStations;
    case kUtilityGroup:
        return kMonopolyUtilities;
    default:
        return {};
    }
}

// ---- the board table ---------------------------------------------------------------------------

void CMonopoly::InitBoardTable() {
    for (int i = 1; i <= kSquares; ++i)
        m_bBuildable[U(i)] = GroupOf(i) >= 1 && GroupOf(i) <= 8 ? 1 : 0;
    for (int i = 1; i <= kSquares; ++i)
        if (kMonopolyPrice[U(i)] > 0) m_fPrice[U(i)] = Money::Units(kMonopolyPrice[U(i)]);
    for (int i = 1; i <= kSquares; ++i) {
        const int quarter = i < 9 ? 50 : i < 18 ? 100 : i < 27 ? 150 : 200;
        m_fBuildPrice[U(i)] = m_bBuildable[U(i)] ? Money::Units(quarter) : Money{};
        auto& rent = m_fRentTable[U(i)];
        rent.fill(Money{});
        m_fRent[U(i)] = Money{};
        if (!m_bBuildable[U(i)]) continue;
        const int base = kMonopolyPrice[U(i)] / 11;
        rent[0] = Money::Units(base);
        rent[1] = Money::Units(2 * base);
        for (int k = 2; k <= 6; ++k)
            rent[U(k)] = Money::Units((i + 2 * base) * (k - 1) + 2 * base);
    }
    for (int s : kMonopolyStations)
        m_fRentTable[U(s)] = {Money::Units(25), Money::Units(50), Money::Units(100), Money::Units(200)};
    for (int s : kMonopolyUtilities)
        m_fRentTable[U(s)] = {Money::Units(5), Money::Units(12)};
}

void CMonopoly::InitSquareGeometry() {
    for (int i = 1; i <= kSquares; ++i) {
        CPoint c;
        if (i == 1)
            c = CPoint(83, 440);
        else if (i <= 8)
            c = CPoint(83, 362 - 34 * (i - 2));
        else if (i == 9)
            c = CPoint(82, 80);
        else if (i <= 18)
            c = CPoint(164 + 34 * (i - 10), 80);
        else if (i == 19)
            c = CPoint(517, 80);
        else if (i <= 26)
            c = CPoint(517, 158 + 34 * (i - 20));
        else if (i == 27)
            c = CPoint(517, 440);
        else
            c = CPoint(435 - 34 * (i - 28), 440);
        auto& g = m_SquareGeometry[U(i)];
        for (std::size_t k = 0; k < g.size(); ++k) {
            const int d = kMonopolyPawnOffset[k];
            if (i <= 8)
                g[k] = CPoint(c.x + d, c.y);
            else if (i <= 18)
                g[k] = CPoint(c.x, c.y + d);
            else if (i <= 26)
                g[k] = CPoint(c.x - d, c.y);
            else
                g[k] = CPoint(c.x, c.y - d);
        }
        const MonopolySquareSpots& spot = kMonopolySpots[U(i - 1)];
        m_rcSquare[U(i)] = CRect(spot.l, spot.t, spot.r, spot.b);
        m_pptOwnerMark[U(i)] = spot.owner;
        m_pptPlusMark[U(i)] = spot.plus;
        m_pptMinusMark[U(i)] = spot.minus;
        m_ptCheckMark[U(i)] = spot.check;
    }
}

void CMonopoly::ArrangePawns(int square) {
    if (!IsSquare(square)) return;
    int n = 0;
    for (int s = 1; s <= kSeats; ++s)
        if (m_pnPosition[U(s)] == square) ++n;
    const int first = n == 1 ? 0 : n == 2 ? 1 : n == 3 ? 3 : 6;
    int k = 0;
    for (int s = 1; s <= kSeats; ++s)
        if (m_pnPosition[U(s)] == square) m_ptPawn[U(s)] = m_SquareGeometry[U(square)][U(first + k++)];
    const CPoint c = m_SquareGeometry[U(square)][0];
    const bool across = square <= 8 || (square >= 19 && square <= 26);
    if (across)
        Repaint(CRect(c.x - 52, c.y - 12, c.x + 52, c.y + 12), true);
    else
        Repaint(CRect(c.x - 12, c.y - 52, c.x + 12, c.y + 52), true);
}

void CMonopoly::ComputeCapital(int seat) {
    if (!IsSeat(seat)) return;
    Money capital = m_fMoney[U(seat)];
    for (int q = 1; q <= 35; ++q) {
        if (m_pnOwner[U(q)] != seat) continue;
        capital += m_bMortgaged[U(q)] ? Scaled(m_fPrice[U(q)], m_fMortgageRate) : m_fPrice[U(q)];
        if (m_pnBuildings[U(q)] > 0) capital += m_fBuildPrice[U(q)] * m_pnBuildings[U(q)];
    }
    m_fCapital[U(seat)] = capital;
}

void CMonopoly::UpdateStationRents(int seat) {
    int c = 0;
    for (int s : kMonopolyStations)
        if (m_pnOwner[U(s)] == seat && !m_bMortgaged[U(s)]) ++c;
    if (c > 0)
        for (int s : kMonopolyStations)
            if (m_pnOwner[U(s)] == seat && !m_bMortgaged[U(s)]) {
                m_fRent[U(s)] = m_fRentTable[U(s)][U(c - 1)];
                m_bOfferable[U(s)] = 1;
            }
    for (int s : kMonopolyStations)
        if (c == 4)
            m_bOfferable[U(s)] = 0;
        else if (m_pnOwner[U(s)] > 0)
            m_bOfferable[U(s)] = 1;
}

void CMonopoly::UpdateUtilityRents(int seat) {
    int c = 0;
    for (int s : kMonopolyUtilities)
        if (m_pnOwner[U(s)] == seat && !m_bMortgaged[U(s)]) ++c;
    if (c > 0)
        for (int s : kMonopolyUtilities)
            if (m_pnOwner[U(s)] == seat && !m_bMortgaged[U(s)]) {
                m_fRent[U(s)] = m_fRentTable[U(s)][U(c - 1)];
                m_bOfferable[U(s)] = 1;
            }
    if (c == 2)
        for (int s : kMonopolyUtilities)
            m_bOfferable[U(s)] = 0;
}

void CMonopoly::UpdateBuildOptions() {
    m_bCanSell.fill(0);
    m_bCanBuild.fill(0);
    for (int g = 1; g <= 8; ++g) {
        const auto group = GroupSquares(g);
        if (!GroupHeldWhole(group[0], 1)) continue;
        for (int s : group) {
            bool fewest = true, most = true;
            for (int o : group) {
                if (m_pnBuildings[U(s)] > m_pnBuildings[U(o)]) fewest = false;
                if (m_pnBuildings[U(s)] < m_pnBuildings[U(o)]) most = false;
            }
            m_bCanBuild[U(s)] = m_pnBuildings[U(s)] < 5 && fewest ? 1 : 0;
            m_bCanSell[U(s)] = m_pnBuildings[U(s)] > 0 && most ? 1 : 0;
        }
    }
}

bool CMonopoly::GroupHeldWhole(int square, int owner) const {
    const int g = GroupOf(square);
    if (g < 1 || g > 8 || owner < 1) return false;
    for (int s : GroupSquares(g))
        if (m_pnOwner[U(s)] != owner || m_bMortgaged[U(s)]) return false;
    return true;
}

bool CMonopoly::IsGroupComplete(int square) const {
    const int g = GroupOf(square);
    if (g < 1 || g > 8) return false;
    const int owner = m_pnOwner[U(square)];
    if (owner < 1) return false;
    for (int s : GroupSquares(g))
        if (m_pnOwner[U(s)] != owner) return false;
    return true;
}

bool CMonopoly::CanBuild(int square, int seat) const {
    const int g = GroupOf(square);
    if (g < 1 || g > 8 || m_pnBuildings[U(square)] >= 5) return false;
    for (int s : GroupSquares(g))
        if (m_pnOwner[U(s)] != seat || m_bMortgaged[U(s)] || m_pnBuildings[U(square)] > m_pnBuildings[U(s)])
            return false;
    return true;
}

bool CMonopoly::CanSellBuilding(int square, int seat) const {
    const int g = GroupOf(square);
    if (g < 1 || g > 8 || m_pnBuildings[U(square)] < 1) return false;
    for (int s : GroupSquares(g))
        if (m_pnOwner[U(s)] != seat || m_pnBuildings[U(square)] < m_pnBuildings[U(s)]) return false;
    return true;
}

// ---- dice and the turn flow --------------------------------------------------------------------

bool CMonopoly::AnyPersonSeat() const {
    for (int s = 2; s <= kSeats; ++s)
        if (m_SeatPerson[U(s)]) return true;
    return false;
}

bool CMonopoly::IsComputerSeat(int seat) const {
    return seat >= 2 && seat <= kSeats && !m_SeatPerson[U(seat)];
}

bool CMonopoly::ActsFor(int seat) const {
    return !m_Watching && (!m_Online || seat == 1 || (m_TableCreator && IsComputerSeat(seat)));
}

bool CMonopoly::SendsFor(int seat) const {
    return m_Online && !m_Watching &&
           ((seat == 1 && !m_bTakingHostsStep) || (m_TableCreator && IsComputerSeat(seat)) ||
            (m_TableCreator && seat == m_nTimeOutSendsFor));
}

bool CMonopoly::TurnClockRuns() const {
    return m_Online && !m_Watching && (AnyPersonSeat() || !m_TableCreator);
}

void CMonopoly::ThrowDice(int forcedValue) {
    const int value = forcedValue >= 0 ? std::min(forcedValue, 35) : Random(36);
    m_nDie1 = value / 6 + 1;
    m_nDie2 = value % 6 + 1;
    if (m_SoundOn == 1) m_Sound.Play(1111, "center", 0, 0);
    m_nStepsToGo = m_nDie1 + m_nDie2;
    InvalidateDice();
    m_TurnCountdown = m_TurnLimit;
    const int turn = m_SeatOnTurn;
    if (m_Online && !m_Watching) {
        const bool sent = m_TableCreator
                              ? (turn == 1 && (AnyPersonSeat() || m_bWatchersPresent)) || IsComputerSeat(turn)
                              : turn == 1 && !m_bTakingHostsStep;
        if (sent) SendGame("$|d|8|" + MonopolyInt(turn) + "|" + MonopolyInt(value));
        m_TurnCountdown = m_TurnLimit;
    }
    if (m_Online && !m_Watching && turn == 1 && !m_bStartNoticeSent) {
        SendGame("L");
        m_bStartNoticeSent = true;
    }
}

bool CMonopoly::ComputerStep(int seat) {
    if (!IsComputerSeat(seat) || m_nStepsToGo != 0) return false;
    const std::size_t s = U(seat);
    const bool throwReady = m_nMissTurns[s] == 0 && m_nJailTurns[s] == 0;
    if (throwReady && m_bComputerTurnDone) {
        if (IsBankrupt(seat)) {
            DeclareBankrupt(seat);
            return true;
        }
        if (m_fMoney[s] < Money{}) ComputerRaiseMoney(seat);
    }
    if (m_SeatOnTurn != seat || m_nStepsToGo != 0) return false;
    if (!m_bComputerTurnDone) ComputerTurn(seat);
    if (m_SeatOnTurn == seat && m_nStepsToGo == 0 && m_nMissTurns[s] == 0 && m_nJailTurns[s] == 0 &&
        m_fMoney[s] >= Money{} && m_bComputerTurnDone)
        ThrowDice(-1);
    return false;
}

void CMonopoly::BiddingStep() {
    if (m_bRetired) return;
    const int games = m_nGamesStarted;
    const auto stepEnded = [&] { return m_bRetired || games != m_nGamesStarted; };
    if (m_Online && m_TableCreator && m_bTurnStepsEnabled && m_Phase == 2 && !m_Watching &&
        m_bComputerSeat[2] && m_bComputerSeat[3] && m_bComputerSeat[4]) {
        m_bComputerSeat[2] = m_bComputerSeat[3] = m_bComputerSeat[4] = 0;
        StartGame();
        SendDealMessages();
        m_TurnCountdown = m_TurnLimit;
        if (m_pView) m_pView->Invalidate(false);
    }
    // While a bankruptcy is carried out (its boxes let the timers run) the turn logic waits.
    if (m_Phase != 1 || !m_bTurnStepsEnabled) return;
    if (!m_Online) {
        if (m_nStepsToGo > 0) MovePawn(m_SeatOnTurn, m_nStepsToGo);
        if (stepEnded()) return;
        if (ComputerStep(m_SeatOnTurn) || stepEnded()) return;
    } else if (!m_TableCreator) {
        if (m_nStepsToGo > 0 && m_SeatOnTurn == 1) {
            MovePawn(1, m_nStepsToGo);
            return;
        }
        if (!m_Watching && m_SeatOnTurn == 1 && m_bTurnStepsEnabled && m_TurnCountdown == 0) {
            bool ends = false;
            TimeOutActions(ends);
            if (ends || stepEnded()) return;
        }
    } else {
        const int turn = m_SeatOnTurn;
        if (m_nStepsToGo > 0 && (turn == 1 || IsComputerSeat(turn))) {
            MovePawn(turn, m_nStepsToGo);
            return;
        }
        if (turn == 1 && m_bTurnStepsEnabled && m_TurnCountdown == 0) {
            bool ends = false;
            TimeOutActions(ends);
            if (ends || stepEnded()) return;
        }
        if (IsComputerSeat(m_SeatOnTurn) && m_bTurnStepsEnabled)
            if (ComputerStep(m_SeatOnTurn) || stepEnded()) return;
    }
    JailAndMissStep();
}

void CMonopoly::TimeOutActions(bool& stepEnds) {
    stepEnds = true;
    const std::size_t one = 1;
    if (!m_Prompt.Empty() && m_Prompt.Buttons() == 1) {
        AnswerPrompt(1);
        m_TurnCountdown += m_TurnLimit / 10;
        return;
    }
    if (!m_Prompt.Empty() && m_Prompt.Buttons() == 2) {
        AnswerPrompt(2);
        m_TurnCountdown += m_TurnLimit / 10;
        return;
    }
    if (m_Prompt.Empty()) {
        if (IsBankrupt(1)) {
            DeclareBankrupt(1);
            return;
        }
        if (m_fMoney[one] < Money{}) {
            // The computer's money rules sell for the absent player, one step a call.
            ComputerRaiseMoney(1);
            return;
        }
        ++m_TimeoutCount;
        if (m_TimeoutCount >= m_TimeoutLimit) {
            if (m_pView) m_pView->LeaveTableOnTimeout();
            return;
        }
        if (m_nStepsToGo == 0 && m_nJailTurns[one] == 0 && m_nMissTurns[one] == 0) {
            ThrowDice(-1);
            MovePawn(1, m_nStepsToGo);
            return;
        }
    }
    stepEnds = false;
}

void CMonopoly::JailAndMissStep() {
    const int seat = m_SeatOnTurn;
    if (!IsSeat(seat) || !m_bInGame[U(seat)] || !ActsFor(seat)) return;
    const std::size_t s = U(seat);
    const auto mayAct = [&] {
        return m_SeatOnTurn == seat && m_nStepsToGo == 0 && (seat != 1 || m_Prompt.Empty());
    };
    if (m_nMissTurns[s] > 0 && mayAct()) {
        --m_nMissTurns[s];
        SendEndTurn(seat);
        NextPlayer();
        return;
    }
    if (m_nJailTurns[s] > 0 && !m_bJailCardAsked && m_nJailCardHolder == seat && mayAct()) {
        if (seat == 1) {
            PostPrompt(1802, 0, 0);
            m_bJailPayAsked = m_bJailCardAsked = 1;
        } else {
            ComputerUseJailCard(seat);
        }
    }
    if (m_nJailTurns[s] > 0 && !m_bJailPayAsked && mayAct()) {
        const Money guaranty = m_fJailGuaranty * m_nJailTurns[s];
        if (guaranty < m_fMoney[s]) {
            if (seat == 1) {
                PostPrompt(1702, 0, 0);
                m_bJailPayAsked = 1;
            } else {
                ComputerJailDecision(seat);
            }
        } else {
            if (seat == 1) PostPrompt(1701, 0, 0);
            if (--m_nJailTurns[s] == 0) InvalidateJailPortrait();
            m_bJailCardAsked = 0;
            SendEndTurn(seat);
            NextPlayer();
        }
    }
}

void CMonopoly::NextPlayer() {
    if (m_bRetired || SeatsInGame() < 2 || m_Phase != 1) return;
    m_TurnCountdown = m_TurnLimit;
    m_nPromptPage = 1;
    const int previous = m_SeatOnTurn;
    int next = IsSeat(previous) ? previous : kSeats;
    for (int tries = 0; tries < kSeats; ++tries) {
        next = NextSeat(next);
        if (m_bInGame[U(next)]) break;
    }
    m_SeatOnTurn = next;
    // A seat in debt takes back its own exchanges first: what they tie up must be free to sell.
    if (m_fMoney[U(next)] < Money{}) WithdrawOwnExchanges(next);
    if (!m_Online && next == 1 && m_Prompt.Empty() && IsBankrupt(1)) {
        const int games = m_nGamesStarted;
        DeclareBankrupt(1);
        if (m_bRetired || games != m_nGamesStarted) return;
        NextPlayer();
        return;
    }
    InvalidateSeatArrow(previous);
    InvalidateSeatArrow(next);
    if (next >= 2) {
        m_bComputerTurnDone = 0;
    } else {
        InvalidateSquareCard();
        InvalidatePrompt();
    }
    AgeOfferMemory(next);
}

int CMonopoly::CountedSeat() const {
    if (!m_Online || !m_TableCreator || m_Watching || m_bRetired) return 0;
    if (m_Phase == 2) {
        // The next game waits for every person's ready: a silent one is counted too.
        for (int s = 2; s <= kSeats; ++s)
            if (m_SeatPerson[U(s)] && !m_bComputerSeat[U(s)]) return s;
        return 0;
    }
    // While a bankruptcy is carried out (its boxes let the timers run) nobody's turn is counted.
    if (m_Phase != 1 || !m_bTurnStepsEnabled) return 0;
    const int seat = m_SeatOnTurn;
    return seat >= 2 && IsSeat(seat) && m_SeatPerson[U(seat)] && m_bInGame[U(seat)] ? seat : 0;
}

int CMonopoly::ReadyWait() {
    return 3 * GetDialogTimeout();
}

void CMonopoly::TimeOutSeat(int seat, int count) {
    if (seat != CountedSeat() || m_Phase == 2 || m_nStepsToGo > 0) return;
    PlayTimeOutStep(seat);
    // His own action may be on its way, made on a table the host's step has left: he gets the
    // host's table (and again after any of it that the host takes).
    m_SeatTables.TimedOut(seat);
}

void CMonopoly::PlayTimeOutStep(int seat) {
    const std::size_t s = U(seat);
    const Due due = DueOf(seat);
    const int at = m_pnPosition[s];
    const SquareKind kind = IsSquare(at) ? KindOf(at) : SquareKind::Start;
    const bool landing = due == Due::Landing || due == Due::Unknown;
    // As the seat's own time-out plays: a landing's draw made, an offer to buy left, the turn ended,
    // a stay in jail, a throw.
    if (landing && kind == SquareKind::Luck) {
        const int card = NextLuckCard();
        SendGame("$|l|" + MonopolyInt(seat) + "|" + MonopolyInt(card));
        TakeLuckCard(seat, card);
        return;
    }
    if (landing && kind == SquareKind::Casino) {
        int value = Random(51) - 30;
        if (value == 0) value = 1;
        SendGame("$|m|" + MonopolyInt(seat) + "|" + MonopolyInt(value));
        TakeCasino(seat, value);
        return;
    }
    int action = -1, value = 0;
    if (landing && kind == SquareKind::Jail && m_nJailTurns[s] == 0) {
        action = 0;
        value = Random(3) + 1;
    } else if (due == Due::TurnEnd || (landing && GroupOf(at) != 0 && m_pnOwner[U(at)] == 0)) {
        action = 10;
    } else if (IsBankrupt(seat)) {
        action = 9;
        value = 1;
    } else if (m_fMoney[s] < Money{}) {
        // In debt: one step of the computer's money rules, as his own time-out sells for him.
        m_nTimeOutSendsFor = seat;
        ComputerRaiseMoney(seat);
        m_nTimeOutSendsFor = 0;
        return;
    } else if (m_nJailTurns[s] > 0) {
        action = 7;
    } else if (m_nMissTurns[s] > 0) {
        action = 10;
    } else {
        action = 8;
        value = Random(36);
    }
    if (const std::string why = RefusedAction(action, seat, value); !why.empty()) {
        platform::Log("monopoly", "no time-out step for seat " + std::to_string(seat) + ": " + why);
        return;
    }
    SendGame("$|k|" + MonopolyInt(action) + "|" + MonopolyInt(seat) + "|" + MonopolyInt(value));
    TakeAction(action, seat, value);
}

void CMonopoly::RemoveSeat(int seat) {
    if (!IsSeat(seat) || !m_SeatPerson[U(seat)]) return;
    // The server takes him off the table; its word that he left gives the seat to the computer,
    // which plays the turn on from where it stands.
    SendGame(table::LastTimeOutRemoval("monopoly", seat, m_Name[U(seat)]));
}

void CMonopoly::TurnClockTick() {
    if (m_Online && m_TableCreator && !m_Watching && !m_bRetired) {
        m_SeatClock.Configure(m_TurnLimit, m_TimeoutLimit);
        m_SeatClock.Count(CountedSeat(), m_Phase == 2 ? ReadyWait() : 0);
        // A pause stretches the turn.
        if (m_TurnCountdown > m_TurnLimit) m_SeatClock.Pause(m_TurnCountdown);
        m_SeatClock.Tick(*this);
    }
    if (m_bRetired || !TurnClockRuns()) return;
    if (!m_Pause.empty()) InvalidatePauseNotice();
    if (m_TurnCountdown > 0) --m_TurnCountdown;
    if (m_TurnCountdown == 5 && m_Phase == 1 && m_SeatOnTurn == 1 && m_SoundOn == 1)
        m_Sound.Play(1113, "center", 0, 0);
    if (m_TurnCountdown == 0) BiddingStep();
    if (m_bRetired) return;
    InvalidateTurnClock();
}

unsigned CMonopoly::StepsWithWork() const {
    if (m_bRetired) return 0;
    // Online the throws and answers come from the table at any time; the bidding step is the only
    // one this game has.
    if (m_Online) return kBiddingWork;
    if (m_Phase != 1) return 0;
    if (m_SeatOnTurn != 1 || m_nStepsToGo > 0) return kBiddingWork;
    if (m_Prompt.Empty() && (m_nJailTurns[1] > 0 || m_nMissTurns[1] > 0)) return kBiddingWork;
    return 0;
}

void CMonopoly::SendEndTurn(int seat) {
    if (SendsFor(seat)) SendGame("$|d|10|" + MonopolyInt(seat) + "|0");
}

void CMonopoly::EndTurn() {
    NextPlayer();
    m_nStepsToGo = 0;
    InvalidateDice();
}

void CMonopoly::PostPrompt(int code, int a, int b) {
    if (m_Watching) return;
    if (m_Prompt.Empty())
        m_Prompt = Prompt{code, a, b};
    else
        m_aPromptQueue.push_back(Prompt{code, a, b});
    InvalidatePrompt();
}

void CMonopoly::NextPrompt() {
    if (m_aPromptQueue.empty()) {
        m_Prompt = Prompt{};
    } else {
        m_Prompt = m_aPromptQueue.front();
        m_aPromptQueue.erase(m_aPromptQueue.begin());
    }
    InvalidatePrompt();
}

void CMonopoly::MovePromptsForward() {
    auto& q = m_aPromptQueue;
    if (m_Prompt.IsOffer()) {
        const auto it = std::find_if(q.begin(), q.end(), [](const Prompt& p) { return !p.IsOffer(); });
        if (it != q.end()) std::swap(m_Prompt, *it);
    }
    for (std::size_t i = 0; i < q.size(); ++i) {
        if (!q[i].IsOffer()) continue;
        for (std::size_t j = i + 1; j < q.size(); ++j)
            if (!q[j].IsOffer()) {
                std::swap(q[i], q[j]);
                break;
            }
    }
}

bool CMonopoly::AnswerPrompt(int button) {
    if (m_Watching || m_bRetired || m_Prompt.Empty()) return false;
    const Prompt p = m_Prompt;
    const std::size_t one = 1;
    const int v1 = p.a;
    const double v2 = p.b / 100.0;
    bool handled = true;
    if (p.Buttons() == 1 && button == 1 && MonopolyClosesWithOk(p.code)) {
        if (p.code == 6001) {
            m_bPickingExchangeSquare = 0;
            Repaint(CRect(100, 100, 600, 450), false);
        }
        NextPrompt();
    } else if (p.Buttons() == 2 && button == 1) {
        switch (p.code) {
        case 102: {
            const int q = m_pnPosition[one];
            if (IsSquare(q) && m_pnOwner[U(q)] == 0) {
                TransferMoney(1, 0, m_fPrice[U(q)]);
                BuySquare(q, 1, true);
            }
            m_nStepsToGo = 0;
            NextPrompt();
            NextPlayer();
            break;
        }
        case 202:
            AddBuilding(1, v1 % 100);
            NextPrompt();
            break;
        case 302:
            SellBuilding(1, v1 % 100);
            NextPrompt();
            break;
        case 402:
            MortgageSquare(1, v1 % 100);
            NextPrompt();
            break;
        case 502:
            RedeemSquare(1, v1 % 100);
            NextPrompt();
            break;
        case 602:
            SellSquareToBank(1, v1 % 100);
            NextPrompt();
            break;
        case 1702:
            TransferMoney(1, 0, m_fJailGuaranty * m_nJailTurns[one]);
            ReleaseFromJail(1, false);
            m_bJailPayAsked = m_bJailCardAsked = 0;
            NextPrompt();
            break;
        case 1802:
            m_bJailPayAsked = m_bJailCardAsked = 0;
            ReleaseFromJail(1, true);
            m_nJailCardHolder = 0;
            InvalidateReleaseCard();
            NextPrompt();
            break;
        case 10002:
            TransferMoney(1, 0, m_fLuckFee);
            m_nLuckCard = 15; // as the other clients apply it
            NextPlayer();
            InvalidateDice();
            if (m_Online) SendLuckCard(1, 15);
            NextPrompt();
            break;
        case 5002:
            OfferToBuy(1, m_pnOwner[U(std::clamp(v1, 0, kSquares))], m_fOfferAmount, v1);
            m_bAmountSelectorShown = 0;
            NextPrompt();
            InvalidateSquareCard();
            break;
        case 6002:
            OfferExchange(1, m_pnOwner[U(v1 % 100)], m_fOfferAmount, v1 % 100, v1 / 100);
            m_bAmountSelectorShown = 0;
            NextPrompt();
            InvalidateSquareCard();
            break;
        case 5102:
            if (m_SeatOnTurn != 1) return false;
            AcceptBuyOffer(v1 / 100, 1, v2, v1 % 100);
            NextPrompt();
            RefuseOffersForSquare(v1 % 100);
            break;
        case 6102:
            if (m_SeatOnTurn != 1) return false;
            AcceptExchange(m_pnOwner[U(std::clamp(v1 / 100, 0, kSquares))], 1, v2, v1 % 100, v1 / 100);
            NextPrompt();
            RefuseOffersForSquare(v1 % 100);
            break;
        default:
            handled = false;
        }
    } else if (p.Buttons() == 2 && button == 2) {
        switch (p.code) {
        case 102:
            m_nStepsToGo = 0;
            m_TurnCountdown = m_TurnLimit;
            NextPrompt();
            if (m_Online && m_SeatOnTurn == 1) SendEndTurn(1);
            NextPlayer();
            break;
        case 202:
        case 302:
        case 402:
        case 502:
        case 602:
            NextPrompt();
            break;
        case 1702:
            StayInJail(1);
            m_bJailPayAsked = m_bJailCardAsked = 0;
            NextPrompt();
            break;
        case 1802:
            m_bJailPayAsked = 0;
            NextPrompt();
            break;
        case 5002:
        case 6002:
            m_bAmountSelectorShown = 0;
            NextPrompt();
            break;
        case 5102:
            if (m_SeatOnTurn != 1) return false;
            RefuseBuyOffer(v1 / 100, 1, v2, v1 % 100);
            NextPrompt();
            break;
        case 6102:
            if (m_SeatOnTurn != 1) return false;
            RefuseExchange(m_pnOwner[U(std::clamp(v1 / 100, 0, kSquares))], 1, v2, v1 % 100, v1 / 100);
            NextPrompt();
            break;
        case 10002:
            DrawLuckCard(1);
            NextPrompt();
            break;
        default:
            handled = false;
        }
    } else {
        handled = false;
    }
    if (m_bRetired) return handled;
    LocalBankruptcyTest();
    return handled;
}

void CMonopoly::LocalBankruptcyTest() {
    if (m_Watching || m_bRetired) return;
    if (m_SeatOnTurn == 1 && m_Prompt.Empty() && IsBankrupt(1)) DeclareBankrupt(1);
}

bool CMonopoly::LocalThrow() {
    if (m_Watching || m_bRetired) return false;
    LocalBankruptcyTest();
    const std::size_t one = 1;
    if (m_bRetired || m_Phase != 1 || m_SeatOnTurn != 1 || m_nStepsToGo != 0 || m_fMoney[one] < Money{} ||
        m_nJailTurns[one] != 0 || m_nMissTurns[one] != 0 || !m_Prompt.Empty())
        return false;
    ThrowDice(-1);
    MovePawn(m_SeatOnTurn, m_nStepsToGo);
    m_TimeoutCount = 0;
    return true;
}

// ---- landing on a square -----------------------------------------------------------------------

void CMonopoly::MovePawn(int seat, int steps) {
    if (!IsSeat(seat) || !m_bInGame[U(seat)] || m_bRetired) return;
    const std::size_t s = U(seat);
    m_nStepsToGo = 0;
    m_TurnCountdown = m_TurnLimit;
    const int old = IsSquare(m_pnPosition[s]) ? m_pnPosition[s] : 1;
    const int to = ((old - 1 + steps) % kSquares + kSquares) % kSquares + 1;
    m_pnPosition[s] = to;
    ArrangePawns(to);
    ArrangePawns(old);
    if (steps > 0 && (to < old || steps > kSquares)) {
        TransferMoney(0, seat, m_fStartBonus);
        NotePassStart(seat);
    }
    const int games = m_nGamesStarted;
    bool cardFollows = true;
    const int owner = m_pnOwner[U(to)];
    if (owner == 0) {
        if (seat == 1) {
            if (!m_Watching) {
                if (m_fMoney[s] < m_fPrice[U(to)]) {
                    PostPrompt(101, to, 0);
                    SendEndTurn(1);
                    EndTurn();
                } else {
                    PostPrompt(102, to, 0);
                }
            }
        } else if (!m_Online || (m_TableCreator && IsComputerSeat(seat))) {
            ComputerBuyDecision(seat, to);
        }
    } else if (owner > 0) {
        // No rent to an owner in jail, or out of the game.
        if (owner != seat && !m_bMortgaged[U(to)] && m_nJailTurns[U(owner)] == 0 && m_bInGame[U(owner)])
            PayRent(seat, to);
        EndTurn();
    } else {
        switch (KindOf(to)) {
        case SquareKind::Start:
            EndTurn();
            break;
        case SquareKind::Luck:
            if (ActsFor(seat)) DrawLuckCard(seat);
            cardFollows = false;
            break;
        case SquareKind::NoParking:
            PayNoParking(seat);
            EndTurn();
            break;
        case SquareKind::CapitalTax:
            PayCapitalTax(seat);
            EndTurn();
            break;
        case SquareKind::Casino:
            if (ActsFor(seat)) {
                PlayCasino(seat, -100);
                EndTurn();
            }
            break;
        case SquareKind::Jail:
            if (ActsFor(seat)) {
                GoToJail(seat);
                EndTurn();
            }
            break;
        case SquareKind::CashTax:
            PayCashTax(seat);
            EndTurn();
            break;
        case SquareKind::Parking:
            ParkSeat(seat);
            EndTurn();
            break;
        default:
            break;
        }
    }
    if (m_bRetired || games != m_nGamesStarted) return;
    if (cardFollows &&
        (KindOf(to) == SquareKind::Street || IsStation(m_nSelectedSquare) || IsUtility(m_nSelectedSquare))) {
        m_nSelectedSquare = to;
        InvalidateSquareCard();
    }
    MovePromptsForward();
}

void CMonopoly::NotePassStart(int seat) {
    if (seat == 1) PostPrompt(701, 0, 0);
}

int CMonopoly::RentLevel(int square) const {
    int level = 0;
    for (int k = 0; k < 7; ++k)
        if (m_fRentTable[U(square)][U(k)] == m_fRent[U(square)]) level = k;
    return level;
}

void CMonopoly::PayRent(int seat, int square) {
    const int owner = m_pnOwner[U(square)];
    const int dice = m_nDie1 + m_nDie2;
    const bool utility = IsUtility(square);
    if (seat == 1 && owner >= 2)
        PostPrompt(801, square + 100 * RentLevel(square), owner + (utility ? 100 * dice : 0));
    if (owner == 1 && seat >= 2) PostPrompt(901, square, seat + (utility ? 100 * dice : 0));
    TransferMoney(seat, owner, utility ? m_fRent[U(square)] * dice : m_fRent[U(square)]);
}

void CMonopoly::PayNoParking(int seat) {
    if (seat == 1) PostPrompt(1001, 0, static_cast<int>(m_fParkingFine.cents));
    TransferMoney(seat, 0, m_fParkingFine);
}

void CMonopoly::PayCapitalTax(int seat) {
    const double tax = m_fCapital[U(seat)].Value() * m_fCapitalTaxRate;
    if (seat == 1) PostPrompt(1201, 0, PromptCents(tax));
    TransferMoney(seat, 0, tax);
}

void CMonopoly::PayCashTax(int seat) {
    const double tax = m_fMoney[U(seat)].Value() * m_fCashTaxRate;
    if (seat == 1) PostPrompt(1101, 0, PromptCents(tax));
    TransferMoney(seat, 0, tax);
}

void CMonopoly::ParkSeat(int seat) {
    m_nMissTurns[U(seat)] = 1;
    if (seat == 1) PostPrompt(1501, 0, 0);
}

void CMonopoly::PlayCasino(int seat, int value) {
    if (!IsSeat(seat)) return;
    if (value == -100) {
        value = Random(51) - 30;
        if (value == 0) value = 1;
    }
    value = std::clamp(value, -30, 20);
    if (value > 0) {
        TransferMoney(0, seat, Money::Units(10 * value));
        if (seat == 1) PostPrompt(1301, 0, value * 1000);
    } else if (value < 0) {
        TransferMoney(seat, 0, Money::Units(-10 * value));
        if (seat == 1) PostPrompt(1401, 0, -value * 1000);
    }
    if (SendsFor(seat)) SendCasinoValue(seat, value);
}

void CMonopoly::GoToJail(int seat) {
    const std::size_t s = U(seat);
    m_nJailTurns[s] = Random(3) + 1;
    InvalidateJailPortrait();
    if (SendsFor(seat)) SendGame("$|d|0|" + MonopolyInt(seat) + "|" + MonopolyInt(m_nJailTurns[s]));
    if (seat == 1) PostPrompt(1601, 0, m_nJailTurns[s]);
}

void CMonopoly::ReleaseFromJail(int seat, bool byCard) {
    m_nJailTurns[U(seat)] = 0;
    InvalidateJailPortrait();
    if (SendsFor(seat)) SendGame("$|d|7|" + MonopolyInt(seat) + (byCard ? "|2" : "|1"));
    m_TurnCountdown = m_TurnLimit;
}

void CMonopoly::StayInJail(int seat) {
    const std::size_t s = U(seat);
    if (SendsFor(seat)) SendGame("$|d|7|" + MonopolyInt(seat) + "|0");
    if (m_nJailTurns[s] > 0 && --m_nJailTurns[s] == 0) InvalidateJailPortrait();
    NextPlayer();
}

int CMonopoly::CapitalRank(int seat) const {
    int rank = 0;
    for (int s = 1; s <= kSeats; ++s)
        if (m_fCapital[U(s)] <= m_fCapital[U(seat)]) ++rank;
    return rank;
}

int CMonopoly::FreeSquareCount() const {
    int n = 0;
    for (int q = 1; q <= 35; ++q)
        if (m_pnOwner[U(q)] == 0) ++n;
    return n;
}

int CMonopoly::SeatsInGame() const {
    int n = 0;
    for (int s = 1; s <= kSeats; ++s)
        if (m_bInGame[U(s)]) ++n;
    return n;
}

void CMonopoly::ComputerBuyDecision(int seat, int square) {
    if (m_fMoney[U(seat)] < m_fPrice[U(square)]) {
        SendEndTurn(seat);
        EndTurn();
        return;
    }
    TransferMoney(seat, 0, m_fPrice[U(square)]);
    BuySquare(square, seat, true);
    EndTurn();
}

void CMonopoly::ComputerUseJailCard(int seat) {
    const int jail = m_nJailTurns[U(seat)];
    const int rank = CapitalRank(seat);
    if ((jail >= 1 && FreeSquareCount() >= 3) || (jail >= 2 && rank == 4) ||
        (jail > 2 && SeatsInGame() > 2 && rank == 3)) {
        ReleaseFromJail(seat, true);
        m_nJailCardHolder = 0;
        InvalidateReleaseCard();
    }
}

void CMonopoly::ComputerJailDecision(int seat) {
    const int jail = m_nJailTurns[U(seat)];
    const Money g = m_fJailGuaranty * jail;
    const Money c = m_fMoney[U(seat)];
    const int free = FreeSquareCount();
    const int rank = CapitalRank(seat);
    const bool pays = (free > 2 && g + Money::Units(200) < c) || (free > 4 && g + Money::Units(100) < c) ||
                      (free > 7 && g < c) || (jail >= 2 && rank == 4 && c > g + Money::Units(300)) ||
                      (jail > 2 && SeatsInGame() > 2 && rank == 3 && g + Money::Units(300) < c);
    if (pays) {
        TransferMoney(seat, 0, g);
        ReleaseFromJail(seat, false);
    } else {
        StayInJail(seat);
    }
}

// ---- buying and paying -------------------------------------------------------------------------

void CMonopoly::TransferMoney(int fromSeat, int toSeat, double amount) {
    // The bank keeps no balance; its book takes what the seats' rounded balances moved, rounding
    // included, so that seats and bank together always hold what they began with.
    if (IsSeat(fromSeat)) {
        const Money was = m_fMoney[U(fromSeat)];
        m_fMoney[U(fromSeat)] = RoundedBalance(was.Value() - amount);
        m_BankBook += was - m_fMoney[U(fromSeat)];
        ComputeCapital(fromSeat);
        SetPanelSeat(fromSeat);
    }
    if (IsSeat(toSeat)) {
        const Money was = m_fMoney[U(toSeat)];
        m_fMoney[U(toSeat)] = RoundedBalance(was.Value() + amount);
        m_BankBook += was - m_fMoney[U(toSeat)];
        ComputeCapital(toSeat);
        SetPanelSeat(toSeat);
    }
}

void CMonopoly::BuySquare(int square, int seat, bool send) {
    if (GroupOf(square) == 0 || !IsSeat(seat)) return;
    if (send && SendsFor(seat)) SendGame("$|d|1|" + MonopolyInt(seat) + "|" + MonopolyInt(square));
    m_pnOwner[U(square)] = seat;
    ComputeCapital(seat);
    SetPanelSeat(seat);
    m_bMortgageable[U(square)] = 1;
    m_bOfferable[U(square)] = 1;
    const int group = GroupOf(square);
    if (group >= 1 && group <= 8) {
        // A mortgaged street (a trade passes one on) earns nothing until redeemed.
        m_fRent[U(square)] = m_bMortgaged[U(square)] ? Money{} : m_fRentTable[U(square)][0];
        if (GroupHeldWhole(square, seat))
            for (int s : GroupSquares(group)) {
                m_fRent[U(s)] = m_fRentTable[U(s)][1];
                m_bOfferable[U(s)] = 0;
            }
    }
    if (IsStation(square)) UpdateStationRents(seat);
    if (IsUtility(square)) UpdateUtilityRents(seat);
    InvalidateSquareCard();
    UpdateBuildOptions();
    InvalidateGroupMarks(square);
}

void CMonopoly::ReleaseSquare(int square) {
    if (GroupOf(square) == 0) return;
    const int former = m_pnOwner[U(square)];
    const int group = GroupOf(square);
    if (group >= 1 && group <= 8 && GroupHeldWhole(square, former))
        for (int s : GroupSquares(group)) {
            m_fRent[U(s)] = m_fRentTable[U(s)][0];
            m_bOfferable[U(s)] = 1;
        }
    m_pnOwner[U(square)] = 0;
    m_bOfferable[U(square)] = 0;
    m_fRent[U(square)] = Money{};
    ComputeCapital(former);
    SetPanelSeat(m_SeatOnTurn);
    if (IsSeat(former)) {
        if (IsStation(square)) UpdateStationRents(former);
        if (IsUtility(square)) UpdateUtilityRents(former);
    }
    InvalidateSquareCard();
    UpdateBuildOptions();
    InvalidateGroupMarks(square);
}

// ---- luck cards --------------------------------------------------------------------------------

void CMonopoly::LoadLuckCards() {
    m_fLuckFee = Money::Units(30);
    m_fLuckPerShop = Money::Units(20);
    m_fLuckPerSupermarket = Money::Units(90);
    m_fLuckDonation = Money::Units(100);
    m_fLuckNecklace = Money::Units(200);
    m_fLuckPokerShare = 0.05;
    m_fLuckDealShare = 0.03;
    m_fLuckWill = Money::Units(70);
    m_fLuckLottery = Money::Units(100);
    m_fLuckPrize = Money::Units(200);
    m_fLuckBirthday = Money::Units(50);
    for (std::size_t i = 0; i < kMonopolyLuckTexts.size(); ++i)
        m_strLuckText[i] = CMain::Tr(kMonopolyLuckTexts[i]);
}

int CMonopoly::NextLuckCard() {
    const bool held = m_nJailCardHolder != 0;
    return m_nLuckCard == 0 ? Random(held ? 13 : 14) + 1 : Random(held ? 14 : 15);
}

void CMonopoly::DrawLuckCard(int seat) {
    ApplyLuckCard(seat, NextLuckCard());
}

void CMonopoly::SendLuckCard(int seat, int card) {
    if ((seat == 1 && !m_bTakingHostsStep) || (m_TableCreator && IsComputerSeat(seat)))
        SendGame("$|g|" + MonopolyInt(seat) + "|" + MonopolyInt(card));
}

void CMonopoly::ApplyLuckCard(int seat, int card) {
    if (!IsSeat(seat) || card < 0 || card > 15) return;
    const std::size_t s = U(seat);
    m_nLuckCard = card;
    if (m_Online && !m_Watching && card != 0) SendLuckCard(seat, card);
    // What the card leads to is the seat's own to play, even after the host's time-out draw.
    m_bTakingHostsStep = false;
    const bool localPlays = m_bInGame[1] != 0;
    switch (card) {
    case 0:
        if (seat == 1)
            PostPrompt(10002, 0, 0);
        else if (ActsFor(seat))
            ComputerPayOrDraw(seat);
        return;
    case 15:
        // The fee the seat chose on its own client; a watcher's seat 1 pays it here too.
        TransferMoney(seat, 0, m_fLuckFee);
        EndTurn();
        return;
    case 1: {
        Money sum;
        for (int q = 1; q <= kSquares; ++q)
            if (m_pnOwner[U(q)] == seat && m_pnBuildings[U(q)] > 0)
                sum +=
                    m_pnBuildings[U(q)] == 5 ? m_fLuckPerSupermarket : m_fLuckPerShop * m_pnBuildings[U(q)];
        TransferMoney(seat, 0, sum);
        if (seat == 1) PostPrompt(10101, 0, static_cast<int>(sum.cents));
        break;
    }
    case 2:
    case 3:
        TransferMoney(seat, 0, card == 2 ? m_fLuckDonation : m_fLuckNecklace);
        if (seat == 1) PostPrompt(10001 + 100 * card, 0, 0);
        break;
    case 4: {
        const Money cash = m_fMoney[s];
        const Money share = cash <= Money{} ? Money{} : Money{cash.cents * 5 / 100};
        const double paid = cash <= Money{} ? 0.0 : share.Value() + 0.0001;
        int others = 0;
        for (int o = 1; o <= kSeats; ++o)
            if (o != seat && m_bInGame[U(o)]) {
                TransferMoney(seat, o, paid);
                ++others;
            }
        if (seat == 1 && localPlays)
            PostPrompt(10401, 0, static_cast<int>(share.cents) * others);
        else if (seat != 1 && localPlays)
            PostPrompt(11501, seat, static_cast<int>(share.cents));
        break;
    }
    case 5: {
        const Money capital = m_fCapital[s];
        const Money gain = capital <= Money{} ? Money{} : Money{capital.cents * 3 / 100};
        TransferMoney(0, seat, gain.Value() + 0.0001);
        if (seat == 1) PostPrompt(10501, 0, static_cast<int>(gain.cents));
        break;
    }
    case 6:
    case 7:
    case 8:
        TransferMoney(0, seat, card == 6 ? m_fLuckWill : card == 7 ? m_fLuckLottery : m_fLuckPrize);
        if (seat == 1) PostPrompt(10001 + 100 * card, 0, 0);
        break;
    case 9: {
        int others = 0;
        for (int o = 1; o <= kSeats; ++o)
            if (o != seat && m_bInGame[U(o)]) {
                TransferMoney(o, seat, m_fLuckBirthday);
                ++others;
            }
        if (seat == 1 && localPlays)
            PostPrompt(10901, 0, static_cast<int>((m_fLuckBirthday * others).cents));
        else if (seat != 1 && localPlays)
            PostPrompt(11601, seat, 0);
        break;
    }
    case 10:
    case 11:
    case 12:
    case 13: {
        constexpr std::array<int, 4> targets{17, 23, 1, 19};
        const int from = m_pnPosition[s];
        const int target = targets[U(card - 10)];
        int steps = (target - from + kSquares) % kSquares;
        if (steps == 0) steps = kSquares;
        if (card == 10 && from == 7) steps = 46; // round the board, past Start, to the Sauna
        if (card == 13 && from == 36) steps = -17;
        if (seat == 1) PostPrompt(10001 + 100 * card, 0, 0);
        MovePawn(seat, steps);
        return;
    }
    case 14:
        if (seat == 1) PostPrompt(11401, 0, 0);
        m_nJailCardHolder = seat;
        InvalidateReleaseCard();
        break;
    default:
        return;
    }
    if (ActsFor(seat)) {
        SendEndTurn(seat);
        EndTurn();
    }
}

void CMonopoly::ComputerPayOrDraw(int seat) {
    const std::size_t s = U(seat);
    if (m_fMoney[s] > Money::Units(800) || m_fCapital[s] > Money::Units(3000)) {
        TransferMoney(seat, 0, m_fLuckFee);
        m_nLuckCard = 15; // as the other clients apply it
        EndTurn();
        if (m_Online && !m_Watching) SendLuckCard(seat, 15);
    } else {
        DrawLuckCard(seat);
    }
}

// ---- building, selling and mortgaging ----------------------------------------------------------

void CMonopoly::AddActionTime() {
    m_TurnCountdown += m_TurnLimit / 10;
}

void CMonopoly::AddBuilding(int seat, int square) {
    if (!IsSquare(square) || !m_bBuildable[U(square)] || m_pnBuildings[U(square)] >= 5) return;
    TransferMoney(seat, 0, m_fBuildPrice[U(square)]);
    if (SendsFor(seat)) SendGame("$|d|5|" + MonopolyInt(seat) + "|" + MonopolyInt(square));
    for (int s : GroupSquares(GroupOf(square)))
        m_bMortgageable[U(s)] = 0;
    ++m_pnBuildings[U(square)];
    UpdateBuildOptions();
    InvalidateGroupMarks(square);
    m_fRent[U(square)] = m_fRentTable[U(square)][U(m_pnBuildings[U(square)] + 1)];
    InvalidateSquareCard();
    ComputeCapital(m_pnOwner[U(square)]);
    SetPanelSeat(m_pnOwner[U(square)]);
    AddActionTime();
}

void CMonopoly::SellBuilding(int seat, int square) {
    if (!IsSquare(square) || !m_bBuildable[U(square)] || m_pnBuildings[U(square)] < 1) return;
    TransferMoney(0, seat, Money{m_fBuildPrice[U(square)].cents / 2});
    if (SendsFor(seat)) SendGame("$|d|6|" + MonopolyInt(seat) + "|" + MonopolyInt(square));
    --m_pnBuildings[U(square)];
    UpdateBuildOptions();
    const auto group = GroupSquares(GroupOf(square));
    if (std::none_of(group.begin(), group.end(), [&](int s) { return m_pnBuildings[U(s)] > 0; }))
        for (int s : group)
            m_bMortgageable[U(s)] = 1;
    InvalidateGroupMarks(square);
    m_fRent[U(square)] = m_fRentTable[U(square)][U(m_pnBuildings[U(square)] + 1)];
    InvalidateSquareCard();
    ComputeCapital(m_pnOwner[U(square)]);
    SetPanelSeat(m_pnOwner[U(square)]);
    AddActionTime();
}

void CMonopoly::MortgageSquare(int seat, int square) {
    if (!IsSquare(square) || m_pnOwner[U(square)] < 1) return;
    const int owner = m_pnOwner[U(square)];
    TransferMoney(0, seat, Scaled(m_fPrice[U(square)], m_fMortgageRate));
    if (SendsFor(seat)) SendGame("$|d|3|" + MonopolyInt(seat) + "|" + MonopolyInt(square));
    const int group = GroupOf(square);
    if (group >= 1 && group <= 8 && GroupHeldWhole(square, owner))
        for (int s : GroupSquares(group)) {
            m_fRent[U(s)] = m_fRentTable[U(s)][0];
            m_bOfferable[U(s)] = 1;
        }
    m_bMortgaged[U(square)] = 1;
    m_fRent[U(square)] = Money{};
    ComputeCapital(owner);
    SetPanelSeat(owner);
    if (IsStation(square)) UpdateStationRents(owner);
    if (IsUtility(square)) UpdateUtilityRents(owner);
    InvalidateSquareCard();
    AddActionTime();
    UpdateBuildOptions();
    InvalidateGroupMarks(square);
}

void CMonopoly::RedeemSquare(int seat, int square) {
    if (!IsSquare(square) || m_pnOwner[U(square)] < 1) return;
    const int owner = m_pnOwner[U(square)];
    TransferMoney(seat, 0, Scaled(m_fPrice[U(square)], m_fRedeemRate));
    if (SendsFor(seat)) SendGame("$|d|4|" + MonopolyInt(seat) + "|" + MonopolyInt(square));
    m_bMortgaged[U(square)] = 0;
    const int group = GroupOf(square);
    if (group >= 1 && group <= 8) {
        m_fRent[U(square)] = m_fRentTable[U(square)][0];
        if (GroupHeldWhole(square, owner))
            for (int s : GroupSquares(group)) {
                m_fRent[U(s)] = m_fRentTable[U(s)][1];
                m_bOfferable[U(s)] = 0;
            }
    }
    ComputeCapital(owner);
    SetPanelSeat(owner);
    if (IsStation(square)) UpdateStationRents(owner);
    if (IsUtility(square)) UpdateUtilityRents(owner);
    InvalidateSquareCard();
    AddActionTime();
    UpdateBuildOptions();
    InvalidateGroupMarks(square);
}

// ---- bankruptcy and the game end ---------------------------------------------------------------

bool CMonopoly::IsBankrupt(int seat) const {
    if (!IsSeat(seat) || !m_bInGame[U(seat)]) return false;
    Money worth = m_fMoney[U(seat)];
    for (int q = 1; q <= 35; ++q) {
        if (m_pnOwner[U(q)] != seat) continue;
        worth += Scaled(m_fPrice[U(q)], m_bMortgaged[U(q)] ? m_fSellRate - m_fMortgageRate : m_fSellRate);
        if (m_pnBuildings[U(q)] > 0) worth += Money{m_fBuildPrice[U(q)].cents / 2} * m_pnBuildings[U(q)];
    }
    return worth < Money{};
}

void CMonopoly::ComputerRaiseMoney(int seat) {
    if (!IsSeat(seat)) return;
    const Money cash = m_fMoney[U(seat)];
    const auto own = [&](int q) { return m_pnOwner[U(q)] == seat; };
    // A square offered in the seat's pending exchange stays as it is.
    const auto free = [&](int q) { return own(q) && m_bTradeable[U(q)]; };
    const auto street = [&](int q) { return KindOf(q) == SquareKind::Street && m_bBuildable[U(q)]; };
    const auto covers = [&](int q, double rate) { return Scaled(m_fPrice[U(q)], rate) + cash >= Money{}; };
    const double saleRate = m_fSellRate - m_fMortgageRate;
    int unmortgagedStations = 0, stations = 0, unmortgagedUtilities = 0, utilities = 0;
    for (int q = 1; q <= 35; ++q) {
        if (!own(q)) continue;
        if (IsStation(q)) ++stations, unmortgagedStations += m_bMortgaged[U(q)] ? 0 : 1;
        if (IsUtility(q)) ++utilities, unmortgagedUtilities += m_bMortgaged[U(q)] ? 0 : 1;
    }
    const auto mortgage = [&](const auto& fits) {
        for (int q = 1; q <= 35; ++q)
            if (free(q) && !m_bMortgaged[U(q)] && fits(q)) {
                MortgageSquare(seat, q);
                return true;
            }
        return false;
    };
    const auto sell = [&](const auto& fits) {
        for (int q = 1; q <= 35; ++q)
            if (free(q) && fits(q)) {
                SellSquareToBank(seat, q);
                return true;
            }
        return false;
    };
    const auto sellBuilding = [&](bool mustCover) {
        for (int q = 1; q <= kSquares; ++q)
            if (CanSellBuilding(q, seat) && (!mustCover || m_fBuildPrice[U(q)] + cash >= Money{})) {
                SellBuilding(seat, q);
                return true;
            }
        return false;
    };
    const auto looseStreet = [&](int q) { return street(q) && !IsGroupComplete(q); };
    const auto mortgageRate = m_fMortgageRate;
    if (mortgage([&](int q) { return looseStreet(q) && covers(q, mortgageRate); })) return;
    if (mortgage([&](int q) { return IsStation(q) && unmortgagedStations == 1 && covers(q, mortgageRate); }))
        return;
    if (mortgage(looseStreet)) return;
    if (mortgage([&](int q) { return IsStation(q) && unmortgagedStations == 1; })) return;
    if (mortgage([&](int q) { return IsUtility(q) && unmortgagedUtilities == 1; })) return;
    if (mortgage([&](int q) { return IsStation(q) && unmortgagedStations == 2; })) return;
    if (sellBuilding(true)) return;
    if (sellBuilding(false)) return;
    if (mortgage([&](int q) { return street(q) && covers(q, mortgageRate); })) return;
    if (mortgage(street)) return;
    if (mortgage([&](int q) { return IsStation(q) && unmortgagedStations == 3; })) return;
    if (mortgage([&](int q) { return IsUtility(q) && unmortgagedUtilities == 2; })) return;
    if (mortgage([&](int q) { return IsStation(q) && unmortgagedStations == 4; })) return;
    if (sell([&](int q) { return looseStreet(q) && covers(q, saleRate); })) return;
    if (sell([&](int q) { return IsStation(q) && stations == 1 && covers(q, saleRate); })) return;
    if (sell(looseStreet)) return;
    if (sell([&](int q) { return IsStation(q) && stations == 1; })) return;
    if (sell([&](int q) { return IsUtility(q) && utilities == 1; })) return;
    if (sell([&](int q) { return IsStation(q) && stations == 2; })) return;
    if (sell([&](int q) { return IsStation(q) && stations == 3; })) return;
    if (sell([&](int q) { return IsUtility(q) && utilities == 2; })) return;
    if (sell([&](int q) { return street(q) && covers(q, saleRate); })) return;
    if (sell(street)) return;
    sell([&](int q) { return IsStation(q) && stations == 4; });
}

void CMonopoly::SellSquareToBank(int seat, int square) {
    if (!IsSquare(square) || m_pnOwner[U(square)] < 1) return;
    const double rate = m_bMortgaged[U(square)] ? m_fSellRate - m_fMortgageRate : m_fSellRate;
    TransferMoney(0, seat, Scaled(m_fPrice[U(square)], rate));
    m_bMortgaged[U(square)] = 0;
    ReleaseSquare(square);
    if (SendsFor(seat)) SendGame("$|d|2|" + MonopolyInt(seat) + "|" + MonopolyInt(square));
    AddActionTime();
}

bool CMonopoly::IsPersonName(int seat) const {
    return m_Name[U(seat)] != "Computer" + MonopolyInt(seat);
}

void CMonopoly::DeclareBankrupt(int seat) {
    if (m_bRetired || !IsSeat(seat) || !m_bInGame[U(seat)]) return;
    const std::size_t s = U(seat);
    const int games = m_nGamesStarted;
    // A yes to another game ends this step: the new game's first seat keeps its turn.
    const auto stepEnded = [&] {
        if (!m_bRetired && games == m_nGamesStarted) return false;
        m_bTurnStepsEnabled = 1;
        return true;
    };
    m_bTurnStepsEnabled = 0;
    m_TurnCountdown = m_TurnLimit;
    // Its offers are answered now, alike on every client: no money stays held, no square locked.
    WithdrawSeatOffers(seat);
    for (int q = 1; q <= 35; ++q)
        if (m_pnOwner[U(q)] == seat)
            while (m_pnBuildings[U(q)] > 0)
                SellBuilding(seat, q);
    for (int q = 1; q <= 35; ++q)
        if (m_pnOwner[U(q)] == seat) {
            ReleaseSquare(q);
            m_bMortgaged[U(q)] = 0;
        }
    m_bInGame[s] = 0;
    m_pnPosition[s] = -1;
    const CPoint pawn = m_ptPawn[s];
    Repaint(CRect(pawn.x - 20, pawn.y - 20, pawn.x + 20, pawn.y + 20), true);
    const CPoint name = m_NamePos[s];
    Repaint(CRect(name.x - 50, name.y - 30, name.x + 120, name.y + 30), true);
    InvalidateSeatArrow(seat); // the name's area ends before the arrow's
    if (!m_Watching) {
        int left = 0, survivor = 0, persons = 0;
        for (int o = 1; o <= kSeats; ++o)
            if (m_bInGame[U(o)]) {
                ++left;
                survivor = o;
                if (IsPersonName(o)) ++persons;
            }
        if (m_Online && left > 1 && persons == 0) survivor = GetRichestSeat();
        if (SendsFor(seat)) SendGame("$|d|9|" + MonopolyInt(seat) + "|1");
        if (seat == 1) {
            if (m_Online && (left == 1 || persons == 0)) m_Phase = 2;
            GameOver(2);
            if (stepEnded()) return;
        }
        if (m_bInGame[1] || m_Online) {
            if (seat != 1) RunBox(m_Name[s] + " " + CMain::Tr("had bankrupt"), false);
            if (m_Online && (seat == 1 || (m_TableCreator && IsComputerSeat(seat)))) {
                m_nStepsToGo = 0;
                NextPlayer();
            }
            if (left == 1 || (m_Online && persons == 0)) {
                m_Phase = 2;
                if (survivor == 1) {
                    GameOver(1);
                    if (stepEnded()) return;
                } else if (IsSeat(survivor)) {
                    RunInfoBox(CMain::Tr("The game profit2") + " " + m_Name[U(survivor)]);
                    if (m_Online) {
                        if (RunBox(CMain::Tr("New Game"), true) != IDOK) {
                            m_bRetired = true;
                            if (m_pView) m_pView->LeaveTable();
                            return;
                        }
                        if (!m_TableCreator) SendGame("M");
                    }
                }
            } else if (!m_Online) {
                NextPlayer();
                if (stepEnded()) return;
                m_nStepsToGo = 0;
            }
        }
    }
    m_bTurnStepsEnabled = 1;
}

int CMonopoly::GetRichestSeat() const {
    int best = 0;
    for (int s = 1; s <= kSeats; ++s)
        if (m_bInGame[U(s)] && m_fCapital[U(s)] > Money{} &&
            (best == 0 || m_fCapital[U(s)] > m_fCapital[U(best)]))
            best = s;
    return best;
}

int CMonopoly::GetFinishingPlace(int seat) const {
    int place = 1;
    for (int s = 1; s <= kSeats; ++s)
        if (s != seat && m_bInGame[U(s)] && m_fCapital[U(s)] > Money{}) ++place;
    return place;
}

std::string CMonopoly::StatisticsLine(std::int64_t utcSeconds, bool won) const {
    SeatNames names;
    for (int s = 1; s <= kSeats; ++s)
        names[U(s)] = table::CleanName(m_Name[U(s)]);
    return StatisticsEntry(LocalStatisticsTime(utcSeconds), MonopolyRecord(names, won));
}

void CMonopoly::GameOver(int result) {
    if (m_bRetired) return;
    std::string text;
    if (result == 1 && !m_Watching) {
        text = CMain::Tr("Do you want to start another game?");
        RunBox(CMain::Tr("You win"), false);
    }
    if (result == 2)
        text = CMain::Tr("You had bankrupt") + ". " +
               (m_Online ? CMain::Tr("Please wait for the next game")
                         : CMain::Tr("Do you want to start another game?"));
    if (m_bGameEndDone) return;
    m_bGameEndDone = 1;
    if (!m_Online) {
        if (RunBox(text, true) == IDOK) {
            StartAnotherGame();
            Repaint(CRect(0, 0, kTableWidth, kTableHeight), false);
        } else {
            // The kit's retirement: the view deletes this object outside every handler.
            m_bRetired = true;
            if (m_pView) m_pView->OnSelectGame();
        }
        return;
    }
    if (m_Watching) return;
    AppendStatisticsEntry("Monopoly", StatisticsLine(platform::System().UtcSeconds(), result == 1));
    SendGame(result == 1 ? std::string("$|n|1") : "$|n|" + MonopolyInt(GetFinishingPlace(1)));
    if (result == 1) {
        if (RunBox(CMain::Tr("New Game"), true) != IDOK) {
            m_bRetired = true;
            if (m_pView) m_pView->LeaveTable();
            return;
        }
        m_Phase = 2;
        if (!m_TableCreator) SendGame("M");
    } else {
        RunBox(text, false);
    }
}

// ---- trades: the lists and their bookkeeping -----------------------------------------------------

bool CMonopoly::CanMakeOffer(int seat, int square) const {
    if (!IsSquare(square)) return false;
    const int owner = m_pnOwner[U(square)];
    if (!IsSeat(owner)) return false;
    const auto pending = [&](int kind, int arg) {
        if (kind == kBuyOffer) return arg / 100 == seat && arg % 100 == square;
        if (kind != kExchangeOffer || arg % 100 != square) return false;
        const int offered = arg / 100;
        return IsSquare(offered) && m_pnOwner[U(offered)] == seat;
    };
    for (const auto& e : m_aOfferList[U(owner)])
        if (pending(e.kind, e.arg)) return false;
    if (owner == 1) {
        if (pending(m_Prompt.code, m_Prompt.a)) return false;
        for (const Prompt& p : m_aPromptQueue)
            if (pending(p.code, p.a)) return false;
    }
    return true;
}

void CMonopoly::RemoveOffer(int seat, int index) {
    if (!IsSeat(seat)) return;
    auto& list = m_aOfferList[U(seat)];
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    list.erase(list.begin() + index);
}

void CMonopoly::RememberExchangeOffer(int offerer, int owner, int wantedSquare, int offeredSquare) {
    m_aOfferMemory.push_back({offerer, owner, wantedSquare, offeredSquare, Random(3) + 3});
}

bool CMonopoly::WasExchangeOffered(int offerer, int owner, int wantedSquare, int offeredSquare) const {
    return std::any_of(m_aOfferMemory.begin(), m_aOfferMemory.end(), [&](const OfferMemoryEntry& e) {
        return e.offerer == offerer && e.owner == owner && e.wanted == wantedSquare &&
               e.offered == offeredSquare && e.life > 0;
    });
}

void CMonopoly::DropOffer(int owner, int index, bool notify) {
    auto& list = m_aOfferList[U(owner)];
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const OfferEntry e = list[U(index)];
    const double held = e.cents > 0 ? e.cents / 100.0 : 0.0;
    if (e.kind == kBuyOffer) {
        const int buyer = e.arg / 100, square = e.arg % 100;
        if (IsSeat(buyer) && held > 0) TransferMoney(0, buyer, held);
        if (notify && buyer == 1 && IsSquare(square))
            PostPrompt(5301, square, owner + (m_bMortgaged[U(square)] ? 100 : 0));
    } else if (e.kind == kExchangeOffer) {
        const int wanted = e.arg % 100, offered = e.arg / 100;
        const int maker = IsSquare(offered) ? m_pnOwner[U(offered)] : 0;
        if (IsSeat(maker) && held > 0) TransferMoney(0, maker, held);
        if (IsSquare(offered)) m_bTradeable[U(offered)] = 1;
        InvalidateSquareCard();
        if (notify && maker == 1 && IsSquare(wanted))
            PostPrompt(6301, e.arg, owner + 100 * (m_bMortgaged[U(wanted)] + 10 * m_bMortgaged[U(offered)]));
    }
    list.erase(list.begin() + index);
    if (owner != 1) return;
    const Prompt shown{e.kind, e.arg, e.cents};
    if (m_Prompt == shown) {
        NextPrompt();
        return;
    }
    const auto it = std::find(m_aPromptQueue.begin(), m_aPromptQueue.end(), shown);
    if (it != m_aPromptQueue.end()) m_aPromptQueue.erase(it);
    InvalidatePrompt();
}

void CMonopoly::WithdrawSeatOffers(int seat) {
    // Called while the seat still owns its squares, so the makers of its exchanges are known. A
    // seat that goes out gets no refusal notices of its own.
    while (!m_aOfferList[U(seat)].empty())
        DropOffer(seat, 0, seat != 1);
    for (int owner = 1; owner <= kSeats; ++owner) {
        if (owner == seat) continue;
        auto& list = m_aOfferList[U(owner)];
        for (int i = 0; i < static_cast<int>(list.size());) {
            const OfferEntry& e = list[U(i)];
            const int offered = e.arg / 100;
            const bool made = e.kind == kBuyOffer ? e.arg / 100 == seat
                                                  : e.kind == kExchangeOffer && IsSquare(offered) &&
                                                        m_pnOwner[U(offered)] == seat;
            if (made)
                DropOffer(owner, i, false);
            else
                ++i;
        }
    }
}

void CMonopoly::WithdrawOwnExchanges(int seat) {
    for (int owner = 1; owner <= kSeats; ++owner) {
        if (owner == seat) continue;
        auto& list = m_aOfferList[U(owner)];
        for (int i = 0; i < static_cast<int>(list.size());) {
            const OfferEntry& e = list[U(i)];
            const int offered = e.arg / 100;
            // Taken back, not refused: the maker gets no refusal notice.
            if (e.kind == kExchangeOffer && IsSquare(offered) && m_pnOwner[U(offered)] == seat)
                DropOffer(owner, i, false);
            else
                ++i;
        }
    }
}
