// The Hold'em pre-flop win table: the heads-up win fraction of every starting hand.
#include "games/poker/PokerEval.h"

namespace poker {

namespace {

// Rows and columns ace down to two; above the diagonal suited hands (row = the higher card), below
// it off-suit hands (row = the lower card), on it the pairs.
// clang-format off
constexpr double kGrid[13][13] = {
    {0.8504, 0.6650, 0.6570, 0.6493, 0.6418, 0.6241, 0.6158, 0.6051, 0.5919, 0.5903, 0.5788, 0.5679, 0.5551},
    {0.6477, 0.8224, 0.6303, 0.6224, 0.6150, 0.5978, 0.5806, 0.5720, 0.5609, 0.5505, 0.5388, 0.5279, 0.5148},
    {0.6392, 0.6109, 0.7978, 0.6004, 0.5928, 0.5756, 0.5589, 0.5406, 0.5317, 0.5215, 0.5098, 0.4988, 0.4855},
    {0.6310, 0.6025, 0.5793, 0.7737, 0.5740, 0.5564, 0.5398, 0.5220, 0.5026, 0.4946, 0.4830, 0.4720, 0.4585},
    {0.6230, 0.5946, 0.5712, 0.5513, 0.7501, 0.5406, 0.5237, 0.5058, 0.4869, 0.4679, 0.4585, 0.4475, 0.4339},
    {0.6041, 0.5762, 0.5527, 0.5326, 0.5159, 0.7223, 0.5093, 0.4915, 0.4727, 0.4539, 0.4329, 0.4243, 0.4106},
    {0.5951, 0.5578, 0.5349, 0.5147, 0.4978, 0.4827, 0.6953, 0.4797, 0.4607, 0.4421, 0.4213, 0.4006, 0.3891},
    {0.5836, 0.5486, 0.5154, 0.4957, 0.4787, 0.4636, 0.4511, 0.6685, 0.4510, 0.4323, 0.4117, 0.3912, 0.3670},
    {0.5694, 0.5366, 0.5058, 0.4750, 0.4584, 0.4434, 0.4308, 0.4206, 0.6414, 0.4241, 0.4037, 0.3833, 0.3593},
    {0.5677, 0.5254, 0.4947, 0.4664, 0.4381, 0.4234, 0.4109, 0.4005, 0.3919, 0.6152, 0.4027, 0.3826, 0.3588},
    {0.5552, 0.5128, 0.4820, 0.4537, 0.4278, 0.4007, 0.3885, 0.3784, 0.3699, 0.3690, 0.5855, 0.3690, 0.3454},
    {0.5433, 0.5008, 0.4701, 0.4418, 0.4160, 0.3913, 0.3662, 0.3563, 0.3480, 0.3474, 0.3329, 0.5555, 0.3345},
    {0.5295, 0.4868, 0.4558, 0.4273, 0.4014, 0.3767, 0.3539, 0.3305, 0.3223, 0.3219, 0.3077, 0.2961, 0.4949},
};
// clang-format on

int GridIndex(int rank) {
    return 14 - rank;
}

// The row of two different ranks in the order (2,3), (2,4) .. (2,14), (3,4) .. (13,14).
int RowOf(int low, int high) {
    int row = 0;
    for (int r = 2; r < low; ++r)
        row += 14 - r;
    return row + (high - low - 1);
}

} // namespace

void FillPreflopTables(PreflopWinTables& tables) {
    int row = 0;
    for (int low = 2; low <= 13; ++low)
        for (int high = low + 1; high <= 14; ++high, ++row) {
            tables.offsuit[row] = {low, high};
            tables.suited[row] = {low, high};
            tables.offsuitWin[row] = kGrid[GridIndex(low)][GridIndex(high)];
            tables.suitedWin[row] = kGrid[GridIndex(high)][GridIndex(low)];
        }
    for (int rank = 2; rank <= 14; ++rank) {
        tables.pairs[rank - 2] = {rank, rank};
        tables.pairWin[rank - 2] = kGrid[GridIndex(rank)][GridIndex(rank)];
    }
}

double PreflopWinChance(const PreflopWinTables& tables, int hole1, int hole2) {
    if (!IsCardCode(hole1) || !IsCardCode(hole2)) return 0;
    const int a = CardRank(hole1);
    const int b = CardRank(hole2);
    if (a == b) return tables.pairWin[a - 2];
    const int row = RowOf(a < b ? a : b, a < b ? b : a);
    return CardSuit(hole1) == CardSuit(hole2) ? tables.suitedWin[row] : tables.offsuitWin[row];
}

} // namespace poker
