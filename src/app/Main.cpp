#include "app/Main.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/PlenvoApp.h"
#include "app/Random.h"
#include "dialogs/DlgEkran.h"
#include "dialogs/DlgKarti.h"
#include "dialogs/DlgPlayerNames.h"
#include "dialogs/DlgSkorost.h"
#include "dialogs/DlgStatistika.h"
#include "dialogs/DlgZvuk.h"
#include "online/OnlineText.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "platform/System.h"

namespace {

std::string& LoggedInUserName() {
    static std::string name;
    return name;
}

std::string& AffiliateId() {
    static std::string id;
    return id;
}

bool SameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && onlinetext::Lower(a) == onlinetext::Lower(b);
}

// The leading decimal integer of a text from outside (blanks, a sign, digits); 0 when there is none
// or when it does not fit.
int LeadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    (void)ptr;
    return ec == std::errc() ? value : 0;
}

// The leading decimal number of a text from outside; 0 when there is none or it is not a finite float.
float LeadingFloat(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    double value = 0;
    const auto [ptr, ec] =
        std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::fixed);
    (void)ptr;
    if (ec != std::errc() || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return 0;
    return static_cast<float>(value);
}

// Names that the caches keep while full: the seated players of this object and the logged-in user.
bool IsProtectedName(const CMain& m, const std::string& name) {
    if (!LoggedInUserName().empty() && name == LoggedInUserName()) return true;
    const int seats = std::clamp(m.m_PlayerCount, 0, kSeatSlots - 1);
    for (int s = 1; s <= seats; ++s)
        if (!m.m_Name[s].empty() && m.m_Name[s] == name) return true;
    return false;
}

// Makes room for one more entry in a full cache: drops the oldest entry whose name is not protected.
// False when every entry is protected.
template <typename Entry, typename NameOf>
bool EvictOldest(const CMain& m, std::vector<Entry>& table, NameOf nameOf) {
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (!IsProtectedName(m, nameOf(*it))) {
            table.erase(it);
            return true;
        }
    }
    return false;
}

const PlayerRecord* FindRecord(const std::vector<PlayerRecord>& records, const std::string& name) {
    if (name.empty()) return nullptr;
    for (const auto& r : records)
        if (r.field[0] == name) return &r;
    return nullptr;
}

void Enqueue(MessageQueue& q, const std::string& text) {
    if (text.empty()) return; // an empty text is a free slot: there is nothing to keep
    if (q.slot.size() >= CMain::kQueueHardLimit) {
        platform::LogOnce("queue-flood", "queue", "message queue full; dropping messages");
        return;
    }
    q.slot.push_back(text);
}

std::string Pop(MessageQueue& q) {
    if (q.slot.empty()) return {};
    std::string front = std::move(q.slot.front());
    q.slot.erase(q.slot.begin());
    return front;
}

std::string Joined(const MessageQueue& q) {
    std::string all;
    for (const auto& s : q.slot) all += s;
    return all;
}

const std::string& Slot(const MessageQueue& q, int n) {
    static const std::string empty;
    if (n < 0 || static_cast<std::size_t>(n) >= q.slot.size()) return empty;
    return q.slot[static_cast<std::size_t>(n)];
}

// The extra-time icon: two green bars on light yellow in a grey frame, 20 x 20, in the pictures'
// raw form ("MGPX", width, height, Qt's number of 32-bit RGB, the rows top down): made at every
// start, it is taken without an image decoder.
std::vector<std::uint8_t> ExtraTimeIcon() {
    constexpr int w = 20, h = 20, header = 16, rgb32 = 4;
    std::vector<std::uint8_t> raw(header + w * h * 4, 0);
    auto put32 = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) raw[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    raw[0] = 'M';
    raw[1] = 'G';
    raw[2] = 'P';
    raw[3] = 'X';
    put32(4, w);
    put32(8, h);
    put32(12, rgb32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            COLORREF c = RGB(255, 255, 225);
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) c = RGB(128, 128, 128);
            else if (y >= 4 && y <= 15 && ((x >= 5 && x <= 8) || (x >= 11 && x <= 14))) c = RGB(0, 160, 0);
            const std::uint32_t argb = 0xFF000000u | std::uint32_t(GetRValue(c)) << 16 |
                                       std::uint32_t(GetGValue(c)) << 8 | GetBValue(c);
            put32(header + (y * w + x) * 4, argb);
        }
    }
    return raw;
}

const char* const kEmoticonCodes[75] = {
    ":)",        ":(",      ":D",       "(cool)",  "(oh)",     ";)",     ";(",       "(grin)",   "(blush)",
    "(kiss)",    ":P",      "(sleep)",  "(puke)",  "(wasntme)", "(hi)",  "(envy)",   "(clap)",   ":?",
    "(whew)",    "(nod)",   "(happy)",  "(rofl)",  "(box)",    "(shake)", "(y)",     "(n)",      "(chuckle)",
    "(clock)",   "(club)",  "(diamond)", "(heart)", "(spade)", "(flex)", "(music)",  ";/",       "(yawn)",
    ":@",        "(emo)",   "(deal)",   "(devil)", "(wait)",   "(makeup)", "(:[",    ":[",       "(dull)",
    "(doh)",     ":8",      ":s",       "(bow)",   "(party)",  "(call)", "(hug)",    "(h)",      "(u)",
    "(rain)",    "(sun)",   "(smirk)",  "(mail)",  "(pizza)",  "(cake)", "(cash)",   "(flower)", "(movie)",
    "(dance)",   "(drink)", "(drunk)",  "(smoke)", "(rock)",   "(headbang)", "(fubar)", "(mmm)", "(phone)",
    "(coffee)",  "(beer)",  ":x",
};

COLORREF SkinColour(const CMain& m, int i, double factor = 1.0) {
    auto shade = [factor](int v) { return factor == 1.0 ? v : static_cast<int>(v * factor); };
    return RGB(shade(m.m_Red[i]), shade(m.m_Green[i]), shade(m.m_Blue[i]));
}

} // namespace

// ---- construction ----------------------------------------------------------------------------------

CMain::CMain()
    : m_DlgEkran(std::make_unique<CDlgEkran>()), m_DlgKarti(std::make_unique<CDlgKarti>()),
      m_DlgPlayerNames(std::make_unique<CDlgPlayerNames>()), m_DlgSkorost(std::make_unique<CDlgSkorost>()),
      m_DlgStatistika(std::make_unique<CDlgStatistika>()), m_DlgZvuk(std::make_unique<CDlgZvuk>()) {
    Init();
}

CMain::~CMain() = default;

void CMain::Init() {
    // 1. The program folder is kept by the platform; asking for it fixes it for the process.
    (void)platform::ProgramFolder();
    // 2.-4.
    m_Watching = false;
    m_ExtraTimeRect = CRect(676, 478, 700, 498);
    m_TurnCountdown = 30;
    m_TurnLimit = 30;
    // 5.
    m_SoundOn = platform::GetOptionInt("zvuk[0]", 1);
    m_ShowPictures = platform::GetOptionInt("show_pictures", 1);
    m_ShowRating = platform::GetOptionInt("show_rating", 1);
    // 6. Voices, by the sets of the language current at this moment.
    const int sets = GetVoiceSets();
    m_WatchersAllowed = false;
    static const int kDefaultVoice[kSeatSlots] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1};
    for (int i = 1; i < kSeatSlots; ++i) {
        if (sets == 0) m_Voice[i] = 0;
        else if (sets == 1) m_Voice[i] = 1;
        else
            m_Voice[i] = platform::GetOptionInt(("pl" + std::to_string(i) + "s").c_str(), kDefaultVoice[i]);
    }
    // 7.
    m_Stereo = 0;
    // 8. The language of the settings; its file is read again only when the language differs.
    const std::string language = platform::GetOptionString("language", GetValidLanguage());
    if (language != GetLanguage()) SetLanguage(language);
    else LoadTranslations();
    // 9. Texts that the system cannot show come out as question marks: fall back to English.
    if (Tr("New Game").find("???") != std::string::npos) {
        platform::WriteProfileString(platform::kOptions, "language", "English");
        SetLanguage("English");
    }
    // 10.-14.
    m_AnimationStep = platform::GetOptionInt("Speed[1]", 80);
    m_AutoRelease = platform::GetOptionInt("automatic_release", 0) == 1;
    m_AutoDiceThrow = platform::GetOptionInt("automatic_td", 0) == 1;
    m_Red[2] = ReadColour("R[2]", 0);
    m_Green[2] = ReadColour("G[2]", 128);
    m_Blue[2] = ReadColour("B[2]", 0);
    const std::string statusKey = platform::GetOptionString("title2", "Title2");
    m_Title2 = Tr(statusKey);
    m_CardWidth = 57;
    m_CardHeight = 80;
    // 15.
    const std::vector<std::uint8_t> icon = ExtraTimeIcon();
    m_ExtraTimeBitmap.LoadFromMemory(icon.data(), icon.size());
    // 16. The construction's own pens and brushes, and the panel pictures.
    m_Pen[6] = CPen(PS_SOLID, 1, RGB(255, 255, 255));
    m_Pen[7] = CPen(PS_SOLID, 1, RGB(64, 64, 64));
    m_Brush[6] = CBrush(RGB(64, 64, 64));
    m_Brush[7] = CBrush(RGB(255, 255, 225));
    const std::string dir = GetAppDir();
    m_FramePicture.Load(dir + "files/frame.gif");
    for (int i = 0; i < 3; ++i)
        m_InfoPicture[static_cast<std::size_t>(i)].Load(dir + "files/user_information_0" + std::to_string(i + 1) + ".gif");
    m_FramePicture.m_File = "files/frame.gif";
    // 17.-19.
    for (int s = 1; s < kSeatSlots; ++s) {
        m_ShowInfo[s] = false;
        m_InfoSex[s] = -1;
    }
    m_TimeoutCount = 0;
    m_TimeoutLimit = 3;
    m_Phase = 0;
    m_SeatOnTurn = 0;
    m_MoveItem = 0;
    m_OpenCards = 0;
    m_ExtraTimeUsed = 0;
    m_PlayerCount = 0;
    // The random numbers come from the one engine of the process (app/Random.h); reseeding it here
    // would make objects built in the same millisecond deal alike.
    // 21. Emoticons.
    m_EmoticonCount = 75;
    for (int i = 0; i < m_EmoticonCount; ++i) {
        m_EmoticonCode[static_cast<std::size_t>(i)] = kEmoticonCodes[i];
        m_EmoticonRead[static_cast<std::size_t>(i)] = false; // read when a chat line first shows it
    }
}

CPicture& CMain::EmoticonPicture(int i) {
    const std::size_t k = static_cast<std::size_t>(std::clamp(i, 0, kEmoticonSlots - 1));
    if (!m_EmoticonRead[k]) {
        m_EmoticonRead[k] = true;
        m_EmoticonPicture[k].Load(GetAppDir() + "files/emote/" + std::to_string(k) + ".jpg");
    }
    return m_EmoticonPicture[k];
}

// ---- player records, name lists, queues, turn clock, seat details ------------------------------------

void CMain::SetLoggedInUser(const std::string& name) { LoggedInUserName() = name; }
std::string CMain::LoggedInUser() { return LoggedInUserName(); }

void CMain::SetPlayerRecord(const std::array<std::string, 16>& fields) {
    if (fields[0].empty()) return; // a nameless record would be a free slot
    // A newer record of the same name replaces the old one and counts as the newest.
    auto same = std::find_if(m_PlayerRecord.begin(), m_PlayerRecord.end(),
                             [&](const PlayerRecord& r) { return r.field[0] == fields[0]; });
    if (same != m_PlayerRecord.end()) m_PlayerRecord.erase(same);
    if (m_PlayerRecord.size() >= kPlayerRecordSlots &&
        !EvictOldest(*this, m_PlayerRecord, [](const PlayerRecord& r) -> const std::string& { return r.field[0]; }))
        return;
    PlayerRecord record;
    record.field = fields;
    m_PlayerRecord.push_back(std::move(record));
}

std::string CMain::GetPlayerAccountType(const std::string& name) const {
    const PlayerRecord* r = FindRecord(m_PlayerRecord, name);
    return r ? r->field[12] : "VIP";
}

float CMain::GetPlayerAmount(const std::string& name) const {
    const PlayerRecord* r = FindRecord(m_PlayerRecord, name);
    return r ? LeadingFloat(r->field[15]) : 0.0f;
}

std::string CMain::GetPlayerLanguage(const std::string& name) const {
    const PlayerRecord* r = FindRecord(m_PlayerRecord, name);
    return r ? r->field[4] : GetLanguage();
}

int CMain::GetPlayerNumberField(const std::string& name) const {
    const PlayerRecord* r = FindRecord(m_PlayerRecord, name);
    return r ? LeadingInt(r->field[8]) : 0;
}

bool CMain::HasPictureName(const std::string& name) const {
    if (name.empty()) return false;
    return std::any_of(m_PictureAddress.begin(), m_PictureAddress.end(),
                       [&](const PictureAddress& p) { return SameNoCase(p.name, name); });
}

void CMain::SetPictureAddress(const std::string& name, const std::string& address) {
    if (name.empty() || HasPictureName(name)) return; // the first address stored for a name stays
    if (m_PictureAddress.size() >= kPictureAddressSlots &&
        !EvictOldest(*this, m_PictureAddress, [](const PictureAddress& p) -> const std::string& { return p.name; }))
        return;
    m_PictureAddress.push_back({name, address});
}

std::string CMain::GetPictureAddress(const std::string& name) const {
    for (const auto& p : m_PictureAddress)
        if (!name.empty() && p.name == name) return p.address;
    return "-";
}

bool CMain::IsIgnored(const std::string& name) const {
    // Free slots take part: an empty name counts as ignored while the list has room.
    return std::any_of(m_IgnoreList.name.begin(), m_IgnoreList.name.end(),
                       [&](const std::string& n) { return SameNoCase(n, name); });
}

bool CMain::IsFriend(const std::string& name) const {
    return std::any_of(m_FriendsList.name.begin(), m_FriendsList.name.end(),
                       [&](const std::string& n) { return !n.empty() && SameNoCase(n, name); });
}

void CMain::QueueMessage(const std::string& text) { Enqueue(m_Queue, text); }
void CMain::QueueMessage2(const std::string& text) { Enqueue(m_Queue2, text); }
bool CMain::HasMessage() const { return !m_Queue.slot.empty(); }
bool CMain::HasMessage2() const { return !m_Queue2.slot.empty(); }
std::string CMain::PopMessage() { return Pop(m_Queue); }
std::string CMain::PopMessage2() { return Pop(m_Queue2); }
std::string CMain::GetQueuedText() const { return Joined(m_Queue); }
std::string CMain::GetQueuedText2() const { return Joined(m_Queue2); }
void CMain::ClearMessages() { m_Queue.slot.clear(); }
void CMain::ClearMessages2() { m_Queue2.slot.clear(); }

std::string CMain::LeftText(int slot, int count) const {
    if (count <= 0) return {};
    return Slot(m_Queue, slot).substr(0, static_cast<std::size_t>(count));
}

std::string CMain::TextFrom(int slot, int count) const {
    const std::string& s = Slot(m_Queue, slot);
    const std::size_t from = static_cast<std::size_t>(std::max(count, 0));
    return from >= s.size() ? std::string() : s.substr(from);
}

std::string CMain::GetQueuedField(int slot, int from, int to) const {
    const std::string& s = Slot(m_Queue, slot);
    const std::size_t a = static_cast<std::size_t>(std::max(from, 0));
    const std::size_t b = std::min(static_cast<std::size_t>(std::max(to, 0)), s.size());
    if (a >= s.size() || b <= a) return {};
    return s.substr(a, b - a);
}

void CMain::SetTurnTime(int seconds) {
    m_TurnCountdown = seconds;
    m_TurnLimit = seconds;
}

void CMain::SetSeatPlayerInfo(const std::string& name, const std::string& shownName, const std::string& country,
                              const std::string& city, const std::string& language, const std::string& sex,
                              const std::string& age, const std::string& description, const std::string& clientBuild,
                              const std::string& pictureAddress, const std::string& funMoney) {
    if (pictureAddress != "-") SetPictureAddress(name, pictureAddress);
    // Kept as sent; whoever draws with it checks the range (1 man, 2 woman).
    const int sexCode = LeadingInt(sex);
    const int seats = std::clamp(m_PlayerCount, 0, kSeatSlots - 1);
    for (int s = 1; s <= seats; ++s) {
        if (m_Name[s] != name) continue;
        m_InfoName[s] = shownName;
        m_InfoCountry[s] = country;
        m_InfoCity[s] = city;
        m_InfoLanguage[s] = language;
        m_InfoSex[s] = sexCode;
        if (sexCode > 0) m_Voice[s] = sexCode - 1;
        m_InfoAge[s] = age;
        m_InfoDescription[s] = description;
        m_ClientBuild[s] = LeadingInt(clientBuild);
        m_InfoFunMoney[s] = funMoney;
    }
}

void CMain::SetSeatRating(const std::string& name, int value) {
    const int seats = std::clamp(m_PlayerCount, 0, kSeatSlots - 1);
    for (int s = 1; s <= seats; ++s)
        if (m_Name[s] == name) m_Rating[s] = value;
}

void CMain::SetSeatText(const std::string& name, const std::string& text) {
    const int seats = std::clamp(m_PlayerCount, 0, kSeatSlots - 1);
    for (int s = 1; s <= seats; ++s)
        if (m_Name[s] == name) m_InfoFunMoney[s] = text;
}

void CMain::SetSeatAmount(const std::string& name, float value) {
    const int seats = std::clamp(m_PlayerCount, 0, kSeatSlots - 1);
    for (int s = 1; s <= seats; ++s)
        if (m_Name[s] == name) m_SeatAmount[s] = value;
}

bool CMain::AllActiveSeatsDone() const {
    const int seats = std::clamp(m_PlayerCount, 0, kSeatSlots - 1);
    for (int s = 2; s <= seats; ++s)
        if (m_SeatActive[s] == 1 && !m_SeatDone[s]) return false;
    return true;
}

namespace {
constexpr int kScrambleOffset = 7;
std::string ShiftBytes(const std::string& text, int by) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) + static_cast<unsigned>(by));
    return out;
}
} // namespace

std::string CMain::ScrambleText(const std::string& text, int key) {
    return key == 0 ? text : ShiftBytes(text, (key + kScrambleOffset) & 0xFF);
}

std::string CMain::UnscrambleText(const std::string& text, int key) {
    return key == 0 ? text : ShiftBytes(text, (256 - ((key + kScrambleOffset) & 0xFF)) & 0xFF);
}

// ---- server settings, machine identifier, program folder -----------------------------------------------

std::string CMain::GetAppDir() { return platform::ProgramFolder(); }

int CMain::LoadBoardPictures(int current, const std::string& kind) {
    constexpr int kLastSet = 20;
    auto probe = [&kind](int n) -> std::string {
        const std::string set = std::to_string(n);
        if (kind == "board") return "files/backgammon/board/" + set + ".gif";
        if (kind == "pools") return "files/backgammon/pools/" + set + "/wpool.gif";
        if (kind == "dice") return "files/backgammon/dice/" + set + "/1.gif";
        if (kind == "tiles") return "files/dominoes/tiles/" + set + "/0.gif";
        return {};
    };
    for (int n = std::max(current, 0) + 1; n <= kLastSet; ++n) {
        const std::string file = probe(n);
        if (file.empty()) break;
        // A file that opens, not just a name that exists: a folder or an unreadable probe is no set.
        const std::string path = GetAppDir() + file;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec) && std::ifstream(path, std::ios::binary).is_open()) return n;
    }
    return 1;
}

std::string CMain::GetDefaultServerName() { return "Server1"; }

int CMain::GetDefaultPort() { return 12254; }

// The stand-in server on this machine unless the deployment names another host.
std::string CMain::GetDefaultHost() {
    return platform::GetOptionString("default_host", "127.0.0.1");
}

int CMain::GetServerPort(const std::string& serverName) {
    // A configured entry has its own port, also when it is the current server; "server_port"
    // belongs to the default entry only.
    const int def = GetDefaultPort();
    for (int i = 1; i <= 3; ++i) {
        const std::string key = "server" + std::to_string(i);
        if (serverName == platform::GetOptionString(key, ""))
            return platform::GetOptionInt((key + "_port").c_str(), def);
    }
    if (serverName == platform::GetOptionString("cserver", GetDefaultServerName()))
        return platform::GetOptionInt("server_port", def);
    return def;
}

std::string CMain::GetServerHost(const std::string& serverName) {
    if (serverName == "loopback") return "loopback";
    if (serverName == "TestServer") return platform::GetOptionString("test_server", GetDefaultHost());
    if (serverName == GetDefaultHost()) return serverName;
    for (int i = 1; i <= 3; ++i) {
        const std::string key = "server" + std::to_string(i);
        if (serverName == platform::GetOptionString(key, ""))
            return platform::GetOptionString(key + "_ip", GetDefaultHost());
    }
    return GetDefaultHost();
}

std::uint32_t CMain::GetVolumeSerial() { return platform::System().VolumeSerial(); }

std::string CMain::GetMachineId() {
    // The serial folds as a signed 32-bit number; the sum is formed in 64 bits and wrapped to 32 bits
    // once, which is what the wrapping 32-bit arithmetic gives, and its magnitude taken in 64 bits.
    constexpr std::int64_t kFold = 1297044039; // fixed for every build
    const std::int64_t s = static_cast<std::int32_t>(GetVolumeSerial());
    const std::int64_t sum = kFold - s + s / 2 - s / 1000;
    const std::int64_t wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum & 0xFFFFFFFF));
    const std::int64_t v = wrapped < 0 ? -wrapped : wrapped;
    int n = platform::GetOptionInt("an", 100000);
    if (n < 100000 || n > 999999) n = 100000;
    return std::to_string(v) + std::to_string(n);
}

std::string CMain::GetAffiliateId() {
    std::string& id = AffiliateId();
    if (id.empty()) id = LoadAffiliateId();
    if (id.empty() || id.size() > 5) id = "1";
    return id;
}

std::string LoadAffiliateId() {
    const std::string key = std::string("affiliate") + GetBuildNumber();
    int a = platform::GetProfileInt(platform::kOptions, key, 0);
    if (a == 0) {
        std::string text, word;
        if (platform::ReadFile(CMain::GetAppDir() + "affiliate", text, 4096)) {
            std::size_t end = text.find_last_not_of(" \t\r\n\f\v");
            if (end != std::string::npos) {
                std::size_t start = text.find_last_of(" \t\r\n\f\v", end);
                start = start == std::string::npos ? 0 : start + 1;
                word = text.substr(start, end - start + 1);
            }
        }
        if (word.empty() || word == "0") a = 1;
        else {
            // Leading digits only; none (or too many to be an id) gives 0.
            std::size_t digits = 0;
            while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits]))) ++digits;
            int value = 0;
            const auto [ptr, ec] = std::from_chars(word.data(), word.data() + digits, value);
            (void)ptr;
            a = ec == std::errc() ? value : 0;
        }
        platform::WriteProfileInt(platform::kOptions, key, a);
    }
    return std::to_string(a);
}

bool CMain::IsValidChatText(const std::string& text) {
    return text.find_first_of("*|^#$\\}{~") == std::string::npos;
}

bool CMain::IsValidLoginText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// ---- pens, brushes, picture sets, voice sets, formatting -----------------------------------------------

void CMain::CreateGdiObjects() {
    m_Pen[0] = CPen(PS_SOLID, 1, RGB(70, 70, 70));
    m_Pen[1] = CPen(PS_SOLID, 1, RGB(90, 90, 90));
    m_Pen[2] = CPen(PS_SOLID, 1, RGB(80, 80, 80));
    m_Pen[3] = CPen(PS_SOLID, 1, RGB(0, 0, 0));
    m_Pen[4] = CPen(PS_SOLID, 0, RGB(0, 0, 0));
    m_Pen[9] = CPen(PS_SOLID, 1, RGB(0, 255, 0));
    m_Brush[1] = CBrush(RGB(255, 0, 0));
    m_Brush[2] = CBrush(RGB(70, 70, 70));
    m_Brush[3] = CBrush(RGB(90, 90, 90));
    m_Brush[4] = CBrush(RGB(80, 80, 80));
    m_Brush[5] = CBrush(RGB(11, 11, 100));
    m_Brush[8] = CBrush(RGB(255, 255, 255));
}

void CMain::CreateSkinObjects() {
    m_Brush[0] = CBrush(SkinColour(*this, 0));
    m_Brush[9] = CBrush(SkinColour(*this, 2));
    m_Brush[10] = CBrush(SkinColour(*this, 1));
    m_Brush[11] = CBrush(SkinColour(*this, 1, 0.65));
    m_Pen[5] = CPen(PS_SOLID, 1, SkinColour(*this, 0, 0.5));
    m_Pen[8] = CPen(PS_SOLID, 1, SkinColour(*this, 1, 0.65));
}

// The skin objects are plain values: making them again replaces the old ones.
void CMain::ApplySkinColours() { CreateSkinObjects(); }

int CMain::ReadColour(const std::string& key, int def) {
    return std::clamp(platform::GetProfileInt(platform::kOptions, key, def), 0, 255);
}

int CMain::NextPictureSet(int current, const std::string& kind) {
    const std::string dir = GetAppDir() + "files/";
    for (int n = std::max(current, 0) + 1; n <= 20; ++n) {
        const std::string num = std::to_string(n);
        std::string marker;
        if (kind == "dice") marker = dir + "backgammon/dice/" + num + "/1.gif";
        else if (kind == "pools") marker = dir + "backgammon/pools/" + num + "/wpool.gif";
        else if (kind == "board") marker = dir + "backgammon/board/" + num + ".gif";
        else if (kind == "tiles") marker = dir + "dominoes/tiles/" + num + "/0.gif";
        else return 1;
        if (platform::FileExists(marker)) return n;
    }
    return 1;
}

int CMain::GetVoiceSets() {
    const std::string language = GetLanguage();
    if (language.empty()) return -1; // no language yet: no folder to look in
    const std::string folder = GetAppDir() + "Sound/" + language + "/";
    const bool first = platform::FileExists(folder + "1.wav");
    const bool second = platform::FileExists(folder + "101.wav");
    if (first && second) return 2;
    if (first) return 0;
    if (second) return 1;
    return -1;
}

std::string CMain::IntToStr(int value) { return ::IntToStr(value); }

std::string IntToStr(int value) { return std::to_string(value); }

int GetDialogTimeout() { return 15; }

std::string FormatMoney(float amount) {
    // The bias pushes values that sit just below a hundredth (float noise) over it. It is applied
    // away from zero so that negative amounts round like positive ones (-0.05 stays -0.05).
    const float a = amount < 0 ? amount - 0.0001f : amount + 0.0001f;
    int digits = 2;
    float t = a;
    while (t > 1) { t /= 10; ++digits; }
    while (t < -1) { t /= 10; ++digits; }

    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(a));
    std::string s = buf;
    if (s.find('.') == std::string::npos) s += '.';
    if (a > 0 && a < 0.1f) {
        const int n = static_cast<int>(a * 100);
        s = n == 0 ? "0.00" : "0.0" + std::to_string(n);
    } else if (a > -0.1f && a < 0) {
        const int n = static_cast<int>(a * -100);
        s = n == 0 ? "0.00" : "-0.0" + std::to_string(n);
    }
    const std::size_t point = s.find('.');
    while (s.size() < point + 3) s += '0';
    return s;
}

// ---- movement animation and random numbers --------------------------------------------------------------

namespace {
// A step of at least one unit, or nothing would ever arrive; bounded so positions stay in range.
int MoveStep(int setting) { return std::clamp(setting, 1, 1 << 20); }
} // namespace

void CMain::StartMove(CPoint from, CPoint to, int item) {
    if (item < 0 || item >= static_cast<int>(m_ItemPos.size())) return;
    const CPoint at = m_ItemPos[static_cast<std::size_t>(item)];
    m_MoveX = static_cast<float>(at.x);
    m_MoveY = static_cast<float>(at.y);
    m_MoveTarget = to;
    m_MoveItem = item;
    m_Moving = true;

    // The travel follows from -> to. An item that does not sit on that line heading for the target
    // (it was left elsewhere) would never arrive that way: it heads straight for the target instead.
    const std::int64_t dx = std::int64_t{to.x} - from.x, dy = std::int64_t{to.y} - from.y;
    const std::int64_t rx = std::int64_t{to.x} - at.x, ry = std::int64_t{to.y} - at.y;
    const bool onTheWay = (dx != 0 || dy != 0) && dx * ry - dy * rx == 0 && dx * rx + dy * ry >= 0;
    const std::int64_t ux = onTheWay ? dx : rx, uy = onTheWay ? dy : ry;
    const std::int64_t longer = std::max(ux < 0 ? -ux : ux, uy < 0 ? -uy : uy);
    if (longer == 0) {
        m_MoveStepX = m_MoveStepY = 0;
        return;
    }
    const double step = MoveStep(m_AnimationStep);
    m_MoveStepX = static_cast<float>(step * static_cast<double>(ux) / static_cast<double>(longer));
    m_MoveStepY = static_cast<float>(step * static_cast<double>(uy) / static_cast<double>(longer));
}

void CMain::StepMove(bool withSound) {
    if (m_MoveItem < 0 || m_MoveItem >= static_cast<int>(m_ItemPos.size())) {
        m_Moving = false;
        return;
    }
    CPoint& pos = m_ItemPos[static_cast<std::size_t>(m_MoveItem)];
    m_MoveX += m_MoveStepX;
    m_MoveY += m_MoveStepY;
    pos = CPoint(static_cast<int>(m_MoveX), static_cast<int>(m_MoveY));
    const std::int64_t reach = MoveStep(m_AnimationStep);
    if (std::abs(std::int64_t{pos.x} - m_MoveTarget.x) <= reach && std::abs(std::int64_t{pos.y} - m_MoveTarget.y) <= reach) {
        if (m_SoundOn == 1 && withSound) m_Sound.PlayEffect("card", false);
        m_Moving = false;
        pos = m_MoveTarget;
    }
}

int CMain::Random(int n) { return rnd::Below(n); }

// Every seat is equally likely; n < 1 still gives a seat.
int CMain::RandomSeat(int n) { return n < 1 ? 1 : rnd::Below(n) + 1; }
