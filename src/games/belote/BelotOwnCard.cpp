// A person's own Belote card on its way through the server: the table before it, kept until the
// server's copy comes back, and taken again when the host's time-out card for this seat was put
// before it (the host, the others and the watchers have that card).
#include "games/belote/Belot.h"
#include "platform/Log.h"

void CBelot::CopyDeal(OwnCardCopy& c, bool back) {
    // One list of what the own card changes, read into the copy or written back from it.
    const table::Keep keep{back};
    keep(c.hand, m_Hand);
    for (std::size_t slot = 0; slot < c.pos.size(); ++slot) keep(c.pos[slot], m_ItemPos[slot]);
    keep(c.picture, m_SlotPicture);
    keep(c.tableCard, m_TableCard);
    keep(c.led, m_LedCard);
    keep(c.card2, m_TrickCard2);
    keep(c.card3, m_TrickCard3);
    keep(c.card4, m_TrickCard4);
    keep(c.onTurn, m_SeatOnTurn);
    keep(c.played, m_PlayedCards);
    keep(c.belote, m_Belote);
    keep(c.announce, m_Announce);
    keep(c.announceShown, m_AnnounceShown);
    keep(c.trickBelote, m_TrickBelote);
    keep(c.suitShown, m_SuitShown);
    keep(c.knownVoid, m_KnownVoid);
    table::KeepFlight(c.flight, *this, keep);
}

void CBelot::OwnCardSent(const OwnCardCopy& before) {
    if (m_TableCreator || m_Watching || !m_Online) return;
    m_BeforeOwnCard = before;
    m_OwnCardOut = true;
}

void CBelot::OwnCardBack() {
    if (m_VoidOwnCards > 0) {
        // It went out before the host's time-out card that took its place: refused everywhere.
        --m_VoidOwnCards;
        platform::Log("belote", "the own card after the host's time-out card came back void");
        return;
    }
    if (!m_OwnCardOut) {
        ReportToServer(ReportTag() + "card refused: an own card that was never sent");
        return;
    }
    m_OwnCardOut = false;
    m_BeforeOwnCard.reset();
    m_OwnDeclarations.clear();
    m_DeclarationsBack = 0;
}

void CBelot::SendDeclaration(bool belote, int value) {
    if (!m_Online) return;
    const std::string v = IntToStr(value);
    if (m_TableCreator) {
        SendGame((belote ? "$|o|" : "$|q|1|") + v);
        return;
    }
    SendGame((belote ? "$|p|" : "$|r|") + v);
    m_OwnDeclarations.push_back({belote ? 'B' : 'A', v});
}

void CBelot::OwnDeclarationBack() {
    if (m_VoidDeclarations > 0) {
        --m_VoidDeclarations;
        return;
    }
    if (m_DeclarationsBack < m_OwnDeclarations.size()) ++m_DeclarationsBack;
}

bool CBelot::ReturnBeforeOwnCard(int trick) {
    if (!OwnCardOnItsWay() || !m_BeforeOwnCard || m_BeforeOwnCard->trick != trick || m_Trick != trick) return false;
    OwnCardCopy c = *m_BeforeOwnCard;
    CopyDeal(c, true);
    m_OwnCardOut = false;
    m_BeforeOwnCard.reset();
    ++m_VoidOwnCards;
    // What he declared before the host's card in the server's order is judged with it, as the
    // others judge it; the rest reached them after it.
    for (std::size_t k = 0; k < m_OwnDeclarations.size(); ++k) {
        const OwnDeclaration& d = m_OwnDeclarations[k];
        if (k >= m_DeclarationsBack) ++m_VoidDeclarations;
        else if (d.kind == 'B') HoldBelote(d.move, 1);
        else HoldAnnouncement(d.move, 1);
    }
    m_OwnDeclarations.clear();
    m_DeclarationsBack = 0;
    platform::Log("belote", "the host's time-out card came before the own card: the table goes back to trick " +
                                std::to_string(trick));
    if (m_pView) m_pView->Invalidate(true);
    return true;
}

void CBelot::ForgetOwnCard() {
    m_BeforeOwnCard.reset();
    m_OwnCardOut = false;
    m_VoidOwnCards = 0;
    m_OwnDeclarations.clear();
    m_DeclarationsBack = 0;
    m_VoidDeclarations = 0;
}
