// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture the editor ships with, each as "name.png" and "name@2x.png", plus the
// resource list that embeds them, and prints how readable every fighter's name is.
// The output is committed; run this again after changing a drawing:
//   QT_QPA_PLATFORM=offscreen tarnwick-drawpictures resources
// Each run writes the same bytes, so an unchanged drawing leaves git clean.

#include "tools/Pictures.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {

class Output
{
public:
    explicit Output(const QString &folder)
        : m_dir(folder)
    {}

    bool ok() const { return m_ok; }

    // Every name is plain ASCII.
    void write(const QString &name, const QByteArray &bytes)
    {
        QSaveFile file(m_dir.filePath(name));
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            m_ok = false;
        }
        m_names.push_back(name);
    }

    // The picture as drawn at 1x, and at 2x under the name Qt looks for on a scaled screen.
    void write(const Picture &picture)
    {
        QString name = QString::fromLatin1(picture.name);
        write(name, pngBytes(picture.draw(1)));
        name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        write(name, pngBytes(picture.draw(2)));
    }

    // Lists everything written so far, so the program loads ":/resources/<name>".
    void writeResourceList()
    {
        std::sort(m_names.begin(), m_names.end());
        QByteArray qrc =
            "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
            "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/resources\">\n";
        for (const QString &name : m_names) {
            // The window's icon is read where it lies in the program, not unpacked first.
            const char *open = name.endsWith(QLatin1String(".ico"))
                                   ? "    <file compression-algorithm=\"none\">"
                                   : "    <file>";
            qrc += open + name.toUtf8() + "</file>\n";
        }
        qrc += "</qresource>\n</RCC>\n";
        write(QStringLiteral("resources.qrc"), qrc);
    }

private:
    QDir m_dir;
    std::vector<QString> m_names;
    bool m_ok = true;
};

// One line per fighter; false if any name reads below the least contrast or touches the mark.
bool printTileChecks()
{
    bool allGood = true;
    std::printf("%-22s %9s %9s  %s\n", "fighter", "unlocked", "locked", "clear of the mark");
    for (const TileCheck &check : checkTiles()) {
        const bool good =
            check.unlocked >= leastContrast && check.locked >= leastContrast && check.clearOfMark;
        allGood = allGood && good;
        std::printf("%-22s %8.2f:1 %7.2f:1  %s%s\n", check.name.toUtf8().constData(),
                    check.unlocked, check.locked, check.clearOfMark ? "yes" : "no",
                    good ? "" : "  <- below 4.5:1 or under the mark");
    }
    return allGood;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QFontInfo font(letteringFont(12, true));
    if (font.family() != QLatin1String("DejaVu Sans"))
        std::fprintf(stderr, "warning: DejaVu Sans is missing, lettering uses %s\n",
                     qPrintable(font.family()));

    Output out(folder);
    for (const auto &family : {fighterTiles(), itemPictures(), menuIcons()}) {
        for (const Picture &picture : family)
            out.write(picture);
    }
    out.write(QStringLiteral("icon.ico"), appIconFile());
    out.writeResourceList();
    // For the icon theme only: the program has the ICO.
    out.write(QStringLiteral("icon.svg"), appIconSvg());

    const bool readable = printTileChecks();
    if (!readable)
        std::fprintf(stderr, "some names are hard to read\n");
    return out.ok() && readable ? 0 : 1;
}
