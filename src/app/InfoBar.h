#pragma once
// The information bar at the right of the main frame: the bidding of the current deal, newest bid
// on top, a row of hyphens where a new deal begins. It keeps the current and the previous deal's
// rows: a table played for hours would otherwise grow it without end.
#include <string>

#include "platform/Frame.h"
#include "res/Resources.h"

class CInfoBar : public CDialogBar {
public:
    CInfoBar() : CDialogBar(res::IDD_INFOBAR) {}
    ~CInfoBar() override;

    void DoDataExchange(CDataExchange* pDX) override;
    // The bar's window and list exist here: font, binding and columns.
    bool OnInitDialog() override;
    void OnInitBarMessage();
    virtual void OnInitBar(bool flag);

    // Player and bid arrive from the network in online play: both are cut and cleaned first.
    void AddRow(std::string player, std::string bid);
    // The newest row of the current deal goes (a call taken back).
    void RemoveNewestRow();
    void AddSeparator();
    void Clear();
    // After a change of language: caption, column titles and widths again; the rows go.
    void Setup();
    void OnPaint(CDC& dc) override;
    // As wide as its two columns, the room the frame grows by for it: it covers none of the table.
    CSize BarSize() const override;

    // Longest text kept in one cell (bytes, cut on a character boundary).
    static constexpr std::size_t kMaxCellBytes = 64;
    static std::string CleanCell(const std::string& text);

    static constexpr int kPlayersWidth = 80;
    static constexpr int kBiddingWidth = 86;
    static constexpr int kBarWidth = kPlayersWidth + kBiddingWidth;

    CListCtrl m_List;

protected:
    virtual std::string Translate(const std::string& english) const;

private:
    // Rows of the current deal, its separator included (the first deal may have none).
    int m_currentRows = 0;
};
