// "S": one line for the table's chat, spoken by a player or a watcher, or an event line of the
// server (a user watches, logs in or out). Events act only in their own form: a watch, login or
// logout line is the user's name and the marker and nothing else, and a chat switch is a spoken
// line whose words are the switch and one name (as the chat bar sends it). The same markers inside
// what a player says are only words.
#include <string>

#include "common/GameFacts.h"
#include "online/ViewServerMessages.h"
#include "platform/Log.h"
#include "platform/TextCodec.h"
#include "view/PlenvoView.h"

namespace {

constexpr std::size_t kBubbleChars = 100;

// "name <Login>": the name when the line is exactly a plain name followed by the suffix.
std::string EventName(const std::string& line, const std::string& suffix) {
    if (line.size() <= suffix.size() || line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    const std::string name = line.substr(0, line.size() - suffix.size());
    return servermsg::IsPlainName(name, 20) ? name : std::string();
}

// "speaker : (chatoff) name": the name when the spoken words are exactly the switch and a name.
std::string SwitchName(const std::string& words, const std::string& marker) {
    if (words.rfind(marker, 0) != 0) return {};
    const std::string name = words.substr(marker.size());
    return servermsg::IsPlainName(name, 20) ? name : std::string();
}


// The seat of the speaker at the current game (0: none), as each table shows its bubbles.
int SpeakerSeat(const CPlenvoView& v, const std::string& speaker) {
    const CGameEntry* g = v.CurrentGame();
    if (!g || speaker.empty()) return 0;
    const std::string& id = v.GameId;
    int found = 0;
    auto compare = [&](int first, int last) {
        for (int s = first; s <= last && s < kSeatSlots; ++s)
            if (g->m_Name[s] == speaker) found = s;
    };
    const gamefacts::Game* facts = gamefacts::FindGame(id);
    if (!facts || id == "Domino3") return 0; // the table for three shows no bubbles
    if (facts->seats == 0) {
        compare(1, g->SeatCount());
    } else if (id == "Domino4") {
        compare(2, facts->seats);
    } else if (id == "Monopoly") {
        if (g->m_Watching && g->m_Name[1] == speaker) return 1;
        compare(2, facts->seats);
    } else {
        compare(2, facts->seats);
        if (g->m_Watching) compare(1, 1);
    }
    return found;
}

} // namespace

bool servermsg::OnChatLine(CPlenvoView& v, const std::string& line) {
    if (!IsPrintable(line)) {
        platform::Log("online", "server message \"S\" dropped: control character in the chat line");
        return true;
    }
    CMessageTargets& t = v.MessageTargets();
    const std::size_t blank = line.find(' ');
    const bool hasSpeaker = blank != std::string::npos && blank > 0;
    const std::string speaker = hasSpeaker ? line.substr(0, blank) : std::string();
    const bool spoken = hasSpeaker && line.compare(blank, 3, " : ") == 0;
    const std::string words = spoken ? line.substr(blank + 3) : std::string();

    const std::string watcher = EventName(line, " <Watch Table>");
    const std::string loggedOut = EventName(line, " <Logout>");
    const std::string loggedIn = EventName(line, " <Login>");
    const std::string chatOff = spoken ? SwitchName(words, "(chatoff) ") : std::string();
    const std::string chatOn = spoken ? SwitchName(words, "(chaton) ") : std::string();
    const bool event = !watcher.empty() || !loggedOut.empty() || !loggedIn.empty();

    if (!watcher.empty()) {
        if (v.m_pHelper->IsIgnored(watcher) && v.IsTableCreator()) {
            v.SendGame("$|x|" + watcher);
            t.AddChatLine(CMain::Tr("user") + " " + watcher + " " + CMain::Tr("is in the Ignore List") + "!");
            return true;
        }
        t.AddWatcher(watcher);
        v.RequestPlayerInfo(watcher);
    }
    if (!loggedOut.empty()) t.RemoveWatcher(loggedOut);
    if (!loggedIn.empty()) t.RemoveWatcher(loggedIn);
    if (!chatOff.empty()) t.SetWatcherChat(chatOff, false);
    if (!chatOn.empty()) t.SetWatcherChat(chatOn, true);

    // Players write in the code page of their language; the server's own lines in ours.
    const std::string language = hasSpeaker ? v.m_pHelper->GetPlayerLanguage(speaker) : std::string();
    auto convert = [&](const std::string& text) {
        return hasSpeaker ? CMain::ConvertFromPlayerLanguage(text, language) : CMain::ConvertFromLanguage(text);
    };
    t.AddChatLine(convert(line));

    const bool command = line.find("(chatoff) ") != std::string::npos ||
                         line.find("(chaton) ") != std::string::npos || line.find("(kick) ") != std::string::npos;
    if (command) return true;
    if (v.m_pHelper->m_SoundOn == 1) v.m_pHelper->m_Sound.Play(1112, "center", 0, 0);
    // Only what a seated player says makes a bubble; event lines and nameless lines do not.
    if (!spoken || event) return true;
    const int seat = SpeakerSeat(v, speaker);
    if (seat == 0) return true;
    const std::size_t speakerChars = onlinetext::Utf8Length(convert(speaker));
    const std::size_t room = kBubbleChars > speakerChars + 3 ? kBubbleChars - speakerChars - 3 : 0;
    bool cut = false;
    std::string bubble = Utf8Left(convert(words), room, cut);
    if (cut) bubble += "...";
    CGameEntry* g = v.CurrentGame();
    g->m_ChatText[seat] = bubble;
    const CPoint at = g->m_BalloonPos[seat];
    const int left = (v.GameId == "Chess" || v.GameId == "Tabla") ? at.x - 50 : at.x - 10;
    v.InvalidateTableRect(CRect(left, at.y - 80, at.x + 600, at.y + 20), true);
    return true;
}
