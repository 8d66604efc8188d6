// Draws Kolbrin's icon, the top of Pascal's triangle as black 3 x 3 squares with
// one-pixel gaps on a transparent ground, as a PNG of a given size or as an SVG.
// Each square has a white outline one unit wide, which fills the gaps: black
// squares alone vanish on a dark panel or dock, the white ground shows there.
// Multiples of 32 pixels show eight rows, other multiples of 16 show four, each
// scaled by a whole number, so every square covers whole pixels at every size.
//
// usage: make-icon SIZE FILE.png|FILE.svg

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// One colour's rectangles; the icon is its layers painted in order.
struct Layer {
    QColor colour;
    std::vector<QRect> rects;
};

// Row r holds r + 1 squares four units apart, each row centred under the one
// above and the widest one unit in from the left edge, as in the XPM icons. The
// outlines come first, the squares over them.
std::vector<Layer> Layers(int size)
{
    const int rows = size % 32 == 0 ? 8 : 4;
    const int scale = size / (4 * rows);
    Layer outlines{Qt::white, {}};
    Layer squares{Qt::black, {}};
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k <= r; ++k) {
            const QRect square((2 * rows - 1 - 2 * r + 4 * k) * scale, 4 * r * scale, 3 * scale, 3 * scale);
            outlines.rects.push_back(square.adjusted(-scale, -scale, scale, scale));
            squares.rects.push_back(square);
        }
    }
    return {outlines, squares};
}

bool WritePng(int size, const QString& path)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const Layer& layer : Layers(size))
        for (const QRect& r : layer.rects)
            painter.fillRect(r, layer.colour);
    painter.end();
    return image.save(path, "PNG");
}

bool WriteSvg(int size, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                   "viewBox=\"0 0 %1 %1\" shape-rendering=\"crispEdges\">\n")
               .arg(size);
    for (const Layer& layer : Layers(size))
        for (const QRect& r : layer.rects)
            out << QString("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"%4\"/>\n")
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(layer.colour.name());
    out << "</svg>\n";
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char** argv)
{
    const QString path = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    const bool svg = path.endsWith(".svg");
    bool number = false;
    const int size = argc == 3 ? QString(argv[1]).toInt(&number) : 0;
    if (!number || size <= 0 || size % 16 != 0 || !(svg || path.endsWith(".png"))) {
        std::fprintf(stderr, "usage: make-icon SIZE FILE.png|FILE.svg, SIZE a multiple of 16\n");
        return 2;
    }
    if (!(svg ? WriteSvg(size, path) : WritePng(size, path))) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
