#!/bin/sh
# Renders every SVG of resources/images with Qt's own SVG renderer (QSvgRenderer)
# and writes PNG copies (natural size and enlarged) plus a contact sheet.
# Fails if a picture does not load, lacks a viewBox, or makes Qt warn.
# Needs: g++, pkg-config, qt6-svg-dev (apt).
# Usage: tools/render_check.sh [output_dir] [zoom] [file.svg ...]
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=${1:-/tmp/lexoba98_svg}
ZOOM=${2:-4}
if [ $# -gt 2 ]; then shift 2; else set -- "$ROOT"/resources/images/*.svg; fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

cat > "$WORK/check.cpp" <<'CPP'
#include <QGuiApplication>
#include <QSvgRenderer>
#include <QImage>
#include <QPainter>
#include <QFileInfo>
#include <QFile>
#include <cstdio>

static int g_warnings = 0;
static void handler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++g_warnings;
        std::fprintf(stderr, "  Qt: %s\n", qPrintable(msg));
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(handler);
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int zoom = QString::fromLocal8Bit(argv[2]).toInt();
    int failures = 0;
    QList<QImage> bigs;
    for (int i = 3; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QString name = QFileInfo(path).completeBaseName();
        const int before = g_warnings;
        QSvgRenderer r(path);
        bool ok = r.isValid();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray text = f.readAll();
        if (!text.contains("viewBox")) { std::fprintf(stderr, "  no viewBox\n"); ok = false; }
        const QSize size = r.defaultSize();
        if (size.isEmpty()) ok = false;
        if (ok) {
            QImage img(size, QImage::Format_ARGB32);
            img.fill(Qt::transparent);
            { QPainter p(&img); r.render(&p); }
            img.save(out + "/" + name + ".png");
            QImage big(size * zoom, QImage::Format_ARGB32);
            big.fill(QColor(200, 200, 200));   // grey shows transparent areas
            { QPainter p(&big); r.render(&p); }
            big.save(out + "/" + name + "_x" + QString::number(zoom) + ".png");
            bigs << big;
        }
        if (g_warnings != before) ok = false;
        std::printf("%-22s %4dx%-4d %s\n", qPrintable(name), size.width(), size.height(),
                    ok ? "ok" : "FAILED");
        if (!ok) ++failures;
    }
    // Contact sheet: every enlarged picture side by side in rows.
    int w = 0, h = 0, rowW = 0, rowH = 0;
    for (const QImage &b : bigs) {
        if (rowW + b.width() > 1600) { w = qMax(w, rowW); h += rowH + 8; rowW = 0; rowH = 0; }
        rowW += b.width() + 8; rowH = qMax(rowH, b.height());
    }
    w = qMax(w, rowW); h += rowH;
    if (w > 0 && h > 0) {
        QImage sheet(w, h, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        int x = 0, y = 0; rowH = 0;
        for (const QImage &b : bigs) {
            if (x + b.width() > 1600) { x = 0; y += rowH + 8; rowH = 0; }
            p.drawImage(x, y, b);
            x += b.width() + 8; rowH = qMax(rowH, b.height());
        }
        p.end();
        sheet.save(out + "/_planche.png");
    }
    std::printf("%d file(s), %d failure(s)\n", argc - 3, failures);
    return failures ? 1 : 0;
}
CPP

# shellcheck disable=SC2046
g++ -std=c++20 -fPIC -O1 -o "$WORK/check" "$WORK/check.cpp" $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
"$WORK/check" "$OUT" "$ZOOM" "$@"
echo "PNG written to $OUT"
