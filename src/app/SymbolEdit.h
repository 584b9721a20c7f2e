#pragma once
// The chat display of the chat bar: the multi-line edit keeps, wraps and scrolls the chat lines;
// this class paints the visible rows itself, with every emoticon code shown as its picture.
#include <array>
#include <string>
#include <vector>

#include "app/Picture.h"
#include "platform/Dialog.h"

class CSymbolEdit : public CEdit {
public:
    static constexpr int kCodeSlots = 80;
    static constexpr int kMaxVisibleRows = 10;
    // Every code is drawn as this gap, its picture over it.
    static constexpr const char* kPlaceholder = "      ";
    static constexpr int kRowHeight = 13;
    // Longest display line kept in the mirror (bytes); chat lines come from other players.
    static constexpr std::size_t kMaxLineBytes = 4096;

    CSymbolEdit();
    ~CSymbolEdit() override;

    // The ordered emoticon codes; code i is shown by picture "files/emote/<i>.jpg".
    static const std::array<const char*, 75>& EmoticonTable();

    void LoadEmoticons();
    void SetOwnerValue(int count);
    int GetOwnerValue() const { return m_VisibleRows; }
    // Re-reads the control's display lines into the mirror (the argument plays no part).
    void SetSymbolText(const std::string& text);
    void OnPaint(CDC& dc) override;

    // One row as drawn: the codes replaced by gaps.
    std::string ShownText(const std::string& line) const;
    struct Placement {
        int code = 0;
        int x = 0; // left of the gap, in pixels of the chat font
    };
    // Where the pictures of one row go, measured in the chat font on `dc`, in drawing order.
    std::vector<Placement> PlaceEmoticons(CDC& dc, const std::string& line) const;
    // The mirror: display line i as last read; lines past its end read as empty.
    const std::string& MirrorLine(std::size_t i) const;
    std::size_t MirrorSize() const { return m_Lines.size(); }
    static const CFont& ChatFont();

    std::array<std::string, kCodeSlots> m_Code;
    std::array<CPicture, kCodeSlots> m_Picture;
    int m_CodeCount = 0;

private:
    int m_VisibleRows = 3;
    std::vector<std::string> m_Lines;
};
