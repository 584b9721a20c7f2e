// mg_assetgen <program folder> <face deck>...
// Renders the pictures and sounds of the program into files/ and Sound/ of the program folder, and
// the desktop icons of an install into icons/.
// Face set cards_<n> comes from the n-th deck given.
#include "Generator.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>

namespace {
// Build machines often have no session folder; Qt's note about that says nothing about the assets.
void PrintMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || message.contains("XDG_RUNTIME_DIR")) return;
    std::fprintf(stderr, "mg_assetgen: %s\n", qPrintable(message));
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mg_assetgen <program folder> <face deck.svgz>...\n");
        return 2;
    }
    // Runs in builds without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The decks refer to a few symbols they never define; Qt warns on each, and they draw nothing.
    QLoggingCategory::setFilterRules("qt.svg.warning=false");
    qInstallMessageHandler(PrintMessage);
    QGuiApplication app(argc, argv);

    const QString root = QString::fromLocal8Bit(argv[1]);
    QStringList decks;
    for (int i = 2; i < argc; ++i)
        decks << QString::fromLocal8Bit(argv[i]);

    const bool ok = gen::MakeCardFaces(root, decks) && gen::MakeCardBacks(root) && gen::MakeCursors(root) &&
                    gen::MakePictures(root) && gen::MakeBidPictures(root) && gen::MakeTablePictures(root) && gen::MakeLobbyPictures(root) &&
                    gen::MakeChatBarPictures(root) && gen::MakePokerPictures(root) &&
                    gen::MakeSvaraPictures(root) &&
                    gen::MakeBlackJackPictures(root) && gen::MakeTablaPictures(root) && gen::MakeDominoPictures(root) &&
                    gen::MakeOkeyPictures(root) && gen::MakeLudoPictures(root) && gen::MakeMonopolyPictures(root) &&
                    gen::MakeSounds(root) && gen::MakeDesktopIcons(root);
    return ok ? 0 : 1;
}
