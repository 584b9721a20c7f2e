#pragma once
// The asset generator: renders the program's pictures and sounds into the build tree.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace gen {

// Card size in pixels: every game draws its cards into 57 x 80.
inline constexpr int kCardWidth = 57;
inline constexpr int kCardHeight = 80;
inline constexpr int kSampleRate = 22050;

// Reports a failure on stderr and returns false, so callers can write `return Fail(...)`.
bool Fail(const QString& what);

bool MakeDir(const QString& path);
bool WriteText(const QString& path, const QByteArray& text);
bool WritePng(const QImage& picture, const QString& path);
// 256 colours at most; pixels under half opacity become the transparent index.
bool WriteGif(const QImage& picture, const QString& path);
// Beside a GIF (or JPG) just written, its pixels as the program's decoder reads them ("name.mgpx"): what the
// first paint shows loads from that without the GIF's decoding.
bool WriteFastForm(const QString& gifPath);
// Mono 16-bit PCM at kSampleRate; samples in -1..1.
bool WriteWav(const std::vector<float>& samples, const QString& path);

// A transparent picture of w x h (or one filled with `fill`) to paint on.
QImage Canvas(int w, int h, QColor fill = Qt::transparent);
// A GIF keeps no partial transparency: the faint edge pixels go, the rest are blended with the
// matte (the felt they will lie on) and made opaque.
QImage Matte(const QImage& picture, QColor matte);

// A closed outline through the points, in order.
QPainterPath ClosedPath(std::initializer_list<QPointF> points);

// A bright gold mark of that outline with a dark edge, on a picture of `size`: the tables' arrows.
QImage GoldArrow(QSize size, const QPainterPath& outline);
// A well-mixed 32-bit hash: the fixed-seed grain and disorder of the wooden pictures.
constexpr std::uint32_t MixBits(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A spade about 18 x 20 around the origin, for emblems.
QPainterPath SpadePath();

// Each takes the program folder (the build root) and writes its part below it.
bool MakeCardFaces(const QString& root, const QStringList& deckFiles);
bool MakeCardBacks(const QString& root);
bool MakeCursors(const QString& root);
bool MakePictures(const QString& root);
// The bid pictures of the bidding boxes.
bool MakeBidPictures(const QString& root);
bool MakeSounds(const QString& root);
// Skins, player-panel pictures, emoticons, flags and the extra-time icon.
bool MakeTablePictures(const QString& root);
// The online lobby's and the online table's pictures.
bool MakeLobbyPictures(const QString& root);
// The poker table's chips, plates, buttons and slider (files/poker/).
bool MakePokerPictures(const QString& root);
// The chat bar's button pictures.
bool MakeChatBarPictures(const QString& root);
// The Svara table's hand-value badges (files/svara/).
bool MakeSvaraPictures(const QString& root);
// The Black Jack table's control panel and two-total badge (files/blackjack/).
bool MakeBlackJackPictures(const QString& root);
// The backgammon table's boards, checkers, dice, target mark and give-up button (files/backgammon/).
bool MakeTablaPictures(const QString& root);
// The domino table's tile sets, boneyard boxes and line arrow (files/dominoes/).
bool MakeDominoPictures(const QString& root);
// The OKEY table's racks, tiles and pile stack labels (files/Okey/).
bool MakeOkeyPictures(const QString& root);
// The Ludo table's boards, pieces and target star (files/nssc/) and the chess board (files/chess/).
bool MakeLudoPictures(const QString& root);
// The Monopoly table's board, its printed squares, marks, buttons and amount selector (files/monopoly/).
bool MakeMonopolyPictures(const QString& root);
// The desktop icon of the installed program (icons/: 48, 64, 128 and 256 PNG, scalable.svg).
bool MakeDesktopIcons(const QString& root);

} // namespace gen
