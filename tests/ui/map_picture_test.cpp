// The map services: the scanline fill, the territory colouring and the hit
// test, on small drawn fixtures and on the real map picture.
#include <QFile>
#include <QTest>

#include "gamedata/game_state.h"
#include "gamedata/world_tables.h"
#include "ui/common/map_picture.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

// The fill colour must differ from white, ink and the other colour, because toAscii marks a
// painted pixel as 'X' only by matching kFill exactly.
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kInk = 0xff402010;
constexpr QRgb kOther = 0xff8080ff;
constexpr QRgb kFill = 0xffff0000;

// '.' white, '#' ink, 'o' another colour.
QImage fromAscii(const QStringList& rows) {
    // The width comes from the first row, so every fixture row must be as long as the first.
    QImage img(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
               QImage::Format_RGB32);
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x) {
            const QChar c = rows[y][x];
            // Any letter other than '.' and '#' becomes the other colour, so 'o' is just the
            // letter the fixtures use for it.
            img.setPixel(x, y, c == '.' ? kWhite : (c == '#' ? kInk : kOther));
        }
    }
    return img;
}

// 'X' where the picture holds the fill colour, else the fixture's letters.
QStringList toAscii(const QImage& img) {
    QStringList rows;
    for (int y = 0; y < img.height(); ++y) {
        QString r;
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            // Any pixel that is not the fill, white or ink reads back as 'o', so an unexpected
            // colour still shows up in a failed comparison.
            r += p == kFill ? 'X' : (p == kWhite ? '.' : (p == kInk ? '#' : 'o'));
        }
        rows << r;
    }
    return rows;
}

}  // namespace

// The fixtures check the fill's exact region and count, and the real picture checks that territory
// centres, regions, area hits, castle marks and the cached bitmap agree.
class MapPictureTest : public QObject {
    Q_OBJECT

  private slots:
    // The painted column is what floodFillWhite returns. For the first row it is the count of X's
    // in the result: 8 + 4 + 5 + 2 + 6 = 25.
    void floodFillRepaintsExactlyTheConnectedWhiteRegion_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("painted");
        // The fill must climb out of a bay and come back down the far side;
        // the closed pocket and the pixel touching the region only at a
        // corner stay white.
        QTest::newRow("bay, pocket and corner")
            << QStringList{"...#.....", ".#.#.###.", ".#...#.#.", ".#####.#.", "......#.#"} << 0
            << 0 << QStringList{"XXX#XXXXX", "X#X#X###X", "X#XXX#.#X", "X#####.#X", "XXXXXX#.#"}
            << 25;
        // Starting on a non-white pixel paints nothing and returns 0.
        QTest::newRow("start on ink")
            << QStringList{"...", ".#.", "..."} << 1 << 1 << QStringList{"...", ".#.", "..."} << 0;
        QTest::newRow("other colours stop it") << QStringList{"..o..", "..o..", "ooo.."} << 0 << 0
                                               << QStringList{"XXo..", "XXo..", "ooo.."} << 4;
        // A start outside the 2 x 2 picture is not an error: it paints nothing and returns 0.
        QTest::newRow("off the picture")
            << QStringList{"..", ".."} << 5 << 0 << QStringList{"..", ".."} << 0;
        // Starting at the far corner (2, 1) still reaches all 6 pixels.
        QTest::newRow("whole picture")
            << QStringList{"...", "..."} << 2 << 1 << QStringList{"XXX", "XXX"} << 6;
    }
    void floodFillRepaintsExactlyTheConnectedWhiteRegion() {
        QFETCH(QStringList, before);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QStringList, after);
        QFETCH(int, painted);
        QImage img = fromAscii(before);
        QCOMPARE(floodFillWhite(img, x, y, kFill), painted);
        QCOMPARE(toAscii(img), after);
    }

    void floodFillWorksOnPicturesOfAnyFormat() {
        // In a 24-bit picture the 3 x 3 ring around the ink centre gives 8 pixels. This shows that
        // the fill does not depend on the 32-bit layout, and that a null picture gives 0.
        QImage img = fromAscii({"...", ".#.", "..."}).convertToFormat(QImage::Format_RGB888);
        QCOMPARE(floodFillWhite(img, 0, 0, kFill), 8);
        QCOMPARE(img.pixel(2, 2), kFill);
        QImage none;
        QCOMPARE(floodFillWhite(none, 0, 0, kFill), 0);
    }

    // The real map: every territory's centre is white and its fill covers its
    // own region only; the hit test at every area's centre names that area.
    void everyTerritoryFillsItsOwnRegionAlone() {
        QImage map = loadMapPicture();
        QVERIFY2(!map.isNull(), "MAPPA.BMP is missing from the media directory");
        // The fills paint the one map in place, so a territory whose centre lies in a region
        // already filled by an earlier territory fails the white check above.
        for (int t = 1; t <= kTerritoryCount; ++t) {
            const MapPoint c = world().areaCentre(t);
            QVERIFY2(map.pixel(c.x, c.y) == kWhite,
                     qPrintable(QString("centre of territory %1 is not white").arg(t)));
            // A distinct colour per territory: a later centre found already
            // painted would mean two territories share one region.
            const QRgb colour = qRgb(t, 255 - t, 7);
            QVERIFY2(floodFillWhite(map, c.x, c.y, colour) > 20,
                     qPrintable(QString("territory %1 fills almost nothing").arg(t)));
        }
        // Every third pixel is checked after all fills, so a white region narrower than 3 pixels
        // could go unnoticed.
        for (int y = 0; y < map.height(); y += 3) {
            for (int x = 0; x < map.width(); x += 3) {
                QVERIFY2(map.pixel(x, y) != kWhite, "white pixels outside every territory");
            }
        }
    }

    void hitTestNamesEveryAreaAtItsCentre() {
        for (int a = 1; a <= kAreaCount; ++a) {
            const MapPoint c = world().areaCentre(a);
            QCOMPARE(hitTestArea(c.x, c.y), a);
        }
    }

    void hitTestAlwaysGivesSomeArea() {
        // Points far off the picture, such as (-500, -500) and (5000, 40), must still give an area
        // from 1 to kAreaCount.
        for (auto [x, y] : {std::pair{0, 0}, {923, 819}, {-500, -500}, {5000, 40}, {462, 410}}) {
            const int a = hitTestArea(x, y);
            QVERIFY(a >= 1 && a <= kAreaCount);
        }
    }

    void paintTerritoryColoursOwnedTerritoriesAndMarksCastles() {
        const QImage plain = loadMapPicture();
        QVERIFY(!plain.isNull());
        // For territory 32, a Donjon puts black at the centre, white two pixels right and the
        // family colour four right. NuovoGioco mode shows no castle mark, and owners kNoFamily, 0
        // and 200 leave the territory white.
        const int t = 32;
        const MapPoint c = world().areaCentre(t);
        struct Case {
            int owner, castle;
            PaintMode mode;
            QRgb atCentre, twoRight, fourRight;
        };
        const Rgb red = world().familyColour(1);
        const QRgb family = qRgb(red.r, red.g, red.b);
        const Case cases[] = {
            {1, NoCastle, PaintMode::Normale, family, family, family},
            {1, Donjon, PaintMode::Normale, qRgb(0, 0, 0), qRgb(255, 255, 255), family},
            {1, DoubleDefenced, PaintMode::NuovoGioco, family, family, family},
            {kNoFamily, Donjon, PaintMode::Normale, kWhite, kWhite, kWhite},
            {0, NoCastle, PaintMode::Normale, kWhite, kWhite, kWhite},
            {200, Donjon, PaintMode::Normale, kWhite, kWhite, kWhite},
        };
        for (const Case& k : cases) {
            // Each case starts from the same unpainted picture, because QImage copies on write
            // when paintTerritory changes it.
            QImage map = plain;
            paintTerritory(map, t, k.owner, k.castle, k.mode);
            QCOMPARE(map.pixel(c.x, c.y), k.atCentre);
            QCOMPARE(map.pixel(c.x + 2, c.y), k.twoRight);
            QCOMPARE(map.pixel(c.x + 4, c.y), k.fourRight);
        }
        QImage map = plain;
        // Territories 0 and 109 must leave the picture unchanged.
        paintTerritory(map, 0, 1, NoCastle, PaintMode::Normale);
        paintTerritory(map, 109, 1, NoCastle, PaintMode::Normale);
        QCOMPARE(map, plain);
    }

    void composedMapPaintsOnlyOwnedTerritories() {
        GameState state;
        state.territory(5).owner = 3;
        state.territory(60).owner = 8;
        state.territory(60).castleLevel = Defenced;
        const QImage map = composeMapPicture(state, PaintMode::Normale);
        QVERIFY(!map.isNull());
        const MapPoint c5 = world().areaCentre(5);
        const MapPoint c60 = world().areaCentre(60);
        const MapPoint c6 = world().areaCentre(6);
        // The test expects family 3's fill as pure blue, the castle on territory 60 to blacken its
        // centre, and unowned territory 6 to stay white.
        QCOMPARE(map.pixel(c5.x, c5.y), qRgb(0, 0, 255));
        QCOMPARE(map.pixel(c60.x, c60.y), qRgb(0, 0, 0));
        QCOMPARE(map.pixel(c6.x, c6.y), kWhite);
    }

    // The decoded bitmap is kept between maps: what one map paints must not
    // show on the next, and a replaced or damaged file must be read again.
    void keptBitmapIsSharedButNeverPaintedOn() {
        GameState owned;
        owned.territory(5).owner = 3;
        const QImage first = composeMapPicture(owned, PaintMode::Normale);
        // The second map, from an empty state, and a fresh load must both show territory 5 white,
        // so composing must paint a copy and not the kept bitmap.
        const QImage second = composeMapPicture(GameState{}, PaintMode::Normale);
        const MapPoint c5 = world().areaCentre(5);
        QCOMPARE(first.pixel(c5.x, c5.y), qRgb(0, 0, 255));
        QCOMPARE(second.pixel(c5.x, c5.y), kWhite);
        QCOMPARE(loadMapPicture().pixel(c5.x, c5.y), kWhite);
    }

    void replacedOrDamagedBitmapIsReadAgain() {
        // The real media directory is saved and restored at the end, so later tests still find the
        // real map. The new empty directory makes the first load see a missing file.
        const QByteArray media = qgetenv("KV_MEDIA_DIR");
        QTemporaryDir dir;
        qputenv("KV_MEDIA_DIR", dir.path().toLocal8Bit());
        const QString path = dir.filePath("MAPPA.BMP");
        // The times are set explicitly: the second write has the same size as the first and only a
        // later modification time, so a reload must follow that change.
        const QDateTime when = QDateTime::currentDateTime().addSecs(-100);
        const auto write = [&](QRgb colour, int seconds) {
            QImage picture(kMapWidth, kMapHeight, QImage::Format_RGB32);
            picture.fill(colour);
            QVERIFY(picture.save(path, "BMP"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(when.addSecs(seconds), QFileDevice::FileModificationTime));
        };
        QVERIFY(loadMapPicture().isNull());  // missing
        write(kInk, 0);
        QCOMPARE(loadMapPicture().pixel(3, 3), kInk);
        write(kOther, 10);  // same size, later
        QCOMPARE(loadMapPicture().pixel(3, 3), kOther);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file starts with "BM" but is not a picture, so loading must give a null image
            // and not the picture kept from before.
            file.write("BM not a picture");
        }
        QVERIFY(loadMapPicture().isNull());  // damaged
        qputenv("KV_MEDIA_DIR", media);
        QVERIFY(!loadMapPicture().isNull());
    }
};

KV_UI_TEST_MAIN(MapPictureTest)
#include "map_picture_test.moc"
