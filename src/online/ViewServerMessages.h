#pragma once
// What the general server messages act on besides the view itself: the chat bar, the lobby, the
// seat dialog, the list editor, the table operations and the boxes. The view's handlers reach them
// only through this class, so a test can record every call; the base forwards to the real objects.
#include <array>
#include <string>
#include <vector>

#include "online/OnlineText.h"

class CDialog;
class CPlenvoView;

class CMessageTargets {
public:
    explicit CMessageTargets(CPlenvoView& view) : m_View(view) {}
    virtual ~CMessageTargets() = default;
    CMessageTargets(const CMessageTargets&) = delete;
    CMessageTargets& operator=(const CMessageTargets&) = delete;

    // The chat bar.
    virtual void AddChatLine(const std::string& line);
    virtual void AddWatcher(const std::string& name);
    virtual void RemoveWatcher(const std::string& name);
    virtual void ClearWatchers();
    virtual void SetWatcherChat(const std::string& name, bool allowed);
    virtual void SetChatAllowed(bool allowed);
    virtual void InitBar(bool watcher);
    virtual void SetOwnName(const std::string& name);
    virtual void SetChatBarWatcher(bool watcher);

    // The lobby (called only while it is open).
    virtual void AddTableRow(const std::array<std::string, 10>& row);
    virtual void UpdateTableRow(const std::array<std::string, 10>& row);
    virtual void RemoveTableRow(const std::string& id);
    virtual void SetVipTimeLeft(const std::string& minutes);
    virtual void SetOnlinePlayersCount(const std::string& text);
    virtual void SetRegistrationsCount(const std::string& text);
    virtual void SetTablePlayers(const std::string& text);
    virtual void SetRating(const std::string& rating);
    virtual void SetChips(const std::string& chips, const std::string& fourth);
    virtual void ShowPlayerDetails(const std::array<std::string, 13>& details);
    virtual void AddRoomRow(const std::array<std::string, 14>& args);
    virtual void UpdateRoomRow(const std::array<std::string, 5>& args);
    virtual void SetTournamentInfo(const std::array<std::string, 5>& args);
    virtual void SetLoggedInUser(const std::string& name);
    virtual void SetPendingJoin(const std::string& tableId);
    virtual void CloseLobby();

    // The host's seat dialog and the list editor.
    virtual void AddUser(const std::string& name);
    virtual void CloseSeatDialog();
    virtual void AddNameToListEditor(const std::string& name);

    // The table operations after the lobby, the end of every open online window, the connection.
    virtual void CreateOnlineTable(const std::string& code, const std::string& password, const std::string& watchers,
                                   const std::string& tournament, const std::string& fifth);
    virtual void JoinOnlineTable(const std::string& code, const std::string& password, const std::string& tournament,
                                 const std::string& fifth);
    virtual void WatchOnlineTable(const std::string& code, const std::string& password);
    virtual void CloseOnlineWindows();
    virtual void CloseSocket();

    // Boxes: the program's OK box, its Yes/No box (true for Yes), the standard message box.
    virtual void ShowOk(const std::string& text);
    virtual bool AskYesNo(const std::string& text);
    virtual void ShowMessageBox(const std::string& text);
    // The "Information" box: a notice of some lines, above its OK button; a `lasting` one waits for
    // the OK however long it takes.
    virtual void ShowInfo(const std::string& text, bool lasting = false);
    // One of the boxes above, open now: the server's word, which outlives a table left meanwhile.
    bool IsNotice(const CDialog& box) const;

protected:
    CPlenvoView& m_View;

private:
    std::vector<const CDialog*> m_Notices;
};

namespace servermsg {

// Reads the message's fields with their maximum lengths. A field longer than its maximum is taken
// whole up to its separator and the message is refused (false, logged): cutting it would shift the
// fields after it and the start of the next message.
bool ReadFields(CPlenvoView& view, const std::vector<int>& maxLengths, std::vector<std::string>& out,
                const std::string& what);

// The shared text checks, under the names the handlers use.
using onlinetext::IsPlainName;
using onlinetext::IsPrintable;
using onlinetext::IsWebAddress;
using onlinetext::ParseInt;
using onlinetext::ParseLeadingNumber;
using onlinetext::PercentEncode;
using onlinetext::Utf8Left;

// Counts the separators of a message whose code (and sub-code) is read, putting `putBack` in front
// of the buffer when it is not all there (complete false: wait); then reads every field with its
// maximum length (wellFormed false: a field was too long, the message is dropped).
struct FieldReader {
    std::vector<std::string> f;
    bool complete = false;
    bool wellFormed = false;
    FieldReader(CPlenvoView& view, const std::string& putBack, const std::vector<int>& maxLengths,
                const std::string& what);
};

// The lobby / the host's seat dialog is open.
bool LobbyOpen(const CPlenvoView& view);
bool SeatDialogOpen(const CPlenvoView& view);

// An unknown code: reported to the server (when it asks for reports) and logged.
void ReportUnknownCode(CPlenvoView& view, const std::string& code);
bool OnStarMessage(CPlenvoView& view);
bool OnChatLine(CPlenvoView& view, const std::string& line);

} // namespace servermsg
