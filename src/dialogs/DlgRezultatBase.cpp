#include "dialogs/DlgRezultatBase.h"

#include "dialogs/ResultControls.h"

void CDlgRezultatBase::OnClicked(int id) {
    if (id == resultdlg::IDC_DETAILS)
        OnDetails();
    else CDialog::OnClicked(id);
}

void CDlgRezultatBase::Close() {
    if (m_bDetailsOpen) m_dlgDetails.Close();
    if (IsModalRunning()) OnOK();
}

void CDlgRezultatBase::GreyAnnouncements(bool (*counts)[2], const int (*boxes)[2], int seats) {
    for (int seat = 1; seat <= seats; ++seat)
        for (int k = 0; k < 2; ++k) {
            if (!counts[seat][k]) EnableDlgItem(boxes[seat][k], false);
            counts[seat][k] = true;
        }
}

void CDlgRezultatBase::ShowDetails(const char* gameId, const int* trickWinner, const int* trickCards,
                                   int cardCount) {
    for (int i = 1; i <= 8; ++i) m_dlgDetails.m_nTrickWinner[i] = trickWinner[i];
    for (int i = 1; i <= cardCount; ++i) m_dlgDetails.m_nCards[i] = trickCards[i];
    m_dlgDetails.m_strGameId = gameId;
    m_bDetailsOpen = true;
    m_dlgDetails.DoModal();
    m_bDetailsOpen = false;
    // Back on OK: Enter after the details closes the sheet instead of opening them again.
    if (IsModalRunning()) GotoDlgCtrl(IDOK);
}
