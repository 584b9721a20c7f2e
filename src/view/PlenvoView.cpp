#include "view/PlenvoView.h"

#include "platform/Frame.h"

namespace {
constexpr int kViewId = 0xE900;
constexpr COLORREF kTableGreen = RGB(0, 100, 40);
} // namespace

CPlenvoView::CPlenvoView() = default;
CPlenvoView::~CPlenvoView() = default;

bool CPlenvoView::Create(CFrameWnd* frame) { return CreateChild(frame, frame->GetClientRect(), kViewId); }

void CPlenvoView::OnPaint(CDC& dc) { dc.FillSolidRect(GetClientRect(), kTableGreen); }

void CPlenvoView::OnDestroy() {}
