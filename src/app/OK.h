#pragma once
// The program's own message boxes. COK, CYESNO and CINFO count 15 seconds down and then answer by
// themselves, so a box raised during a game never holds the table for long.
#include <string>

#include "platform/Dialog.h"

// The shared count-down of the three timed boxes: the box's timer 1 ticks once a second.
class CCountdownBox : public CDialog {
public:
    CCountdownBox(int templateId, CWnd* parent) : CDialog(templateId, parent) {}
    int Countdown() const { return m_Countdown; }

protected:
    void StartCountdown();
    void OnTimer(unsigned id) override;
    // What the box answers when the count-down runs out.
    virtual void OnCountdownEnd() = 0;
    int m_Countdown = 0;
};

class COK : public CCountdownBox {
public:
    explicit COK(CWnd* parent = nullptr);
    void SetText(const std::string& text) { m_Text = text; }
    bool OnInitDialog() override;
    std::string m_Text;

protected:
    void OnCountdownEnd() override { OnOK(); }
};
