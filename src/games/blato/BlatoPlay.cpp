#include "games/blato/Blato.h"

void CBlato::PlayStep() {
}

bool CBlato::IsValidCard(int slot) {
    (void)slot;
    return false;
}

void CBlato::PlayCard(int slot) {
    (void)slot;
}

void CBlato::PlayOwnCard(int slot) {
    (void)slot;
}

void CBlato::ComputerPlayCard(int seat) {
    (void)seat;
}

void CBlato::PlayReceivedCard(int card, int seat) {
    (void)card;
    (void)seat;
}

bool CBlato::CheckReceivedCard(int slot, int seat) {
    (void)slot;
    (void)seat;
    return false;
}

void CBlato::RemoveCardFromHand(int slot) {
    (void)slot;
}

void CBlato::AutoReleaseCard() {
}

void CBlato::PlayFirstValidCard() {
}

void CBlato::OnLButtonDown(CPoint p) {
    (void)p;
}

void CBlato::OnLButtonUp(CPoint p) {
    (void)p;
}

void CBlato::OnMouseMove(CPoint p) {
    (void)p;
}

void CBlato::OnRButtonDown(CPoint p) {
    (void)p;
}

CPoint CBlato::HandSlotTopLeft(int slot) const {
    (void)slot;
    return {};
}

void CBlato::PutIntoTrick(int slot) {
    (void)slot;
}

void CBlato::RepaintSeat(int seat) {
    (void)seat;
}

void CBlato::SeatOneTurnOnline() {
}

void CBlato::EndSeatOneExchange() {
}

bool CBlato::FollowsSuit(int seat, int slot) const {
    (void)seat;
    (void)slot;
    return false;
}

int CBlato::FirstLegalSlot(int seat) const {
    (void)seat;
    return 0;
}

int CBlato::SuitOf(int code) {
    (void)code;
    return 0;
}
