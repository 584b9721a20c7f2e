#pragma once
// The chat input line: Enter goes to its owner (the chat bar sends the line), F1 to F6 and the
// space bar also go to the table view, so the game's keys work while typing. The edit then
// handles every key as usual.
#include <functional>

#include "platform/Dialog.h"

class CEditKeyNotify : public CEdit {
public:
    using EnterHandler = std::function<void()>;
    using KeyHandler = std::function<void(unsigned vk, unsigned repeat, unsigned flags)>;

    CEditKeyNotify() = default;
    // The chat bar's OnEditEnter.
    void SetEnterHandler(EnterHandler h) { m_OnEnter = std::move(h); }
    // The table view's key handling.
    void SetTableKeyHandler(KeyHandler h) { m_OnTableKey = std::move(h); }
    void OnKeyDown(unsigned vk, unsigned repeat, unsigned flags) override;

    static bool IsTableKey(unsigned vk);

private:
    EnterHandler m_OnEnter;
    KeyHandler m_OnTableKey;
};
