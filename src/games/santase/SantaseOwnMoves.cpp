// A person's own Schnapsen moves on their way through the server: the table before the first of
// them, kept until the server's copy comes back, and taken again when the host's time-out card for
// this seat was put before them (the host, the watchers and the server's order have that card).
#include "games/santase/Santase.h"
#include "platform/Log.h"

void CSantase::CopyTable(TableCopy& c, bool back) {
    // One list of what a move changes, read into the copy or written back from it.
    const table::Keep keep{back};
    keep(c.hand, m_Hand);
    for (std::size_t slot = 0; slot < c.pos.size(); ++slot) keep(c.pos[slot], m_ItemPos[slot]);
    keep(c.picture, m_SlotPicture);
    keep(c.tableCard, m_TableCard);
    keep(c.noTrick, m_NoTrick);
    keep(c.winners, m_TrickWinnerHistory);
    keep(c.played, m_PlayedCards);
    keep(c.phase, m_Phase);
    keep(c.onTurn, m_SeatOnTurn);
    keep(c.leader, m_TrickLeader);
    keep(c.trickWinner, m_TrickWinner);
    keep(c.tricks, m_TricksPlayed);
    keep(c.handSize, m_HandSize);
    keep(c.closedBy, m_ClosedBy);
    keep(c.drawState, m_DrawState);
    keep(c.exchangeState, m_ExchangeState);
    keep(c.led, m_LedCard);
    keep(c.second, m_SecondCard);
    keep(c.balloonSeat, m_BalloonSeat);
    keep(c.balloonKind, m_BalloonKind);
    keep(c.points1, m_DlgRezultat.m_nDealPoints1);
    keep(c.points2, m_DlgRezultat.m_nDealPoints2);
    table::KeepFlight(c.flight, *this, keep);
    keep(c.actionText, m_ActionText);
}

void CSantase::OwnMoveSent(int turn) {
    if (m_TableCreator || m_Watching || !m_Online) return;
    if (m_OwnMovesOut == 0) {
        TableCopy& c = m_BeforeOwnMove.emplace();
        c.turn = turn;
        CopyTable(c, false);
    }
    ++m_OwnMovesOut;
}

void CSantase::OwnMoveBack() {
    if (m_VoidOwnMoves > 0) {
        // It went out before the host's time-out card that took its place: refused everywhere.
        --m_VoidOwnMoves;
        platform::Log("santase", "an own move after the host's time-out card came back void");
        return;
    }
    if (m_OwnMovesOut == 0) {
        ReportToServer("Santase - move refused: an own move that was never sent");
        return;
    }
    if (--m_OwnMovesOut == 0) m_BeforeOwnMove.reset();
}

bool CSantase::ReturnBeforeOwnMoves(int turn) {
    if (!OwnMoveOnItsWay() || !m_BeforeOwnMove || m_BeforeOwnMove->turn != turn) return false;
    TableCopy c = *m_BeforeOwnMove;
    CopyTable(c, true);
    m_VoidOwnMoves += m_OwnMovesOut;
    m_OwnMovesOut = 0;
    m_BeforeOwnMove.reset();
    platform::Log("santase", "the host's time-out card came before the own move: the table goes back to turn " +
                                 std::to_string(turn));
    if (m_pView) m_pView->Invalidate(true);
    return true;
}

void CSantase::ForgetOwnMoves() {
    m_BeforeOwnMove.reset();
    m_OwnMovesOut = 0;
    m_VoidOwnMoves = 0;
}
