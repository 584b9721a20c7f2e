#include "app/EditKeyNotify.h"

bool CEditKeyNotify::IsTableKey(unsigned vk) {
    return (vk >= VK_F1 && vk <= VK_F6) || vk == VK_SPACE;
}

void CEditKeyNotify::OnKeyDown(unsigned vk, unsigned repeat, unsigned flags) {
    if (vk == VK_RETURN && m_OnEnter) m_OnEnter();
    if (IsTableKey(vk) && m_OnTableKey) m_OnTableKey(vk, repeat, flags);
    // The edit's own handling follows on this platform: a space is still typed.
}
