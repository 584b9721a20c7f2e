// The view's side of the lobby dialogs: the list editor and the table password dialog.
#include "online/DlgOnline.h"
#include "online/NewTablePassword.h"
#include "online/PlayersFilter.h"
#include "view/PlenvoView.h"

void CPlenvoView::WireLobbyDialogs() {
    m_DlgTablePassword = std::make_unique<CNewTablePassword>();
    m_RunPlayersFilter = [this](const std::string& mode, const std::string& key) { RunPlayersFilter(mode, key); };
    m_RunTablePassword = [this](std::string& password) { return RunTablePassword(password); };
}

void CPlenvoView::RunPlayersFilter(const std::string& mode, const std::string& key) {
    if (!m_PlayersFilter || m_PlayersFilter->m_bOpen) return;
    m_PlayersFilter->m_strMode = mode;
    m_PlayersFilter->m_strProfileKey = key;
    m_PlayersFilter->SetView(this);
    m_PlayersFilter->DoModal();
}

int CPlenvoView::RunTablePassword(std::string& password) {
    if (!m_DlgTablePassword) return 0;
    m_DlgTablePassword->m_password = password;
    const int result = m_DlgTablePassword->DoModal();
    if (result == 1) password = m_DlgTablePassword->m_password;
    return result;
}

void CPlenvoView::AddToOpenFilterList(const std::string& name) {
    if (m_PlayersFilter && m_PlayersFilter->m_bOpen && m_PlayersFilter->IsPending(name))
        m_PlayersFilter->AddName(name);
}
