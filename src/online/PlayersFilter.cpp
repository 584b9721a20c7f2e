#include "online/PlayersFilter.h"

CPlayersFilter::CPlayersFilter() : CDialog(0) {}
CPlayersFilter::~CPlayersFilter() = default;
void CPlayersFilter::AddName(const std::string&) {}
