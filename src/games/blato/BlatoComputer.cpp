// The computer's card choice and trump announcement for the seats it plays.
#include "games/blato/Blato.h"

int CBlato::ComputerCardTrumps(int seat, int contract) {
    (void)contract;
    return FirstLegalSlot(seat);
}

int CBlato::ComputerCardNoTrumps(int seat) {
    return FirstLegalSlot(seat);
}

int CBlato::ChooseAnnouncement(int seat) {
    if (seat < 1 || seat > 3) return 0;
    auto& used = m_AnnounceUsed[static_cast<std::size_t>(seat)];
    int code = 0;
    for (int k = 1; k <= 5; ++k)
        if (m_GameLength == 21 || !used[static_cast<std::size_t>(k)]) {
            code = k;
            break;
        }
    if (code == 0 && used[0]) code = 5;
    if (code > 0) m_Contract = code;
    used[static_cast<std::size_t>(code)] = true;
    return code;
}
