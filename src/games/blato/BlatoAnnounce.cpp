#include "games/blato/Blato.h"

void CBlato::BiddingStep() {
}

void CBlato::ShowAnnouncement(int seat, int code) {
    (void)seat;
    (void)code;
}

void CBlato::InvalidateDealerLabel() {
}

void CBlato::ContractTitle(int seat, int code) {
    (void)seat;
    (void)code;
}

void CBlato::LocalAnnouncement() {
}

void CBlato::HostAnnouncement() {
}

void CBlato::ClientAnnouncement() {
}

int CBlato::AskAnnouncement() {
    return 0;
}

void CBlato::ApplyQueuedAnnouncement(int dealer) {
    (void)dealer;
}

void CBlato::TalonPhase() {
}

void CBlato::StartTalonExchange() {
}

void CBlato::Redeal() {
}
