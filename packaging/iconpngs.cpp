// SPDX-License-Identifier: GPL-3.0-or-later
// Writes each picture of the program's icon file as a PNG in the hicolor icon theme's layout,
// so the desktop shows the same icon as the window:
//   tarnwick-iconpngs ICON-FILE OUTPUT-FOLDER NAME
// gives OUTPUT-FOLDER/hicolor/WxH/apps/NAME.png for every size the icon file holds.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON-FILE OUTPUT-FOLDER NAME\n", argv[0]);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[3]);
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "ico");
    if (!reader.canRead()) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }

    int written = 0;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "%s: picture %d is not a square icon\n", argv[1], i);
            return 1;
        }
        const QString folder =
            QStringLiteral("%1/hicolor/%2x%2/apps")
                .arg(QString::fromLocal8Bit(argv[2]), QString::number(image.width()));
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++written;
    }
    if (written == 0) {
        std::fprintf(stderr, "%s holds no pictures\n", argv[1]);
        return 1;
    }
    return 0;
}
