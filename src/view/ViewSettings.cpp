// The settings commands run the dialogs that the shared CMain holds.
#include "dialogs/DlgEkran.h"
#include "dialogs/DlgKarti.h"
#include "dialogs/DlgPlayerNames.h"
#include "dialogs/DlgSkorost.h"
#include "dialogs/DlgStatistika.h"
#include "dialogs/DlgZvuk.h"
#include "view/PlenvoView.h"

int CPlenvoView::RunSettingsDialog(int commandId, SettingsDialogData& data) {
    CMain& h = *m_pHelper;
    switch (commandId) {
    case 32772: {
        CDlgPlayerNames& d = *h.m_DlgPlayerNames;
        d.m_nRows = data.seats;
        const int r = d.DoModal();
        for (int i = 1; i < kSeatSlots; ++i) data.names[i] = d.m_strName[i - 1];
        return r;
    }
    case 32773: {
        const int r = h.m_DlgSkorost->DoModal();
        data.animationSpeed = h.m_DlgSkorost->m_nAnimation;
        return r;
    }
    case 32774: {
        CDlgKarti& d = *h.m_DlgKarti;
        d.m_nBackPicture = data.grabNew;
        d.m_strFaceSet = data.faceSet;
        d.m_strBackSet = data.backSet;
        const int r = d.DoModal();
        data.grabNew = d.m_nBackPicture;
        data.faceSet = d.m_strFaceSet;
        data.backSet = d.m_strBackSet;
        return r;
    }
    case 32778: {
        const int r = h.m_DlgEkran->DoModal();
        data.sizeChoice = h.m_DlgEkran->m_nScreenSize;
        return r;
    }
    case 32779: {
        const int r = h.m_DlgZvuk->DoModal();
        data.sound = h.m_DlgZvuk->m_nSound;
        data.stereo = h.m_DlgZvuk->m_nStereo;
        return r;
    }
    case 32832:
        h.m_DlgStatistika->m_strGameKey = m_StatisticsKey;
        return h.m_DlgStatistika->DoModal();
    default:
        return IDCANCEL;
    }
}
