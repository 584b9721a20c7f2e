#pragma once
// The chat bar at the bottom of the main frame, used during online play: the table's chat, the
// input line with its emoticons, and the watchers with their buttons.
#include <array>
#include <string>

#include "app/EditKeyNotify.h"
#include "app/NewLabel.h"
#include "app/SymbolEdit.h"
#include "platform/Frame.h"
#include "res/Resources.h"

class CPlenvoView;

class CChatBar : public CDialogBar {
public:
    // Controls of template 103.
    static constexpr int IDC_CHAT_VIEW = 1184;
    static constexpr int IDC_INPUT = 1186;
    static constexpr int IDC_SEND = 1188;
    static constexpr int IDC_KICK = 1189;
    static constexpr int IDC_INVITE = 1190;
    static constexpr int IDC_START_STOP_CHAT = 1150;
    static constexpr int IDC_INFORMATION = 1191;
    static constexpr int IDC_WATCHERS = 1225;
    static constexpr int IDC_WATCHERS_CAPTION = 1226;

    // The chat text keeps at most this many characters (bytes); the oldest lines go first.
    static constexpr std::size_t kChatCapacity = 100000;
    // The longest chat line the server hands the other clients ("S" is read with this maximum):
    // the own name, " : " and the text together.
    static constexpr std::size_t kMaxChatLine = 300;
    // A longer input is sent at once.
    static constexpr std::size_t kInstantSendLength = 100;
    static constexpr int kBlockedSlots = 100;
    // The emoticon grid: 15 columns by 5 rows of 16-pixel cells.
    static constexpr int kGridColumns = 15, kGridRows = 5, kGridLeft = 434, kGridTop = 6, kGridStep = 16;
    // The grid's frame, painted in client pixels, ends at 87: the bar is at least this tall, so
    // that it shows whole whatever the dialog font makes of the template.
    static constexpr int kPaintedHeight = 91;

    CChatBar() : CDialogBar(res::IDD_CHATBAR) { m_bChatAllowed = true; }
    ~CChatBar() override;

    void DoDataExchange(CDataExchange* pDX) override;
    // The platform builds the bar with its controls before this runs: the first set-up follows at once.
    bool OnInitDialog() override;
    CSize BarSize() const override;
    void OnInitBarMessage();
    virtual void InitBar(bool watcher);
    void SetView(CPlenvoView* view) { m_pView = view; }
    // The texts again after a change of language.
    void SetLabels();
    void AddChatLine(const std::string& line);
    void AddWatcher(const std::string& name);
    void RemoveWatcher(const std::string& name);
    // Empties the list of the table's watchers.
    void ClearWatchers();
    void SetChatAllowed(bool allowed) { m_bChatAllowed = allowed; }
    void SetWatcherChat(const std::string& name, bool allowed, bool send);
    bool IsWatcherChatAllowed(const std::string& name) const;
    void UpdateButtons();

    // The input line: Enter, the send button, typing and the watcher buttons.
    void OnEditEnter();
    void OnSend();
    void OnChangeInput();
    void OnKick();
    void OnStartStopChat();
    void OnInformation();
    void OnInvite();
    // A key pressed in the table view: the focus goes to the input with the caret at its end.
    void FocusInput();

    void OnClicked(int id) override;
    void OnChanged(int id) override;
    void OnDoubleClicked(int id) override {}
    // Enter and Escape never end a bar.
    void OnOK() override {}
    void OnCancel() override {}
    void OnPaint(CDC& dc) override;
    void OnMouseMove(unsigned flags, CPoint p) override;
    void OnLButtonDown(unsigned flags, CPoint p) override;
    bool OnSetCursor() override;

    // The emoticon cell under a point of the bar (column + 15 row), -1 outside the grid.
    static int EmoticonAt(CPoint p);
    // "<hh:mm:ss>" with two digits each.
    static std::string TimeStamp(int hour, int minute, int second);
    // The chat text after one more line: the oldest whole lines go while it is over the capacity.
    static std::string AppendLine(const std::string& text, const std::string& stampedLine);
    // The typed text cut so that the own name, " : " and the text fit one chat line.
    static std::string CapChatText(const std::string& ownName, const std::string& text);
    std::string ChatText() const;
    std::string InputText() const;
    void SetInputText(const std::string& text);
    // Which picture each watcher button shows (tests and the look of the bar).
    int KickPicture() const { return m_KickPicture; }
    int StartStopPicture() const { return m_StartStopPicture; }
    int InformationPicture() const { return m_InformationPicture; }
    int InvitePicture() const { return m_InvitePicture; }

    CListBox m_lstWatchers;
    CEditKeyNotify m_editInput;
    CNewLabel m_lblSend, m_lblKick, m_lblInvite, m_lblStartStopChat, m_lblInformation;
    CSymbolEdit m_ChatView;
    std::string m_strOwnName;
    std::array<std::string, kBlockedSlots> m_strBlockedChat;
    bool m_bWatcher = false;
    bool m_bChatAllowed = true;
    CPlenvoView* m_pView = nullptr;
    CFont m_Font;

private:
    void AppendToChat(const std::string& line);
    void SetButton(CNewLabel& label, int& shown, int picture, bool link);
    std::string SelectedWatcher() const;
    // The room rule for typing and emoticons; false (input cleared, refusal shown) when refused.
    bool RoomAllows(const std::string& access, const char* guestText, const char* vipText);
    // The first steps of Kick, Start/Stop Chat and Invite; the selected watcher when the action may run.
    bool WatcherButtonAllowed(const char* guestText, const char* vipText, std::string& name);
    void KickSeatedPlayer(const std::string& name);
    void AskToBecomeVip();
    std::string UserName() const;
    bool IsGuest(const std::string& name) const;
    bool IsNotVip(const std::string& name) const;
    bool IsVip(const std::string& name) const;

    std::string m_ChatText;      // what the chat view shows, line breaks "\r\n"
    bool m_SettingInput = false; // the program sets the input: no typing rules
    bool m_Ready = false;        // the controls are bound
    int m_KickPicture = 405, m_StartStopPicture = 403, m_InformationPicture = 406, m_InvitePicture = 412;
    CCursor m_LinkCursor, m_ArrowCursor;
};
