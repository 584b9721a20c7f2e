#pragma once
// The shared base of every game and the carrier of the common services: settings read at
// construction, translation, player records and name lists, message queues, server settings,
// downloads, pens and pictures, formatting, the table drawing routines, the window title, animation
// and random numbers. Every member is public: games, the view and dialogs use them directly.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/Picture.h"
#include "app/Sound.h"
#include "platform/DC.h"
#include "platform/Geometry.h"
#include "platform/Wnd.h"

constexpr int kSeatSlots = 11; // index 0 is not a seat; seats 1 to 10

// One online player's record: 16 fields as the server's player-details message gives them.
struct PlayerRecord {
    std::array<std::string, 16> field;
    bool Free() const { return field[0].empty(); }
};

// Up to 300 user names; an empty text is a free slot.
struct NameList {
    static constexpr int kSize = 300;
    std::array<std::string, kSize> name;
};

// Up to 100 received game messages, slot 0 the oldest; the filled slots run unbroken from slot 0.
struct MessageQueue {
    static constexpr int kSize = 100;
    std::vector<std::string> slot; // grows past 100 in a burst rather than dropping a message
};

// (user name, picture address) pairs; "-" means the server gave no address.
struct PictureAddress {
    std::string name;
    std::string address;
};

class CMain {
public:
    CMain();
    virtual ~CMain();
    CMain(const CMain&) = delete;
    CMain& operator=(const CMain&) = delete;
    void Init();

    // ---- members (construction order) ----------------------------------------------------------
    std::string m_LastRefused;
    bool m_AutoRelease = false;
    bool m_AutoDiceThrow = false;
    bool m_WatchersAllowed = false;
    bool m_Moving = false;
    bool m_Online = false;
    // The view let go of this game (its table was left, another game came): it lives on only until
    // its handlers and boxes have returned, and opens no box and acts on no answer meanwhile.
    bool m_Dismissed = false;
    std::array<bool, kSeatSlots> m_SeatDone{};   // done row read by AllActiveSeatsDone
    std::array<int, kSeatSlots> m_SeatActive{};  // active row: 1 while the seat takes part
    bool m_TableCreator = false;
    std::array<bool, kSeatSlots> m_ShowInfo{};
    std::array<bool, kSeatSlots> m_Replacement{};
    bool m_Watching = false;
    static constexpr int kEmoticonSlots = 80;
    // Emoticon i's picture, read from its file when first asked for (a chat line shows it).
    CPicture& EmoticonPicture(int i);
    std::array<CPicture, kEmoticonSlots> m_EmoticonPicture; // EmoticonPicture reads them
    std::array<bool, kEmoticonSlots> m_EmoticonRead{};
    std::array<std::string, kEmoticonSlots> m_EmoticonCode;
    int m_EmoticonCount = 0;
    std::array<int, 5> m_PanelFrame{{-1, -1, -1, -1, -1}};
    std::array<CPicture, 57> m_CardPicture;
    CPicture m_ExtraTimeBitmap;
    std::array<CBrush, 12> m_Brush;
    std::array<CPen, 10> m_Pen;
    CPicture m_FramePicture;
    std::array<CPicture, 3> m_InfoPicture;
    CPicture m_SkinPicture;
    std::array<std::array<CPicture, 3>, 5> m_PanelPicture;
    std::array<CPicture, 12> m_UserPicture;
    CRect m_ExtraTimeRect;
    CSound m_Sound;
    MessageQueue m_Queue2;
    std::array<std::string, kSeatSlots> m_ChatText;
    NameList m_IgnoreList;
    NameList m_FriendsList;
    std::vector<PictureAddress> m_PictureAddress; // shared instance; oldest first
    std::vector<PlayerRecord> m_PlayerRecord;     // shared instance; oldest first
    std::string m_Skin;
    MessageQueue m_Queue;
    std::array<std::string, kSeatSlots> m_Name;
    std::string m_Title;
    std::string m_Title2;
    // The Screen, Cards, Player names, Speed, Statistics and Sound settings dialogs (built with the
    // object, no window until DoModal; the view runs those of its shared instance).
    std::unique_ptr<class CDlgEkran> m_DlgEkran;
    std::unique_ptr<class CDlgKarti> m_DlgKarti;
    std::unique_ptr<class CDlgPlayerNames> m_DlgPlayerNames;
    std::unique_ptr<class CDlgSkorost> m_DlgSkorost;
    std::unique_ptr<class CDlgStatistika> m_DlgStatistika;
    std::unique_ptr<class CDlgZvuk> m_DlgZvuk;
    float m_MoveX = 0, m_MoveY = 0, m_MoveStepX = 0, m_MoveStepY = 0;
    CCursor m_GrabCursor, m_ArrowCursor, m_HandCursor, m_NoCursor, m_WaitCursor, m_CurrentCursor, m_EyeCursor;
    int m_Phase = 0;
    int m_SeatOnTurn = 0;
    int m_MoveItem = 0;
    int m_TurnCountdown = 30;
    int m_TurnLimit = 30;
    int m_ClientLogMinVer = 0, m_KickPrice = 0, m_VipPrice = 0, m_DeleteStatisticPrice = 0;
    float m_PokerCommission100 = 0, m_PokerCommission10 = 0;
    int m_OpenCards = 0;
    int m_ExtraTimeUsed = 0;
    int m_PlayerCount = 0;
    std::array<int, kSeatSlots> m_Voice{};
    std::array<int, 3> m_Red{}, m_Green{}, m_Blue{};
    std::array<int, kSeatSlots> m_Rating{};
    std::array<float, kSeatSlots> m_SeatAmount{};
    int m_ShowPictures = 1, m_ShowRating = 1;
    int m_AnimationStep = 80;
    int m_Stereo = 0;
    std::array<std::string, kSeatSlots> m_InfoName, m_InfoCountry, m_InfoCity, m_InfoLanguage, m_InfoFunMoney;
    std::array<int, kSeatSlots> m_InfoSex{};
    std::array<std::string, kSeatSlots> m_InfoAge, m_InfoDescription;
    std::array<int, kSeatSlots> m_ClientBuild{};
    int m_CardWidth = 57, m_CardHeight = 80;
    int m_SoundOn = 1;
    std::array<CPoint, 136> m_ItemPos{};
    CPoint m_MoveTarget;
    std::array<CPoint, kSeatSlots> m_NamePos{}, m_BalloonPos{}, m_ArrowPos{};
    int m_TimeoutCount = 0;
    int m_TimeoutLimit = 3;
    // ---- table geometry (MainDrawing.cpp): the drawn "default" table, set by LoadSkin ----
    // Each group is painted in this order with its own brush and pen (DrawTableBackground).
    using TablePolygons = std::vector<std::vector<CPoint>>;
    TablePolygons m_TableSurroundings, m_TableFelt, m_TableShadows, m_TableFrame, m_TableLegs, m_TableEdges;

    // ---- translation and languages -------------------------------------------------------------
    static std::string GetLanguage();
    static std::string GetValidLanguage();
    static void SetLanguage(const std::string& name);
    static void LoadTranslations();
    static std::string Tr(const std::string& english);
    static std::string Lookup(const std::string& key);
    // The word after a count: the singular key for the language's "one", else the plural key, or
    // the language's own form of it ("Cards|few") where it has more than two forms.
    static std::string TrCount(long long count, const std::string& one, const std::string& other);
    // A sentence that a language cannot put together from its words: its own key, the English
    // sentence with placeholders ("(user)") that values fills in; a file without the key gives
    // the sentence composed from the words.
    static std::string TrSentence(const std::string& key,
                                  const std::vector<std::pair<std::string, std::string>>& values,
                                  const std::string& composed);
    // A sentence around a count, picked as TrCount picks its word: the singular sentence key, the
    // plural one or its form ("with (n) Shops|few"), filled in as TrSentence fills its sentence.
    static std::string TrCountSentence(long long count, const std::string& one, const std::string& other,
                                       const std::vector<std::pair<std::string, std::string>>& values,
                                       const std::string& composed);
    // The buildings of a square after a rent's sentence, a blank first: " with 2 Shops", " with a
    // Supermarket" from 5 on, nothing for none.
    static std::string WithShopsText(int shops);
    // The three Backgammon games in one ("Backgammon 3 in 1").
    static std::string ThreeInOneName();
    // A contract in the window title: "A game of", the contract, for a double (bid 7) or redouble
    // (bid 8) "with" and its name, "declared by" and the name; the name first in Turkish.
    std::string ContractText(const std::string& contract, int doubleBid, const std::string& name) const;
    static int LanguageCodePage();
    static int LanguageCodePageOf(const std::string& name);
    static std::string ConvertFromLanguage(const std::string& text);
    static std::string ConvertFromPlayerLanguage(const std::string& text, const std::string& language);
    static std::string Transliterate(const std::string& text);
    static std::string TransliterateChar(const std::string& ch);

    // ---- player records, name lists, queues, turn clock, seat details -------------------------
    // The record cache and the picture-address table hold this many names; when full, the oldest
    // entry that is neither seated here nor the logged-in user makes room.
    static constexpr std::size_t kPlayerRecordSlots = 1000;
    static constexpr std::size_t kPictureAddressSlots = 1000;
    // A queue grows past MessageQueue::kSize in a burst; beyond this it refuses (a flood, not play).
    static constexpr std::size_t kQueueHardLimit = 100000;
    // The user logged in on the server (kept by the online code); never evicted from the caches.
    static void SetLoggedInUser(const std::string& name);
    static std::string LoggedInUser();
    void SetPlayerRecord(const std::array<std::string, 16>& fields);
    std::string GetPlayerAccountType(const std::string& name) const;
    float GetPlayerAmount(const std::string& name) const;
    std::string GetPlayerLanguage(const std::string& name) const;
    int GetPlayerNumberField(const std::string& name) const;
    bool HasPictureName(const std::string& name) const;
    void SetPictureAddress(const std::string& name, const std::string& address);
    std::string GetPictureAddress(const std::string& name) const;
    bool IsIgnored(const std::string& name) const;
    bool IsFriend(const std::string& name) const;
    void QueueMessage(const std::string& text);
    void QueueMessage2(const std::string& text);
    bool HasMessage() const;
    bool HasMessage2() const;
    std::string PopMessage();
    std::string PopMessage2();
    std::string GetQueuedText() const;
    std::string GetQueuedText2() const;
    void ClearMessages();
    void ClearMessages2();
    std::string LeftText(int slot, int count) const;
    std::string TextFrom(int slot, int count) const;
    std::string GetQueuedField(int slot, int from, int to) const;
    void SetTurnTime(int seconds);
    void SetSeatPlayerInfo(const std::string& name, const std::string& shownName, const std::string& country,
                           const std::string& city, const std::string& language, const std::string& sex,
                           const std::string& age, const std::string& description, const std::string& clientBuild,
                           const std::string& pictureAddress, const std::string& funMoney);
    void SetSeatRating(const std::string& name, int value);
    void SetSeatText(const std::string& name, const std::string& text);
    // The chip tables keep the amount in members of their own as well.
    virtual void SetSeatAmount(const std::string& name, float value);
    bool AllActiveSeatsDone() const;
    static std::string ScrambleText(const std::string& text, int key);
    static std::string UnscrambleText(const std::string& text, int key);

    // ---- server settings, machine identifier, program folder -----------------------------------
    static std::string GetAppDir();
    static std::string GetAppFolder() { return GetAppDir(); }
    // The next installed picture set of a kind ("board", "pools", "dice", "tiles"): the first number
    // from current + 1 to 20 whose probe file opens, else 1. Loads nothing.
    static int LoadBoardPictures(int current, const std::string& kind);
    static std::string GetDefaultServerName();
    static int GetDefaultPort();
    static std::string GetDefaultHost();
    static int GetServerPort(const std::string& serverName);
    static std::string GetServerHost(const std::string& serverName);
    static std::string GetMachineId();
    static std::uint32_t GetVolumeSerial();
    static std::string GetAffiliateId();
    static bool IsValidChatText(const std::string& text);
    static bool IsValidLoginText(const std::string& text);
    static std::string StateTitle(const std::string& text);

    // ---- online: server settings and account (filled by the login road) ----
    // (end of online login)

    // ---- online: what the general server messages keep ----
    // While not empty the game shows "Pause: " and this text (the player the server names).
    std::string m_Pause;
    // The poker table: a person's claim to the seat waits for the next hand.
    std::array<bool, kSeatSlots> m_SeatReserved{};
    // (end of online messages)

    // ---- background downloads -------------------------------------------------------------------
    // False only when the request was dropped because another transfer was running (ask again
    // later); true when it started or needed no transfer (a later failure deletes the file).
    static bool StartDownload(const std::string& address, const std::string& fileName, bool onlyIfMissing);
    static void SetDownloadArgs(const std::string& address, const std::string& fileName, bool onlyIfMissing);
    // 0 when dropped because another transfer was running, else 1.
    static int DownloadFile(const std::string& address, const std::string& fileName, bool onlyIfMissing);
    // A transfer is running (later requests are dropped until it ends).
    static bool IsDownloadBusy();
    // Longest wait without data and largest file of one transfer (30 s and 4 MiB unless set).
    static void SetDownloadLimits(int timeoutMs, std::uint64_t maxBytes);

    // ---- pens, brushes, picture sets, voice sets, formatting -----------------------------------
    void CreateGdiObjects();
    void CreateSkinObjects();
    void ApplySkinColours();
    void LoadInterfacePictures();
    // The skin the settings name when it is a plain name whose table picture is there (or
    // "default"), else "1".
    static std::string ChosenSkin();
    // The table picture of `skin` and, for skin "1" in the large layout, its fifteen panels.
    static std::vector<std::string> InterfacePicturePaths(const std::string& skin);
    // Starts reading the pictures the first paint of the table needs on a worker thread.
    static void ReadAheadFirstPaint();
    static int NextPictureSet(int current, const std::string& kind);
    // A colour component setting ("R[2]" ...), kept within 0..255 whatever the file holds.
    static int ReadColour(const std::string& key, int def);
    static int GetVoiceSets();
    static std::string IntToStr(int value);

    // ---- table drawing routines, player panel, title, animation, names, background --------------
    void SelectFontSize(CDC* dc, int height);
    void DrawNameBox(CDC* dc, const std::string& text, int x, int y);
    void DrawSeatNames(CDC* dc);
    void DrawRatingBars(CDC* dc);
    void DrawTextLines(CDC* dc, int seat, const std::string& text);
    void DrawArrowAt(CDC* dc, int x, int y);
    void DrawTurnArrow(CDC* dc, int seat);
    void DrawPlayerInfo(CDC* dc, std::string gameId);
    // The seats' turn-time bars at an online table, above the rating bars, while the "Options" key
    // "TurnTimers" is not 0: the seat on turn's bar filled by the share of its count that is left,
    // every other occupied seat's bar empty.
    void DrawTurnTimers(CDC* dc);
    static bool TurnTimersOn();
    // Set once the game has drawn them: the view's turn clock then repaints them every second.
    bool m_TurnTimersShown = false;
    static constexpr int kTurnTimerWidth = 50;
    // A seat's bar with its frame (empty for a seat without a name plate), and the pixels filled.
    CRect TurnTimerRect(int seat) const;
    int TurnTimerFill(int seat) const;
    // What the bars show: the seat on turn (1 to the player count; 0 none), the seconds its count
    // has left and the count's full length. The count is the one that decides that seat's
    // time-out; a game whose turn or count is kept elsewhere overrides these.
    virtual int TurnTimerSeat() const { return m_SeatOnTurn; }
    virtual int TurnTimeLeft() const { return m_TurnCountdown; }
    virtual int TurnTimeLimit() const { return m_TurnLimit; }
    // The lines of a chat balloon (1 to 4), broken as DrawTextLines breaks them.
    static std::vector<std::string> BalloonLines(const std::string& text);
    void SetWindowTitle(const std::string& title, const std::string& status);
    void RefreshWindowTitle();
    void StartMove(CPoint from, CPoint to, int item);
    void StepMove(bool withSound);
    int Random(int n);
    int RandomSeat(int n);
    std::string BidName(int code) const;
    void LoadSkin();
    void DrawTableBackground(CDC* dc);
};

std::string IntToStr(int value);
// The money text with two decimals.
std::string FormatMoney(float amount);
// Seconds before COK, CINFO and CYESNO answer by themselves.
int GetDialogTimeout();
// The last word of the "language" file beside the program, or "".
std::string ReadLanguageFile();
std::string LoadAffiliateId();
// One of the program's cursors by its resource number: files/cursors/<id>.png with the hot spot that
// files/cursors/hotspots.txt gives; an empty cursor when the picture does not load.
CCursor LoadCursorResource(int id);
