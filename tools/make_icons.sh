#!/bin/sh
# Renders the application icon resources/images/lexoba98.svg with Qt's SVG renderer (QSvgRenderer)
# into the PNG sizes of the hicolor icon theme, under packaging/icons/hicolor/<N>x<N>/apps/.
# The PNGs are committed; run this again whenever the SVG changes.
# Fails if the picture does not load or makes Qt warn.
# Needs: g++, pkg-config, qt6-svg-dev (apt).
# Usage: tools/make_icons.sh [output_root]   (default: packaging/icons/hicolor)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=${1:-$ROOT/packaging/icons/hicolor}
SVG=$ROOT/resources/images/lexoba98.svg
SIZES="16 24 32 48 64 128 256"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

cat > "$WORK/icones.cpp" <<'CPP'
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

static int g_avertissements = 0;
static void surMessage(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++g_avertissements;
        std::fprintf(stderr, "  Qt: %s\n", qPrintable(msg));
    }
}

// argv: svg, output root, sizes...
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(surMessage);
    QSvgRenderer rendu(QString::fromLocal8Bit(argv[1]));
    if (!rendu.isValid()) {
        std::fprintf(stderr, "cannot load %s\n", argv[1]);
        return 1;
    }
    const QString racine = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int n = QString::fromLocal8Bit(argv[i]).toInt();
        QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            rendu.render(&p, QRectF(0, 0, n, n));
        }
        const QString chemin = QStringLiteral("%1/%2x%2/apps/lexoba98.png").arg(racine).arg(n);
        // ARGB32 (not premultiplied) keeps the PNG writer from converting per file differently.
        if (!image.convertToFormat(QImage::Format_ARGB32).save(chemin, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
            return 1;
        }
        std::printf("%s\n", qPrintable(chemin));
    }
    return g_avertissements ? 1 : 0;
}
CPP

# shellcheck disable=SC2046
g++ -std=c++20 -fPIC -O1 -o "$WORK/icones" "$WORK/icones.cpp" $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
for n in $SIZES; do mkdir -p "$OUT/${n}x${n}/apps"; done
# shellcheck disable=SC2086
"$WORK/icones" "$SVG" "$OUT" $SIZES
