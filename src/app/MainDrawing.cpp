// The table drawing routines every game shares (name plates, rating bars, chat balloons, arrows),
// the player information panel, and the table background with its skin pictures.
#include <algorithm>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "app/SafeName.h"
#include "platform/Profile.h"
#include "platform/System.h"

namespace {

// Pens and brushes by their index in m_Pen / m_Brush.
enum PenIndex {
    kPenGrey70 = 0,
    kPenGrey90 = 1,
    kPenGrey80 = 2,
    kPenBlack = 3,
    kPenFrame = 5,
    kPenWhite = 6,
    kPenDark = 7,
    kPenShadow = 8,
    kPenGreen = 9
};
enum BrushIndex {
    kBrushFrame = 0,
    kBrushRed = 1,
    kBrushGrey70 = 2,
    kBrushGrey90 = 3,
    kBrushGrey80 = 4,
    kBrushDark = 6,
    kBrushLightYellow = 7,
    kBrushFelt = 9,
    kBrushSurroundings = 10,
    kBrushShadow = 11
};

constexpr COLORREF kLightYellow = RGB(255, 255, 225);
constexpr const char* kBlanks = "     "; // what an emoticon code shows as in a balloon's text

int LastSeat(int playerCount) {
    return std::clamp(playerCount, 0, kSeatSlots - 1);
}

// Byte offsets where the characters of UTF-8 text start, with the text's length at the end; a byte
// that does not start a valid sequence counts as one character.
std::vector<std::size_t> CharStarts(const std::string& s) {
    std::vector<std::size_t> starts;
    std::size_t i = 0;
    while (i < s.size()) {
        starts.push_back(i);
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > s.size()) len = 1;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                len = 1;
                break;
            }
        i += len;
    }
    starts.push_back(s.size());
    return starts;
}

// Byte offset of the first space at character index `from` or later, npos when there is none.
std::size_t SpaceFrom(const std::string& s, std::size_t from) {
    const std::vector<std::size_t> starts = CharStarts(s);
    for (std::size_t k = from; k + 1 < starts.size(); ++k)
        if (s[starts[k]] == ' ') return starts[k];
    return std::string::npos;
}

std::size_t CharCount(const std::string& s) {
    return CharStarts(s).size() - 1;
}

COLORREF Shade(COLORREF c, double factor) {
    return RGB(static_cast<int>(GetRValue(c) * factor), static_cast<int>(GetGValue(c) * factor),
               static_cast<int>(GetBValue(c) * factor));
}

// The colour of the table under a logical point, darkened for an arrow's shadow.
COLORREF ShadowUnder(CDC* dc, int x, int y) {
    const CPoint d = dc->LPtoDP(CPoint(x, y));
    return Shade(dc->GetPixel(d.x, d.y), 0.77);
}

struct Offset {
    int x, y;
};

void PolygonAt(CDC* dc, int x, int y, std::initializer_list<Offset> offsets) {
    std::vector<CPoint> pts;
    pts.reserve(offsets.size());
    for (const Offset& o : offsets)
        pts.emplace_back(x + o.x, y + o.y);
    dc->Polygon(pts);
}

std::vector<CPoint> Pts(std::initializer_list<Offset> offsets) {
    std::vector<CPoint> pts;
    for (const Offset& o : offsets)
        pts.emplace_back(o.x, o.y);
    return pts;
}


struct PanelSlot {
    CPoint neutral; // variant 0
    CPoint framed;  // variants 1 and 2
};
constexpr PanelSlot kPanelSlots[5] = {
    {{0, 533}, {0, 502}},     {{150, 533}, {149, 502}}, {{314, 533}, {313, 502}},
    {{800, 176}, {772, 174}}, {{800, 14}, {772, 15}},
};

} // namespace

// Hot spots of the generated cursors ("id x y" per line).
static CPoint CursorHotSpot(const std::string& folder, int id) {
    std::ifstream in(folder + "hotspots.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int n = 0, x = 0, y = 0;
        if (fields >> n >> x >> y && n == id) return {x, y};
    }
    return {0, 0};
}

CCursor LoadCursorResource(int id) {
    const std::string folder = platform::ProgramFolder() + "files/cursors/";
    const CPoint hot = CursorHotSpot(folder, id);
    return CCursor::FromFile(folder + std::to_string(id) + ".png", hot.x, hot.y);
}

// ---- name plates, rating bars, chat balloons, arrows ---------------------------------------------

void CMain::SelectFontSize(CDC* dc, int height) {
    g_TableFont.SetHeight(height);
    dc->SelectFont(g_TableFont.GetFont());
}

void CMain::DrawNameBox(CDC* dc, const std::string& text, int x, int y) {
    dc->SetBkColor(kLightYellow);
    const CSize size = dc->GetTextExtent(text);
    dc->SelectPen(m_Pen[kPenWhite]);
    dc->SelectBrush(m_Brush[kBrushDark]);
    dc->Rectangle(x - 3, y - 2, x + size.cx + 3, y + size.cy + 2);
    dc->SelectPen(m_Pen[kPenDark]);
    dc->SelectBrush(m_Brush[kBrushLightYellow]);
    dc->Rectangle(x - 2, y - 1, x + size.cx + 2, y + size.cy + 1);
    dc->TextOut(x, y, text);
}

void CMain::DrawSeatNames(CDC* dc) {
    for (int seat = 1; seat <= LastSeat(m_PlayerCount); ++seat)
        if (!m_Name[seat].empty()) DrawNameBox(dc, m_Name[seat], m_NamePos[seat].x, m_NamePos[seat].y);
}

void CMain::DrawRatingBars(CDC* dc) {
    if (m_ShowRating != 1) return;
    for (int seat = 1; seat <= LastSeat(m_PlayerCount); ++seat) {
        if (m_Name[seat].empty()) continue;
        const int x = m_NamePos[seat].x, y = m_NamePos[seat].y;
        dc->SelectPen(m_Pen[kPenBlack]);
        dc->SelectBrush(m_Brush[kBrushRed]);
        dc->Rectangle(x - 2, y - 5, x + 50, y - 2);
        // A negative rating would draw its green row leftwards out of the bar: it shows as 0.
        const int r = std::clamp(m_Rating[seat], 0, 100);
        dc->SelectPen(m_Pen[kPenGreen]);
        dc->MoveTo(x - 1, y - 4);
        dc->LineTo(x + r / 2 - 1, y - 4);
    }
    dc->SelectPen(m_Pen[kPenBlack]);
}

// The bar sits above the rating bar ((x - 2, y - 5) to (x + 50, y - 2)) with one row between.
CRect CMain::TurnTimerRect(int seat) const {
    if (seat < 1 || seat > LastSeat(m_PlayerCount) || m_Name[seat].empty()) return CRect();
    const int x = m_NamePos[seat].x, y = m_NamePos[seat].y;
    return CRect(x - 2, y - 11, x + kTurnTimerWidth, y - 6);
}

int CMain::TurnTimerFill(int seat) const {
    if (seat < 1 || seat != TurnTimerSeat() || TurnTimerRect(seat).IsRectEmpty()) return 0;
    const int limit = TurnTimeLimit();
    if (limit <= 0) return 0;
    // A pause or a longer first count shows as a full bar until the count falls below the limit.
    return kTurnTimerWidth * std::clamp(TurnTimeLeft(), 0, limit) / limit;
}

bool CMain::TurnTimersOn() {
    return platform::GetOptionInt("TurnTimers", 1) != 0;
}

void CMain::DrawTurnTimers(CDC* dc) {
    if (!dc || !m_Online || !TurnTimersOn()) return;
    constexpr COLORREF kFrame = RGB(0, 0, 0), kEmpty = RGB(96, 96, 96);
    constexpr COLORREF kPlenty = RGB(255, 200, 0), kLow = RGB(230, 0, 0);
    // The last seconds, when the warning sounds.
    constexpr int kLowSeconds = 5;
    m_TurnTimersShown = true;
    for (int seat = 1; seat <= LastSeat(m_PlayerCount); ++seat) {
        const CRect r = TurnTimerRect(seat);
        if (r.IsRectEmpty()) continue;
        dc->FillSolidRect(r, kFrame);
        const CRect inner(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
        dc->FillSolidRect(inner, kEmpty);
        const int fill = TurnTimerFill(seat);
        if (fill > 0)
            dc->FillSolidRect(CRect(inner.left, inner.top, inner.left + fill, inner.bottom),
                              TurnTimeLeft() <= kLowSeconds ? kLow : kPlenty);
    }
}

std::vector<std::string> CMain::BalloonLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string rest = text;
    // Lines 1 to 3 may be cut at their first space from index 25 on; line 1 only when it is longer.
    for (int k = 0; k < 3; ++k) {
        if (k == 0 && CharCount(rest) <= 25) break;
        const std::size_t cut = SpaceFrom(rest, 25);
        if (cut == std::string::npos) break;
        lines.push_back(rest.substr(0, cut));
        rest = rest.substr(cut + 1);
    }
    lines.push_back(rest);
    return lines;
}

void CMain::DrawTextLines(CDC* dc, int seat, const std::string& text) {
    if (seat < 1 || seat >= kSeatSlots) return;
    const int codes = std::clamp(m_EmoticonCount, 0, kEmoticonSlots);

    std::vector<std::string> lines = BalloonLines(text);
    const int n = static_cast<int>(lines.size());
    std::vector<std::string> shown = lines;
    for (std::string& line : shown)
        for (int i = 0; i < codes; ++i) {
            const std::string& code = m_EmoticonCode[i];
            if (code.empty()) continue;
            for (std::size_t at = line.find(code); at != std::string::npos; at = line.find(code, at + 5))
                line.replace(at, code.size(), kBlanks);
        }

    int widest = 0;
    for (const std::string& line : shown)
        widest = std::max(widest, dc->GetTextExtent(line).cx);
    const int w = widest + 14, q = w / 4;

    const int ax = m_BalloonPos[seat].x, ay = m_BalloonPos[seat].y - 6;
    const Offset outline[25] = {{q - 1, 25}, {q, 24},     {q + 1, 23}, {q + 2, 22}, {q + 3, 21},
                                {q + 4, 20}, {q + 5, 19}, {q + 6, 18}, {w - 4, 18}, {w - 2, 17},
                                {w - 1, 16}, {w, 15},     {w + 1, 14}, {w + 1, 7},  {w, 3},
                                {w, 2},      {w - 2, 1},  {w - 3, 0},  {6, 0},      {3, 3},
                                {0, 7},      {0, 11},     {1, 15},     {4, 18},     {q, 18}};
    std::vector<CPoint> balloon;
    for (const Offset& o : outline) {
        int y = o.y - 18;
        if (y < 0) y *= n;
        balloon.emplace_back(o.x + ax, y + ay);
    }
    dc->SetBkColor(kLightYellow);
    dc->SelectBrush(m_Brush[kBrushLightYellow]);
    dc->Polygon(balloon);

    for (int k = 1; k <= n; ++k) {
        std::string& line = lines[k - 1];
        if (line.empty()) continue;
        const int lineTop = ay - (n - k + 1) * 17;
        dc->TextOut(ax + 7, lineTop, shown[k - 1]);

        // Widening prefixes place the pictures from left to right: every code before the one being
        // measured has already become its blanks, so the width matches the text as drawn.
        for (int p = 2; p <= 198; p += 2) {
            for (int i = 0; i < codes; ++i) {
                const std::string& code = m_EmoticonCode[i];
                if (code.empty()) continue;
                std::size_t s = 0;
                for (;;) {
                    const std::size_t pos = line.find(code, s);
                    if (pos == std::string::npos) break;
                    const std::vector<std::size_t> starts = CharStarts(line);
                    const std::size_t prefixEnd = starts[std::min<std::size_t>(p, starts.size() - 1)];
                    if (pos + code.size() > prefixEnd) break;
                    line.replace(pos, code.size(), kBlanks);
                    s = pos;
                    const int e = dc->GetTextExtent(line.substr(0, pos)).cx;
                    CPicture& picture = EmoticonPicture(i);
                    const int left = ax + 7 + e + 2, top = lineTop + 1;
                    picture.Show(dc, CRect(left, top, left + picture.m_Width, top + picture.m_Height));
                }
            }
        }
    }
}

void CMain::DrawArrowAt(CDC* dc, int x, int y) {
    const int x0 = x - 20, y0 = y;
    const COLORREF shadow = ShadowUnder(dc, x0, y0);
    dc->SelectPen(CPen(PS_SOLID, 1, shadow));
    dc->SelectBrush(CBrush(shadow));
    PolygonAt(dc, x0, y0, {{1, 9}, {9, 9}, {9, 13}, {15, 7}, {15, 6}, {9, 1}, {9, 5}, {1, 5}});
    dc->SelectBrush(m_Brush[kBrushGrey90]);
    dc->SelectPen(m_Pen[kPenGrey90]);
    PolygonAt(dc, x0, y0, {{3, 10}, {4, 8}, {16, 8}, {10, 14}, {10, 10}});
    dc->SelectBrush(m_Brush[kBrushGrey70]);
    dc->SelectPen(m_Pen[kPenGrey70]);
    PolygonAt(dc, x0, y0, {{4, 8}, {16, 8}, {10, 2}, {10, 6}, {3, 6}});
    dc->SelectBrush(m_Brush[kBrushGrey80]);
    dc->SelectPen(m_Pen[kPenGrey80]);
    PolygonAt(dc, x0, y0, {{2, 10}, {3, 10}, {5, 8}, {2, 6}});
}

void CMain::DrawTurnArrow(CDC* dc, int seat) {
    enum { None, Down, Right, Up, Left } dir = None;
    int entry = 0;
    if (seat == 1) {
        dir = Down, entry = 1;
    } else if (seat == 2 && m_PlayerCount != 2) {
        dir = Right, entry = 2;
    } else if (seat == 3 || (m_PlayerCount == 2 && seat >= 2 && seat < kSeatSlots)) {
        dir = Up, entry = 3;
    } else if (seat == 4) {
        dir = Left, entry = 4;
    }
    if (dir == None) return;

    const int X = m_ArrowPos[entry].x, Y = m_ArrowPos[entry].y;
    const COLORREF shadowColour = ShadowUnder(dc, X, Y);
    const CPen shadowPen(PS_SOLID, 1, shadowColour);
    const CBrush shadowBrush(shadowColour);
    auto shadow = [&] {
        dc->SelectPen(shadowPen);
        dc->SelectBrush(shadowBrush);
    };
    auto grey90 = [&] {
        dc->SelectBrush(m_Brush[kBrushGrey90]);
        dc->SelectPen(m_Pen[kPenGrey90]);
    };
    auto grey70 = [&] {
        dc->SelectBrush(m_Brush[kBrushGrey70]);
        dc->SelectPen(m_Pen[kPenGrey70]);
    };
    auto grey80 = [&] {
        dc->SelectBrush(m_Brush[kBrushGrey80]);
        dc->SelectPen(m_Pen[kPenGrey80]);
    };

    switch (dir) {
    case Down:
        shadow();
        PolygonAt(dc, X, Y, {{9, -2}, {9, 17}, {1, 17}, {2, 18}, {25, 18}, {26, 17}, {18, 17}, {18, -2}});
        grey90();
        PolygonAt(dc, X, Y, {{16, 31}, {16, 5}, {20, 1}, {20, 19}, {28, 19}});
        grey70();
        PolygonAt(dc, X, Y, {{15, 31}, {15, 5}, {11, 2}, {11, 19}, {3, 19}});
        PolygonAt(dc, X, Y, {{11, 0}, {15, 4}, {16, 4}, {20, 0}});
        dc->SelectPen(m_Pen[kPenGrey80]);
        dc->MoveTo(X + 15, Y + 5);
        dc->LineTo(X + 10, Y + 0);
        break;
    case Right:
        shadow();
        PolygonAt(dc, X, Y, {{-4, 18}, {17, 18}, {17, 26}, {29, 14}, {29, 13}, {17, 1}, {17, 9}, {-4, 9}});
        grey90();
        PolygonAt(dc, X, Y, {{2, 20}, {6, 16}, {31, 16}, {19, 28}, {19, 20}});
        grey70();
        PolygonAt(dc, X, Y, {{5, 15}, {31, 15}, {19, 3}, {19, 11}, {1, 11}});
        grey80();
        PolygonAt(dc, X, Y, {{0, 20}, {1, 20}, {5, 16}, {0, 11}});
        break;
    case Up:
        shadow();
        PolygonAt(dc, X, Y, {{14, 23}, {18, 27}, {18, 10}, {26, 10}, {14, -2}});
        PolygonAt(dc, X, Y, {{9, 28}, {13, 24}, {13, -2}, {1, 10}, {9, 10}});
        PolygonAt(dc, X, Y, {{9, 29}, {18, 29}, {18, 28}, {14, 24}});
        grey90();
        PolygonAt(dc, X, Y, {{16, 25}, {20, 29}, {20, 12}, {28, 12}, {16, 0}});
        grey70();
        PolygonAt(dc, X, Y, {{11, 30}, {15, 26}, {15, 0}, {3, 12}, {11, 12}});
        grey80();
        PolygonAt(dc, X, Y, {{11, 31}, {20, 31}, {20, 30}, {16, 26}});
        break;
    case Left:
        shadow();
        PolygonAt(dc, X, Y, {{-2, 14}, {10, 26}, {10, 18}, {28, 18}, {24, 14}});
        PolygonAt(dc, X, Y, {{-2, 13}, {23, 13}, {27, 9}, {10, 9}, {10, 1}});
        PolygonAt(dc, X, Y, {{24, 13}, {29, 18}, {29, 9}, {28, 9}});
        grey80();
        PolygonAt(dc, X, Y, {{0, 16}, {12, 28}, {12, 20}, {30, 20}, {26, 16}});
        grey70();
        PolygonAt(dc, X, Y, {{0, 15}, {25, 15}, {29, 11}, {12, 11}, {12, 3}});
        grey90();
        PolygonAt(dc, X, Y, {{26, 15}, {31, 20}, {31, 11}, {30, 11}});
        break;
    case None:
        break;
    }
}

// ---- player information panel --------------------------------------------------------------------

void CMain::DrawPlayerInfo(CDC* dc, std::string gameId) {
    const int ekran = platform::GetProfileInt("Options", "ekran", 0);
    const std::string folder = GetAppDir();
    for (int s = m_Watching ? 1 : 2; s <= LastSeat(m_PlayerCount); ++s) {
        const std::string& name = m_Name[s];
        if (!m_ShowInfo[s] || name.empty()) continue;
        bool computer = false;
        for (int k = 2; k <= 10; ++k)
            computer = computer || name == "Computer" + std::to_string(k);
        if (computer) continue;

        CPicture& picture = m_UserPicture[s];
        // The name comes from the server: a name that cannot be a file name gets no downloaded
        // picture and no download, only the no-picture image.
        const bool safe = IsSafeFileName(name);
        const std::string path = safe ? platform::DownloadFolder() + "_" + name + ".gif" : std::string();
        if (!safe || picture.m_File != path) {
            picture.m_Left = m_NamePos[s].x;
            picture.m_Top = m_NamePos[s].y;
            if (ekran == 1) {
                if (picture.m_Left > 500) picture.m_Left -= 150;
                if (picture.m_Top > 350) picture.m_Top -= 120;
            }
            if (safe && platform::FileExists(path)) {
                picture.Load(path);
                picture.m_File = path;
            } else {
                const std::string noPicture = folder + "files/no_img" + IntToStr(m_InfoSex[s]) + ".gif";
                if (picture.m_File != noPicture) {
                    picture.Load(noPicture);
                    picture.m_File = noPicture;
                }
                if (m_InfoSex[s] < 0 || m_InfoSex[s] > 2) m_InfoSex[s] = 0;
                if (safe) {
                    const std::string address = GetPictureAddress(name);
                    StartDownload(address != "-" ? address : Tr("domain") + "/pictures/_" + name + ".gif",
                                  "_" + name + ".gif", true);
                }
            }
        }

        const int px = picture.m_Left, py = picture.m_Top;
        const int w1 = m_InfoPicture[0].m_Width, w3 = m_InfoPicture[2].m_Width;
        picture.Show(dc, CRect(px, py, px + 100, py + 120));
        m_FramePicture.Show(dc, CRect(px - 5, py - 5, px + 105, py + 125));
        m_InfoPicture[0].Show(dc, CRect(px + 105, py - 5, px + 105 + w1, py + 125));
        SelectFontSize(dc, -11);
        dc->SetTextColor(RGB(0, 0, 0));
        dc->SetBkMode(TRANSPARENT);

        const std::string sep = ": ";
        const bool money =
            gameId == "Poker" || gameId == "PokerOmaha" || gameId == "Svara" || gameId == "DrawPoker";
        const std::string sex = m_InfoSex[s] == 1 ? Tr("Man") : m_InfoSex[s] == 2 ? Tr("Woman") : "-";
        const std::string lines[8] = {
            Tr("Name") + sep + m_InfoName[s],
            Tr("Country") + sep + Tr(m_InfoCountry[s]),
            Tr("City") + sep + m_InfoCity[s],
            Tr("Language") + sep + Tr(m_InfoLanguage[s]),
            Tr("Sex") + sep + sex,
            m_InfoAge[s] == "0" ? Tr("Age") + ": -" : Tr("Age") + sep + m_InfoAge[s],
            Tr("Description") + sep + m_InfoDescription[s],
            money ? Tr("Fun Money") + sep + m_InfoFunMoney[s] : Tr("Rating") + sep + IntToStr(m_Rating[s]),
        };
        int t = 0;
        for (const std::string& line : lines)
            t = std::max(t, dc->GetTextExtent(line).cx);

        const int textLeft = px + 105 + w1;
        m_InfoPicture[1].Show(dc, CRect(textLeft, py - 5, textLeft + t, py + 125));
        for (int k = 0; k < 8; ++k)
            dc->TextOut(textLeft, py - 4 + 16 * k, lines[k]);
        m_InfoPicture[2].Show(dc, CRect(textLeft + t, py - 5, textLeft + t + w3, py + 125));
        m_InfoPicture[2].m_Left = textLeft + t;
    }
}

// ---- table background and skin -------------------------------------------------------------------

std::vector<std::string> CMain::InterfacePicturePaths(const std::string& skin) {
    const std::string folder = GetAppDir();
    std::vector<std::string> paths{folder + "files/skins/interface_" + skin + ".gif"};
    int e = platform::GetProfileInt("Options", "ekran", 0);
    if (platform::System().ScreenWidth() > 1023 && e == 0) e = 2;
    if (skin == "1" && e == 2)
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                paths.push_back(folder + "files/skins/" + std::to_string(j) + "/" + std::to_string(i) +
                                ".gif");
    return paths;
}

void CMain::LoadInterfacePictures() {
    const std::vector<std::string> paths = InterfacePicturePaths(m_Skin);
    m_SkinPicture.Load(paths[0]);
    for (std::size_t k = 1; k < paths.size(); ++k)
        m_PanelPicture[(k - 1) / 3][(k - 1) % 3].Load(paths[k]);
}

std::string CMain::ChosenSkin() {
    std::string skin = platform::GetProfileString("Options", "skin", "1");
    if (skin == "default") return skin;
    // The skin name comes from the settings file: one that is not a plain name gets skin "1" too.
    if (!IsSafeFileName(skin) ||
        !platform::FileExists(GetAppDir() + "files/skins/interface_" + skin + ".gif"))
        return "1";
    return skin;
}

void CMain::ReadAheadFirstPaint() {
    // The skin (the largest, needed last) goes first, to a worker of its own; the frame and the
    // information pieces, which the table object loads first, to the others, then the panels.
    const std::string dir = GetAppDir();
    std::vector<std::string> skin = InterfacePicturePaths(ChosenSkin());
    std::vector<std::string> paths{skin.front(), dir + "files/frame.gif"};
    for (int i = 1; i <= 3; ++i)
        paths.push_back(dir + "files/user_information_0" + std::to_string(i) + ".gif");
    paths.insert(paths.end(), skin.begin() + 1, skin.end());
    CPicture::ReadAhead(paths);
}

void CMain::LoadSkin() {
    m_Skin = ChosenSkin();
    m_PanelFrame.fill(-1);
    LoadInterfacePictures();
    m_Title = std::string("Morvanti Games ") + GetVersionText();

    m_EyeCursor = LoadCursorResource(395);
    m_ArrowCursor = LoadCursorResource(229);
    m_HandCursor = LoadCursorResource(313);
    m_NoCursor = LoadCursorResource(228);
    m_WaitCursor = LoadCursorResource(231);
    m_GrabCursor = LoadCursorResource(312);

    const int defaults[2][3] = {{129, 70, 10}, {110, 100, 14}};
    for (int i = 0; i < 2; ++i) {
        const std::string k = "[" + std::to_string(i) + "]";
        m_Red[i] = ReadColour("R" + k, defaults[i][0]);
        m_Green[i] = ReadColour("G" + k, defaults[i][1]);
        m_Blue[i] = ReadColour("B" + k, defaults[i][2]);
    }
    CreateGdiObjects();
    CreateSkinObjects();

    m_TableSurroundings = {Pts({{787, 0}, {787, 519}, {0, 519}, {0, 740}, {1024, 740}, {1024, 0}})};
    m_TableFelt = {Pts({{10, 10}, {777, 10}, {777, 509}, {10, 509}})};
    m_TableShadows = {
        Pts({{804, 150}, {788, 138}, {788, 105}, {820, 135}}),
        Pts({{737, 525}, {737, 580}, {0, 580}, {0, 525}}),
        Pts({{804, 650}, {714, 578}, {736, 560}, {820, 635}}),
        Pts({{37, 650}, {-43, 578}, {-31, 558}, {53, 635}}),
    };
    m_TableFrame = {
        Pts({{0, 0}, {9, 9}, {778, 9}, {787, 0}}),
        Pts({{0, 0}, {9, 9}, {9, 510}, {0, 519}}),
        Pts({{9, 510}, {0, 519}, {787, 519}, {778, 510}}),
        Pts({{778, 510}, {787, 519}, {787, 0}, {778, 9}}),
    };
    m_TableLegs = {
        Pts({{3, 530}, {23, 530}, {53, 650}, {37, 650}}),
        Pts({{53, 650}, {53, 635}, {28, 530}, {23, 530}}),
        Pts({{790, 530}, {820, 650}, {804, 650}, {770, 530}}),
        Pts({{820, 650}, {820, 635}, {790, 507}, {790, 530}}),
        Pts({{790, 15}, {820, 135}, {820, 150}, {790, 37}}),
        Pts({{820, 150}, {804, 150}, {790, 96}, {790, 37}}),
    };
    m_TableEdges = {
        Pts({{0, 519}, {3, 530}, {790, 530}, {787, 519}}),
        Pts({{790, 530}, {787, 519}, {787, 0}, {790, 15}}),
    };
}

void CMain::DrawTableBackground(CDC* dc) {
    if (m_Skin == "default") {
        auto fill = [dc](const TablePolygons& group) {
            for (const std::vector<CPoint>& polygon : group)
                dc->Polygon(polygon);
        };
        dc->SelectBrush(m_Brush[kBrushSurroundings]);
        fill(m_TableSurroundings);
        dc->SelectBrush(m_Brush[kBrushFelt]);
        dc->SelectPen(m_Pen[kPenBlack]);
        fill(m_TableFelt);
        dc->SelectBrush(m_Brush[kBrushShadow]);
        dc->SelectPen(m_Pen[kPenShadow]);
        fill(m_TableShadows);
        dc->SelectBrush(m_Brush[kBrushFrame]);
        dc->SelectPen(m_Pen[kPenFrame]);
        fill(m_TableFrame);
        fill(m_TableLegs);
        fill(m_TableEdges);
        return;
    }

    m_SkinPicture.Show(dc, CRect(0, 0, m_SkinPicture.m_Width, m_SkinPicture.m_Height));
    int e = platform::GetProfileInt("Options", "ekran", 0);
    if (e != 1 && platform::System().ScreenWidth() < 1023) {
        platform::WriteProfileInt("Options", "ekran", 1);
        e = 1;
    } else if (e == 0) {
        e = 2;
    }
    if (e != 2) return;
    for (int slot = 0; slot < 5; ++slot)
        for (int variant = 0; variant < 3; ++variant) {
            CPicture& picture = m_PanelPicture[slot][variant];
            const CPoint at = variant == 0 ? kPanelSlots[slot].neutral : kPanelSlots[slot].framed;
            picture.m_Left = at.x;
            picture.m_Top = at.y;
        }
    if (m_Skin != "1") return;
    for (int slot = 0; slot < 5; ++slot) {
        const int variant = m_PanelFrame[slot];
        if (variant < 0 || variant > 2) continue;
        CPicture& picture = m_PanelPicture[slot][variant];
        picture.Show(dc, CRect(picture.m_Left, picture.m_Top, picture.m_Left + picture.m_Width,
                               picture.m_Top + picture.m_Height));
    }
}
