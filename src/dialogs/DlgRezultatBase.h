#pragma once
// What the Belote deal scores share: the "Details" button that shows the deal's tricks over the score,
// the announcements greyed for one showing, and closing both from the owner.
#include "dialogs/DlgDetails.h"
#include "platform/Dialog.h"

class CDlgRezultatBase : public CDialog {
public:
    void OnClicked(int id) override;
    virtual void OnDetails() = 0;
    // Ends the dialog from its owner: the details first when they are up, then this one as OK.
    void Close();
    void OnOwnerGone() override { Close(); }

    CDlgDetails m_dlgDetails;
    bool m_bDetailsOpen = false;

protected:
    CDlgRezultatBase(int idd, CWnd* parent) : CDialog(idd, parent) {}
    // A cleared flag of seats 1..seats greys its announcement box for this showing only.
    void GreyAnnouncements(bool (*counts)[2], const int (*boxes)[2], int seats);
    // Shows the tricks (winners of tricks 1..8, cards 1..cardCount) modally, the names set already.
    void ShowDetails(const char* gameId, const int* trickWinner, const int* trickCards, int cardCount);
};
