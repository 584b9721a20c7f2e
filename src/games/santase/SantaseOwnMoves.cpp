// A person's own Schnapsen moves on their way through the server: the table before the first of
// them, kept until the server's copy comes back, and taken again when the host's time-out card for
// this seat was put before them (the host, the watchers and the server's order have that card).
#include <algorithm>

#include "games/santase/Santase.h"
#include "platform/Log.h"

void CSantase::OwnMoveSent(int turn) {
    if (m_TableCreator || m_Watching || !m_Online) return;
    if (m_OwnMovesOut == 0) {
        TableCopy& c = m_BeforeOwnMove.emplace();
        c.turn = turn;
        c.hand = m_Hand;
        std::copy_n(m_ItemPos.begin(), santase::kSlots, c.pos.begin());
        c.picture = m_SlotPicture;
        c.tableCard = m_TableCard;
        c.noTrick = m_NoTrick;
        c.winners = m_TrickWinnerHistory;
        c.played = m_PlayedCards;
        c.phase = m_Phase;
        c.onTurn = m_SeatOnTurn;
        c.leader = m_TrickLeader;
        c.trickWinner = m_TrickWinner;
        c.tricks = m_TricksPlayed;
        c.handSize = m_HandSize;
        c.closedBy = m_ClosedBy;
        c.drawState = m_DrawState;
        c.exchangeState = m_ExchangeState;
        c.led = m_LedCard;
        c.second = m_SecondCard;
        c.balloonSeat = m_BalloonSeat;
        c.balloonKind = m_BalloonKind;
        c.points1 = m_DlgRezultat.m_nDealPoints1;
        c.points2 = m_DlgRezultat.m_nDealPoints2;
        c.moving = m_Moving;
        c.moveItem = m_MoveItem;
        c.moveX = m_MoveX;
        c.moveY = m_MoveY;
        c.moveStepX = m_MoveStepX;
        c.moveStepY = m_MoveStepY;
        c.moveTarget = m_MoveTarget;
        c.actionText = m_ActionText;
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
    const TableCopy c = *m_BeforeOwnMove;
    m_Hand = c.hand;
    std::copy_n(c.pos.begin(), santase::kSlots, m_ItemPos.begin());
    m_SlotPicture = c.picture;
    m_TableCard = c.tableCard;
    m_NoTrick = c.noTrick;
    m_TrickWinnerHistory = c.winners;
    m_PlayedCards = c.played;
    m_Phase = c.phase;
    m_SeatOnTurn = c.onTurn;
    m_TrickLeader = c.leader;
    m_TrickWinner = c.trickWinner;
    m_TricksPlayed = c.tricks;
    m_HandSize = c.handSize;
    m_ClosedBy = c.closedBy;
    m_DrawState = c.drawState;
    m_ExchangeState = c.exchangeState;
    m_LedCard = c.led;
    m_SecondCard = c.second;
    m_BalloonSeat = c.balloonSeat;
    m_BalloonKind = c.balloonKind;
    m_DlgRezultat.m_nDealPoints1 = c.points1;
    m_DlgRezultat.m_nDealPoints2 = c.points2;
    m_Moving = c.moving;
    m_MoveItem = c.moveItem;
    m_MoveX = c.moveX;
    m_MoveY = c.moveY;
    m_MoveStepX = c.moveStepX;
    m_MoveStepY = c.moveStepY;
    m_MoveTarget = c.moveTarget;
    m_ActionText = c.actionText;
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
