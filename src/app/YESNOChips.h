#pragma once
// A question about a charge in chips: the amount, a chip picture, and no count-down.
#include <string>

#include "app/Picture.h"
#include "platform/Dialog.h"

class CYESNOChips : public CDialog {
public:
    explicit CYESNOChips(CWnd* parent = nullptr);
    void SetText(const std::string& title, const std::string& question, float amount);
    bool OnInitDialog() override;
    void OnPaint(CDC& dc) override;

    std::string m_Title;
    std::string m_Question;
    float m_Amount = 0;
    CPicture m_Chip;
};
