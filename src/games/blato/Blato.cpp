#include "games/blato/Blato.h"

void CBlato::SetView(CPlenvoView* view) {
    (void)view;
}

void CBlato::StartLocalGame() {
}

void CBlato::StartOnline(bool host) {
    (void)host;
}

void CBlato::InitGame() {
}

void CBlato::NewDeal(bool redeal) {
    (void)redeal;
}

void CBlato::Shuffle() {
}

void CBlato::DealPictures(bool afterContract) {
    (void)afterContract;
}

void CBlato::LoadCardImages() {
}

std::string CBlato::GetGameLengthText() const {
    return {};
}

std::string CBlato::BaseTitle() const {
    return {};
}

int CBlato::FindCardSlot(int code, int seat) const {
    (void)code;
    (void)seat;
    return 0;
}

void CBlato::SetCardPicture(int code, int slot) {
    (void)code;
    (void)slot;
}

void CBlato::AssignCardPictures(bool trumpCoded) {
    (void)trumpCoded;
}

int CBlato::RunDialog(CDialog& dialog) {
    (void)dialog;
    return 0;
}

int CBlato::RunBox(const std::string& text, bool question) {
    (void)text;
    (void)question;
    return 0;
}

void CBlato::Log(const std::string& line) const {
    (void)line;
}

void CBlato::SetTimer(unsigned timer) {
    (void)timer;
}

void CBlato::Invalidate(const CRect& r, bool erase) {
    (void)r;
    (void)erase;
}

void CBlato::InvalidateAll(bool erase) {
    (void)erase;
}

void CBlato::DrawNow() {
}

void CBlato::AddInfoRow(const std::string& name, const std::string& text) {
    (void)name;
    (void)text;
}

void CBlato::AddInfoSeparator() {
}

std::string CBlato::ViewGameId() const {
    return {};
}

int blato::Quota(int dealer, int seat) {
    if (seat == dealer) return 8;
    if (seat == blato::NextSeat(dealer)) return 3;
    return 5;
}

CBlato::CBlato(int gameLength) : m_GameLength(gameLength) {}
CBlato::~CBlato() = default;
