// vandrel-assetgen <output-directory>
//
// Draws every picture and sound clip that the program carries inside it and
// writes them to the output directory. The output depends on nothing but this
// code (fixed seeds, no clock), so every run writes the same bytes.

#include "Assets.h"

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using assetgen::Picture;

// The board game writes its texts in Tahoma; the generator draws them with the
// same font files the program carries.
constexpr const char* kFontFiles[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

// Registers each font file with Qt and throws unless it loads and reports a family named Tahoma,
// so no substitute font is ever drawn with; it needs the application object and must run before
// generate.
void loadFonts()
{
    for (const char* path : kFontFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Tahoma")))
            throw std::runtime_error(std::string("cannot load the font ") + path);
    }
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
// short write leaves any earlier file untouched; a write returning fewer bytes than given also
// counts as failure.
void writeFile(const QDir& dir, const std::string& fileName, const QByteArray& bytes)
{
    QSaveFile file(dir.filePath(QString::fromStdString(fileName)));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + fileName + ": " + file.errorString().toStdString());
}

// A picture whose image differs from its declared size (sky.png must be 162 x 100) is a drawing
// bug, hence logic_error rather than runtime_error; the PNG is built in memory so writeFile
// receives the whole file at once.
QByteArray encodePng(const Picture& picture)
{
    if (picture.image.width() != picture.width || picture.image.height() != picture.height)
        throw std::logic_error(picture.fileName + " has the wrong size");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture.image))
        throw std::runtime_error("cannot encode " + picture.fileName + ": " + writer.errorString().toStdString());
    return bytes;
}

void generate(const QString& outputDirectory)
{
    // mkpath also succeeds when the directory already exists, so reruns into the same directory
    // work.
    if (!QDir().mkpath(outputDirectory))
        throw std::runtime_error("cannot create the output directory " + outputDirectory.toStdString());
    const QDir dir(outputDirectory);

    // Each entry holds the file name, the drawn image and the width and height encodePng checks it
    // against.
    std::vector<Picture> pictures = {
        {"sky.png", assetgen::drawSky(), 162, 100},
        {"ground.png", assetgen::drawGround(), 30, 30},
        {"fortumbla.png", assetgen::drawRipples(), 58, 58},
        {"fire.png", assetgen::drawFire(), 16, 16},
        {"flower.png", assetgen::drawFlower(), 16, 16},
        {"square.png", assetgen::drawSquare(), 16, 16},
        {"buttons.png", assetgen::drawButtonSkin(), 144, 24},
        {"cursor.png", assetgen::drawCursor(), 32, 32},
        {"bp.png", assetgen::drawSpriteStrip(), 240, 16},
        {"glyfo_img.png", assetgen::drawGlyfoTiles(), 160, 16},
        {"bounzo_ball0.png", assetgen::drawBounzoBall(false), 16, 16},
        {"bounzo_ball1.png", assetgen::drawBounzoBall(true), 16, 16},
        {"bounzo_p1.png", assetgen::drawBounzoPaddleHalf(false), 16, 16},
        {"bounzo_b1.png", assetgen::drawBounzoPaddleHalf(true), 16, 16},
        {"bounzo_pz1.png", assetgen::drawBounzoDiamond(), 16, 16},
        {"bounzo_bp0.png", assetgen::drawBounzoSquare(0), 16, 16},
        {"bounzo_bp1.png", assetgen::drawBounzoSquare(1), 16, 16},
        {"present.png", assetgen::drawPresent(), 16, 16},
        {"bag.png", assetgen::drawBag(), 16, 16},
    };
    // Each family function returns several pictures; they are moved onto the end of the list after
    // the fixed entries.
    for (auto family : {assetgen::drawBoardFrame, assetgen::drawBoardFlags, assetgen::drawBoardPieces,
                        assetgen::drawTitleBarPieces, assetgen::drawIcons,
                        assetgen::drawDrivingPictures})
        for (Picture& picture : family())
            pictures.push_back(std::move(picture));
    // The first encoding or write failure throws and stops the rest, so files written before it
    // remain while later ones are not written.
    for (const Picture& picture : pictures)
        writeFile(dir, picture.fileName, encodePng(picture));
    writeFile(dir, "icon.svg", assetgen::drawScalableIcon());
    for (const assetgen::Clip& clip : assetgen::makeSoundClips())
        writeFile(dir, clip.fileName, clip.wave);
}

}  // namespace

int main(int argc, char** argv)
{
    // A wrong argument count exits with 2, kept apart from 1 for a failed generation.
    if (argc != 2) {
        std::fprintf(stderr, "usage: vandrel-assetgen <output-directory>\n");
        return 2;
    }
    // Text needs a GUI application for its fonts; no display is needed or used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set just above because Qt picks the platform while constructing
    // this object.
    QGuiApplication application(argc, argv);
    try {
        loadFonts();
        generate(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vandrel-assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
