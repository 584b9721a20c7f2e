#include "online/DlgOnline.h"

CDlgOnline::CDlgOnline() : CDialog(0) {}
CDlgOnline::~CDlgOnline() = default;
void CDlgOnline::AttachView(CPlenvoView* view) { m_pView = view; }
void CDlgOnline::Close() {}
void CDlgOnline::SetLoggedInUser(const std::string&) {}
void CDlgOnline::AddTableRow(const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&, const std::string&) {}
void CDlgOnline::UpdateTableRow(const std::string&, const std::string&, const std::string&, const std::string&,
                                const std::string&, const std::string&, const std::string&, const std::string&,
                                const std::string&, const std::string&) {}
void CDlgOnline::RemoveTableRow(const std::string&) {}
void CDlgOnline::SetVipTimeLeft(const std::string&) {}
void CDlgOnline::SetOnlinePlayersCount(const std::string&) {}
void CDlgOnline::SetRegistrationsCount(const std::string&) {}
void CDlgOnline::SetTablePlayers(const std::string&) {}
void CDlgOnline::SetRating(const std::string&) {}
void CDlgOnline::SetChips(const std::string&, const std::string&) {}
void CDlgOnline::ShowPlayerDetails(const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&) {}
void CDlgOnline::AddRoomRow(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&) {}
void CDlgOnline::UpdateRoomRow(const std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&) {}
void CDlgOnline::SetTournamentInfo(const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&) {}
void CDlgOnline::OnChangePassword() {}
